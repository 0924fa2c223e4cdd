// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposePanelAutoLabel.h"

#include <algorithm>
#include <cmath>

namespace korvane::model::ComposePanelAutoLabel {

namespace {

QString letters(qsizetype position)
{
    QString text;
    for (;;) {
        text.prepend(QLatin1Char(static_cast<char>('A' + position % 26)));
        if (position <= 25)
            return text;
        position = position / 26 - 1;
    }
}

QString romanNumeral(qsizetype number)
{
    struct Numeral
    {
        qsizetype value;
        const char *text;
    };
    // No larger numerals: 40 is "xxxx" and 50 "xxxxx".
    static constexpr Numeral numerals[] = {{10, "x"}, {9, "ix"}, {5, "v"}, {4, "iv"}, {1, "i"}};
    QString text;
    for (const Numeral &numeral : numerals) {
        for (; number >= numeral.value; number -= numeral.value)
            text += QLatin1String(numeral.text);
    }
    return text;
}

} // namespace

double rowThreshold(const QList<ComposePanel> &panels)
{
    if (panels.isEmpty())
        return 30.0;
    QList<double> heights;
    heights.reserve(panels.size());
    for (const ComposePanel &panel : panels)
        heights.append(panel.canvasHeight);
    std::sort(heights.begin(), heights.end());
    return std::clamp(heights[heights.size() / 2] * 0.3, 24.0, 90.0);
}

QList<QUuid> readingOrder(const QList<ComposePanel> &panels)
{
    const double threshold = rowThreshold(panels);
    struct Placed
    {
        double row;
        double x;
        QUuid id;
    };
    QList<Placed> placed;
    placed.reserve(panels.size());
    for (const ComposePanel &panel : panels)
        placed.append({std::round(panel.canvasY / threshold), panel.canvasX, panel.id});
    std::stable_sort(placed.begin(), placed.end(),
        [](const Placed &a, const Placed &b) { return a.row != b.row ? a.row < b.row : a.x < b.x; });
    QList<QUuid> ids;
    ids.reserve(placed.size());
    for (const Placed &panel : placed)
        ids.append(panel.id);
    return ids;
}

QString labelText(ComposeLabelStyle style, qsizetype position)
{
    switch (style) {
    case ComposeLabelStyle::lowercaseLetters:
        return letters(position).toLower();
    case ComposeLabelStyle::uppercaseLetters:
        return letters(position);
    case ComposeLabelStyle::numbers:
        return QString::number(position + 1);
    case ComposeLabelStyle::roman:
        break;
    }
    return romanNumeral(position + 1);
}

QString autoLabel(const ComposePanel &panel, const QList<ComposePanel> &panels)
{
    if (panel.labelOverride)
        return *panel.labelOverride;
    return labelText(panel.labelStyle, std::max<qsizetype>(readingOrder(panels).indexOf(panel.id), 0));
}

} // namespace korvane::model::ComposePanelAutoLabel

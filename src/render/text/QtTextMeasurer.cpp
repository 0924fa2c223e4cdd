// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/text/QtTextMeasurer.h"

#include "render/tex/TeXLabelView.h"
#include "render/tex/TeXRenderer.h"
#include "render/tex/TeXViewPart.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPaintDevice>

#include <algorithm>

namespace korvane::render {

QtTextMeasurer::QtTextMeasurer(const QPaintDevice *device)
    : m_device(device)
{ }

QFont::Weight QtTextMeasurer::qWeight(model::TextWeight weight)
{
    switch (weight) {
    case model::TextWeight::regular:
        return QFont::Normal;
    case model::TextWeight::medium:
        return QFont::Medium;
    case model::TextWeight::semibold:
        return QFont::DemiBold;
    case model::TextWeight::bold:
        return QFont::Bold;
    }
    return QFont::Normal;
}

QFont QtTextMeasurer::qFont(const model::TextFont &font)
{
    QFont made = QFontDatabase::systemFont(font.monospaced ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
    // Lengths are points, drawn one to one as logical pixels; Qt takes whole pixel sizes.
    made.setPixelSize(std::max(1, qRound(font.size)));
    made.setWeight(qWeight(font.weight));
    return made;
}

double QtTextMeasurer::width(const QString &text, const model::TextFont &font) const
{
    const QFontMetricsF metrics = m_device ? QFontMetricsF(qFont(font), m_device) : QFontMetricsF(qFont(font));
    return metrics.horizontalAdvance(text);
}

double QtTextMeasurer::lineHeight(const model::TextFont &font) const
{
    const QFontMetricsF metrics = m_device ? QFontMetricsF(qFont(font), m_device) : QFontMetricsF(qFont(font));
    // Qt's descent is positive below the baseline.
    return metrics.ascent() + metrics.descent() + metrics.leading();
}

QString QtTextMeasurer::plainTeXText(const QString &source) const
{
    return TeXRenderer::render(source);
}

bool QtTextMeasurer::usesStructuredTeXLayout(const QString &source) const
{
    return TeXRenderer::usesStructuredLayout(source);
}

QSizeF QtTextMeasurer::structuredTeXSize(const QString &source, const model::TextFont &font, bool inFont) const
{
    return TeXRenderer::layoutSize(source, font.size, qWeight(font.weight),
        inFont ? std::optional<QFont>(qFont(font)) : std::nullopt, 1.0, false, inFont);
}

void registerTextMeasurer()
{
    model::TextMeasurer::setShared(std::make_shared<QtTextMeasurer>());
}

} // namespace korvane::render

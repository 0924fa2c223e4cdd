// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/TextMeasurer.h"

#include <QtCore/QMutex>

namespace korvane::model {

namespace {

// Stands in where no font machinery is loaded (command-line exports, model tests): widths
// from the character count, so layouts still come out sane.
class EstimatedTextMeasurer final : public TextMeasurer
{
public:
    double width(const QString &text, const TextFont &font) const override
    {
        return double(text.size()) * font.size * (font.monospaced ? 0.6 : 0.55);
    }
    double lineHeight(const TextFont &font) const override { return font.size * 1.2; }
    QString plainTeXText(const QString &source) const override { return source; }
    bool usesStructuredTeXLayout(const QString &) const override { return false; }
    QSizeF structuredTeXSize(const QString &source, const TextFont &font, bool) const override
    {
        return {width(source, font), lineHeight(font)};
    }
};

QMutex &textMeasurerLock()
{
    static QMutex lock;
    return lock;
}

std::shared_ptr<const TextMeasurer> &registeredTextMeasurer()
{
    static std::shared_ptr<const TextMeasurer> measurer;
    return measurer;
}

} // namespace

TextMeasurer::~TextMeasurer() = default;

const TextMeasurer &TextMeasurer::shared()
{
    static const EstimatedTextMeasurer estimate;
    const QMutexLocker locker(&textMeasurerLock());
    const std::shared_ptr<const TextMeasurer> &measurer = registeredTextMeasurer();
    return measurer ? *measurer : estimate;
}

void TextMeasurer::setShared(std::shared_ptr<const TextMeasurer> measurer)
{
    const QMutexLocker locker(&textMeasurerLock());
    registeredTextMeasurer() = std::move(measurer);
}

std::optional<QString> explicitLegendTeXSource(const QString &label)
{
    const QString trimmed = label.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (trimmed.startsWith(QLatin1String("tex:"), Qt::CaseInsensitive)) {
        const QString rest = trimmed.mid(4).trimmed();
        if (rest.isEmpty())
            return std::nullopt;
        return rest;
    }
    if (trimmed.contains(QLatin1Char('$')) || trimmed.contains(QLatin1Char('\\')))
        return trimmed; // "\(" and "\[" hold a backslash too
    return std::nullopt;
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/text/TextMeasurer.h"

#include <functional>

namespace korvane::test {

/// Text of predictable size: each character half the font size wide (or as @p widthOf says),
/// lines 1.25 font sizes high; TeX with "^" or "_" laid out two lines high.
class FakeTextMeasurer final : public model::TextMeasurer
{
public:
    std::function<double(const QString &, const model::TextFont &)> widthOf
        = [](const QString &text, const model::TextFont &font) { return double(text.size()) * font.size * 0.5; };

    double width(const QString &text, const model::TextFont &font) const override { return widthOf(text, font); }
    double lineHeight(const model::TextFont &font) const override { return font.size * 1.25; }
    QString plainTeXText(const QString &source) const override
    {
        QString plain = source;
        plain.remove(QLatin1Char('$'));
        plain.replace(QStringLiteral("\\alpha"), QStringLiteral("α"));
        return plain;
    }
    bool usesStructuredTeXLayout(const QString &source) const override
    {
        return source.contains(QLatin1Char('^')) || source.contains(QLatin1Char('_'));
    }
    QSizeF structuredTeXSize(const QString &source, const model::TextFont &font, bool) const override
    {
        return {width(plainTeXText(source), font), 2.0 * font.size};
    }
};

} // namespace korvane::test

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QSizeF>
#include <QtCore/QString>

#include <memory>
#include <optional>

namespace korvane::model {

/// The weights text is measured and drawn in.
enum class TextWeight { regular, medium, semibold, bold };

/// A system font as the layouts ask for it: a size in points, a weight, the proportional or the
/// monospaced design, and whether digits take one width (tabular digits).
struct TextFont
{
    double size = 12.0;
    TextWeight weight = TextWeight::regular;
    bool monospaced = false;
    bool monospacedDigits = false;

    friend bool operator==(const TextFont &, const TextFont &) = default;
};

/// Measures text for layouts computed below the drawing layer. The drawing layer registers the
/// implementation that uses its fonts at start-up, and hands painters one bound to the device
/// they draw on; without one an estimate from the font size serves.
class TextMeasurer
{
public:
    virtual ~TextMeasurer();

    /// The typographic advance width of @p text set on one line.
    virtual double width(const QString &text, const TextFont &font) const = 0;
    /// Ascender − descender + leading of @p font, not rounded.
    virtual double lineHeight(const TextFont &font) const = 0;
    /// The plain characters TeX @p source shows (commands rewritten into characters).
    virtual QString plainTeXText(const QString &source) const = 0;
    /// Whether TeX @p source needs two-dimensional layout (scripts, fractions, roots).
    virtual bool usesStructuredTeXLayout(const QString &source) const = 0;
    /// The size structured TeX @p source takes at @p font's size and weight: in @p font itself
    /// when @p inFont (reduced text then from its family), else in the system font.
    virtual QSizeF structuredTeXSize(const QString &source, const TextFont &font, bool inFont) const = 0;

    /// The measurer registered at start-up, else the estimate.
    static const TextMeasurer &shared();
    /// Registers the measurer every later call of shared() returns; none restores the estimate.
    static void setShared(std::shared_ptr<const TextMeasurer> measurer);
};

/// The TeX source a label asks for: the trimmed text after a leading "tex:" (any case), or the
/// trimmed text when it holds "$" or a backslash; none otherwise.
std::optional<QString> explicitLegendTeXSource(const QString &label);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/style/CodableColor.h"

#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// The appearance of one plot: titles, fonts, ticks, grid, legend, border, background, manual
/// ranges, log axes, plot size and live rendering. Lengths are in points, rotations in degrees.
/// Compared over all fields.
///
/// The legend placement setters clear a dragged legend position (legendFractionX/Y) when they
/// change a value; assigning the fields directly, as decoding does, leaves the fractions alone.
struct ChartAppearanceSettings
{
    /// A new value titled "x" and "y", with bounds 0...100 and every other field at its
    /// default; the default colours are the named colours' fixed components.
    ChartAppearanceSettings();
    /// A new value with the given axis titles and every other field as above.
    ChartAppearanceSettings(QString xAxisLabel, QString yAxisLabel);

    QString xAxisLabel;
    QString yAxisLabel;
    double xAxisLabelFontSize = 12;
    double yAxisLabelFontSize = 12;
    double tickLabelFontSize = 8;
    CodableColor tickLabelColorData;
    double legendFontSize = 12;
    double xAxisLabelRotation = 0;
    double yAxisLabelRotation = -90;
    double yAxisLabelRightRotation = -90;
    double xAxisLabelXOffset = 0;
    double xAxisLabelYOffset = 0;
    double yAxisLabelXOffset = 0;
    double yAxisLabelYOffset = 0;
    double tickLabelRotation = 0;
    QString fontName = QStringLiteral("Helvetica");
    bool isBold = false;
    bool isItalic = false;
    bool showGridX = true;
    bool showGridY = true;
    bool showTicksX = true;
    bool showTicksY = true;
    bool ticksInside = true;
    double tickLength = 8;
    int xTickCount = 6;
    int yTickCount = 6;
    bool showLegend = true;
    /// One of "Top", "Bottom", "Leading", "Trailing", "topLeft", "topRight", "bottomLeft",
    /// "bottomRight".
    QString legendPosition = QStringLiteral("Top");
    bool legendInside = false;
    bool showBorder = true;
    double borderThickness = 0.75;
    CodableColor borderColorData;
    CodableColor plotBackgroundColorData;
    CodableColor tickColorData;
    double tickThickness = 0.75;
    int minorTickCount = 4;
    double minorTickLength = 4;
    CodableColor minorTickColorData;
    double minorTickThickness = 0.75;
    double xMin = 0;
    double xMax = 100;
    double yMin = 0;
    double yMax = 100;
    bool autoAxisRange = true;
    double legendXOffset = 0;
    double legendYOffset = 0;
    /// A dragged legend's position as fractions of the plot area; none places it by
    /// legendPosition and the offsets.
    std::optional<double> legendFractionX;
    std::optional<double> legendFractionY;
    double plotWidth = 640;
    double plotHeight = 480;
    bool plotAspectLocked = false;
    bool useActiveRendering = true;
    bool xLogScale = false;
    bool yLogScale = false;

    /// Set the legend placement; a changed value clears the dragged legend position.
    void setLegendPosition(const QString &position);
    void setLegendInside(bool inside);
    void setLegendXOffset(double offset);
    void setLegendYOffset(double offset);

    /// Takes every field of @p other except the titles, the four bounds, autoAxisRange and the
    /// two log scales, which keep this value's contents.
    void applyStyle(const ChartAppearanceSettings &other);

    friend bool operator==(const ChartAppearanceSettings &, const ChartAppearanceSettings &) = default;

private:
    void clearLegendFractions();
};

void encode(Json &out, const ChartAppearanceSettings &value);
/// The titles and the four bounds are required; every other key takes its default when missing.
void decode(const Json &in, ChartAppearanceSettings &value);

} // namespace korvane::model

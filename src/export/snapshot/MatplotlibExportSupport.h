// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibAnnotationSnapshot.h"
#include "export/snapshot/MatplotlibClosedRange.h"
#include "export/snapshot/MatplotlibSeriesSnapshot.h"
#include "export/snapshot/MatplotlibStaticXYSnapshot.h"
#include "model/cards/HistogramCard.h"
#include "model/results/HistogramBinnedData.h"
#include "model/results/PlotPoint.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace korvane::model {
struct Figure;
}

namespace korvane::state {
class AppState;
}

namespace korvane::exporting {

/// The payload conventions every snapshot builder shares: colour, line-style and marker texts,
/// the series every XY layer starts from, and the XY figure's appearance.
namespace MatplotlibExportSupport {

/// "#RRGGBB" of the colour's red, green and blue; alpha never reaches the text.
QString colorText(const model::CodableColor &color);
/// "#RRGGBB" of @p color laid over @p background, itself flattened over white: a translucent
/// colour comes out as the blend it shows; "#000000" when no text results.
QString opaqueHex(const model::CodableColor &color, const model::CodableColor &background);
/// "-", "korvane-fine-dotted" or "korvane-dotted".
QString lineStyleText(model::LineStyle style);
/// The matplotlib marker code: "o", "s", "D", "^", "+" or "x".
QString markerCode(model::PlotSymbolType symbol);

/// An unlabelled, opaque, solid left-axis series with 30-point-squared circle markers, steps at
/// "mid", no second Y, no caps and no legend group.
MatplotlibSeriesSnapshot baseSeries();

/// A count written into a script, within what the application itself draws: @p count
/// clamped to @p minimum ... @p maximum, so a stored count the controls never offer cannot
/// make matplotlib draw millions of levels or ticks.
int cappedCount(qint64 count, int minimum, int maximum);

/// @p label, or @p fallback when it is empty.
QString labelOr(const QString &label, const char *fallback);
/// Ends the build with missingData and @p detail.
[[noreturn]] void failMissingData(const char *detail);

/// A line without markers.
MatplotlibSeriesSnapshot lineLayer(const QString &label, QList<double> x, QList<double> y,
    const model::CodableColor &color, double lineWidth, model::LineStyle lineStyle);
/// Markers without a line.
MatplotlibSeriesSnapshot markerLayer(const QString &label, QList<double> x, QList<double> y,
    const model::CodableColor &color, double lineWidth, double markerSize);

/// The x and the y values of points, in order.
struct PointArrays
{
    QList<double> x;
    QList<double> y;
};
PointArrays pointArrays(const model::PlotPoints &points, double yOffset = 0.0);

/// Fills the XY payload's grid and log switches, manual ranges, background, legend and
/// annotations from the figure's appearance settings.
void applyStaticAppearance(
    const model::Figure &figure, const state::AppState &appState, MatplotlibStaticXYSnapshot &snapshot);

/// One histogram layer drawn in @p style: bars, a step curve, a line or markers.
MatplotlibSeriesSnapshot histogramLayer(const QList<double> &x, const QList<double> &y, const QString &label,
    const model::CodableColor &color, model::HistogramVizStyle style, double opacity, double lineWidth,
    model::LineStyle lineStyle, double markerSize);

/// The width a histogram's bars are drawn with, as the live canvas draws them: the bins' width
/// when the edges bound every bin, else 90 % of the spacing of the first two centres (0.01 for
/// a single bin); none without bins.
std::optional<double> histogramBarWidth(const model::HistogramBinnedData &bins);

/// One vertical line across the axes at @p x.
MatplotlibSeriesSnapshot verticalRule(double x, const model::CodableColor &color, double width, model::LineStyle style);

} // namespace MatplotlibExportSupport

} // namespace korvane::exporting

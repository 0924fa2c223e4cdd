// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/DistributionChartCard.h"
#include "model/charts/DistributionRidgelineLayout.h"
#include "model/charts/PreparedDistributionChart.h"
#include "model/text/TextMeasurer.h"

#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QStringList>

namespace korvane::model {

/// Where the plot of a distribution chart lies in its canvas and where its labels and titles
/// go: fixed margins for a plain violin chart, margins measured from the labels otherwise.
struct DistributionChartPlotLayout
{
    QRectF plotRect;
    bool usesAdaptiveMargins = false;
    double verticalAxisTitleCenterX = 0.0;
    double verticalAxisTitleTrailingX = 0.0;
    double leadingLabelMinX = 0.0;
    double groupLabelTop = 0.0;
    double groupLabelBottom = 0.0;
    double horizontalAxisTitleTop = 0.0;
    /// The title's vertical centre with adaptive margins, its bottom edge with fixed ones.
    double horizontalAxisTitleY = 0.0;
    double horizontalLabelLeadingInset = 0.0;

    static DistributionChartPlotLayout resolve(const DistributionChartCard &card,
        const PreparedDistributionChart &prepared, const QSizeF &size,
        const TextMeasurer &measurer = TextMeasurer::shared());
    static bool requiresAdaptiveMargins(const DistributionChartCard &card, const PreparedDistributionChart &prepared,
        const TextMeasurer &measurer = TextMeasurer::shared());
    static double widestNumericTickLabel(const DistributionChartCard &card, const PreparedDistributionChart &prepared,
        const TextMeasurer &measurer = TextMeasurer::shared());
    static double legendBandHeight(const DistributionChartCard &card, const PreparedDistributionChart &prepared,
        const TextMeasurer &measurer = TextMeasurer::shared());
    /// The value tick labels the canvas and the ridgeline axes draw, with their values.
    static QList<std::pair<double, QString>> valueTickLabels(
        const DistributionChartCard &card, const PreparedDistributionChart &prepared);

    friend bool operator==(const DistributionChartPlotLayout &, const DistributionChartPlotLayout &) = default;
};

/// The label pill beside the reference line of a ridgeline chart.
namespace DistributionReferenceLabelLayout {

struct Reserve
{
    double top = 0.0;
    double trailing = 0.0;
    friend bool operator==(const Reserve &, const Reserve &) = default;
};

/// The reference label fitted to 110 points.
QString displayText(const DistributionChartCard &card, const TextMeasurer &measurer = TextMeasurer::shared());
/// The label's size plus 10 × 3 points.
QSizeF pillSize(const DistributionChartCard &card, const TextMeasurer &measurer = TextMeasurer::shared());
/// The room kept clear above (horizontal ridgelines) or right of (vertical) the plot.
Reserve reserve(const DistributionChartCard &card, const PreparedDistributionChart &prepared,
    const TextMeasurer &measurer = TextMeasurer::shared());
QRectF pillRect(const DistributionChartCard &card, const DistributionRidgelineLayout::Segment &reference,
    const QRectF &plot, const TextMeasurer &measurer = TextMeasurer::shared());

} // namespace DistributionReferenceLabelLayout

} // namespace korvane::model

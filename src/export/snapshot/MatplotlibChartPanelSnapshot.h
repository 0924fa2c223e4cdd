// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/DistributionChartCard.h"
#include "model/charts/DistributionChartSettings.h"
#include "model/charts/PieDonutChartCard.h"
#include "model/charts/PreparedDistributionChart.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <variant>

namespace korvane::exporting {

/// Pies and donuts start at 12 o'clock and run clockwise.
enum class MatplotlibCategoricalChartKind { pie, donut, stackedBar };

/// Where a panel sits on the board: its top-left corner and size in points, y growing
/// downwards, and its stacking value.
struct MatplotlibChartPanelFrame
{
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    double zIndex = 0.0;

    friend bool operator==(const MatplotlibChartPanelFrame &, const MatplotlibChartPanelFrame &) = default;
};

/// A pie, donut or stacked bar. Sizes are points.
struct MatplotlibCategoricalChartSnapshot
{
    MatplotlibCategoricalChartKind kind = MatplotlibCategoricalChartKind::pie;
    /// One per slice, or one per bar (bucket) of a stacked bar.
    QStringList labels;
    /// The stacked segments of a stacked bar, in legend order.
    QStringList categories;
    /// One per slice, or buckets x categories row by row.
    QList<double> values;
    /// Used cyclically.
    QStringList paletteHex;
    /// The base of the percentages.
    double total = 0.0;
    /// The donut hole as a fraction of the radius.
    double holeRatio = 0.0;
    bool showLabels = false;
    model::PieSliceLabelMode sliceLabelMode = model::PieSliceLabelMode::none;
    model::PieLegendLabelMode legendLabelMode = model::PieLegendLabelMode::category;
    bool showLegend = false;
    bool showTotal = false;
    QString totalLabel;
    QString legendTextColorHex;
    QString sliceLabelTextColorHex;
    double legendFontSize = 0.0;
    double sliceLabelFontSize = 0.0;
    double centerLabelFontSize = 0.0;
    double centerValueFontSize = 0.0;

    friend bool operator==(const MatplotlibCategoricalChartSnapshot &, const MatplotlibCategoricalChartSnapshot &);
};

/// A distribution chart: the card with every display setting and the data prepared for it.
struct MatplotlibDistributionChartSnapshot
{
    model::DistributionChartCard card;
    model::PreparedDistributionChart prepared;

    friend bool operator==(const MatplotlibDistributionChartSnapshot &, const MatplotlibDistributionChartSnapshot &)
        = default;
};

/// What a panel shows; the alternative's index is the case index (categorical 0, distribution 1).
using MatplotlibChartPanelContent
    = std::variant<MatplotlibCategoricalChartSnapshot, MatplotlibDistributionChartSnapshot>;

/// One panel of a charts board, with its title block, background and border.
struct MatplotlibChartPanelSnapshot
{
    MatplotlibChartPanelFrame frame;
    QString title;
    /// Empty for none.
    QString subtitle;
    QString backgroundHex;
    QString borderHex;
    /// Points; 0 for none.
    double borderWidth = 0.0;
    QString titleColorHex;
    QString subtitleColorHex;
    double titleFontSize = 0.0;
    double subtitleFontSize = 0.0;
    model::DistributionTextWeight titleWeight = model::DistributionTextWeight::regular;
    model::DistributionTextWeight subtitleWeight = model::DistributionTextWeight::regular;
    MatplotlibChartPanelContent content;

    friend bool operator==(const MatplotlibChartPanelSnapshot &, const MatplotlibChartPanelSnapshot &) = default;
};

} // namespace korvane::exporting

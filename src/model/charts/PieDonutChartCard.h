// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/ChartPalette.h"
#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/data/CategoricalVariable.h"
#include "model/style/CodableColor.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// The kind of a categorical chart.
enum class PieDonutChartType { pie, donut, stackedBar };
/// Long form (date, category and value per row) or wide form (one value variable per category).
enum class StackedBarDataMode { long_ /* `long` is a keyword */, wide };
/// What a slice's label says.
enum class PieSliceLabelMode { none, category, value, percentage, categoryPercentage };
/// What a legend row says.
enum class PieLegendLabelMode { category, categoryValue, categoryPercentage, categoryValuePercentage };
/// The order of the slices: as met in the data, largest first or smallest first.
enum class PieSortMode { none, descending, ascending };

template <> struct StoredEnum<PieDonutChartType>
{
    static constexpr const char *name = "PieDonutChartType";
    static constexpr EnumText<PieDonutChartType> texts[] = {
        {PieDonutChartType::pie, "pie"},
        {PieDonutChartType::donut, "donut"},
        {PieDonutChartType::stackedBar, "stackedBar"},
    };
};

template <> struct StoredEnum<StackedBarDataMode>
{
    static constexpr const char *name = "StackedBarDataMode";
    static constexpr EnumText<StackedBarDataMode> texts[] = {
        {StackedBarDataMode::long_, "long"},
        {StackedBarDataMode::wide, "wide"},
    };
};

template <> struct StoredEnum<PieSliceLabelMode>
{
    static constexpr const char *name = "PieSliceLabelMode";
    static constexpr EnumText<PieSliceLabelMode> texts[] = {
        {PieSliceLabelMode::none, "none"},
        {PieSliceLabelMode::category, "category"},
        {PieSliceLabelMode::value, "value"},
        {PieSliceLabelMode::percentage, "percentage"},
        {PieSliceLabelMode::categoryPercentage, "categoryPercentage"},
    };
};

template <> struct StoredEnum<PieLegendLabelMode>
{
    static constexpr const char *name = "PieLegendLabelMode";
    static constexpr EnumText<PieLegendLabelMode> texts[] = {
        {PieLegendLabelMode::category, "category"},
        {PieLegendLabelMode::categoryValue, "categoryValue"},
        {PieLegendLabelMode::categoryPercentage, "categoryPercentage"},
        {PieLegendLabelMode::categoryValuePercentage, "categoryValuePercentage"},
    };
};

template <> struct StoredEnum<PieSortMode>
{
    static constexpr const char *name = "PieSortMode";
    static constexpr EnumText<PieSortMode> texts[] = {
        {PieSortMode::none, "none"},
        {PieSortMode::descending, "descending"},
        {PieSortMode::ascending, "ascending"},
    };
};

/// The chart type an assistant command names in its own words ("Stacked Bar", "doughnut"):
/// stack wins over pie, pie over donut; none when no type is named.
std::optional<PieDonutChartType> chartTypeFromAssistantValue(QStringView text);

/// The saved record of a pie, donut or stacked-bar chart on the charts board. It holds the
/// settings of all three kinds; `chartType` decides which are read. Nothing is checked or
/// clamped: the chart preparation judges the values. Sizes and positions are in points.
struct PieDonutChartCard
{
    QUuid id = QUuid::createUuid();
    QString title = QStringLiteral("Chart");
    QString subtitle;
    PieDonutChartType chartType = PieDonutChartType::donut;
    /// Pie and donut: the variable whose value at a row names the row's slice.
    std::optional<PieCategorySource> categorySource;
    /// Added to the row's slice, or to its stack segment in a long-form stacked bar.
    std::optional<QUuid> valueVariableId;
    StackedBarDataMode stackedBarMode = StackedBarDataMode::long_;
    /// The variable whose value at a row names the row's date bucket (bar).
    std::optional<PieCategorySource> stackedBarDateSource;
    /// Long form: the variable whose value at a row names the row's stack category.
    std::optional<PieCategorySource> stackedBarCategorySource;
    /// Wide form: one value variable per stack category, in stacking order.
    QList<QUuid> stackedBarValueVariableIds;
    /// Shows the total of the last date bucket in the header.
    bool stackedBarShowTotal = true;
    QString stackedBarTotalLabel = QStringLiteral("active issues");
    PieSliceLabelMode sliceLabelMode = PieSliceLabelMode::percentage;
    PieLegendLabelMode legendLabelMode = PieLegendLabelMode::categoryPercentage;
    PieSortMode sortMode = PieSortMode::descending;
    ChartPalette palette = ChartPalette::modern;
    bool showLegend = true;
    bool showLabels = true;
    /// Donut: the hole's radius as a fraction of the outer radius.
    double holeRatio = 0.58;
    /// The colours below are automatic, or the appearance's default, when absent.
    std::optional<CodableColor> panelBackgroundColorData;
    std::optional<CodableColor> panelBorderColorData;
    std::optional<CodableColor> legendTextColorData;
    /// Also the donut's centre value and the stacked bar's latest total.
    std::optional<CodableColor> titleTextColorData;
    /// Also the donut's centre caption and the stacked bar's total caption.
    std::optional<CodableColor> subtitleTextColorData;
    std::optional<CodableColor> sliceLabelTextColorData;
    double panelBorderWidth = 1.0;
    double panelShadowRadius = 12.0;
    double titleFontSize = 16.0;
    double subtitleFontSize = 12.0;
    /// Donut: the caption "Total" in the hole.
    double centerLabelFontSize = 10.0;
    /// Donut: the total in the hole; stacked bar: the latest total and its caption.
    double centerValueFontSize = 14.0;
    double sliceLabelFontSize = 10.0;
    double legendFontSize = 12.0;
    /// Absent: the chart measures the legend texts.
    std::optional<double> legendWidth;
    /// The card's frame on the charts board.
    double canvasX = 40.0;
    double canvasY = 40.0;
    double canvasWidth = 360.0;
    double canvasHeight = 320.0;
    /// Stacking order on the board: higher is drawn above.
    double zIndex = 1.0;
    bool isVisible = true;

    friend bool operator==(const PieDonutChartCard &, const PieDonutChartCard &) = default;
};

/// Every key is required but those of the optional fields; nothing is defaulted or repaired.
void encode(Json &out, const PieDonutChartCard &value);
void decode(const Json &in, PieDonutChartCard &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/annotation/PlotAnnotation.h"
#include "model/cards/DualAxisSeries.h"
#include "model/cards/EnsembleSourcePair.h"
#include "model/cards/TimeSeriesPlotSettings.h"
#include "model/cards/XYDataOperation.h"
#include "model/cards/XYFunctionOverlay.h"
#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"
#include "model/style/NamedColor.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>

namespace korvane::model {

struct DualAxisCard;

/// How an XY series is drawn.
enum class XYPlotSeriesStyle { line, step, bars, stem, lollipop, area, ribbon };
/// Where a step series changes level.
enum class XYPlotStepPosition { start, center, end };
/// How a ribbon is formed.
enum class XYPlotRibbonMode { betweenVariables, aroundSeries };

inline constexpr std::array<XYPlotSeriesStyle, 7> allXYPlotSeriesStyles {XYPlotSeriesStyle::line,
    XYPlotSeriesStyle::step, XYPlotSeriesStyle::bars, XYPlotSeriesStyle::stem, XYPlotSeriesStyle::lollipop,
    XYPlotSeriesStyle::area, XYPlotSeriesStyle::ribbon};
inline constexpr std::array<XYPlotStepPosition, 3> allXYPlotStepPositions {
    XYPlotStepPosition::start, XYPlotStepPosition::center, XYPlotStepPosition::end};
inline constexpr std::array<XYPlotRibbonMode, 2> allXYPlotRibbonModes {
    XYPlotRibbonMode::betweenVariables, XYPlotRibbonMode::aroundSeries};

template <> struct StoredEnum<XYPlotSeriesStyle>
{
    static constexpr const char *name = "XYPlotSeriesStyle";
    static constexpr EnumText<XYPlotSeriesStyle> texts[] = {
        {XYPlotSeriesStyle::line, "Line"},
        {XYPlotSeriesStyle::step, "Step"},
        {XYPlotSeriesStyle::bars, "Bars"},
        {XYPlotSeriesStyle::stem, "Stem"},
        {XYPlotSeriesStyle::lollipop, "Lollipop"},
        {XYPlotSeriesStyle::area, "Area"},
        {XYPlotSeriesStyle::ribbon, "Ribbon"},
    };
};

template <> struct StoredEnum<XYPlotStepPosition>
{
    static constexpr const char *name = "XYPlotStepPosition";
    static constexpr EnumText<XYPlotStepPosition> texts[] = {
        {XYPlotStepPosition::start, "Start"},
        {XYPlotStepPosition::center, "Center"},
        {XYPlotStepPosition::end, "End"},
    };
};

template <> struct StoredEnum<XYPlotRibbonMode>
{
    static constexpr const char *name = "XYPlotRibbonMode";
    static constexpr EnumText<XYPlotRibbonMode> texts[] = {
        {XYPlotRibbonMode::betweenVariables, "Between Variables"},
        {XYPlotRibbonMode::aroundSeries, "Around Series"},
    };
};

/// One data layer of an XY figure: what is plotted, on which value axis and how, with the
/// layers that hang off it. Every key but `id` is optional on reading.
struct XYPlotCard
{
    /// A new card with a fresh id, the given variables and colours, and every other field
    /// its default on reading.
    explicit XYPlotCard(std::optional<QUuid> xVariableId = std::nullopt,
        std::optional<QUuid> yVariableId = std::nullopt, const CodableColor &color = namedColor(NamedColor::blue),
        const CodableColor &symbolColor = namedColor(NamedColor::blue));

    /// The XY plot card an older dual-axis card becomes on loading: same id, its switches and
    /// labels, its first series as the card's own, the others as additional series.
    static XYPlotCard fromDualAxisCard(const DualAxisCard &card);

    QUuid id;
    std::optional<QUuid> xVariableId;
    std::optional<QUuid> yVariableId;
    /// A derived function drawn as the y series instead of a y variable.
    std::optional<QUuid> yFunctionId;
    std::optional<QUuid> yLowerVariableId;
    std::optional<QUuid> yUpperVariableId;
    TimeSeriesPlotSettings::AxisSide axisSide = TimeSeriesPlotSettings::AxisSide::left;
    /// Follows colorData() (see setColorData()).
    CodableColor symbolColorData;
    bool showPlot = true;
    bool showLine = true;
    bool showSymbol = false;
    XYPlotSeriesStyle seriesStyle = XYPlotSeriesStyle::line;
    XYPlotStepPosition stepPosition = XYPlotStepPosition::center;
    PlotSymbolType symbolType = PlotSymbolType::circle;
    double symbolSize = 16.875;
    double lineWidth = 1.5;
    LineStyle lineStyle = LineStyle::solid;
    double fillOpacity = 0.25;
    double baselineY = 0.0;
    XYPlotRibbonMode ribbonMode = XYPlotRibbonMode::betweenVariables;
    double ribbonHalfWidth = 1.0;
    /// Legacy error-bar settings: reading turns them into an "Error Bars" data operation.
    bool showErrorBars = false;
    XYPlotErrorBarMode errorBarMode = XYPlotErrorBarMode::constant;
    std::optional<QUuid> yErrorVariableId;
    double errorBarConstant = 1.0;
    double errorBarCapWidth = 0.0;
    bool isPlotted = false;
    bool downsample = true;
    int maxPoints = 2000;
    QString dataLabel;
    double yOffset = 0.0;
    bool showInLegend = true;
    QString yAxisLabelRight = QStringLiteral("Y (right)");
    QList<DualAxisSeries> additionalSeries;
    QList<XYFunctionOverlay> functionOverlays;
    /// Annotations early versions kept on the card (key "annotations"): read, never written.
    QList<PlotAnnotation> _legacyAnnotations;
    bool isEnsemble = false;
    QList<EnsembleSourcePair> ensembleSourcePairs;
    int averagingWindow = 1;
    bool showTrendOverlay = false;
    int trendWindow = 100;
    /// Follows trendColorData() (see setTrendColorData()).
    CodableColor trendSymbolColorData = namedColor(NamedColor::black);
    double trendLineWidth = 1.5;
    LineStyle trendLineStyle = LineStyle::solid;
    bool trendShowSymbol = false;
    PlotSymbolType trendSymbolType = PlotSymbolType::circle;
    double trendSymbolSize = 16.875;
    bool trendShowInLegend = true;
    QString trendLabel = QStringLiteral("Running Average");
    QList<XYDataOperation> dataOperations;

    /// The line colour; set through setColorData().
    const CodableColor &colorData() const { return m_colorData; }
    /// Sets the line colour; the symbol colour follows when it matched the old line colour.
    void setColorData(const CodableColor &color);
    /// The trend line colour; set through setTrendColorData().
    const CodableColor &trendColorData() const { return m_trendColorData; }
    /// Sets the trend line colour; the trend symbol colour follows the same way.
    void setTrendColorData(const CodableColor &color);

    /// Whether the card's own series can be drawn: both band variables for a ribbon between
    /// variables, else a y variable or a y function.
    bool hasPrimaryRenderableData() const;
    /// Whether the card draws anything: its own series, an additional series with y data, or
    /// an enabled function overlay.
    bool hasRenderableData() const;

    friend bool operator==(const XYPlotCard &, const XYPlotCard &) = default;
    /// Reading sets the line colours as stored, without the follow rule.
    friend void decode(const Json &in, XYPlotCard &value);

private:
    // Behind their setters, so no assignment skips the follow rule.
    CodableColor m_colorData;
    CodableColor m_trendColorData = namedColor(NamedColor::black);
};

void encode(Json &out, const XYPlotCard &value);
/// Reads a card, turning legacy error-bar settings into an "Error Bars" data operation.
void decode(const Json &in, XYPlotCard &value);

} // namespace korvane::model

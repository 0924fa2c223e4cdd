// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/XYPlotCard.h"

#include "model/cards/ColorFollow.h"
#include "model/cards/DualAxisCard.h"
#include "model/coding/Json.h"

#include <algorithm>

namespace korvane::model {

namespace {

// Early versions kept error-bar settings on the card; they now live in an "Error Bars"
// operation of the card's own series. An existing one (for this card or for no series in
// particular) wins over the legacy settings.
void migrateLegacyErrorBars(XYPlotCard &card)
{
    if (!card.showErrorBars)
        return;
    const bool hasOperation
        = std::any_of(card.dataOperations.cbegin(), card.dataOperations.cend(), [&](const XYDataOperation &operation) {
              return operation.kind == XYDataOperationKind::errorBars
                  && (!operation.targetSeriesId || *operation.targetSeriesId == card.id);
          });
    if (!hasOperation) {
        XYDataOperation operation(XYDataOperationKind::errorBars, card.id);
        operation.errorBarMode = card.errorBarMode;
        operation.yErrorVariableId = card.yErrorVariableId;
        operation.errorBarConstant = card.errorBarConstant;
        operation.errorBarCapWidth = card.errorBarCapWidth;
        operation.showInLegend = false;
        card.dataOperations.push_back(std::move(operation));
    }
    card.showErrorBars = false;
}

} // namespace

XYPlotCard::XYPlotCard(std::optional<QUuid> xVariableId, std::optional<QUuid> yVariableId, const CodableColor &color,
    const CodableColor &symbolColor)
    : id(QUuid::createUuid())
    , xVariableId(xVariableId)
    , yVariableId(yVariableId)
    , symbolColorData(symbolColor)
    , m_colorData(color)
{ }

XYPlotCard XYPlotCard::fromDualAxisCard(const DualAxisCard &card)
{
    XYPlotCard converted;
    converted.id = card.id;
    converted.showPlot = card.showPlot;
    converted.isPlotted = card.isPlotted;
    converted.yAxisLabelRight = card.yAxisLabelRight;
    converted.dataLabel = card.dataLabel;
    if (!card.series.isEmpty()) {
        const DualAxisSeries &first = card.series.first();
        converted.xVariableId = first.xVariableId;
        converted.yVariableId = first.yVariableId;
        converted.yFunctionId = first.yFunctionId;
        converted.axisSide = first.axisSide;
        converted.m_colorData = first.colorData();
        converted.symbolColorData = first.symbolColorData;
        converted.showLine = first.showLine;
        converted.showSymbol = first.showSymbol;
        converted.lineWidth = first.lineWidth;
        converted.lineStyle = first.lineStyle;
        converted.symbolType = first.symbolType;
        converted.symbolSize = first.symbolSize;
        converted.downsample = first.downsample;
        converted.maxPoints = first.maxPoints;
        if (!first.dataLabel.isEmpty())
            converted.dataLabel = first.dataLabel;
        converted.additionalSeries = card.series.mid(1);
    }
    return converted;
}

void XYPlotCard::setColorData(const CodableColor &color)
{
    assignFollowedColor(m_colorData, symbolColorData, color);
}

void XYPlotCard::setTrendColorData(const CodableColor &color)
{
    assignFollowedColor(m_trendColorData, trendSymbolColorData, color);
}

bool XYPlotCard::hasPrimaryRenderableData() const
{
    if (seriesStyle == XYPlotSeriesStyle::ribbon && ribbonMode == XYPlotRibbonMode::betweenVariables)
        return yLowerVariableId && yUpperVariableId;
    return yVariableId || yFunctionId;
}

bool XYPlotCard::hasRenderableData() const
{
    if (hasPrimaryRenderableData())
        return true;
    const bool seriesWithData = std::any_of(additionalSeries.cbegin(), additionalSeries.cend(),
        [](const DualAxisSeries &s) { return s.yVariableId || s.yFunctionId; });
    return seriesWithData
        || std::any_of(functionOverlays.cbegin(), functionOverlays.cend(),
            [](const XYFunctionOverlay &overlay) { return overlay.isEnabled; });
}

void encode(Json &out, const XYPlotCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("xVariableId", value.xVariableId);
    e.putIfPresent("yVariableId", value.yVariableId);
    e.putIfPresent("yFunctionId", value.yFunctionId);
    e.putIfPresent("yLowerVariableId", value.yLowerVariableId);
    e.putIfPresent("yUpperVariableId", value.yUpperVariableId);
    e.put("axisSide", value.axisSide);
    e.put("colorData", value.colorData());
    e.put("symbolColorData", value.symbolColorData);
    e.put("showPlot", value.showPlot);
    e.put("showLine", value.showLine);
    e.put("showSymbol", value.showSymbol);
    e.put("seriesStyle", value.seriesStyle);
    e.put("stepPosition", value.stepPosition);
    e.put("symbolType", value.symbolType);
    e.put("symbolSize", value.symbolSize);
    e.put("lineWidth", value.lineWidth);
    e.put("lineStyle", value.lineStyle);
    e.put("fillOpacity", value.fillOpacity);
    e.put("baselineY", value.baselineY);
    e.put("ribbonMode", value.ribbonMode);
    e.put("ribbonHalfWidth", value.ribbonHalfWidth);
    e.put("isPlotted", value.isPlotted);
    e.put("showErrorBars", value.showErrorBars);
    e.put("errorBarMode", value.errorBarMode);
    e.putIfPresent("yErrorVariableId", value.yErrorVariableId);
    e.put("errorBarConstant", value.errorBarConstant);
    e.put("errorBarCapWidth", value.errorBarCapWidth);
    e.put("downsample", value.downsample);
    e.put("maxPoints", value.maxPoints);
    e.put("dataLabel", value.dataLabel);
    e.put("yOffset", value.yOffset);
    e.put("showInLegend", value.showInLegend);
    e.put("yAxisLabelRight", value.yAxisLabelRight);
    e.put("additionalSeries", value.additionalSeries);
    e.put("functionOverlays", value.functionOverlays);
    // The legacy annotations are not written: the loader has moved them into the annotation store.
    e.put("isEnsemble", value.isEnsemble);
    e.put("ensembleSourcePairs", value.ensembleSourcePairs);
    e.put("averagingWindow", value.averagingWindow);
    e.put("showTrendOverlay", value.showTrendOverlay);
    e.put("trendWindow", value.trendWindow);
    e.put("trendColorData", value.trendColorData());
    e.put("trendSymbolColorData", value.trendSymbolColorData);
    e.put("trendLineWidth", value.trendLineWidth);
    e.put("trendLineStyle", value.trendLineStyle);
    e.put("trendShowSymbol", value.trendShowSymbol);
    e.put("trendSymbolType", value.trendSymbolType);
    e.put("trendSymbolSize", value.trendSymbolSize);
    e.put("trendShowInLegend", value.trendShowInLegend);
    e.put("trendLabel", value.trendLabel);
    e.put("dataOperations", value.dataOperations);
    out = e.take();
}

void decode(const Json &in, XYPlotCard &value)
{
    const KeyedDecoder d(in, "XYPlotCard");
    XYPlotCard card;
    card.id = d.required<QUuid>("id");
    card.xVariableId = d.optional<QUuid>("xVariableId");
    card.yVariableId = d.optional<QUuid>("yVariableId");
    card.yFunctionId = d.optional<QUuid>("yFunctionId");
    card.yLowerVariableId = d.optional<QUuid>("yLowerVariableId");
    card.yUpperVariableId = d.optional<QUuid>("yUpperVariableId");
    d.read("axisSide", card.axisSide);
    d.read("colorData", card.m_colorData);
    d.read("symbolColorData", card.symbolColorData);
    d.read("showPlot", card.showPlot);
    d.read("showLine", card.showLine);
    d.read("showSymbol", card.showSymbol);
    d.read("seriesStyle", card.seriesStyle);
    d.read("stepPosition", card.stepPosition);
    d.read("symbolType", card.symbolType);
    d.read("symbolSize", card.symbolSize);
    d.read("lineWidth", card.lineWidth);
    d.read("lineStyle", card.lineStyle);
    d.read("fillOpacity", card.fillOpacity);
    d.read("baselineY", card.baselineY);
    d.read("ribbonMode", card.ribbonMode);
    d.read("ribbonHalfWidth", card.ribbonHalfWidth);
    d.read("isPlotted", card.isPlotted);
    d.read("showErrorBars", card.showErrorBars);
    d.read("errorBarMode", card.errorBarMode);
    card.yErrorVariableId = d.optional<QUuid>("yErrorVariableId");
    d.read("errorBarConstant", card.errorBarConstant);
    d.read("errorBarCapWidth", card.errorBarCapWidth);
    d.read("downsample", card.downsample);
    d.read("maxPoints", card.maxPoints);
    d.read("dataLabel", card.dataLabel);
    d.read("yOffset", card.yOffset);
    d.read("showInLegend", card.showInLegend);
    d.read("yAxisLabelRight", card.yAxisLabelRight);
    d.read("additionalSeries", card.additionalSeries);
    d.read("functionOverlays", card.functionOverlays);
    d.read("annotations", card._legacyAnnotations);
    d.read("isEnsemble", card.isEnsemble);
    d.read("ensembleSourcePairs", card.ensembleSourcePairs);
    d.read("averagingWindow", card.averagingWindow);
    d.read("showTrendOverlay", card.showTrendOverlay);
    d.read("trendWindow", card.trendWindow);
    d.read("trendColorData", card.m_trendColorData);
    d.read("trendSymbolColorData", card.trendSymbolColorData);
    d.read("trendLineWidth", card.trendLineWidth);
    d.read("trendLineStyle", card.trendLineStyle);
    d.read("trendShowSymbol", card.trendShowSymbol);
    d.read("trendSymbolType", card.trendSymbolType);
    d.read("trendSymbolSize", card.trendSymbolSize);
    d.read("trendShowInLegend", card.trendShowInLegend);
    d.read("trendLabel", card.trendLabel);
    d.read("dataOperations", card.dataOperations);
    migrateLegacyErrorBars(card);
    value = std::move(card);
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/XYDataOperation.h"

#include "model/coding/Json.h"
#include "model/style/NamedColor.h"

namespace korvane::model {

CodableColor defaultColor(XYDataOperationKind kind)
{
    switch (kind) {
    case XYDataOperationKind::errorBars:
        return namedColor(NamedColor::secondary);
    case XYDataOperationKind::runningAverage:
        return namedColor(NamedColor::black);
    case XYDataOperationKind::smoothing:
        return namedColor(NamedColor::purple);
    case XYDataOperationKind::linearTrend:
        return namedColor(NamedColor::orange);
    case XYDataOperationKind::polynomialTrend:
        return namedColor(NamedColor::pink);
    case XYDataOperationKind::ensembleSummary:
        return namedColor(NamedColor::blue);
    }
    return {};
}

XYDataOperation::XYDataOperation(XYDataOperationKind kind, std::optional<QUuid> targetSeriesId)
    : id(QUuid::createUuid())
    , kind(kind)
    , targetSeriesId(targetSeriesId)
    , colorData(defaultColor(kind))
    , label(storedText(kind))
{ }

void encode(Json &out, const XYDataOperation &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("kind", value.kind);
    e.putIfPresent("targetSeriesId", value.targetSeriesId);
    e.putIfPresent("targetAllSeries", value.targetAllSeries);
    e.put("isEnabled", value.isEnabled);
    e.put("window", value.window);
    e.put("polynomialDegree", value.polynomialDegree);
    e.putIfPresent("binCount", value.binCount);
    e.putIfPresent("intervalXMin", value.intervalXMin);
    e.putIfPresent("intervalXMax", value.intervalXMax);
    e.put("colorData", value.colorData);
    e.put("lineWidth", value.lineWidth);
    e.put("lineStyle", value.lineStyle);
    e.put("showInLegend", value.showInLegend);
    e.put("label", value.label);
    e.put("errorBarMode", value.errorBarMode);
    e.putIfPresent("yErrorVariableId", value.yErrorVariableId);
    e.put("errorBarConstant", value.errorBarConstant);
    e.put("errorBarCapWidth", value.errorBarCapWidth);
    out = e.take();
}

void decode(const Json &in, XYDataOperation &value)
{
    const KeyedDecoder d(in, "XYDataOperation");
    const std::optional<QUuid> id = d.optional<QUuid>("id");
    // The kind's colour and label stand in for missing keys, so the kind is read first.
    XYDataOperation operation(d.required<XYDataOperationKind>("kind"));
    if (id)
        operation.id = *id;
    operation.targetSeriesId = d.optional<QUuid>("targetSeriesId");
    operation.targetAllSeries = d.optional<bool>("targetAllSeries");
    d.read("isEnabled", operation.isEnabled);
    d.read("window", operation.window);
    d.read("polynomialDegree", operation.polynomialDegree);
    operation.binCount = d.optional<int>("binCount");
    operation.intervalXMin = d.optional<double>("intervalXMin");
    operation.intervalXMax = d.optional<double>("intervalXMax");
    d.read("colorData", operation.colorData);
    d.read("lineWidth", operation.lineWidth);
    d.read("lineStyle", operation.lineStyle);
    d.read("showInLegend", operation.showInLegend);
    d.read("label", operation.label);
    d.read("errorBarMode", operation.errorBarMode);
    operation.yErrorVariableId = d.optional<QUuid>("yErrorVariableId");
    d.read("errorBarConstant", operation.errorBarConstant);
    d.read("errorBarCapWidth", operation.errorBarCapWidth);
    value = std::move(operation);
}

} // namespace korvane::model

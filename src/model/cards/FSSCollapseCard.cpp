// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/FSSCollapseCard.h"

#include "model/cards/ColorFollow.h"
#include "model/coding/Json.h"
#include "model/results/NumericEquality.h"
#include "model/text/NumberText.h"

namespace korvane::model {

QList<FSSCollapseDatasetRow> FSSCollapseCard::defaultRows()
{
    QList<FSSCollapseDatasetRow> rows(3);
    rows[0].colorData = namedColor(NamedColor::blue);
    rows[1].colorData = namedColor(NamedColor::red);
    rows[2].colorData = namedColor(NamedColor::green);
    return rows;
}

void FSSCollapseCard::setMasterCurveLineColorData(const CodableColor &color)
{
    assignFollowedColor(m_masterCurveLineColorData, masterCurveSymbolColorData, color);
}

QString FSSCollapseResult::formattedTau() const
{
    return formatNumber(bestTau, 'f', 4);
}

QString FSSCollapseResult::formattedD() const
{
    return formatNumber(bestD, 'f', 4);
}

QString FSSCollapseResult::formattedQuality() const
{
    return formatNumber(quality, 'e', 3);
}

void encode(Json &out, const FSSCollapseDatasetRow &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("variableId", value.variableId);
    e.put("systemSize", value.systemSize);
    e.put("xminLog", value.xminLog);
    e.put("xmaxLog", value.xmaxLog);
    e.put("bins", value.bins);
    e.put("label", value.label);
    e.put("colorData", value.colorData);
    out = e.take();
}

void decode(const Json &in, FSSCollapseDatasetRow &value)
{
    const KeyedDecoder d(in, "FSSCollapseDatasetRow");
    FSSCollapseDatasetRow row;
    row.id = d.required<QUuid>("id");
    row.variableId = d.optional<QUuid>("variableId");
    row.systemSize = d.required<QString>("systemSize");
    row.xminLog = d.required<QString>("xminLog");
    row.xmaxLog = d.required<QString>("xmaxLog");
    row.bins = d.required<QString>("bins");
    row.label = d.required<QString>("label");
    row.colorData = d.required<CodableColor>("colorData");
    value = std::move(row);
}

void encode(Json &out, const FSSCollapseCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("rows", value.rows);
    e.put("defaultBins", value.defaultBins);
    e.put("tauMin", value.tauMin);
    e.put("tauMax", value.tauMax);
    e.put("tauSteps", value.tauSteps);
    e.put("dMin", value.dMin);
    e.put("dMax", value.dMax);
    e.put("dSteps", value.dSteps);
    e.put("useFineSearch", value.useFineSearch);
    e.put("fineSteps", value.fineSteps);
    e.put("interpolationPoints", value.interpolationPoints);
    e.put("minimumOverlap", value.minimumOverlap);
    e.put("dataLabel", value.dataLabel);
    e.put("masterCurveLineColorData", value.masterCurveLineColorData());
    e.put("masterCurveSymbolColorData", value.masterCurveSymbolColorData);
    e.put("masterCurveLineStyle", value.masterCurveLineStyle);
    e.put("masterCurveLineWidth", value.masterCurveLineWidth);
    e.put("masterCurveShowSymbols", value.masterCurveShowSymbols);
    e.put("masterCurveSymbolType", value.masterCurveSymbolType);
    e.put("masterCurveSymbolSize", value.masterCurveSymbolSize);
    e.put("masterCurveXMin", value.masterCurveXMin);
    e.put("masterCurveXMax", value.masterCurveXMax);
    e.put("showErrorBars", value.showErrorBars);
    e.put("errorBarCapFraction", value.errorBarCapFraction);
    e.putIfPresent("derivedFunctionId", value.derivedFunctionId);
    e.putIfPresent("exportedMasterXVarId", value.exportedMasterXVarId);
    e.putIfPresent("exportedMasterYVarId", value.exportedMasterYVarId);
    out = e.take();
}

void decode(const Json &in, FSSCollapseCard &value)
{
    const KeyedDecoder d(in, "FSSCollapseCard");
    FSSCollapseCard card;
    d.read("id", card.id);
    d.read("rows", card.rows);
    d.read("defaultBins", card.defaultBins);
    d.read("tauMin", card.tauMin);
    d.read("tauMax", card.tauMax);
    d.read("tauSteps", card.tauSteps);
    d.read("dMin", card.dMin);
    d.read("dMax", card.dMax);
    d.read("dSteps", card.dSteps);
    d.read("useFineSearch", card.useFineSearch);
    d.read("fineSteps", card.fineSteps);
    d.read("interpolationPoints", card.interpolationPoints);
    d.read("minimumOverlap", card.minimumOverlap);
    d.read("dataLabel", card.dataLabel);
    d.read("masterCurveLineColorData", card.m_masterCurveLineColorData);
    d.read("masterCurveSymbolColorData", card.masterCurveSymbolColorData);
    d.read("masterCurveLineStyle", card.masterCurveLineStyle);
    d.read("masterCurveLineWidth", card.masterCurveLineWidth);
    d.read("masterCurveShowSymbols", card.masterCurveShowSymbols);
    d.read("masterCurveSymbolType", card.masterCurveSymbolType);
    d.read("masterCurveSymbolSize", card.masterCurveSymbolSize);
    d.read("masterCurveXMin", card.masterCurveXMin);
    d.read("masterCurveXMax", card.masterCurveXMax);
    d.read("showErrorBars", card.showErrorBars);
    d.read("errorBarCapFraction", card.errorBarCapFraction);
    card.derivedFunctionId = d.optional<QUuid>("derivedFunctionId");
    card.exportedMasterXVarId = d.optional<QUuid>("exportedMasterXVarId");
    card.exportedMasterYVarId = d.optional<QUuid>("exportedMasterYVarId");
    value = std::move(card);
}

void encode(Json &out, const FSSCollapsedSeries &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("rowId", value.rowId);
    e.put("label", value.label);
    e.put("colorData", value.colorData);
    e.put("logX", value.logX);
    e.put("logY", value.logY);
    e.put("nRaw", value.nRaw);
    e.put("nUsed", value.nUsed);
    e.put("nBins", value.nBins);
    e.putIfPresent("usedMin", value.usedMin);
    e.putIfPresent("usedMax", value.usedMax);
    e.putIfPresent("binCounts", value.binCounts);
    out = e.take();
}

void decode(const Json &in, FSSCollapsedSeries &value)
{
    const KeyedDecoder d(in, "FSSCollapsedSeries");
    FSSCollapsedSeries series;
    series.id = d.value("id", QUuid::createUuid());
    series.rowId = d.required<QUuid>("rowId");
    series.label = d.required<QString>("label");
    series.colorData = d.required<CodableColor>("colorData");
    series.logX = d.required<QList<double>>("logX");
    series.logY = d.required<QList<double>>("logY");
    series.nRaw = d.required<int>("nRaw");
    series.nUsed = d.required<int>("nUsed");
    series.nBins = d.required<int>("nBins");
    series.usedMin = d.optional<double>("usedMin");
    series.usedMax = d.optional<double>("usedMax");
    series.binCounts = d.optional<QList<int>>("binCounts");
    value = std::move(series);
}

void encode(Json &out, const FSSCollapseResult &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("bestTau", value.bestTau);
    e.put("bestD", value.bestD);
    e.putIfPresent("tauError", value.tauError);
    e.putIfPresent("dError", value.dError);
    e.put("quality", value.quality);
    e.put("series", value.series);
    e.put("masterLogX", value.masterLogX);
    e.put("masterLogY", value.masterLogY);
    e.put("warnings", value.warnings);
    e.putIfPresent("masterA", value.masterA);
    e.putIfPresent("masterLambda", value.masterLambda);
    out = e.take();
}

void decode(const Json &in, FSSCollapseResult &value)
{
    const KeyedDecoder d(in, "FSSCollapseResult");
    FSSCollapseResult result;
    result.id = d.value("id", QUuid::createUuid());
    result.bestTau = d.required<double>("bestTau");
    result.bestD = d.required<double>("bestD");
    result.tauError = d.optional<double>("tauError");
    result.dError = d.optional<double>("dError");
    result.quality = d.required<double>("quality");
    result.series = d.required<QList<FSSCollapsedSeries>>("series");
    result.masterLogX = d.required<QList<double>>("masterLogX");
    result.masterLogY = d.required<QList<double>>("masterLogY");
    result.warnings = d.required<QStringList>("warnings");
    result.masterA = d.optional<double>("masterA");
    result.masterLambda = d.optional<double>("masterLambda");
    value = std::move(result);
}

// ---- Equality ----------------------------------------------------------------------------------

namespace {

// Every field in order: a field added to a record without a place here fails to compile.
auto fieldsOf(const FSSCollapsedSeries &series)
{
    const auto &[id, rowId, label, colorData, logX, logY, nRaw, nUsed, nBins, usedMin, usedMax, binCounts] = series;
    return std::tie(id, rowId, label, colorData, logX, logY, nRaw, nUsed, nBins, usedMin, usedMax, binCounts);
}

auto fieldsOf(const FSSCollapseResult &result)
{
    const auto &[id, bestTau, bestD, tauError, dError, quality, series, masterLogX, masterLogY, warnings, masterA,
        masterLambda]
        = result;
    return std::tie(
        id, bestTau, bestD, tauError, dError, quality, series, masterLogX, masterLogY, warnings, masterA, masterLambda);
}

} // namespace

bool operator==(const FSSCollapsedSeries &a, const FSSCollapsedSeries &b)
{
    return numericallyEqualFields(fieldsOf(a), fieldsOf(b));
}

bool operator==(const FSSCollapseResult &a, const FSSCollapseResult &b)
{
    return numericallyEqualFields(fieldsOf(a), fieldsOf(b));
}

} // namespace korvane::model

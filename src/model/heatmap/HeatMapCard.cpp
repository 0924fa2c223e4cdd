// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapCard.h"

#include "model/coding/Json.h"
#include "model/coding/RecordMembers.h"
#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"
#include "model/results/SpectrogramResult.h"

#include <algorithm>

namespace korvane::model {

namespace {

QString defaultLegendTitle(HeatMapCardPurpose purpose)
{
    switch (purpose) {
    case HeatMapCardPurpose::scalarField:
        break;
    case HeatMapCardPurpose::jointDensity:
        return QStringLiteral("Density");
    case HeatMapCardPurpose::spectrogram:
        return QStringLiteral("Power (dB re max)");
    }
    return QStringLiteral("Z");
}

// Every stored member but the legacy annotations, in stored order; the run token is never saved.
constexpr auto visitMembers = [](auto &card, auto &&visit) {
    visit("id", card.id);
    visit("purpose", card.purpose);
    visit("ownedByAnalysisCardId", card.ownedByAnalysisCardId);
    visit("xVariableId", card.xVariableId);
    visit("yVariableId", card.yVariableId);
    visit("zVariableId", card.zVariableId);
    visit("zFunctionId", card.zFunctionId);
    visit("spectrogramConfig", card.spectrogramConfig);
    visit("displayMode", card.displayMode);
    visit("gridMode", card.gridMode);
    visit("binShape", card.binShape);
    visit("autoBinResolution", card.autoBinResolution);
    visit("binsX", card.binsX);
    visit("binsY", card.binsY);
    visit("hexDensity", card.hexDensity);
    visit("aggregationMode", card.aggregationMode);
    visit("densityValueMode", card.densityValueMode);
    visit("colorScheme", card.colorScheme);
    visit("minimumSamplesPerBin", card.minimumSamplesPerBin);
    visit("smoothingRadius", card.smoothingRadius);
    visit("showHeatmap", card.showHeatmap);
    visit("showLegend", card.showLegend);
    visit("legendInside", card.legendInside);
    visit("legendX", card.legendX);
    visit("legendY", card.legendY);
    visit("colorbarX", card.colorbarX);
    visit("colorbarY", card.colorbarY);
    visit("legendRotation", card.legendRotation);
    visit("legendWidth", card.legendWidth);
    visit("legendHeight", card.legendHeight);
    visit("plotWidth", card.plotWidth);
    visit("plotHeight", card.plotHeight);
    visit("plotAspectLocked", card.plotAspectLocked);
    visit("xAxisLabel", card.xAxisLabel);
    visit("yAxisLabel", card.yAxisLabel);
    visit("xAxisLabelFontSize", card.xAxisLabelFontSize);
    visit("yAxisLabelFontSize", card.yAxisLabelFontSize);
    visit("xAxisLabelXOffset", card.xAxisLabelXOffset);
    visit("xAxisLabelYOffset", card.xAxisLabelYOffset);
    visit("yAxisLabelXOffset", card.yAxisLabelXOffset);
    visit("yAxisLabelYOffset", card.yAxisLabelYOffset);
    visit("xAxisLabelColor", card.xAxisLabelColor);
    visit("yAxisLabelColor", card.yAxisLabelColor);
    visit("legendTitle", card.legendTitle);
    visit("legendFontSize", card.legendFontSize);
    visit("legendTextColorData", card.legendTextColorData);
    visit("isVisible", card.isVisible);
    visit("useManualColorScale", card.useManualColorScale);
    visit("manualVMin", card.manualVMin);
    visit("manualVMax", card.manualVMax);
    visit("colorScaleMultiplier", card.colorScaleMultiplier);
    visit("hasRun", card.hasRun);
    visit("useManualXYRange", card.useManualXYRange);
    visit("manualXMin", card.manualXMin);
    visit("manualXMax", card.manualXMax);
    visit("manualYMin", card.manualYMin);
    visit("manualYMax", card.manualYMax);
    visit("overlaySeries", card.overlaySeries);
    visit("overlayLegendX", card.overlayLegendX);
    visit("overlayLegendY", card.overlayLegendY);
    visit("useActiveRendering", card.useActiveRendering);
    visit("exportedBinnedXVariableId", card.exportedBinnedXVariableId);
    visit("exportedBinnedYVariableId", card.exportedBinnedYVariableId);
    visit("exportedBinnedZVariableId", card.exportedBinnedZVariableId);
    visit("surface3DHeightScale", card.surface3DHeightScale);
    visit("surface3DCameraAzimuth", card.surface3DCameraAzimuth);
    visit("surface3DCameraInclination", card.surface3DCameraInclination);
    visit("showGridContours", card.showGridContours);
    visit("showGridContourValues", card.showGridContourValues);
    visit("gridContourLevelCount", card.gridContourLevelCount);
    visit("gridContourLevelsText", card.gridContourLevelsText);
    visit("gridContourColor", card.gridContourColor);
    visit("gridContourValueColorData", card.gridContourValueColorData);
    visit("gridContourLineWidth", card.gridContourLineWidth);
    visit("backgroundColorData", card.backgroundColorData);
    visit("showBorder", card.showBorder);
    visit("borderColorData", card.borderColorData);
    visit("borderThickness", card.borderThickness);
    visit("showTicks", card.showTicks);
    visit("xTickCount", card.xTickCount);
    visit("yTickCount", card.yTickCount);
    visit("showGridX", card.showGridX);
    visit("showGridY", card.showGridY);
    visit("tickColorData", card.tickColorData);
};

bool containsId(const QList<Variable> &variables, const std::optional<QUuid> &id)
{
    return id && std::any_of(variables.cbegin(), variables.cend(), [&](const Variable &v) { return v.id == *id; });
}

const Variable *variableWithId(const QList<Variable> &variables, const std::optional<QUuid> &id)
{
    if (!id)
        return nullptr;
    const auto found
        = std::find_if(variables.cbegin(), variables.cend(), [&](const Variable &v) { return v.id == *id; });
    return found == variables.cend() ? nullptr : &*found;
}

QString nameOr(const QList<Variable> &variables, const std::optional<QUuid> &id, const QString &fallback)
{
    const Variable *variable = variableWithId(variables, id);
    return variable ? variable->name : fallback;
}

} // namespace

void decode(const Json &in, HeatMapDisplayMode &value)
{
    value = in.is_string() && in.get_ref<const std::string &>() == "3D Surface" ? HeatMapDisplayMode::surface3D
                                                                                : HeatMapDisplayMode::heatMap2D;
}

HeatMapCard::HeatMapCard(std::optional<QUuid> xVariableId, std::optional<QUuid> yVariableId,
    std::optional<QUuid> zVariableId, std::optional<QUuid> zFunctionId, HeatMapCardPurpose purpose)
    : purpose(purpose)
    , xVariableId(xVariableId)
    , yVariableId(yVariableId)
    , zVariableId(zFunctionId ? std::nullopt : zVariableId)
    , zFunctionId(zFunctionId)
{
    switch (purpose) {
    case HeatMapCardPurpose::scalarField:
        break;
    case HeatMapCardPurpose::jointDensity:
        this->zVariableId.reset();
        this->zFunctionId.reset();
        densityValueMode = JointDensityValueMode::density;
        legendTitle = defaultLegendTitle(purpose);
        hasRun = false;
        break;
    case HeatMapCardPurpose::spectrogram:
        this->xVariableId.reset();
        this->yVariableId.reset();
        this->zVariableId.reset();
        this->zFunctionId.reset();
        spectrogramConfig = SpectrogramConfig {};
        xAxisLabel = QStringLiteral("Time");
        yAxisLabel = QStringLiteral("Frequency");
        legendTitle = defaultLegendTitle(purpose);
        colorbarX = 1.15; // right of the plot
        colorbarY = 0.5;
        hasRun = false;
        break;
    }
}

bool HeatMapCard::hasValidInputs(const QList<Variable> &variables, const QList<DerivedFunction> &derivedFunctions) const
{
    if (variables.isEmpty())
        return false;
    switch (purpose) {
    case HeatMapCardPurpose::scalarField:
        if (!containsId(variables, xVariableId) || !containsId(variables, yVariableId))
            return false;
        if (!zFunctionId)
            return containsId(variables, zVariableId);
        return std::any_of(derivedFunctions.cbegin(), derivedFunctions.cend(),
            [&](const DerivedFunction &f) { return f.id == *zFunctionId && isSurface(f.kind); });
    case HeatMapCardPurpose::jointDensity:
        return containsId(variables, xVariableId) && containsId(variables, yVariableId);
    case HeatMapCardPurpose::spectrogram:
        break;
    }
    if (!spectrogramConfig || !containsId(variables, spectrogramConfig->signalVariableId))
        return false;
    if (spectrogramConfig->timeVariableId)
        return containsId(variables, spectrogramConfig->timeVariableId);
    return spectrogramConfig->parsedSamplingRate().has_value();
}

bool HeatMapCard::hasExportVariables(
    const QList<Variable> &variables, const QList<DerivedFunction> &derivedFunctions) const
{
    if (purpose == HeatMapCardPurpose::spectrogram)
        return hasValidInputs(variables, derivedFunctions);
    return containsId(variables, xVariableId) && containsId(variables, yVariableId);
}

bool HeatMapCard::isReadyToDisplay(const QList<Variable> &variables, const QList<DerivedFunction> &derivedFunctions,
    const SpectrogramResult *spectrogramResult) const
{
    if (!hasValidInputs(variables, derivedFunctions))
        return false;
    switch (purpose) {
    case HeatMapCardPurpose::scalarField:
        return true;
    case HeatMapCardPurpose::jointDensity:
        return hasRun;
    case HeatMapCardPurpose::spectrogram:
        break;
    }
    return hasRun && spectrogramResult && !spectrogramResult->timeCenters.isEmpty()
        && !spectrogramResult->frequencies.isEmpty() && !spectrogramResult->gridValues.isEmpty();
}

QList<QUuid> HeatMapCard::referencedVariableIDs() const
{
    QList<std::optional<QUuid>> candidates;
    if (purpose == HeatMapCardPurpose::spectrogram) {
        if (spectrogramConfig)
            candidates = {spectrogramConfig->signalVariableId, spectrogramConfig->timeVariableId};
    } else {
        candidates = {xVariableId, yVariableId, zVariableId};
    }
    QList<QUuid> ids;
    for (const std::optional<QUuid> &id : candidates) {
        if (id && !ids.contains(*id))
            ids.push_back(*id);
    }
    return ids;
}

QString HeatMapCard::exportFilenameBase(const QList<Variable> &variables) const
{
    if (purpose == HeatMapCardPurpose::spectrogram) {
        const std::optional<QUuid> signal = spectrogramConfig ? spectrogramConfig->signalVariableId : std::nullopt;
        return QStringLiteral("Spectrogram_") + nameOr(variables, signal, QStringLiteral("Signal"));
    }
    return QStringLiteral("HeatMap_") + nameOr(variables, xVariableId, QStringLiteral("X")) + QLatin1Char('_')
        + nameOr(variables, yVariableId, QStringLiteral("Y")) + QLatin1Char('_')
        + nameOr(variables, zVariableId, QStringLiteral("Density"));
}

void encode(Json &out, const HeatMapCard &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, HeatMapCard &value)
{
    const KeyedDecoder decoder(in, "HeatMapCard");
    HeatMapCard card;
    // Where a stored card without a key differs from a new card.
    card.purpose = decoder.value("purpose", HeatMapCardPurpose::scalarField);
    card.legendTitle = defaultLegendTitle(card.purpose);
    card.hasRun = card.purpose == HeatMapCardPurpose::scalarField;
    card.autoBinResolution = false; // documents from before the automatic grid open with 60 cells
    card.binsX = 60;
    card.binsY = 60;
    card.hexDensity = 60;
    card.legendInside = true;

    visitMembers(card, [&](std::string_view key, auto &member) { decoder.read(key, member); });

    if (!decoder.has("gridContourValueColorData"))
        card.gridContourValueColorData = card.gridContourColor;
    if (card.zFunctionId)
        card.zVariableId.reset();
    if (card.purpose == HeatMapCardPurpose::spectrogram && !card.spectrogramConfig)
        card.spectrogramConfig = SpectrogramConfig {};
    if (card.aggregationMode == HeatMapAggregationMode::count)
        card.aggregationMode = HeatMapAggregationMode::sampleCount;
    card.minimumSamplesPerBin = std::clamp<qint64>(card.minimumSamplesPerBin, 1, 100);
    decoder.read("annotations", card._legacyAnnotations);
    value = std::move(card);
}

} // namespace korvane::model

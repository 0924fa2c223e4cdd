// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapGridTask.h"

#include "model/cards/PSDCard.h"
#include "model/cards/SpectrogramConfig.h"
#include "model/coding/Json.h"
#include "model/style/LineStyle.h"
#include "model/text/NumberText.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace korvane::model::HeatMapChart {

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString number(double value)
{
    return formatNumber(value, 'g', 6);
}

QString id(const std::optional<QUuid> &value)
{
    return value ? uuidText(*value) : QStringLiteral("nil");
}

QString bits(double value)
{
    return QString::number(std::bit_cast<std::uint64_t>(value));
}

/// The fields every purpose lists after its ranges: colours, smoothing and colour range.
void appendColourFields(QStringList &parts, const HeatMapCard &card)
{
    parts << card.colorScheme << number(card.smoothingRadius) << flag(card.useManualColorScale)
          << number(card.manualVMin) << number(card.manualVMax) << number(card.colorScaleMultiplier)
          << flag(card.showHeatmap);
}

void appendRanges(QStringList &parts, const HeatMapCard &card)
{
    parts << flag(card.useManualXYRange) << number(card.manualXMin) << number(card.manualXMax)
          << number(card.manualYMin) << number(card.manualYMax);
}

const Variable *variableWithId(const QList<Variable> &variables, const std::optional<QUuid> &wanted)
{
    if (!wanted)
        return nullptr;
    const auto found
        = std::find_if(variables.cbegin(), variables.cend(), [&](const Variable &v) { return v.id == *wanted; });
    return found == variables.cend() ? nullptr : &*found;
}

} // namespace

QString colorTaskKey(const CodableColor &color)
{
    return QStringList {bits(color.r), bits(color.g), bits(color.b), bits(color.a)}.join(QLatin1Char(','));
}

QString signatureKey(const SurfaceFunctionVariableSignature &signature)
{
    return QStringList {uuidText(signature.id), QString::number(signature.count), QString::number(signature.validCount),
        QString::number(signature.minimumBits), QString::number(signature.maximumBits),
        QString::number(signature.meanBits)}
        .join(QLatin1Char(','));
}

QStringList overlaySeriesTaskKeyParts(const HeatMapCard &card)
{
    QStringList parts;
    if (card.overlaySeries.isEmpty())
        return parts;
    parts << QStringLiteral("overlays:") + QString::number(card.overlaySeries.size());
    for (const HeatMapOverlaySeries &series : card.overlaySeries) {
        parts << uuidText(series.id) << id(series.xVariableId) << id(series.yVariableId) << series.label
              << colorTaskKey(series.colorData) << storedText(series.symbolType) << number(series.symbolSize)
              << flag(series.showSymbols) << flag(series.showLine) << colorTaskKey(series.lineColorData())
              << number(series.lineWidth) << flag(series.interpolate) << flag(series.isVisible)
              << colorTaskKey(series.labelColorData) << storedText(series.lineStyle);
    }
    return parts;
}

QString gridTaskKey(const HeatMapCard &card, std::optional<qint64> functionRevision,
    const std::optional<SpectrogramResult> &spectrogramResult)
{
    QStringList parts;
    const QString run = card.hasRun ? QStringLiteral("ran") : QStringLiteral("pending");
    switch (card.purpose) {
    case HeatMapCardPurpose::spectrogram: {
        const SpectrogramConfig config = card.spectrogramConfig.value_or(SpectrogramConfig {});
        parts << QStringLiteral("spectrogram") << uuidText(card.id) << run << uuidText(card.runToken)
              << id(config.signalVariableId) << id(config.timeVariableId) << config.samplingRateText
              << storedText(config.window) << config.npersegText << number(config.overlapFraction)
              << QString::number(config.nfftPaddingFactor) << storedText(config.detrend)
              << storedText(config.scaleMode) << number(config.dynamicRangeDb) << config.freqMinText
              << config.freqMaxText
              << (spectrogramResult ? spectrogramResult->signatureToken() : QStringLiteral("nil"));
        appendRanges(parts, card);
        appendColourFields(parts, card);
        break;
    }
    case HeatMapCardPurpose::jointDensity:
        parts << uuidText(card.id) << run << uuidText(card.runToken) << id(card.xVariableId) << id(card.yVariableId)
              << storedText(card.binShape) << flag(card.autoBinResolution) << QString::number(card.binsX)
              << QString::number(card.binsY) << QString::number(card.hexDensity)
              << QString::number(card.minimumSamplesPerBin) << storedText(card.densityValueMode);
        appendRanges(parts, card);
        appendColourFields(parts, card);
        break;
    case HeatMapCardPurpose::scalarField:
        parts << uuidText(card.id) << id(card.xVariableId) << id(card.yVariableId) << id(card.zVariableId)
              << id(card.zFunctionId)
              << (functionRevision ? QString::number(*functionRevision) : QStringLiteral("nil"))
              << storedText(card.binShape) << flag(card.autoBinResolution) << QString::number(card.binsX)
              << QString::number(card.binsY) << QString::number(card.hexDensity)
              << QString::number(card.minimumSamplesPerBin) << storedText(card.aggregationMode)
              << storedText(card.densityValueMode);
        appendRanges(parts, card);
        appendColourFields(parts, card);
        parts << uuidText(card.runToken);
        break;
    }
    parts << overlaySeriesTaskKeyParts(card);
    return parts.join(QLatin1Char('|'));
}

QString gridTaskKey(const HeatMapCard &card, const QList<Variable> &variables,
    const QList<DerivedFunction> &derivedFunctions,
    const std::optional<SurfaceFunctionSampleRequest> &frozenFunctionRequest,
    const std::optional<SpectrogramResult> &spectrogramResult)
{
    if (card.purpose == HeatMapCardPurpose::spectrogram)
        return gridTaskKey(card, std::nullopt, spectrogramResult);
    if (frozenFunctionRequest) {
        return gridTaskKey(card, frozenFunctionRequest->key.functionRevision, spectrogramResult)
            + QStringLiteral("|frozen:") + uuidText(frozenFunctionRequest->key.functionID);
    }
    const auto function = std::find_if(derivedFunctions.cbegin(), derivedFunctions.cend(),
        [&](const DerivedFunction &f) { return card.zFunctionId && f.id == *card.zFunctionId && isSurface(f.kind); });
    const Variable *x = variableWithId(variables, card.xVariableId);
    const Variable *y = variableWithId(variables, card.yVariableId);
    if (function == derivedFunctions.cend() || !x || !y)
        return gridTaskKey(card, std::nullopt, spectrogramResult);
    return gridTaskKey(card, function->updatedAt.toMSecsSinceEpoch(), spectrogramResult) + QStringLiteral("|x:")
        + signatureKey(SurfaceFunctionVariableSignature::of(*x)) + QStringLiteral("|y:")
        + signatureKey(SurfaceFunctionVariableSignature::of(*y)) + QStringLiteral("|n:")
        + QString::number(std::min(x->data().size(), y->data().size()));
}

QList<DerivedFunction> gridDerivedFunctions(
    const QList<DerivedFunction> &derivedFunctions, const std::optional<SurfaceFunctionSampleRequest> &frozen)
{
    return frozen ? QList<DerivedFunction> {} : derivedFunctions;
}

bool hasGridInputs(const HeatMapCard &card, const QList<Variable> &variables,
    const QList<DerivedFunction> &derivedFunctions, const std::optional<SurfaceFunctionSampleRequest> &frozen)
{
    if (frozen && card.purpose == HeatMapCardPurpose::scalarField && card.zFunctionId == frozen->key.functionID)
        return variableWithId(variables, card.xVariableId) && variableWithId(variables, card.yVariableId);
    return card.hasValidInputs(variables, gridDerivedFunctions(derivedFunctions, frozen));
}

QString placeholderRunPrompt(const HeatMapCard &card)
{
    switch (card.purpose) {
    case HeatMapCardPurpose::jointDensity:
        return card.hasRun ? QStringLiteral("Press Run to display the heat map")
                           : QStringLiteral("Press Run to compute the joint map");
    case HeatMapCardPurpose::spectrogram:
        return QStringLiteral("Press Run to compute the spectrogram");
    case HeatMapCardPurpose::scalarField:
        break;
    }
    return QStringLiteral("Press Run to display the heat map");
}

QString placeholderMissingInputPrompt(const HeatMapCard &card)
{
    switch (card.purpose) {
    case HeatMapCardPurpose::jointDensity:
        return QStringLiteral("Select X and Y variables");
    case HeatMapCardPurpose::spectrogram:
        return QStringLiteral("Select a signal variable and sampling rate or time axis");
    case HeatMapCardPurpose::scalarField:
        break;
    }
    return QStringLiteral("Select X, Y, and Z variables");
}

} // namespace korvane::model::HeatMapChart

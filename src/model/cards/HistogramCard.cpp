// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/HistogramCard.h"

#include "model/coding/Json.h"

namespace korvane::model {

namespace {

const QString defaultHistogramLabel = QStringLiteral("Histogram");

} // namespace

HistogramCard::HistogramCard(std::optional<QUuid> variableId)
    : id(QUuid::createUuid())
    , variableId(variableId)
{ }

QString HistogramCard::histogramLegendLabel(const std::optional<QString> &variableName) const
{
    const QString label = dataLabel.trimmed();
    if (!label.isEmpty())
        return label;
    if (variableName) {
        const QString name = variableName->trimmed();
        if (!name.isEmpty())
            return name;
    }
    return defaultHistogramLabel;
}

QString HistogramCard::gaussianFitLegendLabel(const std::optional<QString> &variableName) const
{
    const QString label = fitLabel.trimmed();
    if (!label.isEmpty())
        return label;
    const QString histogramLabel = histogramLegendLabel(variableName);
    if (histogramLabel == defaultHistogramLabel)
        return QStringLiteral("Gaussian Fit");
    return histogramLabel + QStringLiteral(" Gaussian Fit");
}

void encode(Json &out, const HistogramCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("variableId", value.variableId);
    e.put("xmin", value.xmin);
    e.put("xmax", value.xmax);
    e.put("nBins", value.nBins);
    e.put("vizStyle", value.vizStyle);
    e.put("fitType", value.fitType);
    e.put("gaussianComponents", value.gaussianComponents);
    e.put("showGaussianFit", value.showGaussianFit);
    e.put("showCustomFit", value.showCustomFit);
    e.put("customFitMode", value.customFitMode);
    e.put("predefinedDistribution", value.predefinedDistribution);
    e.put("customFormula", value.customFormula);
    e.put("initialGuesses", value.initialGuesses);
    e.put("barColorData", value.barColorData);
    e.put("gaussianFitColorData", value.gaussianFitColorData);
    e.put("customFitColorData", value.customFitColorData);
    e.put("errorBarColorData", value.errorBarColorData);
    e.put("barOpacity", value.barOpacity);
    e.put("lineWidth", value.lineWidth);
    e.put("lineStyle", value.lineStyle);
    e.put("scatterSymbolSize", value.scatterSymbolSize);
    e.put("showErrorBars", value.showErrorBars);
    e.put("errorBarCapFraction", value.errorBarCapFraction);
    e.put("dataLabel", value.dataLabel);
    e.put("fitLabel", value.fitLabel);
    e.put("preBinned", value.preBinned);
    e.putIfPresent("yVariableId", value.yVariableId);
    e.putIfPresent("derivedFunctionId", value.derivedFunctionId);
    out = e.take();
}

void decode(const Json &in, HistogramCard &value)
{
    const KeyedDecoder d(in, "HistogramCard");
    HistogramCard card;
    d.read("id", card.id);
    card.variableId = d.optional<QUuid>("variableId");
    d.read("xmin", card.xmin);
    d.read("xmax", card.xmax);
    d.read("nBins", card.nBins);
    d.read("vizStyle", card.vizStyle);
    d.read("fitType", card.fitType);
    d.read("gaussianComponents", card.gaussianComponents);
    d.read("showGaussianFit", card.showGaussianFit);
    d.read("showCustomFit", card.showCustomFit);
    d.read("customFitMode", card.customFitMode);
    d.read("predefinedDistribution", card.predefinedDistribution);
    d.read("customFormula", card.customFormula);
    d.read("initialGuesses", card.initialGuesses);
    d.read("barColorData", card.barColorData);
    d.read("gaussianFitColorData", card.gaussianFitColorData);
    d.read("customFitColorData", card.customFitColorData);
    d.read("errorBarColorData", card.errorBarColorData);
    d.read("barOpacity", card.barOpacity);
    d.read("lineWidth", card.lineWidth);
    d.read("lineStyle", card.lineStyle);
    d.read("scatterSymbolSize", card.scatterSymbolSize);
    d.read("showErrorBars", card.showErrorBars);
    d.read("errorBarCapFraction", card.errorBarCapFraction);
    d.read("dataLabel", card.dataLabel);
    d.read("fitLabel", card.fitLabel);
    d.read("preBinned", card.preBinned);
    card.yVariableId = d.optional<QUuid>("yVariableId");
    card.derivedFunctionId = d.optional<QUuid>("derivedFunctionId");
    value = std::move(card);
}

} // namespace korvane::model

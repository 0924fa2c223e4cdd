// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/CustomFitResult.h"

#include "model/coding/Json.h"

namespace korvane::model {

namespace {

// The parameters, range, bins and curve both formula fits store, in their stored order.
template <typename Fit> void putFittedFormula(KeyedEncoder &encoder, const Fit &value)
{
    encoder.put("paramNames", value.paramNames);
    encoder.put("paramValues", value.paramValues);
    encoder.put("paramErrors", value.paramErrors);
    encoder.put("r2", value.r2);
    encoder.put("xmin", value.xmin);
    encoder.put("xmax", value.xmax);
    encoder.put("centers", value.centers);
    encoder.put("densities", value.densities);
    encoder.put("fitX", value.fitX);
    encoder.put("fitY", value.fitY);
}

template <typename Fit> void readFittedFormula(const KeyedDecoder &decoder, Fit &value)
{
    value.paramNames = decoder.required<QStringList>("paramNames");
    value.paramValues = decoder.required<QList<double>>("paramValues");
    value.paramErrors = decoder.required<QList<double>>("paramErrors");
    value.r2 = decoder.required<double>("r2");
    value.xmin = decoder.required<double>("xmin");
    value.xmax = decoder.required<double>("xmax");
    value.centers = decoder.required<QList<double>>("centers");
    value.densities = decoder.required<QList<double>>("densities");
    value.fitX = decoder.required<QList<double>>("fitX");
    value.fitY = decoder.required<QList<double>>("fitY");
}

} // namespace

void encode(Json &out, const CustomFitResult &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("variableName", value.variableName);
    encoder.put("variableId", value.variableId);
    encoder.put("formula", value.formula);
    putFittedFormula(encoder, value);
    encoder.put("createdAt", value.createdAt);
    out = encoder.take();
}

void decode(const Json &in, CustomFitResult &value)
{
    const KeyedDecoder decoder(in, "CustomFitResult");
    value.id = decoder.required<QUuid>("id");
    value.variableName = decoder.required<QString>("variableName");
    value.variableId = decoder.required<QUuid>("variableId");
    value.formula = decoder.required<QString>("formula");
    readFittedFormula(decoder, value);
    value.createdAt = decoder.required<QDateTime>("createdAt");
}

PlotPoints BinFitCustomResult::fitLine() const
{
    return alignedPoints(fitX, fitY);
}

void encode(Json &out, const BinFitCustomResult &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("variableName", value.variableName);
    encoder.put("variableId", value.variableId);
    encoder.put("formula", value.formula);
    encoder.put("logFormulaStr", value.logFormulaStr);
    encoder.put("isLinear", value.isLinear);
    putFittedFormula(encoder, value);
    encoder.put("originalFitX", value.originalFitX);
    encoder.put("originalFitY", value.originalFitY);
    encoder.put("createdAt", value.createdAt);
    out = encoder.take();
}

void decode(const Json &in, BinFitCustomResult &value)
{
    const KeyedDecoder decoder(in, "BinFitCustomResult");
    value.id = decoder.required<QUuid>("id");
    value.variableName = decoder.required<QString>("variableName");
    value.variableId = decoder.required<QUuid>("variableId");
    value.formula = decoder.required<QString>("formula");
    value.logFormulaStr = decoder.required<QString>("logFormulaStr");
    value.isLinear = decoder.required<bool>("isLinear");
    readFittedFormula(decoder, value);
    value.originalFitX = decoder.value<QList<double>>("originalFitX", value.fitX);
    value.originalFitY = decoder.value<QList<double>>("originalFitY", value.fitY);
    value.createdAt = decoder.value<QDateTime>("createdAt", QDateTime::currentDateTimeUtc());
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/XminDiagnosticCard.h"

#include "model/cards/ColorFollow.h"
#include "model/cards/TypedNumber.h"
#include "model/coding/Json.h"
#include "model/results/NumericEquality.h"

#include <cmath>

namespace korvane::model {

namespace {

// The limits are trimmed of spaces and tabs only, as the diagnostic has always read them.
std::optional<double> typedExponent(const QString &text)
{
    return typedNumber(text, DecimalComma::rejected, TypedTextTrim::blanks);
}

} // namespace

void XminDiagnosticCard::setLineColorData(const CodableColor &color)
{
    assignFollowedColor(m_lineColorData, markerColorData, color);
}

std::optional<std::pair<double, double>> XminDiagnosticCard::xminSearchRange() const
{
    if (!useXminRange)
        return std::nullopt;
    const std::optional<double> low = typedExponent(xminRangeMin);
    const std::optional<double> high = typedExponent(xminRangeMax);
    if (!low || !high || !(*low < *high))
        return std::nullopt;
    return std::pair {std::pow(10.0, *low), std::pow(10.0, *high)};
}

std::optional<double> XminDiagnosticCard::hardUpperLimit() const
{
    if (distributionType != CDFCard::FitMode::truncated || !useHardXmax)
        return std::nullopt;
    if (const std::optional<double> exponent = typedExponent(hardXmax))
        return std::pow(10.0, *exponent);
    return std::nullopt;
}

QString XminDiagnosticCard::tailModelText() const
{
    return distributionType == CDFCard::FitMode::truncated ? QStringLiteral("truncated_power_law")
                                                           : QStringLiteral("power_law");
}

void encode(Json &out, const XminDiagnosticCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("variableId", value.variableId);
    e.put("distributionType", value.distributionType);
    e.put("useXminRange", value.useXminRange);
    e.put("xminRangeMin", value.xminRangeMin);
    e.put("xminRangeMax", value.xminRangeMax);
    e.put("useHardXmax", value.useHardXmax);
    e.put("hardXmax", value.hardXmax);
    e.putIfPresent("exportedXminVariableId", value.exportedXminVariableId);
    e.putIfPresent("exportedDVariableId", value.exportedDVariableId);
    e.put("dataLabel", value.dataLabel);
    e.put("lineColorData", value.lineColorData());
    e.put("markerColorData", value.markerColorData);
    out = e.take();
}

void decode(const Json &in, XminDiagnosticCard &value)
{
    const KeyedDecoder d(in, "XminDiagnosticCard");
    XminDiagnosticCard card;
    d.read("id", card.id);
    card.variableId = d.optional<QUuid>("variableId");
    d.read("distributionType", card.distributionType);
    d.read("useXminRange", card.useXminRange);
    d.read("xminRangeMin", card.xminRangeMin);
    d.read("xminRangeMax", card.xminRangeMax);
    d.read("useHardXmax", card.useHardXmax);
    d.read("hardXmax", card.hardXmax);
    card.exportedXminVariableId = d.optional<QUuid>("exportedXminVariableId");
    card.exportedDVariableId = d.optional<QUuid>("exportedDVariableId");
    d.read("dataLabel", card.dataLabel);
    d.read("lineColorData", card.m_lineColorData);
    d.read("markerColorData", card.markerColorData);
    value = std::move(card);
}

void encode(Json &out, const XminTestResult &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("variableName", value.variableName);
    e.put("variableId", value.variableId);
    e.put("distributionType", value.distributionType);
    e.put("xmins", value.xmins);
    e.put("Ds", value.Ds);
    e.put("bestXmin", value.bestXmin);
    e.put("bestAlpha", value.bestAlpha);
    e.put("bestSigma", value.bestSigma);
    e.putIfPresent("powerLawAlpha", value.powerLawAlpha);
    e.putIfPresent("truncatedAlpha", value.truncatedAlpha);
    e.putIfPresent("truncatedLambda", value.truncatedLambda);
    e.putIfPresent("comparisonR", value.comparisonR);
    e.putIfPresent("comparisonP", value.comparisonP);
    e.putIfPresent("nTail", value.nTail);
    e.putIfPresent("hardXmax", value.hardXmax);
    out = e.take();
}

void decode(const Json &in, XminTestResult &value)
{
    const KeyedDecoder d(in, "XminTestResult");
    XminTestResult result;
    result.id = d.required<QUuid>("id");
    result.variableName = d.required<QString>("variableName");
    result.variableId = d.required<QUuid>("variableId");
    result.distributionType = d.required<QString>("distributionType");
    result.xmins = d.required<QList<double>>("xmins");
    result.Ds = d.required<QList<double>>("Ds");
    result.bestXmin = d.required<double>("bestXmin");
    result.bestAlpha = d.required<double>("bestAlpha");
    result.bestSigma = d.required<double>("bestSigma");
    result.powerLawAlpha = d.optional<double>("powerLawAlpha");
    result.truncatedAlpha = d.optional<double>("truncatedAlpha");
    result.truncatedLambda = d.optional<double>("truncatedLambda");
    result.comparisonR = d.optional<double>("comparisonR");
    result.comparisonP = d.optional<double>("comparisonP");
    result.nTail = d.optional<int>("nTail");
    result.hardXmax = d.optional<double>("hardXmax");
    value = std::move(result);
}

// ---- Equality ----------------------------------------------------------------------------------

namespace {

// Every field in order: a field added to the record without a place here fails to compile.
auto fieldsOf(const XminTestResult &result)
{
    const auto &[id, variableName, variableId, distributionType, xmins, Ds, bestXmin, bestAlpha, bestSigma,
        powerLawAlpha, truncatedAlpha, truncatedLambda, comparisonR, comparisonP, nTail, hardXmax]
        = result;
    return std::tie(id, variableName, variableId, distributionType, xmins, Ds, bestXmin, bestAlpha, bestSigma,
        powerLawAlpha, truncatedAlpha, truncatedLambda, comparisonR, comparisonP, nTail, hardXmax);
}

} // namespace

bool operator==(const XminTestResult &a, const XminTestResult &b)
{
    return numericallyEqualFields(fieldsOf(a), fieldsOf(b));
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/CDFCard.h"

#include "model/coding/Json.h"
#include "model/results/NumericEquality.h"
#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace korvane::model {

namespace {

QString lambdaText(const std::optional<double> &lambda)
{
    return lambda ? formatNumber(*lambda, 'e', 3) : QStringLiteral("N/A");
}

} // namespace

// ---- CDFCard ------------------------------------------------------------------------------

void encode(Json &out, const CDFCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("variableId", value.variableId);
    e.put("xmin", value.xmin);
    e.put("xmax", value.xmax);
    e.put("fitType", value.fitType);
    e.put("colorData", value.colorData);
    e.put("showFit", value.showFit);
    e.put("symbolType", value.symbolType);
    e.put("symbolSize", value.symbolSize);
    e.put("fitLineColorData", value.fitLineColorData);
    e.put("lineStyle", value.lineStyle);
    e.put("lineWidth", value.lineWidth);
    e.put("dataLabel", value.dataLabel);
    e.put("fitLabel", value.fitLabel);
    e.put("autoEstimateXmin", value.autoEstimateXmin);
    e.putIfPresent("estimatedXmin", value.estimatedXmin);
    e.putIfPresent("estimatedAlpha", value.estimatedAlpha);
    e.putIfPresent("estimatedSigma", value.estimatedSigma);
    e.putIfPresent("estimatedLambda", value.estimatedLambda);
    e.putIfPresent("bestDistribution", value.bestDistribution);
    e.put("xminRangeMin", value.xminRangeMin);
    e.put("xminRangeMax", value.xminRangeMax);
    e.put("yOffset", value.yOffset);
    e.put("showDataInLegend", value.showDataInLegend);
    e.put("showFitInLegend", value.showFitInLegend);
    e.put("showDataPoints", value.showDataPoints);
    e.put("extrapolateFit", value.extrapolateFit);
    e.put("extrapolateXmin", value.extrapolateXmin);
    e.put("extrapolateXmax", value.extrapolateXmax);
    out = e.take();
}

void decode(const Json &in, CDFCard &value)
{
    const KeyedDecoder d(in, "CDFCard");
    CDFCard card;
    card.id = d.required<QUuid>("id");
    card.variableId = d.optional<QUuid>("variableId");
    d.read("xmin", card.xmin);
    d.read("xmax", card.xmax);
    d.read("fitType", card.fitType);
    d.read("colorData", card.colorData);
    d.read("showFit", card.showFit);
    d.read("symbolType", card.symbolType);
    d.read("symbolSize", card.symbolSize);
    d.read("fitLineColorData", card.fitLineColorData);
    d.read("lineStyle", card.lineStyle);
    d.read("lineWidth", card.lineWidth);
    d.read("dataLabel", card.dataLabel);
    d.read("fitLabel", card.fitLabel);
    d.read("autoEstimateXmin", card.autoEstimateXmin);
    card.estimatedXmin = d.optional<double>("estimatedXmin");
    card.estimatedAlpha = d.optional<double>("estimatedAlpha");
    card.estimatedSigma = d.optional<double>("estimatedSigma");
    card.estimatedLambda = d.optional<double>("estimatedLambda");
    card.bestDistribution = d.optional<QString>("bestDistribution");
    d.read("xminRangeMin", card.xminRangeMin);
    d.read("xminRangeMax", card.xminRangeMax);
    d.read("yOffset", card.yOffset);
    d.read("showDataInLegend", card.showDataInLegend);
    d.read("showFitInLegend", card.showFitInLegend);
    d.read("showDataPoints", card.showDataPoints);
    d.read("extrapolateFit", card.extrapolateFit);
    d.read("extrapolateXmin", card.extrapolateXmin);
    d.read("extrapolateXmax", card.extrapolateXmax);
    value = std::move(card);
}

// ---- CDFFitResult -------------------------------------------------------------------------

QList<std::pair<QString, QString>> CDFFitResult::modelParameters() const
{
    const QString alphaText = formatNumber(alpha, 'f', 3);
    switch (fitMode) {
    case CDFCard::FitMode::powerLaw:
        return {{QStringLiteral("alpha"), alphaText}};
    case CDFCard::FitMode::truncated:
        return {{QStringLiteral("alpha"), alphaText}, {QStringLiteral("Lambda"), lambdaText(lambda)}};
    case CDFCard::FitMode::logNormal:
        return {{QStringLiteral("mu"), alphaText}, {QStringLiteral("sigma"), lambdaText(lambda)}};
    case CDFCard::FitMode::stretchedExponential:
        return {{QStringLiteral("beta"), alphaText}, {QStringLiteral("Lambda"), lambdaText(lambda)}};
    }
    return {};
}

QString CDFFitResult::parameterSummary() const
{
    QStringList parts;
    for (const auto &[name, text] : modelParameters())
        parts.push_back(name + QLatin1Char('=') + text);
    return parts.join(QLatin1Char(' '));
}

QString CDFFitResult::resultText() const
{
    QStringList lines {QStringLiteral("CCDF fit:"), QStringLiteral("- type: ") + storedText(fitMode)};
    for (const auto &[name, text] : modelParameters())
        lines.push_back(QStringLiteral("- ") + name + QStringLiteral(": ") + text);
    lines.push_back(QStringLiteral("- KS distance D: ") + formatNumber(sigma, 'e', 3));
    // The range line carries both labels, as the result block has always shown it.
    lines.push_back(QStringLiteral("- range (log10): log₁₀: [") + formatNumber(std::log10(xmin), 'f', 2)
        + QStringLiteral(", ") + formatNumber(std::log10(xmax), 'f', 2) + QLatin1Char(']'));
    if (normalizationFactor)
        lines.push_back(QStringLiteral("- normalization: ") + formatNumber(*normalizationFactor, 'g', 6));
    return lines.join(QLatin1Char('\n'));
}

PlotPoints CDFFitResult::fitLine(
    int points, std::optional<double> overrideXmin, std::optional<double> overrideXmax) const
{
    PlotPoints line;
    if (fitX && fitY && !overrideXmin && !overrideXmax) {
        const qsizetype count = std::min(fitX->size(), fitY->size());
        line.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            line.push_back({fitX->at(i), fitY->at(i)});
        return line;
    }
    const double lo = overrideXmin.value_or(xmin);
    const double hi = overrideXmax.value_or(xmax);
    // Fewer than two points would divide by zero in the spacing below.
    if (!(lo > 0.0) || !(lo < hi) || points < 2)
        return line;
    if (fitMode == CDFCard::FitMode::logNormal || fitMode == CDFCard::FitMode::stretchedExponential) {
        // No closed form is sampled for these laws: the engine's own curve, cut to the range,
        // keeps the line from vanishing when a range is typed.
        if (!fitX || !fitY)
            return line;
        const qsizetype count = std::min(fitX->size(), fitY->size());
        for (qsizetype i = 0; i < count; ++i) {
            const double x = fitX->at(i);
            if (x >= lo && x <= hi)
                line.push_back({x, fitY->at(i)});
        }
        return line;
    }

    const double factor = normalizationFactor.value_or(1.0);
    const double logLo = std::log10(lo);
    const double logSpan = std::log10(hi) - logLo;
    const bool cutOff = fitMode == CDFCard::FitMode::truncated && lambda && *lambda > 0.0;
    line.reserve(points);
    for (int i = 0; i < points; ++i) {
        const double x = std::pow(10.0, logLo + logSpan * static_cast<double>(i) / static_cast<double>(points - 1));
        double y = std::pow(x / lo, -(alpha - 1.0));
        if (cutOff)
            y *= std::exp(-*lambda * (x - lo));
        double v = factor * y;
        if (std::isnan(v) || v < 0.0)
            v = 0.0;
        else if (v > 1.0)
            v = 1.0;
        line.push_back({x, v});
    }
    return line;
}

void encode(Json &out, const CDFFitResult &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("fitMode", value.fitMode);
    e.put("alpha", value.alpha);
    e.put("xmin", value.xmin);
    e.put("xmax", value.xmax);
    e.put("sigma", value.sigma);
    e.putIfPresent("lambda", value.lambda);
    e.putIfPresent("normalizationFactor", value.normalizationFactor);
    e.put("variableName", value.variableName);
    e.put("variableId", value.variableId);
    e.put("xValues", value.xValues);
    e.put("cdfValues", value.cdfValues);
    e.putIfPresent("fitX", value.fitX);
    e.putIfPresent("fitY", value.fitY);
    e.putIfPresent("nTail", value.nTail);
    out = e.take();
}

void decode(const Json &in, CDFFitResult &value)
{
    const KeyedDecoder d(in, "CDFFitResult");
    CDFFitResult result;
    result.id = d.required<QUuid>("id");
    result.fitMode = d.required<CDFCard::FitMode>("fitMode");
    result.alpha = d.required<double>("alpha");
    result.xmin = d.required<double>("xmin");
    result.xmax = d.required<double>("xmax");
    result.sigma = d.required<double>("sigma");
    result.lambda = d.optional<double>("lambda");
    result.normalizationFactor = d.optional<double>("normalizationFactor");
    result.variableName = d.required<QString>("variableName");
    result.variableId = d.required<QUuid>("variableId");
    result.xValues = d.required<QList<double>>("xValues");
    result.cdfValues = d.required<QList<double>>("cdfValues");
    result.fitX = d.optional<QList<double>>("fitX");
    result.fitY = d.optional<QList<double>>("fitY");
    result.nTail = d.optional<int>("nTail");
    value = std::move(result);
}

// ---- Equality ----------------------------------------------------------------------------------

namespace {

// Every field in order: a field added to the record without a place here fails to compile.
auto fieldsOf(const CDFFitResult &result)
{
    const auto &[id, fitMode, alpha, xmin, xmax, sigma, lambda, normalizationFactor, variableName, variableId, xValues,
        cdfValues, fitX, fitY, nTail]
        = result;
    return std::tie(id, fitMode, alpha, xmin, xmax, sigma, lambda, normalizationFactor, variableName, variableId,
        xValues, cdfValues, fitX, fitY, nTail);
}

} // namespace

bool operator==(const CDFFitResult &a, const CDFFitResult &b)
{
    return numericallyEqualFields(fieldsOf(a), fieldsOf(b));
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/FitResult.h"

#include "model/coding/Json.h"
#include "model/text/NumberText.h"

#include <cmath>

namespace korvane::model {

namespace {

// Samples a density law equally spaced in log10(x) over the stored or overridden range. The
// lower end never goes below 1e-10 and the range never collapses or runs backwards.
template <typename Density> PlotPoints logSpaceLine(int points, double lower, double upper, Density density)
{
    PlotPoints line;
    Q_ASSERT(points >= 0);
    if (points <= 0)
        return line;
    if (lower <= 1e-10)
        lower = 1e-10;
    if (upper <= lower * 1.0001)
        upper = lower * 1.0001;
    const double low = std::log10(lower);
    const double high = std::log10(upper);
    // A single sample sits at the lower end.
    const double step = points > 1 ? (high - low) / (points - 1) : 0.0;
    line.reserve(points);
    for (int i = 0; i < points; ++i) {
        const double x = std::pow(10.0, low + step * i);
        line.push_back({std::log10(x), std::log10(density(x))});
    }
    return line;
}

// The error is shown only when it is there and positive (NaN is not).
QString withOptionalError(double value, const std::optional<double> &error, char form, int precision)
{
    if (error && *error > 0.0)
        return formatNumberWithError(value, *error, form, precision);
    return formatNumber(value, form, precision);
}

// The goodness, range, bins and date both power-law results end with.
template <typename Fit> void putFitRangeAndBins(KeyedEncoder &encoder, const Fit &value)
{
    encoder.put("r2", value.r2);
    encoder.put("xmin", value.xmin);
    encoder.put("xmax", value.xmax);
    encoder.put("centers", value.centers);
    encoder.put("densities", value.densities);
    encoder.put("edges", value.edges);
    encoder.put("createdAt", value.createdAt);
}

template <typename Fit> void readFitRangeAndBins(const KeyedDecoder &decoder, Fit &value)
{
    value.r2 = decoder.required<double>("r2");
    value.xmin = decoder.required<double>("xmin");
    value.xmax = decoder.required<double>("xmax");
    value.centers = decoder.required<QList<double>>("centers");
    value.densities = decoder.required<QList<double>>("densities");
    value.edges = decoder.required<QList<double>>("edges");
    value.createdAt = decoder.required<QDateTime>("createdAt");
}

} // namespace

// ---- FitResult ----------------------------------------------------------------------------

PlotPoints FitResult::fitLine(int points, std::optional<double> overrideXmin, std::optional<double> overrideXmax) const
{
    if (centers.isEmpty())
        return {};
    return logSpaceLine(points, overrideXmin.value_or(xmin), overrideXmax.value_or(xmax),
        [this](double x) { return A * std::pow(x, -alpha); });
}

QString FitResult::formattedAlpha() const
{
    return withOptionalError(alpha, alphaErr, 'f', 3);
}

QString FitResult::formattedA() const
{
    return withOptionalError(A, AErr, 'e', 2);
}

void encode(Json &out, const FitResult &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("type", value.type);
    encoder.put("variableName", value.variableName);
    encoder.put("variableId", value.variableId);
    encoder.put("alpha", value.alpha);
    encoder.putIfPresent("alphaErr", value.alphaErr);
    encoder.put("A", value.A);
    encoder.putIfPresent("AErr", value.AErr);
    putFitRangeAndBins(encoder, value);
    out = encoder.take();
}

void decode(const Json &in, FitResult &value)
{
    const KeyedDecoder decoder(in, "FitResult");
    value.id = decoder.required<QUuid>("id");
    value.type = decoder.required<FitType>("type");
    value.variableName = decoder.required<QString>("variableName");
    value.variableId = decoder.required<QUuid>("variableId");
    value.alpha = decoder.required<double>("alpha");
    value.alphaErr = decoder.optional<double>("alphaErr");
    value.A = decoder.required<double>("A");
    value.AErr = decoder.optional<double>("AErr");
    readFitRangeAndBins(decoder, value);
}

// ---- TruncatedFitResult -------------------------------------------------------------------

PlotPoints TruncatedFitResult::fitLine(
    int points, std::optional<double> overrideXmin, std::optional<double> overrideXmax) const
{
    return logSpaceLine(points, overrideXmin.value_or(xmin), overrideXmax.value_or(xmax),
        [this](double x) { return A * std::pow(x, -epsilon) * std::exp(-lambda * x); });
}

QString TruncatedFitResult::formattedEpsilon() const
{
    return withOptionalError(epsilon, epsilonErr, 'f', 3);
}

QString TruncatedFitResult::formattedLambda() const
{
    return withOptionalError(lambda, lambdaErr, 'e', 2);
}

QString TruncatedFitResult::formattedA() const
{
    return withOptionalError(A, AErr, 'e', 2);
}

void encode(Json &out, const TruncatedFitResult &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("variableName", value.variableName);
    encoder.put("variableId", value.variableId);
    encoder.put("A", value.A);
    encoder.putIfPresent("AErr", value.AErr);
    encoder.put("epsilon", value.epsilon);
    encoder.putIfPresent("epsilonErr", value.epsilonErr);
    encoder.put("lambda", value.lambda);
    encoder.putIfPresent("lambdaErr", value.lambdaErr);
    putFitRangeAndBins(encoder, value);
    out = encoder.take();
}

void decode(const Json &in, TruncatedFitResult &value)
{
    const KeyedDecoder decoder(in, "TruncatedFitResult");
    value.id = decoder.required<QUuid>("id");
    value.variableName = decoder.required<QString>("variableName");
    value.variableId = decoder.required<QUuid>("variableId");
    value.A = decoder.required<double>("A");
    value.AErr = decoder.optional<double>("AErr");
    value.epsilon = decoder.required<double>("epsilon");
    value.epsilonErr = decoder.optional<double>("epsilonErr");
    value.lambda = decoder.required<double>("lambda");
    value.lambdaErr = decoder.optional<double>("lambdaErr");
    readFitRangeAndBins(decoder, value);
}

} // namespace korvane::model

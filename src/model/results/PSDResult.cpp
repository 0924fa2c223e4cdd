// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/PSDResult.h"

#include "model/coding/Json.h"
#include "model/text/NumberText.h"
#include "model/results/NumericEquality.h"

#include <cmath>

namespace korvane::model {

namespace {

// "%.3f ± %.3f" when the error is set and finite, else "%.3f".
QString withFiniteError(double value, const std::optional<double> &error)
{
    if (error && std::isfinite(*error))
        return formatNumberWithError(value, *error, 'f', 3);
    return formatNumber(value, 'f', 3);
}

} // namespace

bool PSDResult::hasValidFit() const
{
    return alpha && log10A && !fitFrequencies.isEmpty() && fitFrequencies.size() == fitPower.size();
}

QString PSDResult::equation() const
{
    if (!alpha)
        return QStringLiteral("No power-law fit");
    return QStringLiteral("S(f) = A \u00B7 f^(-\u03B1)   \u03B1 = ") + withFiniteError(*alpha, alphaError);
}

QString PSDResult::formattedAlpha() const
{
    return alpha ? withFiniteError(*alpha, alphaError) : QStringLiteral("\u2014");
}

QString PSDResult::formattedLog10A() const
{
    return log10A ? withFiniteError(*log10A, log10AError) : QStringLiteral("\u2014");
}

PlotPoints PSDResult::points(bool inLog10Space, double yOffset) const
{
    return inLog10Space ? alignedPoints(log10Frequencies, log10Power, yOffset)
                        : alignedPoints(frequencies, power, yOffset);
}

PlotPoints PSDResult::fitPoints(bool inLog10Space, double yOffset) const
{
    return inLog10Space ? alignedPoints(fitLog10Frequencies, fitLog10Power, yOffset)
                        : alignedPoints(fitFrequencies, fitPower, yOffset);
}

bool operator==(const PSDResult &a, const PSDResult &b)
{
    return a.id == b.id && numericallyEqual(a.frequencies, b.frequencies) && numericallyEqual(a.power, b.power)
        && numericallyEqual(a.log10Frequencies, b.log10Frequencies) && numericallyEqual(a.log10Power, b.log10Power)
        && a.dcPower == b.dcPower && a.samplingRate == b.samplingRate && a.nperseg == b.nperseg
        && a.noverlap == b.noverlap && a.method == b.method && a.window == b.window && a.detrend == b.detrend
        && a.scaling == b.scaling && a.alpha == b.alpha && a.alphaError == b.alphaError && a.log10A == b.log10A
        && a.log10AError == b.log10AError && a.rSquared == b.rSquared && a.nFitPoints == b.nFitPoints
        && a.fitFMin == b.fitFMin && a.fitFMax == b.fitFMax && numericallyEqual(a.fitFrequencies, b.fitFrequencies)
        && numericallyEqual(a.fitPower, b.fitPower) && numericallyEqual(a.fitLog10Frequencies, b.fitLog10Frequencies)
        && numericallyEqual(a.fitLog10Power, b.fitLog10Power)
        && numericallyEqual(a.logBinnedFitFrequencies, b.logBinnedFitFrequencies)
        && numericallyEqual(a.logBinnedFitPower, b.logBinnedFitPower) && a.fitWarning == b.fitWarning
        && a.createdAt == b.createdAt;
}

void encode(Json &out, const PSDResult &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("frequencies", value.frequencies);
    encoder.put("power", value.power);
    encoder.put("log10Frequencies", value.log10Frequencies);
    encoder.put("log10Power", value.log10Power);
    encoder.putIfPresent("dcPower", value.dcPower);
    encoder.put("samplingRate", value.samplingRate);
    encoder.put("nperseg", value.nperseg);
    encoder.put("noverlap", value.noverlap);
    encoder.put("method", value.method);
    encoder.put("window", value.window);
    encoder.put("detrend", value.detrend);
    encoder.put("scaling", value.scaling);
    encoder.putIfPresent("alpha", value.alpha);
    encoder.putIfPresent("alphaError", value.alphaError);
    encoder.putIfPresent("log10A", value.log10A);
    encoder.putIfPresent("log10AError", value.log10AError);
    encoder.putIfPresent("rSquared", value.rSquared);
    encoder.put("nFitPoints", value.nFitPoints);
    encoder.putIfPresent("fitFMin", value.fitFMin);
    encoder.putIfPresent("fitFMax", value.fitFMax);
    encoder.put("fitFrequencies", value.fitFrequencies);
    encoder.put("fitPower", value.fitPower);
    encoder.put("fitLog10Frequencies", value.fitLog10Frequencies);
    encoder.put("fitLog10Power", value.fitLog10Power);
    encoder.put("logBinnedFitFrequencies", value.logBinnedFitFrequencies);
    encoder.put("logBinnedFitPower", value.logBinnedFitPower);
    encoder.putIfPresent("fitWarning", value.fitWarning);
    encoder.put("createdAt", value.createdAt);
    out = encoder.take();
}

void decode(const Json &in, PSDResult &value)
{
    const KeyedDecoder decoder(in, "PSDResult");
    value.id = decoder.required<QUuid>("id");
    value.frequencies = decoder.required<QList<double>>("frequencies");
    value.power = decoder.required<QList<double>>("power");
    value.log10Frequencies = decoder.required<QList<double>>("log10Frequencies");
    value.log10Power = decoder.required<QList<double>>("log10Power");
    value.dcPower = decoder.optional<double>("dcPower");
    value.samplingRate = decoder.required<double>("samplingRate");
    value.nperseg = decoder.required<qint64>("nperseg");
    value.noverlap = decoder.required<qint64>("noverlap");
    value.method = decoder.required<QString>("method");
    value.window = decoder.required<QString>("window");
    value.detrend = decoder.required<QString>("detrend");
    value.scaling = decoder.required<QString>("scaling");
    value.alpha = decoder.optional<double>("alpha");
    value.alphaError = decoder.optional<double>("alphaError");
    value.log10A = decoder.optional<double>("log10A");
    value.log10AError = decoder.optional<double>("log10AError");
    value.rSquared = decoder.optional<double>("rSquared");
    value.nFitPoints = decoder.required<qint64>("nFitPoints");
    value.fitFMin = decoder.optional<double>("fitFMin");
    value.fitFMax = decoder.optional<double>("fitFMax");
    value.fitFrequencies = decoder.required<QList<double>>("fitFrequencies");
    value.fitPower = decoder.required<QList<double>>("fitPower");
    value.fitLog10Frequencies = decoder.required<QList<double>>("fitLog10Frequencies");
    value.fitLog10Power = decoder.required<QList<double>>("fitLog10Power");
    value.logBinnedFitFrequencies = decoder.required<QList<double>>("logBinnedFitFrequencies");
    value.logBinnedFitPower = decoder.required<QList<double>>("logBinnedFitPower");
    value.fitWarning = decoder.optional<QString>("fitWarning");
    value.createdAt = decoder.required<QDateTime>("createdAt");
}

} // namespace korvane::model

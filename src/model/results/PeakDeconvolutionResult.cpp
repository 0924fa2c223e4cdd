// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/PeakDeconvolutionResult.h"

#include "model/coding/Json.h"
#include "model/results/CNumberFormat.h"
#include "model/results/NumericEquality.h"

#include <cmath>

namespace korvane::model {

namespace {

// An absent value hashes apart from every present one.
size_t hashOptional(const std::optional<double> &value, size_t seed)
{
    return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

// An error cell: the "%.6g" text of a set, finite error, else empty.
QString errorCell(const std::optional<double> &error)
{
    return error && std::isfinite(*error) ? formatNumber(*error, 'g', 6) : QString();
}

} // namespace

// ---- DeconvolvedPeakRow ---------------------------------------------------------------------

size_t qHash(const DeconvolvedPeakRow &row, size_t seed) noexcept
{
    seed = qHashMulti(seed, row.id, row.peakIndex, row.label, static_cast<int>(row.shape), row.center);
    seed = hashOptional(row.centerError, seed);
    seed = qHashMulti(seed, row.height);
    seed = hashOptional(row.heightError, seed);
    seed = qHashMulti(seed, row.fwhm);
    seed = hashOptional(row.fwhmError, seed);
    seed = qHashMulti(seed, row.area);
    seed = hashOptional(row.areaError, seed);
    seed = qHashMulti(seed, row.areaFraction);
    seed = hashOptional(row.sigma, seed);
    seed = hashOptional(row.gamma, seed);
    seed = hashOptional(row.etaMixing, seed);
    return qHashMulti(seed, row.centerLocked);
}

void encode(Json &out, const DeconvolvedPeakRow &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("peakIndex", value.peakIndex);
    encoder.put("label", value.label);
    encoder.put("shape", value.shape);
    encoder.put("center", value.center);
    encoder.putIfPresent("centerError", value.centerError);
    encoder.put("height", value.height);
    encoder.putIfPresent("heightError", value.heightError);
    encoder.put("fwhm", value.fwhm);
    encoder.putIfPresent("fwhmError", value.fwhmError);
    encoder.put("area", value.area);
    encoder.putIfPresent("areaError", value.areaError);
    encoder.put("areaFraction", value.areaFraction);
    encoder.putIfPresent("sigma", value.sigma);
    encoder.putIfPresent("gamma", value.gamma);
    encoder.putIfPresent("etaMixing", value.etaMixing);
    encoder.put("centerLocked", value.centerLocked);
    out = encoder.take();
}

void decode(const Json &in, DeconvolvedPeakRow &value)
{
    const KeyedDecoder decoder(in, "DeconvolvedPeakRow");
    value.id = decoder.required<QUuid>("id");
    value.peakIndex = decoder.required<qint64>("peakIndex");
    value.label = decoder.required<QString>("label");
    value.shape = decoder.required<PeakComponentShape>("shape");
    value.center = decoder.required<double>("center");
    value.centerError = decoder.optional<double>("centerError");
    value.height = decoder.required<double>("height");
    value.heightError = decoder.optional<double>("heightError");
    value.fwhm = decoder.required<double>("fwhm");
    value.fwhmError = decoder.optional<double>("fwhmError");
    value.area = decoder.required<double>("area");
    value.areaError = decoder.optional<double>("areaError");
    value.areaFraction = decoder.required<double>("areaFraction");
    value.sigma = decoder.optional<double>("sigma");
    value.gamma = decoder.optional<double>("gamma");
    value.etaMixing = decoder.optional<double>("etaMixing");
    value.centerLocked = decoder.required<bool>("centerLocked");
}

// ---- PeakComponentCurve ---------------------------------------------------------------------

bool operator==(const PeakComponentCurve &a, const PeakComponentCurve &b)
{
    return a.id == b.id && a.peakIndex == b.peakIndex && a.label == b.label && a.shape == b.shape
        && numericallyEqual(a.componentOnlyY, b.componentOnlyY);
}

void encode(Json &out, const PeakComponentCurve &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("peakIndex", value.peakIndex);
    encoder.put("label", value.label);
    encoder.put("shape", value.shape);
    encoder.put("componentOnlyY", value.componentOnlyY);
    out = encoder.take();
}

void decode(const Json &in, PeakComponentCurve &value)
{
    const KeyedDecoder decoder(in, "PeakComponentCurve");
    value.id = decoder.required<QUuid>("id");
    value.peakIndex = decoder.required<qint64>("peakIndex");
    value.label = decoder.required<QString>("label");
    value.shape = decoder.required<PeakComponentShape>("shape");
    value.componentOnlyY = decoder.required<QList<double>>("componentOnlyY");
}

// ---- PeakDeconvolutionResult ----------------------------------------------------------------

PlotPoints PeakDeconvolutionResult::baselinePoints(double yOffset) const
{
    return alignedPoints(curveX, baselineY, yOffset);
}

PlotPoints PeakDeconvolutionResult::totalFitPoints(double yOffset) const
{
    return alignedPoints(curveX, totalFitY, yOffset);
}

PlotPoints PeakDeconvolutionResult::residualPoints(double yOffset) const
{
    return alignedPoints(x, residualY, yOffset);
}

QString PeakDeconvolutionResult::tsvTableString() const
{
    const QChar tab = QLatin1Char('\t');
    QString table = QStringLiteral(
        "Peak\tShape\tCenter\tCenter Error\tHeight\tHeight Error\tFWHM\tFWHM Error\tArea\tArea Error\tArea %");
    for (const DeconvolvedPeakRow &row : peaks) {
        table += QLatin1Char('\n') + row.label + tab + storedText(row.shape) + tab + formatNumber(row.center, 'g', 6)
            + tab + errorCell(row.centerError) + tab + formatNumber(row.height, 'g', 6) + tab
            + errorCell(row.heightError) + tab + formatNumber(row.fwhm, 'g', 6) + tab + errorCell(row.fwhmError) + tab
            + formatNumber(row.area, 'g', 6) + tab + errorCell(row.areaError) + tab
            + formatNumber(row.areaFraction * 100.0, 'f', 2) + QLatin1Char('%');
    }
    return table;
}

bool operator==(const PeakDeconvolutionResult &a, const PeakDeconvolutionResult &b)
{
    return a.id == b.id && a.polarity == b.polarity && a.baselineMode == b.baselineMode && a.fitXMin == b.fitXMin
        && a.fitXMax == b.fitXMax && numericallyEqual(a.x, b.x) && numericallyEqual(a.residualY, b.residualY)
        && numericallyEqual(a.curveX, b.curveX) && numericallyEqual(a.baselineY, b.baselineY)
        && numericallyEqual(a.totalFitY, b.totalFitY) && a.componentCurves == b.componentCurves
        && a.baselineIntercept == b.baselineIntercept && a.baselineSlope == b.baselineSlope
        && a.baselineInterceptError == b.baselineInterceptError && a.baselineSlopeError == b.baselineSlopeError
        && a.rSquared == b.rSquared && a.adjustedRSquared == b.adjustedRSquared && a.chiSquared == b.chiSquared
        && a.reducedChiSquared == b.reducedChiSquared && a.rmse == b.rmse && a.aic == b.aic && a.bic == b.bic
        && a.degreesOfFreedom == b.degreesOfFreedom && a.success == b.success && a.message == b.message
        && a.warnings == b.warnings && a.peaks == b.peaks && a.computedAt == b.computedAt;
}

void encode(Json &out, const PeakDeconvolutionResult &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("polarity", value.polarity);
    encoder.put("baselineMode", value.baselineMode);
    encoder.put("fitXMin", value.fitXMin);
    encoder.put("fitXMax", value.fitXMax);
    encoder.put("x", value.x);
    encoder.put("residualY", value.residualY);
    encoder.put("curveX", value.curveX);
    encoder.put("baselineY", value.baselineY);
    encoder.put("totalFitY", value.totalFitY);
    encoder.put("componentCurves", value.componentCurves);
    encoder.put("baselineIntercept", value.baselineIntercept);
    encoder.put("baselineSlope", value.baselineSlope);
    encoder.putIfPresent("baselineInterceptError", value.baselineInterceptError);
    encoder.putIfPresent("baselineSlopeError", value.baselineSlopeError);
    encoder.put("rSquared", value.rSquared);
    encoder.put("adjustedRSquared", value.adjustedRSquared);
    encoder.put("chiSquared", value.chiSquared);
    encoder.put("reducedChiSquared", value.reducedChiSquared);
    encoder.put("rmse", value.rmse);
    encoder.put("aic", value.aic);
    encoder.put("bic", value.bic);
    encoder.put("degreesOfFreedom", value.degreesOfFreedom);
    encoder.put("success", value.success);
    encoder.put("message", value.message);
    encoder.put("warnings", value.warnings);
    encoder.put("peaks", value.peaks);
    encoder.put("computedAt", value.computedAt);
    out = encoder.take();
}

void decode(const Json &in, PeakDeconvolutionResult &value)
{
    const KeyedDecoder decoder(in, "PeakDeconvolutionResult");
    value.id = decoder.value<QUuid>("id", QUuid::createUuid());
    value.polarity = decoder.required<PeakPolarity>("polarity");
    value.baselineMode = decoder.required<PeakBaselineMode>("baselineMode");
    value.fitXMin = decoder.required<double>("fitXMin");
    value.fitXMax = decoder.required<double>("fitXMax");
    value.x = decoder.required<QList<double>>("x");
    value.residualY = decoder.required<QList<double>>("residualY");
    value.curveX = decoder.required<QList<double>>("curveX");
    value.baselineY = decoder.required<QList<double>>("baselineY");
    value.totalFitY = decoder.required<QList<double>>("totalFitY");
    value.componentCurves = decoder.required<QList<PeakComponentCurve>>("componentCurves");
    value.baselineIntercept = decoder.required<double>("baselineIntercept");
    value.baselineSlope = decoder.required<double>("baselineSlope");
    value.baselineInterceptError = decoder.optional<double>("baselineInterceptError");
    value.baselineSlopeError = decoder.optional<double>("baselineSlopeError");
    value.rSquared = decoder.required<double>("rSquared");
    value.adjustedRSquared = decoder.required<double>("adjustedRSquared");
    value.chiSquared = decoder.required<double>("chiSquared");
    value.reducedChiSquared = decoder.required<double>("reducedChiSquared");
    value.rmse = decoder.required<double>("rmse");
    value.aic = decoder.required<double>("aic");
    value.bic = decoder.required<double>("bic");
    value.degreesOfFreedom = decoder.required<qint64>("degreesOfFreedom");
    value.success = decoder.required<bool>("success");
    value.message = decoder.required<QString>("message");
    value.warnings = decoder.value<QStringList>("warnings", {});
    value.peaks = decoder.required<QList<DeconvolvedPeakRow>>("peaks");
    value.computedAt = decoder.value<QDateTime>("computedAt", QDateTime::currentDateTimeUtc());
}

} // namespace korvane::model

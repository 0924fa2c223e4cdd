// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/cards/PeakFitCard.h"
#include "model/coding/JsonFwd.h"
#include "model/results/PlotPoint.h"

#include <QtCore/QDateTime>
#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// One row of the peak results table: a fitted peak with its standard errors.
struct DeconvolvedPeakRow
{
    QUuid id = QUuid::createUuid();
    qint64 peakIndex = 0;
    QString label;
    PeakComponentShape shape = PeakComponentShape::gaussian;
    double center = 0.0;
    std::optional<double> centerError;
    double height = 0.0;
    std::optional<double> heightError;
    double fwhm = 0.0;
    std::optional<double> fwhmError;
    double area = 0.0;
    std::optional<double> areaError;
    /// The peak's share of the summed area (0.25 is a quarter).
    double areaFraction = 0.0;
    std::optional<double> sigma;
    std::optional<double> gamma;
    std::optional<double> etaMixing;
    bool centerLocked = false;

    friend bool operator==(const DeconvolvedPeakRow &, const DeconvolvedPeakRow &) = default;
};

/// Takes in every field in order; -0.0 hashes like 0.0 and an absent value unlike any value.
size_t qHash(const DeconvolvedPeakRow &row, size_t seed = 0) noexcept;

/// One fitted peak alone (without the baseline), sampled on the result's curveX.
struct PeakComponentCurve
{
    QUuid id = QUuid::createUuid();
    qint64 peakIndex = 0;
    QString label;
    PeakComponentShape shape = PeakComponentShape::gaussian;
    QList<double> componentOnlyY;

    /// Every field equal, the curve compared as numbers.
    friend bool operator==(const PeakComponentCurve &a, const PeakComponentCurve &b);
};

/// A sum of peak shapes and a baseline fitted to a curve: the curves on a dense x grid, the
/// residuals at the data points, goodness of fit and one table row per peak.
struct PeakDeconvolutionResult
{
    QUuid id = QUuid::createUuid();
    PeakPolarity polarity = PeakPolarity::positive;
    PeakBaselineMode baselineMode = PeakBaselineMode::none;
    double fitXMin = 0.0;
    double fitXMax = 0.0;
    QList<double> x;
    QList<double> residualY;
    QList<double> curveX;
    QList<double> baselineY;
    QList<double> totalFitY;
    QList<PeakComponentCurve> componentCurves;
    double baselineIntercept = 0.0;
    double baselineSlope = 0.0;
    std::optional<double> baselineInterceptError;
    std::optional<double> baselineSlopeError;
    double rSquared = 0.0;
    double adjustedRSquared = 0.0;
    double chiSquared = 0.0;
    double reducedChiSquared = 0.0;
    double rmse = 0.0;
    double aic = 0.0;
    double bic = 0.0;
    qint64 degreesOfFreedom = 0;
    bool success = false;
    QString message;
    QStringList warnings;
    QList<DeconvolvedPeakRow> peaks;
    QDateTime computedAt = QDateTime::currentDateTimeUtc();

    /// (curveX, baselineY + yOffset) without non-finite points; empty when the lengths differ.
    PlotPoints baselinePoints(double yOffset) const;
    /// (curveX, totalFitY + yOffset), likewise.
    PlotPoints totalFitPoints(double yOffset) const;
    /// (x, residualY + yOffset), likewise.
    PlotPoints residualPoints(double yOffset) const;
    /// The peak table as tab-separated text: a header line and one line per peak, numbers in
    /// the C locale, no line feed after the last line.
    QString tsvTableString() const;

    /// Every field equal, doubles compared as numbers (a NaN makes results unequal).
    friend bool operator==(const PeakDeconvolutionResult &a, const PeakDeconvolutionResult &b);
};

void encode(Json &out, const DeconvolvedPeakRow &value);
void decode(const Json &in, DeconvolvedPeakRow &value);
void encode(Json &out, const PeakComponentCurve &value);
void decode(const Json &in, PeakComponentCurve &value);
void encode(Json &out, const PeakDeconvolutionResult &value);
void decode(const Json &in, PeakDeconvolutionResult &value);

} // namespace korvane::model

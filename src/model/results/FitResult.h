// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/results/PlotPoint.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>

namespace korvane::model {

/// The model of a log-space distribution fit.
enum class FitType { powerLaw, truncatedPowerLaw };

/// The binning of a distribution fit card.
enum class BinningType { linear, logarithmic };

inline constexpr std::array<BinningType, 2> allBinningTypes {BinningType::linear, BinningType::logarithmic};

template <> struct StoredEnum<FitType>
{
    static constexpr const char *name = "FitType";
    static constexpr EnumText<FitType> texts[] = {
        {FitType::powerLaw, "Power Law"},
        {FitType::truncatedPowerLaw, "Truncated Power Law"},
    };
};

template <> struct StoredEnum<BinningType>
{
    static constexpr const char *name = "BinningType";
    static constexpr EnumText<BinningType> texts[] = {
        {BinningType::linear, "Linear"},
        {BinningType::logarithmic, "Logarithmic"},
    };
};

/// A power law density(x) = A * x^(-alpha) fitted to the binned density of one variable.
struct FitResult
{
    QUuid id = QUuid::createUuid();
    FitType type = FitType::powerLaw;
    QString variableName;
    QUuid variableId;
    double alpha = 0.0;
    std::optional<double> alphaErr;
    double A = 0.0;
    std::optional<double> AErr;
    double r2 = 0.0;
    double xmin = 0.0;
    double xmax = 0.0;
    QList<double> centers;
    QList<double> densities;
    QList<double> edges;
    QDateTime createdAt = QDateTime::currentDateTimeUtc();

    /// The fitted law at @p points samples equally spaced in log10(x), as (log10 x, log10 y);
    /// empty when the result has no bins. The overrides replace the stored x range.
    PlotPoints fitLine(int points, std::optional<double> overrideXmin = std::nullopt,
        std::optional<double> overrideXmax = std::nullopt) const;
    /// "%.3f ± %.3f" of alpha and its error, or "%.3f" without a positive error.
    QString formattedAlpha() const;
    /// "%.2e ± %.2e" of A and its error, or "%.2e".
    QString formattedA() const;
};

/// A truncated power law density(x) = A * x^(-epsilon) * exp(-lambda * x).
struct TruncatedFitResult
{
    QUuid id = QUuid::createUuid();
    QString variableName;
    QUuid variableId;
    double A = 0.0;
    std::optional<double> AErr;
    double epsilon = 0.0;
    std::optional<double> epsilonErr;
    double lambda = 0.0;
    std::optional<double> lambdaErr;
    double r2 = 0.0;
    double xmin = 0.0;
    double xmax = 0.0;
    QList<double> centers;
    QList<double> densities;
    QList<double> edges;
    QDateTime createdAt = QDateTime::currentDateTimeUtc();

    /// As FitResult::fitLine, but a result without bins still gives a line.
    PlotPoints fitLine(int points, std::optional<double> overrideXmin = std::nullopt,
        std::optional<double> overrideXmax = std::nullopt) const;
    QString formattedEpsilon() const;
    QString formattedLambda() const;
    QString formattedA() const;
};

void encode(Json &out, const FitResult &value);
void decode(const Json &in, FitResult &value);
void encode(Json &out, const TruncatedFitResult &value);
void decode(const Json &in, TruncatedFitResult &value);

} // namespace korvane::model

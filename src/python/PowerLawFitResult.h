// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

#include <optional>

namespace korvane::python {

/// The engine's power-law fit density = A * x^(-alpha) of binned densities; the analysis run
/// turns it into the stored model::FitResult. centers, densities and edges are the bins fitted
/// (edges empty when the caller gave the bins).
struct PowerLawFitResult
{
    double A = 0.0;
    std::optional<double> AErr;
    double alpha = 0.0;
    std::optional<double> alphaErr;
    double r2 = 0.0;
    double xmin = 0.0;
    double xmax = 0.0;
    QList<double> centers;
    QList<double> densities;
    QList<double> edges;
};

/// The engine's truncated power-law fit density = A * x^(-epsilon) * exp(-lambda * x); the
/// analysis run turns it into the stored model::TruncatedFitResult. Non-finite values are kept.
struct TruncatedPowerLawFitResult
{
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
};

} // namespace korvane::python

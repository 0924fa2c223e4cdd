// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

#include <optional>

namespace korvane::python {

/// One rotated Gaussian of a mixture (the surface model of Gaussian2DFitResult).
struct Gaussian2DMixtureFitComponent
{
    double amplitude = 0.0;
    std::optional<double> amplitudeErr;
    double x0 = 0.0;
    std::optional<double> x0Err;
    double y0 = 0.0;
    std::optional<double> y0Err;
    double sigmaX = 0.0;
    std::optional<double> sigmaXErr;
    double sigmaY = 0.0;
    std::optional<double> sigmaYErr;
    /// Radians.
    double theta = 0.0;
    std::optional<double> thetaErr;
};

/// A sum of rotated Gaussians over one shared offset, fitted to samples.
struct Gaussian2DMixtureFitResult
{
    /// Never empty, in the module's order.
    QList<Gaussian2DMixtureFitComponent> components;
    double offset = 0.0;
    std::optional<double> offsetErr;
    double r2 = 0.0;
    qint64 nPoints = 0;
};

} // namespace korvane::python

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QtGlobal>

#include <optional>

namespace korvane::python {

// The rotated Gaussian surface: with dx = x - x0, dy = y - y0, x' = dx cos(theta) + dy sin(theta)
// and y' = -dx sin(theta) + dy cos(theta), a component adds
// amplitude * exp(-(x'^2 / (2 sigmaX^2) + y'^2 / (2 sigmaY^2))) to the offset. Errors are
// standard errors, absent when the module could not estimate them.

/// One rotated two-dimensional Gaussian over a constant offset, fitted to samples.
struct Gaussian2DFitResult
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
    double offset = 0.0;
    std::optional<double> offsetErr;
    double r2 = 0.0;
    /// The number of samples the fit used.
    qint64 nPoints = 0;
};

} // namespace korvane::python

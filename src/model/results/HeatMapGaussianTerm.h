// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <algorithm>
#include <cmath>

namespace korvane::model {

/// One rotated Gaussian term of a fitted surface, with its coefficients worked out once; a
/// single fit and each mixture component make one.
struct HeatMapGaussianTerm
{
    double amplitude;
    double x0;
    double y0;
    double a;
    double b;
    double s;
    double c;

    template <typename Fit>
    explicit HeatMapGaussianTerm(const Fit &fit)
        : amplitude(fit.amplitude)
        , x0(fit.x0)
        , y0(fit.y0)
        , a(0.5 / std::pow(std::max(fit.sigmaX, 1e-12), 2))
        , b(0.5 / std::pow(std::max(fit.sigmaY, 1e-12), 2))
        , s(std::sin(fit.theta))
        , c(std::cos(fit.theta))
    { }

    double at(double x, double y) const
    {
        const double dx = x - x0;
        const double dy = y - y0;
        const double u = c * dx + s * dy;
        const double v = c * dy - s * dx;
        return amplitude * std::exp(-(a * u * u + b * v * v));
    }
};

} // namespace korvane::model

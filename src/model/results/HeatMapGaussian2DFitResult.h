// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

// A rotated 2-D Gaussian: with dx = x - x0, dy = y - y0, x' = dx cos(theta) + dy sin(theta) and
// y' = -dx sin(theta) + dy cos(theta), it adds amplitude * exp(-(x'^2 / (2 sigmaX^2) +
// y'^2 / (2 sigmaY^2))) to the offset.

/// One rotated Gaussian fitted to a heat map; its id is the fit card's.
struct HeatMapGaussian2DFitResult
{
    QUuid id = QUuid::createUuid();
    QUuid sourceHeatMapCardId;
    QUuid fitCardId;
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
    qint64 nPoints = 0;

    /// r2 as "%.4f".
    QString formattedR2() const;
    /// "(%.4g, %.4g)" of x0 and y0.
    QString formattedCenter() const;
};

/// A sum of rotated Gaussians over one shared offset, fitted to a heat map.
struct HeatMapGaussianMixture2DFitResult
{
    /// One Gaussian of the mixture, with its own id.
    struct Component
    {
        QUuid id = QUuid::createUuid();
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
        double theta = 0.0;
        std::optional<double> thetaErr;

        friend bool operator==(const Component &, const Component &) = default;
    };

    QUuid id = QUuid::createUuid();
    QUuid sourceHeatMapCardId;
    QUuid fitCardId;
    QList<Component> components;
    double offset = 0.0;
    std::optional<double> offsetErr;
    double r2 = 0.0;
    qint64 nPoints = 0;

    /// r2 as "%.4f".
    QString formattedR2() const;
};

void encode(Json &out, const HeatMapGaussian2DFitResult &value);
void decode(const Json &in, HeatMapGaussian2DFitResult &value);
void encode(Json &out, const HeatMapGaussianMixture2DFitResult::Component &value);
void decode(const Json &in, HeatMapGaussianMixture2DFitResult::Component &value);
void encode(Json &out, const HeatMapGaussianMixture2DFitResult &value);
void decode(const Json &in, HeatMapGaussianMixture2DFitResult &value);

} // namespace korvane::model

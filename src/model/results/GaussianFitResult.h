// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::model {

/// One Gaussian amp * exp(-(x - mu)^2 / (2 sigma^2)) of a mixture, with its standard errors.
struct GaussianComponent
{
    double mu = 0.0;
    double sigma = 0.0;
    double amp = 0.0;
    double muErr = 0.0;
    double sigmaErr = 0.0;
    double ampErr = 0.0;
};

/// A sum of Gaussians fitted to the histogram of a histogram card.
struct GaussianFitResult
{
    QUuid id = QUuid::createUuid();
    QString variableName;
    QUuid variableId = QUuid::createUuid();
    /// As the engine reported it; not checked against the length of components.
    qint64 nComponents = 0;
    QList<GaussianComponent> components;
    double r2 = 0.0;
    double xmin = 0.0;
    double xmax = 0.0;
    QList<double> centers;
    QList<double> densities;
    QList<double> fitX;
    QList<double> fitY;
    QDateTime createdAt = QDateTime::currentDateTimeUtc();

    /// The model as display text: the single Gaussian with its centre and width, or
    /// "<n>-component Gaussian mixture".
    QString equation() const;
};

void encode(Json &out, const GaussianComponent &value);
void decode(const Json &in, GaussianComponent &value);
void encode(Json &out, const GaussianFitResult &value);
void decode(const Json &in, GaussianFitResult &value);

} // namespace korvane::model

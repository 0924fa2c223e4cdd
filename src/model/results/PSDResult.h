// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/results/PlotPoint.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// The power spectral density of one signal, with an optional power-law fit S(f) = A * f^(-alpha).
struct PSDResult
{
    QUuid id = QUuid::createUuid();
    QList<double> frequencies;
    QList<double> power;
    QList<double> log10Frequencies;
    QList<double> log10Power;
    std::optional<double> dcPower;
    double samplingRate = 0.0;
    qint64 nperseg = 0;
    qint64 noverlap = 0;
    QString method;
    QString window;
    QString detrend;
    QString scaling;
    std::optional<double> alpha;
    std::optional<double> alphaError;
    std::optional<double> log10A;
    std::optional<double> log10AError;
    std::optional<double> rSquared;
    qint64 nFitPoints = 0;
    std::optional<double> fitFMin;
    std::optional<double> fitFMax;
    QList<double> fitFrequencies;
    QList<double> fitPower;
    QList<double> fitLog10Frequencies;
    QList<double> fitLog10Power;
    QList<double> logBinnedFitFrequencies;
    QList<double> logBinnedFitPower;
    std::optional<QString> fitWarning;
    QDateTime createdAt = QDateTime::currentDateTimeUtc();

    /// A fit layer can be drawn: alpha and log10A are set and the fit line has matching arrays.
    bool hasValidFit() const;
    /// "S(f) = A · f^(-α)   α = …", or "No power-law fit".
    QString equation() const;
    /// "%.3f ± %.3f" of alpha (the error only when finite), or "—" without a fit.
    QString formattedAlpha() const;
    /// As formattedAlpha, for log10A.
    QString formattedLog10A() const;
    /// The spectrum as plot points, log10 or linear, with @p yOffset added to every y.
    PlotPoints points(bool inLog10Space, double yOffset) const;
    /// The fitted power-law line as plot points.
    PlotPoints fitPoints(bool inLog10Space, double yOffset) const;

    /// Every field equal, doubles compared as numbers (a NaN makes records unequal).
    friend bool operator==(const PSDResult &a, const PSDResult &b);
};

void encode(Json &out, const PSDResult &value);
void decode(const Json &in, PSDResult &value);

} // namespace korvane::model

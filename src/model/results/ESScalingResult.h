// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/results/PlotPoint.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// The binned points of an energy-size scaling run; the arrays are parallel, one entry per bin.
struct BinnedData
{
    /// One bin: its size, mean energy and the energy's standard deviation.
    struct Point
    {
        double s = 0.0;
        double eMean = 0.0;
        double eStd = 0.0;

        friend bool operator==(const Point &, const Point &) = default;
    };

    QList<double> s;
    QList<double> eMean;
    QList<double> eStd;
    std::optional<QList<qint64>> binCounts;

    /// The three lists zipped into bins, as many as the shortest list holds.
    QList<Point> points() const;
};

/// An energy-size scaling fit E = A * S^gamma, a straight line in decimal-logarithm coordinates.
struct ESScalingResult
{
    QUuid id = QUuid::createUuid();
    double gamma = 0.0;
    double gammaErr = 0.0;
    double A = 0.0;
    double r2 = 0.0;
    qint64 nPoints = 0;
    double sMin = 0.0;
    double sMax = 0.0;
    std::optional<BinnedData> binnedData;
    std::optional<QList<double>> rawS;
    std::optional<QList<double>> rawE;
    QDateTime createdAt = QDateTime::currentDateTimeUtc();

    /// The fitted line at @p points samples as (log10 S, log10 E); empty when A is not positive.
    /// A non-positive lower end starts at log10 S = -6, a non-positive upper end ends at 0.
    PlotPoints fitLine(int points, std::optional<double> overrideSmin = std::nullopt,
        std::optional<double> overrideSmax = std::nullopt) const;
    /// The raw samples (S, E) paired by index, as many as both arrays have.
    PlotPoints rawPoints() const;
};

void encode(Json &out, const BinnedData &value);
void decode(const Json &in, BinnedData &value);
void encode(Json &out, const ESScalingResult &value);
void decode(const Json &in, ESScalingResult &value);

} // namespace korvane::model

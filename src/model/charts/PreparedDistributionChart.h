// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/DistributionChartCard.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace korvane::model {

/// The quartile summary of a subgroup's values, in data units; outliers ascending.
struct DistributionSummary
{
    double mean = 0.0;
    double q1 = 0.0;
    double median = 0.0;
    double q3 = 0.0;
    double lowerWhisker = 0.0;
    double upperWhisker = 0.0;
    QList<double> outliers;

    friend bool operator==(const DistributionSummary &, const DistributionSummary &);
};

/// One point of a density curve: its position, the density there and the relative half width
/// (1 is the full half width one group gets).
struct DistributionDensitySample
{
    double value = 0.0;
    double density = 0.0;
    double halfWidth = 0.0;

    friend bool operator==(const DistributionDensitySample &, const DistributionDensitySample &);
};

/// A point drawn over a violin, with its sideways offset in the unit of the half width.
struct DistributionDisplayedPoint
{
    qint64 originalIndex = 0;
    double value = 0.0;
    double jitter = 0.0;

    friend bool operator==(const DistributionDisplayedPoint &, const DistributionDisplayedPoint &);
};

/// The values of one group, or of one split level within it.
struct PreparedDistributionSubgroup
{
    std::optional<QString> splitID;
    std::optional<QString> splitLabel;
    /// Finite values, ascending.
    QList<double> values;
    DistributionSummary summary;
    std::optional<double> bandwidth;
    QList<DistributionDensitySample> density;
    QList<DistributionDisplayedPoint> points;
    double maximumHalfWidth = 0.0;

    friend bool operator==(const PreparedDistributionSubgroup &, const PreparedDistributionSubgroup &);
};

struct PreparedDistributionGroup
{
    QString id;
    QString label;
    QList<PreparedDistributionSubgroup> subgroups;

    friend bool operator==(const PreparedDistributionGroup &, const PreparedDistributionGroup &);
};

struct PreparedDistributionSplitLevel
{
    QString id;
    QString label;

    friend bool operator==(const PreparedDistributionSplitLevel &, const PreparedDistributionSplitLevel &) = default;
};

/// The groups, split levels, summaries and densities computed for one distribution chart.
struct PreparedDistributionChart
{
    QList<PreparedDistributionGroup> groups;
    QList<PreparedDistributionSplitLevel> splitLevels;
    QStringList warnings;
    /// Present when the chart cannot be drawn; then `groups` is empty.
    std::optional<QString> validationMessage;
    qint64 sourceCount = 0;
    qint64 finiteCount = 0;
    qint64 totalPointCount = 0;
    qint64 displayedPointCount = 0;
    std::optional<DistributionValueDomain> valueDomain;

    friend bool operator==(const PreparedDistributionChart &, const PreparedDistributionChart &);
};

} // namespace korvane::model

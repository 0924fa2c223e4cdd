// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/PreparedDistributionChart.h"

#include "model/results/NumericEquality.h"

namespace korvane::model {

namespace {

// Every field in order: a field added to a record without a place here fails to compile.
auto preparedFieldsOf(const DistributionSummary &summary)
{
    const auto &[mean, q1, median, q3, lowerWhisker, upperWhisker, outliers] = summary;
    return std::tie(mean, q1, median, q3, lowerWhisker, upperWhisker, outliers);
}

auto preparedFieldsOf(const DistributionDensitySample &sample)
{
    const auto &[value, density, halfWidth] = sample;
    return std::tie(value, density, halfWidth);
}

auto preparedFieldsOf(const DistributionDisplayedPoint &point)
{
    const auto &[originalIndex, value, jitter] = point;
    return std::tie(originalIndex, value, jitter);
}

auto preparedFieldsOf(const PreparedDistributionSubgroup &subgroup)
{
    const auto &[splitID, splitLabel, values, summary, bandwidth, density, points, maximumHalfWidth] = subgroup;
    return std::tie(splitID, splitLabel, values, summary, bandwidth, density, points, maximumHalfWidth);
}

auto preparedFieldsOf(const PreparedDistributionGroup &group)
{
    const auto &[id, label, subgroups] = group;
    return std::tie(id, label, subgroups);
}

auto preparedFieldsOf(const PreparedDistributionChart &chart)
{
    const auto &[groups, splitLevels, warnings, validationMessage, sourceCount, finiteCount, totalPointCount,
        displayedPointCount, valueDomain]
        = chart;
    return std::tie(groups, splitLevels, warnings, validationMessage, sourceCount, finiteCount, totalPointCount,
        displayedPointCount, valueDomain);
}

} // namespace

bool operator==(const DistributionSummary &a, const DistributionSummary &b)
{
    return numericallyEqualFields(preparedFieldsOf(a), preparedFieldsOf(b));
}

bool operator==(const DistributionDensitySample &a, const DistributionDensitySample &b)
{
    return numericallyEqualFields(preparedFieldsOf(a), preparedFieldsOf(b));
}

bool operator==(const DistributionDisplayedPoint &a, const DistributionDisplayedPoint &b)
{
    return numericallyEqualFields(preparedFieldsOf(a), preparedFieldsOf(b));
}

bool operator==(const PreparedDistributionSubgroup &a, const PreparedDistributionSubgroup &b)
{
    return numericallyEqualFields(preparedFieldsOf(a), preparedFieldsOf(b));
}

bool operator==(const PreparedDistributionGroup &a, const PreparedDistributionGroup &b)
{
    return numericallyEqualFields(preparedFieldsOf(a), preparedFieldsOf(b));
}

bool operator==(const PreparedDistributionChart &a, const PreparedDistributionChart &b)
{
    return numericallyEqualFields(preparedFieldsOf(a), preparedFieldsOf(b));
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/DistributionChartInputSnapshot.h"
#include "model/charts/PreparedDistributionChart.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>
#include <stop_token>

namespace korvane::model {

/// Turns a distribution chart's input snapshot into its prepared chart: groups and split
/// levels, quartile summaries, kernel densities, thinned and jittered points, warnings and the
/// value domain. Everything here reads only its arguments and may run on any thread.
namespace DistributionChartDataPreparer {

/// Prepares @p snapshot on the global thread pool, whatever thread calls it. Requesting @p stop
/// ends it cancelled (no result); bad data and settings never fail it.
QFuture<PreparedDistributionChart> prepare(DistributionChartInputSnapshot snapshot, std::stop_token stop = {});

/// The same preparation, waited for on the calling thread (a large chart without a checkpoint
/// observer shares its subgroups out over a few threads of its own); none when @p stop was
/// requested.
std::optional<PreparedDistributionChart> prepareSynchronously(
    const DistributionChartInputSnapshot &snapshot, std::stop_token stop = {});

// ---- Statistics: every list of values holds finite numbers, sorted where it says so --------

/// The type-7 quantile (linear between order statistics) of @p sorted, not empty, at @p probability.
double quantile(const QList<double> &sorted, double probability);
/// Quartiles, an overflow-safe mean, Tukey whiskers at 1.5 IQR and the outliers beyond them.
DistributionSummary summarize(const QList<double> &sorted);
/// The kernel bandwidth: the custom one when positive and finite, else Silverman's rule of
/// thumb; none for fewer than two values, all values equal or no usable spread.
std::optional<double> resolveBandwidth(
    const DistributionPreparationBandwidth &rule, const QList<double> &sorted, const DistributionSummary &summary);
/// A Gaussian kernel density of @p sorted on 128 even positions over the data (trimmed) or
/// three bandwidths beyond; no samples when a position or a density is not finite (an extreme
/// bandwidth); none when @p stop is requested. @p observer is called before each
/// sample; @p stop is checked before every eighth sample and after every observer call.
std::optional<QList<DistributionDensitySample>> densitySamples(const QList<double> &sorted, double bandwidth, bool trim,
    double maximumHalfWidth, const std::optional<DistributionPreparationCheckpointObserver> &observer,
    std::stop_token stop = {});
/// The extent of the finite numbers of @p values, widened around a single value; none when
/// there is no finite number.
std::optional<DistributionValueDomain> domain(const QList<double> &values);
/// @p limit ordinals spread evenly over 0...total-1 (all of them when they fit), ascending.
QList<qint64> evenStrideOrdinals(qint64 total, qint64 limit);
/// The 64-bit FNV-1a hash of the UTF-8 bytes of @p text.
quint64 fnv1a64(const QString &text);
/// The SplitMix64 finaliser: every input bit moves about half the output bits.
quint64 splitMix64(quint64 value);

} // namespace DistributionChartDataPreparer

} // namespace korvane::model

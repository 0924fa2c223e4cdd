// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/SeriesStatistics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace korvane::model {

namespace {

struct Summary
{
    qsizetype valid = 0;
    qsizetype positive = 0;
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    double mean = std::numeric_limits<double>::quiet_NaN();
};

// One pass over the non-NaN entries. Four partial sums keep the loop pipelined and lose less
// precision than one running sum over millions of values.
Summary summarize(const double *data, qsizetype n)
{
    Summary s;
    double sums[4] = {0, 0, 0, 0};
    qsizetype counts[4] = {0, 0, 0, 0};
    qsizetype positive = 0;
    double low = s.min;
    double high = s.max;
    qsizetype i = 0;
    const auto take = [&](double v, int lane) {
        if (v != v)
            return;
        sums[lane] += v;
        ++counts[lane];
        low = std::min(low, v);
        high = std::max(high, v);
        positive += v > 0;
    };
    for (; i + 4 <= n; i += 4) {
        take(data[i], 0);
        take(data[i + 1], 1);
        take(data[i + 2], 2);
        take(data[i + 3], 3);
    }
    for (; i < n; ++i)
        take(data[i], 0);
    s.valid = counts[0] + counts[1] + counts[2] + counts[3];
    s.positive = positive;
    if (s.valid > 0) {
        s.min = low;
        s.max = high;
        s.mean = ((sums[0] + sums[1]) + (sums[2] + sums[3])) / static_cast<double>(s.valid);
    }
    return s;
}

// The population deviation as the mean of squared deviations from the mean: unlike "mean of
// squares minus squared mean" it keeps its precision for data far from zero (timestamps,
// wavelengths). Any infinity makes the mean non-finite, and the deviation is then 0.
double populationDeviation(const double *data, qsizetype n, qsizetype valid, double mean)
{
    if (!std::isfinite(mean))
        return 0.0;
    double sums[4] = {0, 0, 0, 0};
    qsizetype i = 0;
    const auto add = [&](double v, int lane) {
        if (v == v) {
            const double d = v - mean;
            sums[lane] += d * d;
        }
    };
    for (; i + 4 <= n; i += 4) {
        add(data[i], 0);
        add(data[i + 1], 1);
        add(data[i + 2], 2);
        add(data[i + 3], 3);
    }
    for (; i < n; ++i)
        add(data[i], 0);
    const double variance = ((sums[0] + sums[1]) + (sums[2] + sums[3])) / static_cast<double>(valid);
    return variance >= 0 ? std::sqrt(variance) : 0.0;
}

} // namespace

quint64 columnContentHash(const QList<double> &values)
{
    // Four lanes of multiply-rotate mixing keep the pass memory-bound on long columns; each
    // lane is seeded differently so that moving a value to another position changes the result.
    constexpr quint64 prime = 0x9E3779B97F4A7C15ull;
    quint64 lanes[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull};
    const double *data = values.constData();
    const qsizetype n = values.size();
    const auto mix = [&](int lane, double value) {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        lanes[lane] = std::rotl((lanes[lane] ^ bits) * prime, 31);
    };
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        mix(0, data[i]);
        mix(1, data[i + 1]);
        mix(2, data[i + 2]);
        mix(3, data[i + 3]);
    }
    for (; i < n; ++i)
        mix(0, data[i]);
    quint64 hash = static_cast<quint64>(n) * prime;
    for (const quint64 lane : lanes)
        hash = std::rotl((hash ^ lane) * prime, 27);
    return hash;
}

ColumnStats makeColumnStats(const QList<double> &values)
{
    ColumnStats stats;
    stats.count = values.size();
    stats.contentHash = columnContentHash(values);
    const Summary s = summarize(values.constData(), values.size());
    stats.validCount = s.valid;
    if (s.valid == 0)
        return stats;
    stats.min = s.min;
    stats.max = s.max;
    stats.mean = s.mean;
    stats.std = populationDeviation(values.constData(), values.size(), s.valid, s.mean);
    return stats;
}

VariableStats makeVariableStats(const QList<double> &values)
{
    VariableStats stats;
    stats.count = values.size();
    const Summary s = summarize(values.constData(), values.size());
    stats.validCount = s.valid;
    stats.positiveCount = s.positive;
    if (s.valid == 0)
        return stats;
    stats.min = s.min;
    stats.max = s.max;
    stats.mean = s.mean;
    return stats;
}

} // namespace korvane::model

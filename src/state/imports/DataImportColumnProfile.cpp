// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportColumnProfile.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::state {

DataImportColumnProfile DataImportColumnProfile::numericProfile(const QList<double> &values, int binCount)
{
    qint64 finite = 0;
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    for (const double v : values) {
        if (!std::isfinite(v))
            continue;
        ++finite;
        if (v < low)
            low = v;
        if (v >= high)
            high = v;
    }
    DataImportColumnProfile profile;
    if (finite == 0 || binCount <= 0)
        return profile;
    profile.kind = Kind::numeric;
    profile.histogram = QList<qint64>(binCount, 0);
    profile.finiteCount = finite;
    profile.min = low;
    profile.max = high;
    const double range = high - low;
    // Extreme ranges overflow to infinity: halving both ends keeps the positions finite.
    const bool overflows = std::isinf(range);
    const double halfRange = high * 0.5 - low * 0.5;
    qint64 *bins = profile.histogram.data();
    for (const double v : values) {
        if (!std::isfinite(v))
            continue;
        double position = 0;
        if (range != 0)
            position = overflows ? (v * 0.5 - low * 0.5) / halfRange : (v - low) / range;
        const double scaled = std::trunc(position * binCount);
        const int bin = scaled <= 0 ? 0 : scaled >= binCount - 1 ? binCount - 1 : int(scaled);
        ++bins[bin];
    }
    return profile;
}

DataImportColumnProfile DataImportColumnProfile::textProfile(const QStringList &texts)
{
    // Canonically equivalent texts are one category: they are counted under their composed form
    // and reported with the spelling met first.
    QHash<QString, qsizetype> slotOf;
    QStringList firstSpelling;
    QList<qint64> counts;
    qint64 nonEmpty = 0;
    for (const QString &text : texts) {
        if (text.isEmpty())
            continue;
        ++nonEmpty;
        const QString key = text.normalized(QString::NormalizationForm_C);
        const auto found = slotOf.constFind(key);
        if (found == slotOf.cend()) {
            slotOf.insert(key, firstSpelling.size());
            firstSpelling.append(text);
            counts.append(1);
        } else {
            ++counts[*found];
        }
    }
    QList<qsizetype> order(firstSpelling.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = i;
    // Stable: equal counts keep the order of first appearance.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return counts[a] > counts[b]; });

    DataImportColumnProfile profile;
    profile.kind = Kind::text;
    profile.uniqueCount = firstSpelling.size();
    profile.nonEmptyCount = nonEmpty;
    for (qsizetype i = 0; i < std::min<qsizetype>(3, order.size()); ++i) {
        const qsizetype slot = order[i];
        profile.top.append({firstSpelling[slot], counts[slot], double(counts[slot]) / double(nonEmpty)});
    }
    return profile;
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigureLayerValueTracker.h"

#include <algorithm>
#include <cmath>

namespace korvane::ui {

FigureLayerSampleIndex::FigureLayerSampleIndex(const QList<FigureLayerValueSample> &samples, bool logX, bool logY)
{
    const auto showable = [logY](double y) { return std::isfinite(y) && (!logY || y > 0); };
    m_samples.reserve(samples.size());
    for (const FigureLayerValueSample &sample : samples) {
        if (!std::isfinite(sample.x) || (logX && !(sample.x > 0)) || !showable(sample.y))
            continue;
        if (sample.upperY && !showable(*sample.upperY))
            continue;
        m_samples.append(sample);
    }
    std::stable_sort(m_samples.begin(), m_samples.end(),
        [](const FigureLayerValueSample &a, const FigureLayerValueSample &b) { return a.x < b.x; });
}

const FigureLayerSampleIndex &FigureLayerValueTracker::index(
    const model::FigureLayerID &layer, const FigureLayerIndexProvider &provider)
{
    auto found = m_indexes.find(layer);
    if (found == m_indexes.end() || found->first != provider.token) {
        ++m_indexBuildCount;
        found = m_indexes.insert(layer, {provider.token, provider.build ? provider.build() : FigureLayerSampleIndex()});
    }
    return found->second;
}

void FigureLayerValueTracker::clear()
{
    m_cursor.reset();
}

} // namespace korvane::ui

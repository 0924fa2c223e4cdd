// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapFitPaintOrder.h"

#include <QtCore/QSet>

#include <algorithm>

namespace korvane::model::HeatMapFitPaintOrder {

QList<AnalysisCardRef> backToFront(
    const QList<AnalysisCardRef> &existing, const std::optional<QList<AnalysisCardRef>> &parentOrder)
{
    if (!parentOrder || parentOrder->isEmpty())
        return existing;
    // The stored order, then the overlays from front to back; the first occurrence of each
    // overlay wins, and the list read backwards is the painting order.
    const QSet<AnalysisCardRef> present(existing.cbegin(), existing.cend());
    QSet<AnalysisCardRef> kept;
    QList<AnalysisCardRef> frontToBack;
    const auto keep = [&](const AnalysisCardRef &ref) {
        if (present.contains(ref) && !kept.contains(ref)) {
            kept.insert(ref);
            frontToBack.push_back(ref);
        }
    };
    for (const AnalysisCardRef &ref : *parentOrder)
        keep(ref);
    for (auto it = existing.crbegin(); it != existing.crend(); ++it)
        keep(*it);
    std::reverse(frontToBack.begin(), frontToBack.end());
    return frontToBack;
}

} // namespace korvane::model::HeatMapFitPaintOrder

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Small operations other parts of the application call: the assistant's file filter, and the
// grid-contour status kept for existing heat maps only.
#include "state/core/AppState.h"

#include <QtCore/QLoggingCategory>

namespace korvane::state {

namespace {

Q_LOGGING_CATEGORY(assistantFileFilterLog, "korvane.assistant")

} // namespace

void AppState::pruneHeatMapGridContourStatus()
{
    QSet<QUuid> existing;
    for (const model::HeatMapCard &card : heatMapCards())
        existing.insert(card.id);
    ByCard<QString> kept;
    for (auto entry = heatMapGridContourStatus().cbegin(); entry != heatMapGridContourStatus().cend(); ++entry) {
        if (existing.contains(entry.key()))
            kept.insert(entry.key(), entry.value());
    }
    heatMapGridContourStatus.set(kept);
}

bool AppState::filterFileById(const QString &id, const QString &criteria)
{
    qCInfo(assistantFileFilterLog).noquote()
        << QStringLiteral("AI Assistant: Filtering file ") + id + QStringLiteral(" with criteria: ") + criteria;
    return false;
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Small operations other parts of the application call: the assistant's figure names and file
// filter, and the grid-contour status kept for existing heat maps only.
#include "state/core/AppState.h"

#include <QtCore/QLoggingCategory>

namespace korvane::state {

namespace {

Q_LOGGING_CATEGORY(assistantFileFilterLog, "korvane.assistant")

} // namespace

std::optional<QString> AppState::customAssistantFigureName(const std::optional<QString> &requested)
{
    if (!requested)
        return std::nullopt;
    const QString name = requested->trimmed();
    // Exact letter case: "heat map" is a name of the user's own.
    static const QStringList defaultNames {QStringLiteral("X&Y Plot"), QStringLiteral("Heat Map"), QStringLiteral("3D"),
        QStringLiteral("3D Plot"), QStringLiteral("Correlations"), QStringLiteral("Charts")};
    if (name.isEmpty() || defaultNames.contains(name))
        return std::nullopt;
    return name;
}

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

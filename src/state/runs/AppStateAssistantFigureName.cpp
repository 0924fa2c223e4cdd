// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

namespace korvane::state {

std::optional<QString> AppState::customAssistantFigureName(const std::optional<QString> &name)
{
    if (!name)
        return std::nullopt;
    static const QStringList modeTitles {QStringLiteral("X&Y Plot"), QStringLiteral("Heat Map"), QStringLiteral("3D"),
        QStringLiteral("3D Plot"), QStringLiteral("Correlations"), QStringLiteral("Charts")};
    const QString trimmed = name->trimmed();
    if (trimmed.isEmpty() || modeTitles.contains(trimmed))
        return std::nullopt;
    return trimmed;
}

} // namespace korvane::state

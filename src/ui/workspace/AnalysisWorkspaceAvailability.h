// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

#include <optional>
#include <utility>

namespace korvane::ui {

/// Whether something of the workspace chrome can be used now, and if not, the user-facing
/// reason. Each use has a type of its own (@p Tag), so a header action's availability is
/// never handed where an inspector section's is expected. Equal when both are enabled or
/// both disabled with equal reasons.
template <typename Tag> struct AnalysisWorkspaceAvailabilityOf
{
    /// None while enabled.
    std::optional<QString> disabledHelp;

    static AnalysisWorkspaceAvailabilityOf enabled() { return {}; }
    static AnalysisWorkspaceAvailabilityOf disabled(QString help) { return {std::move(help)}; }

    bool isEnabled() const { return !disabledHelp; }
    bool isDisabled() const { return disabledHelp.has_value(); }
    /// The reason while disabled, else the empty text.
    QString help() const { return disabledHelp.value_or(QString()); }

    friend bool operator==(const AnalysisWorkspaceAvailabilityOf &, const AnalysisWorkspaceAvailabilityOf &) = default;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"
#include "state/core/DistributionChannel.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace korvane::ui {

/// The sections of the settings window, in sidebar order; identified by their raw value.
enum class AppSettingsSection { account, appearance, assistant, updates, keyboardShortcuts };

/// The title of the sidebar row and of the detail pane's header.
QString appSettingsSectionTitle(AppSettingsSection section);
/// The section's symbol (an icon name).
QString appSettingsSectionSymbol(AppSettingsSection section);
/// The title followed by " Settings".
QString appSettingsSectionAccessibilityLabel(AppSettingsSection section);
/// Every section in order, without Updates unless @p channel is the direct-download one.
QList<AppSettingsSection> visibleAppSettingsSections(state::DistributionChannel channel);

} // namespace korvane::ui

template <> struct korvane::model::StoredEnum<korvane::ui::AppSettingsSection>
{
    using E = korvane::ui::AppSettingsSection;
    static constexpr const char *name = "AppSettingsSection";
    static constexpr EnumText<E> texts[] = {
        {E::account, "account"},
        {E::appearance, "appearance"},
        {E::assistant, "assistant"},
        {E::updates, "updates"},
        {E::keyboardShortcuts, "keyboardShortcuts"},
    };
    static constexpr EnumText<E> titles[] = {
        {E::account, "Account"},
        {E::appearance, "Appearance"},
        {E::assistant, "Assistant"},
        {E::updates, "Updates"},
        {E::keyboardShortcuts, "Keyboard Shortcuts"},
    };
};

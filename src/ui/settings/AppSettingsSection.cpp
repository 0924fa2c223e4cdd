// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/AppSettingsSection.h"

namespace korvane::ui {

QString appSettingsSectionTitle(AppSettingsSection section)
{
    return model::storedTitle(section);
}

QString appSettingsSectionSymbol(AppSettingsSection section)
{
    switch (section) {
    case AppSettingsSection::account:
        return QStringLiteral("person.crop.circle");
    case AppSettingsSection::appearance:
        return QStringLiteral("paintbrush");
    case AppSettingsSection::assistant:
        return QStringLiteral("sparkles");
    case AppSettingsSection::updates:
        return QStringLiteral("arrow.triangle.2.circlepath");
    case AppSettingsSection::keyboardShortcuts:
        return QStringLiteral("keyboard");
    }
    return {};
}

QString appSettingsSectionAccessibilityLabel(AppSettingsSection section)
{
    return appSettingsSectionTitle(section) + QStringLiteral(" Settings");
}

QList<AppSettingsSection> visibleAppSettingsSections(state::DistributionChannel channel)
{
    QList<AppSettingsSection> sections;
    for (const AppSettingsSection section : model::storedCases<AppSettingsSection>()) {
        if (section != AppSettingsSection::updates || channel == state::DistributionChannel::direct)
            sections.append(section);
    }
    return sections;
}

} // namespace korvane::ui

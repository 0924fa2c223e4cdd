// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/AppSettingsRouter.h"

namespace korvane::ui {

void AppSettingsRouter::setSelectedSection(AppSettingsSection section)
{
    if (section == m_selectedSection)
        return;
    m_selectedSection = section;
    Q_EMIT selectedSectionChanged(section);
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/settings/AppSettingsSection.h"

#include <QtCore/QObject>

namespace korvane::ui {

/// Which section the settings window shows; it outlives the window, so the choice survives
/// closing it.
class AppSettingsRouter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    AppSettingsSection selectedSection() const { return m_selectedSection; }
    /// Tells only when the section changes.
    void setSelectedSection(AppSettingsSection section);

Q_SIGNALS:
    void selectedSectionChanged(korvane::ui::AppSettingsSection section);

private:
    AppSettingsSection m_selectedSection = AppSettingsSection::account;
};

} // namespace korvane::ui

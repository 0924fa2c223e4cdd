// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/core/DistributionChannel.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/settings/AppSettingsSection.h"

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>

class QSettings;
class QVBoxLayout;

namespace korvane::state {
class AppState;
}

namespace korvane::services {
class UpdaterService;
}

namespace korvane::ui {

class AppSettingsRouter;
class KorvaneAppearanceSetting;
class KorvaneTextLabel;

/// What the settings window edits besides the application state; the application hands these
/// in once. Every pointer is required but the update service, which only direct-download
/// builds have.
struct AppSettingsServices
{
    /// The appearance setting every window follows.
    KorvaneAppearanceSetting *appearance = nullptr;
    /// The user defaults that hold the assistant's script time-out.
    QSettings *userDefaults = nullptr;
    services::UpdaterService *updaterService = nullptr;
    state::DistributionChannel channel = state::DistributionChannel::direct;
};

/// One sidebar row: the section's symbol and title, drawn selected or not.
class AppSettingsSidebarRow : public QAbstractButton
{
    Q_OBJECT

public:
    explicit AppSettingsSidebarRow(AppSettingsSection section, QWidget *parent = nullptr);

    AppSettingsSection section() const { return m_section; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AppSettingsSection m_section;
    bool m_isSelected = false;
};

/// The settings window's content: the sidebar of visible sections, a rule, and the detail pane
/// with the selected section's header and view, made afresh each time the section changes.
class AppSettingsView : public KorvaneSurface
{
    Q_OBJECT

public:
    AppSettingsView(AppSettingsRouter &router, state::AppState &appState, const AppSettingsServices &services,
        QWidget *parent = nullptr);

    AppSettingsSidebarRow *sidebarRow(AppSettingsSection section) const { return m_rows.value(section); }
    QList<AppSettingsSection> sidebarSections() const { return m_rows.keys(); }
    /// The view of the selected section.
    QWidget *sectionView() const { return m_sectionView; }
    KorvaneTextLabel *headerTitle() const { return m_headerTitle; }

private:
    void showSection(AppSettingsSection section);
    QWidget *makeSectionView(AppSettingsSection section);

    AppSettingsRouter &m_router;
    state::AppState &m_appState;
    AppSettingsServices m_services;
    QMap<AppSettingsSection, AppSettingsSidebarRow *> m_rows;
    QVBoxLayout *m_detail;
    QAbstractButton *m_headerSymbol;
    KorvaneTextLabel *m_headerTitle;
    QPointer<QWidget> m_sectionView;
};

} // namespace korvane::ui

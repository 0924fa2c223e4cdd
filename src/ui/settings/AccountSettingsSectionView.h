// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/settings/SettingsSectionPage.h"

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

/// The Account section. The account views come with the accounts work; until then the section
/// is an empty page over the state they will read.
class AccountSettingsSectionView : public SettingsSectionPage
{
    Q_OBJECT

public:
    explicit AccountSettingsSectionView(state::AppState &appState, QWidget *parent = nullptr);
};

} // namespace korvane::ui

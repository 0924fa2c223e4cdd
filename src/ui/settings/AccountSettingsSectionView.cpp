// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/AccountSettingsSectionView.h"

namespace korvane::ui {

AccountSettingsSectionView::AccountSettingsSectionView(state::AppState &, QWidget *parent)
    : SettingsSectionPage(18, parent)
{ }

} // namespace korvane::ui

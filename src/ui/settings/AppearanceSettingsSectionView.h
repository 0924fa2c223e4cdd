// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/settings/SettingsSectionPage.h"

namespace korvane::ui {

class KorvaneAppearanceSetting;
class KorvaneTabSelectorView;

/// The Appearance section: follow the system's appearance or pin light or dark. It writes the
/// shared appearance setting at once, so every window follows.
class AppearanceSettingsSectionView : public SettingsSectionPage
{
    Q_OBJECT

public:
    explicit AppearanceSettingsSectionView(KorvaneAppearanceSetting &setting, QWidget *parent = nullptr);

    KorvaneTabSelectorView *selector() const { return m_selector; }

private:
    KorvaneTabSelectorView *m_selector;
};

} // namespace korvane::ui

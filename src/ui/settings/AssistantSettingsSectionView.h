// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/settings/SettingsSectionPage.h"

class QSettings;

namespace korvane::ui {

class KorvaneTabSelectorView;
class KorvaneTextLabel;

/// The Assistant section: how long a Python script the assistant generates may run.
class AssistantSettingsSectionView : public SettingsSectionPage
{
    Q_OBJECT

public:
    /// Reads and writes the time-out in @p defaults, the user defaults the assistant reads.
    explicit AssistantSettingsSectionView(QSettings &defaults, QWidget *parent = nullptr);

    KorvaneTabSelectorView *selector() const { return m_selector; }
    KorvaneTextLabel *help() const { return m_help; }

    /// The help line for a time-out of @p seconds.
    static QString helpText(int seconds);

private:
    KorvaneTabSelectorView *m_selector;
    KorvaneTextLabel *m_help;
};

} // namespace korvane::ui

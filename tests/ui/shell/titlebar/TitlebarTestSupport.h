// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// A state, the shared appearance setting and a title-bar environment whose services record
// their calls, for the title-bar tests.

#include "state/core/AppStateTestSupport.h"
#include "ui/shell/titlebar/TitlebarEnvironment.h"
#include "ui/theme/KorvaneAppearance.h"

#include <QtCore/QMap>

namespace korvane::test {

struct TitlebarBench
{
    TitlebarBench()
    {
        environment.isOnboardingTourHoldingWindow = [this] { return tourHoldsWindow; };
        environment.wikiArticleSummary = [this](const QString &page) -> std::optional<QString> {
            if (!summaries.contains(page))
                return std::nullopt;
            return summaries.value(page);
        };
        environment.accountProfile = [this] { return profile; };
        environment.openAccountSettings = [this] { calls.append(QStringLiteral("openAccountSettings")); };
        environment.showWiki = [this] { calls.append(QStringLiteral("showWiki")); };
        environment.appearance = &appearance;
    }

    StateHarness harness;
    state::AppState &state = harness.make();
    QSettings userDefaults {harness.folder.filePath(QStringLiteral("user.ini")), QSettings::IniFormat};
    ui::KorvaneAppearanceSetting appearance {userDefaults};
    bool tourHoldsWindow = false;
    QMap<QString, QString> summaries;
    ui::TitlebarAccountProfile profile;
    QStringList calls;
    ui::TitlebarEnvironment environment;
};

} // namespace korvane::test

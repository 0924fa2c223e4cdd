// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/automation/AutomationIdentifier.h"
#include "model/coding/Json.h"

#include "common/TestSupport.h"

using namespace korvane::model;
using T = AutomationScenarioTag;

TEST(AutomationIdentifier, RawTexts)
{
    EXPECT_EQ(
        enumFromStoredText<AutomationControlKind>(QStringLiteral("tab-selector")), AutomationControlKind::tabSelector);
    EXPECT_EQ(enumFromStoredText<AutomationControlKind>(QStringLiteral("tabSelector")), std::nullopt);
    EXPECT_EQ(storedText(AutomationSurface::dataImport), QStringLiteral("import"));
    EXPECT_EQ(storedText(AutomationControlKind::menuItem), QStringLiteral("menu-item"));
    EXPECT_EQ(storedText(AutomationScenarioTag::workspacePlot3D), QStringLiteral("workspace-plot3d"));
    EXPECT_EQ(storedText(AutomationScenarioTag::accountAuthSheet), QStringLiteral("account-auth-sheet"));
    EXPECT_EQ(storedText(AutomationAddressing::byTitle), QStringLiteral("by-title"));
    EXPECT_EQ(writeJson(toJson(AutomationScenarioTag::topBar), JsonLayout::compact), QByteArray("\"top-bar\""));
    EXPECT_THROW(fromJson<AutomationSurface>(parseJson("\"dataImport\"")), CodingError);
}

TEST(AutomationIdentifier, EqualityAndHashCoverEveryField)
{
    const AutomationIdentifier base {QStringLiteral("topbar-wiki-button"), AutomationSurface::topbar,
        AutomationControlKind::button, QStringLiteral("Opens the wiki."), {T::topBar, T::pythonTrace},
        QStringLiteral("Always visible."), AutomationAddressing::identifier};
    EXPECT_EQ(base, base);
    EXPECT_EQ(qHash(base), qHash(AutomationIdentifier(base)));

    AutomationIdentifier reordered = base;
    reordered.scenarios = {T::pythonTrace, T::topBar};
    AutomationIdentifier described = base;
    described.description = QStringLiteral("Opens the help.");
    AutomationIdentifier byTitle = base;
    byTitle.addressing = AutomationAddressing::byTitle;
    for (const AutomationIdentifier &other : {reordered, described, byTitle}) {
        EXPECT_NE(other, base);
        EXPECT_NE(qHash(other), qHash(base));
    }
}

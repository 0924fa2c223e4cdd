// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/automation/AutomationID.h"
#include "ui/shared/AutomationIdentifiers.h"

#include "common/TestSupport.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

using namespace korvane;

TEST(AutomationIdentifiers, NameWidgetsByValueAndClearWithoutOne)
{
    QWidget window;
    auto *wiki = new QPushButton(&window);
    ui::setAutomationIdentifier(*wiki, model::AutomationID::topbarWikiButton());
    auto *tab = new QPushButton(&window);
    ui::setAutomationIdentifier(*tab, model::AutomationID::topLevelTab()(2));
    EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("topbar-wiki-button")), wiki);
    EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("top-level-tab-2")), tab);

    ui::setAutomationIdentifier(*wiki, std::nullopt);
    EXPECT_EQ(wiki->objectName(), QString());
}

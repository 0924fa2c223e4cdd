// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/AssistantSettingsSectionView.h"

#include "state/assistant/AIState.h"
#include "ui/controls/KorvaneTabSelector.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneFont.h"

#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

QString AssistantSettingsSectionView::helpText(int seconds)
{
    return seconds == 0
        ? QStringLiteral("No limit can leave the assistant running until the script finishes or you stop it.")
        : QStringLiteral("Python assistant scripts are stopped after this limit so the app can recover cleanly.");
}

AssistantSettingsSectionView::AssistantSettingsSectionView(QSettings &defaults, QWidget *parent)
    : SettingsSectionPage(22, parent)
{
    auto *group = new QWidget;
    auto *groupColumn = new QVBoxLayout(group);
    groupColumn->setContentsMargins(0, 0, 0, 0);
    groupColumn->setSpacing(10);
    groupColumn->addWidget(
        new KorvaneTextLabel(QStringLiteral("Script Timeout"), KorvaneFont::section(), KorvaneColor::text()));

    m_help = new KorvaneTextLabel(helpText(state::AIState::assistantScriptTimeoutSeconds(defaults)),
        KorvaneFont::caption(), KorvaneColor::textSecondary());
    m_help->setWraps(true);
    KorvaneTextLabel *help = m_help;
    const KorvaneBinding<int> timeout {[&defaults] { return state::AIState::assistantScriptTimeoutSeconds(defaults); },
        [&defaults, help](const int &seconds) {
            state::AIState::setAssistantScriptTimeoutSeconds(defaults, seconds);
            help->setText(helpText(state::AIState::assistantScriptTimeoutSeconds(defaults)));
        }};
    auto *selector = new KorvaneTabSelector<int>(QStringLiteral("Assistant Script Timeout"), timeout,
        {{QStringLiteral("60 sec"), 60}, {QStringLiteral("2 min"), 120}, {QStringLiteral("5 min"), 300},
            {QStringLiteral("No limit"), 0}},
        std::nullopt, 2);
    selector->setMaximumWidth(420);
    m_selector = selector;
    groupColumn->addWidget(selector, 0, Qt::AlignLeft);
    groupColumn->addWidget(m_help);
    column()->addWidget(group);
}

} // namespace korvane::ui

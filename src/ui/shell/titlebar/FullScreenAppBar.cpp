// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/FullScreenAppBar.h"

#include "model/automation/AutomationID.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/shell/titlebar/TitlebarTrailingControls.h"
#include "ui/shell/titlebar/TopLevelPhaseTabs.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneColor.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>

namespace korvane::ui {

FullScreenAppBar::FullScreenAppBar(state::AppState &state, const TitlebarEnvironment &environment, QWidget *parent)
    : QWidget(parent)
    , m_phaseTabs(new TopLevelPhaseTabs(state, environment, this))
    , m_trailingControls(new TitlebarTrailingControls(state, environment, this))
{
    setAutomationIdentifier(*this, model::AutomationID::fullscreenAppBar());
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(20);
    row->addWidget(m_phaseTabs, 0, Qt::AlignVCenter);
    row->addItem(new QSpacerItem(20, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_trailingControls, 0, Qt::AlignVCenter);
}

void FullScreenAppBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), KorvaneColor::chromeBar().resolved(korvaneEffectiveAppearance(this)));
}

} // namespace korvane::ui

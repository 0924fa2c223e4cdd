// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/TitlebarAccessoryHost.h"

#include "state/core/AppState.h"
#include "ui/shell/titlebar/TitlebarTrailingControls.h"
#include "ui/shell/titlebar/TopLevelPhaseTabs.h"

#include <QtCore/QEvent>

namespace korvane::ui {

namespace {

constexpr int trailingControlsInset = 12;

} // namespace

TitlebarAccessoryHost::TitlebarAccessoryHost(Edge edge, QWidget *parent)
    : QWidget(parent)
    , m_edge(edge)
{
    setObjectName(edge == Edge::leading ? QStringLiteral("titlebar-leading-accessory")
                                        : QStringLiteral("titlebar-trailing-accessory"));
    setFixedSize(sizeHint());
}

TitlebarAccessoryHost::~TitlebarAccessoryHost() = default;

QSize TitlebarAccessoryHost::sizeHint() const
{
    return m_edge == Edge::leading ? leadingSize : trailingSize;
}

void TitlebarAccessoryHost::installIfNeeded(state::AppState &appState, const TitlebarEnvironment &environment)
{
    if (m_hostedView && m_installedAppState == &appState)
        return;
    delete m_hostedView;
    m_installedAppState = &appState;
    if (m_edge == Edge::leading)
        m_hostedView = new TopLevelPhaseTabs(appState, environment, this);
    else
        m_hostedView = new TitlebarTrailingControls(appState, environment, this);
    m_hostedView->adjustSize();
    place();
    m_hostedView->installEventFilter(this);
    m_hostedView->show();
}

void TitlebarAccessoryHost::place()
{
    if (m_edge == Edge::leading)
        m_hostedView->move(0, 0);
    else
        m_hostedView->move(
            width() - trailingControlsInset - m_hostedView->width(), (height() - m_hostedView->height()) / 2);
}

bool TitlebarAccessoryHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_hostedView && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

} // namespace korvane::ui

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

TitlebarAccessoryHost::TitlebarAccessoryHost(QSize size, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
{
    setFixedSize(size);
}

TitlebarAccessoryHost::~TitlebarAccessoryHost() = default;

void TitlebarAccessoryHost::installIfNeeded(state::AppState &appState, const TitlebarEnvironment &environment)
{
    if (m_hostedView && m_installedAppState == &appState)
        return;
    delete m_hostedView;
    m_installedAppState = &appState;
    m_hostedView = makeHostedView(appState, environment);
    m_hostedView->setParent(this);
    place(m_hostedView);
    m_hostedView->show();
}

StableTabHostingView::StableTabHostingView(QWidget *parent)
    : TitlebarAccessoryHost(fixedSize, parent)
{
    setObjectName(QStringLiteral("titlebar-leading-accessory"));
}

QWidget *StableTabHostingView::makeHostedView(state::AppState &appState, const TitlebarEnvironment &environment)
{
    return new TopLevelPhaseTabs(appState, environment);
}

void StableTabHostingView::place(QWidget *view)
{
    view->move(0, 0);
}

StableAccessoryHostingView::StableAccessoryHostingView(QWidget *parent)
    : TitlebarAccessoryHost(fixedSize, parent)
{
    setObjectName(QStringLiteral("titlebar-trailing-accessory"));
}

QWidget *StableAccessoryHostingView::makeHostedView(state::AppState &appState, const TitlebarEnvironment &environment)
{
    return new TitlebarTrailingControls(appState, environment);
}

void StableAccessoryHostingView::place(QWidget *view)
{
    view->adjustSize();
    alignTrailing(view);
    view->installEventFilter(this);
}

void StableAccessoryHostingView::alignTrailing(QWidget *view)
{
    view->move(width() - trailingControlsInset - view->width(), (height() - view->height()) / 2);
}

bool StableAccessoryHostingView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == hostedView() && event->type() == QEvent::Resize)
        alignTrailing(hostedView());
    return TitlebarAccessoryHost::eventFilter(watched, event);
}

} // namespace korvane::ui

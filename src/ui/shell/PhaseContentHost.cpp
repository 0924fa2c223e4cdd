// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/PhaseContentHost.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStackedLayout>

namespace korvane::ui {

using state::AppStateTab;

PhasePage phasePageFor(AppStateTab tab)
{
    switch (tab) {
    case AppStateTab::dataImport:
        return PhasePage::dataImport;
    case AppStateTab::analysisWorkspace:
    case AppStateTab::xyPlot:
    case AppStateTab::heatMap:
    case AppStateTab::plot3D:
    case AppStateTab::correlationMatrix:
    case AppStateTab::charts:
        return PhasePage::analysisWorkspace;
    case AppStateTab::compose:
        return PhasePage::compose;
    case AppStateTab::analysis:
    case AppStateTab::histogram:
    case AppStateTab::cdf:
    case AppStateTab::esScaling:
    case AppStateTab::mediaGallery:
        return PhasePage::olderTabImport;
    }
    return PhasePage::dataImport;
}

PhaseContentHost::PhaseContentHost(AppStateTab selectedTab, PageBuilder buildPage, QWidget *parent)
    : QWidget(parent)
    , m_buildPage(std::move(buildPage))
    , m_selectedTab(selectedTab)
    , m_displayedTab(selectedTab)
    , m_layout(new QStackedLayout(this))
    , m_reduceMotion(!QApplication::isEffectEnabled(Qt::UI_General))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_swapTimer.setSingleShot(true);
    m_swapTimer.setInterval(swapDelayMilliseconds);
    m_swapTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_swapTimer, &QTimer::timeout, this, [this] { setDisplayedTab(m_selectedTab); });
    m_page = m_buildPage(phasePageFor(m_displayedTab));
    m_layout->addWidget(m_page);
}

void PhaseContentHost::setSelectedTab(AppStateTab tab)
{
    if (tab == m_selectedTab)
        return;
    m_selectedTab = tab;
    // Only the newest selection swaps: quick successive choices jump straight to the last.
    m_swapTimer.stop();
    if (m_reduceMotion) {
        setDisplayedTab(tab);
        return;
    }
    m_swapTimer.start();
}

void PhaseContentHost::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_displayedTab != m_selectedTab) {
        m_swapTimer.stop();
        setDisplayedTab(m_selectedTab);
    }
}

void PhaseContentHost::setDisplayedTab(AppStateTab tab)
{
    const PhasePage before = phasePageFor(m_displayedTab);
    m_displayedTab = tab;
    if (phasePageFor(tab) == before)
        return;
    QWidget *old = m_page;
    m_page = m_buildPage(phasePageFor(tab));
    m_layout->addWidget(m_page);
    m_layout->setCurrentWidget(m_page);
    m_layout->removeWidget(old);
    delete old;
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/core/AppStateTab.h"

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <functional>

class QStackedLayout;

namespace korvane::ui {

/// The page a phase shows. Tabs of one page share its view (and its state); the tabs of the
/// older pages get an import page of their own.
enum class PhasePage { dataImport, analysisWorkspace, compose, olderTabImport };

/// The page that shows @p tab.
PhasePage phasePageFor(state::AppStateTab tab);

/// Holds the page of the selected phase and swaps it 0.18 seconds after each change of the
/// selection (at once with reduced motion). Only the displayed page exists: it is built when
/// its phase is displayed and discarded, with its state, when another page is.
class PhaseContentHost : public QWidget
{
    Q_OBJECT

public:
    using PageBuilder = std::function<QWidget *(PhasePage page)>;

    static constexpr int swapDelayMilliseconds = 180;

    /// Shows @p selectedTab's page from the start, with no delay.
    PhaseContentHost(state::AppStateTab selectedTab, PageBuilder buildPage, QWidget *parent = nullptr);

    state::AppStateTab selectedTab() const { return m_selectedTab; }
    /// The tab whose page shows; it follows the selection after the delay.
    state::AppStateTab displayedTab() const { return m_displayedTab; }
    PhasePage displayedPage() const { return phasePageFor(m_displayedTab); }
    QWidget *pageWidget() const { return m_page; }

    /// Follows a new selection; an equal one changes nothing, a newer one replaces a pending swap.
    void setSelectedTab(state::AppStateTab tab);

    bool reduceMotion() const { return m_reduceMotion; }
    /// Default: the platform's animation setting (`Qt::UI_General` off asks for reduced motion).
    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setDisplayedTab(state::AppStateTab tab);

    PageBuilder m_buildPage;
    state::AppStateTab m_selectedTab;
    state::AppStateTab m_displayedTab;
    QWidget *m_page = nullptr;
    QStackedLayout *m_layout;
    QTimer m_swapTimer;
    bool m_reduceMotion;
};

} // namespace korvane::ui

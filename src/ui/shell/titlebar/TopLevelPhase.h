// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/core/AppStateTab.h"

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QKeySequence>
#include <QtGui/QPainterPath>

#include <array>
#include <optional>

namespace korvane::ui {

/// One of the main window's three top-level phases and its tab.
struct TopLevelPhase
{
    int number;
    QString title;
    /// The symbol image's name.
    QString icon;
    QString wikiPageID;
    QString wikiSummary;
    /// What activating the tab writes into `AppState::selectedTab`.
    state::AppStateTab activationTab;

    /// The tab's keys: Ctrl and the phase's digit.
    QKeySequence shortcut() const { return QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + number)); }
};

/// "Import & Assign", "Analyze & Plot" and "Compose & Export", numbered 1 to 3.
const std::array<TopLevelPhase, 3> &topLevelPhases();

/// The phase a page belongs to: 1 for the import page, 2 for the analysis workspace's six
/// pages, 3 for compose; none for the older pages that belong to no phase.
std::optional<int> selectedPhaseNumber(state::AppStateTab tab);

/// The base help of a tab: its title and its shortcut as this platform writes it,
/// "Import & Assign (Ctrl+1)".
QString topLevelTabBaseHelp(const TopLevelPhase &phase);

/// The outline of a folder tab: straight sides, rounded top corners, an open or closed bottom.
namespace TopLevelFolderTabGeometry {

/// min(8, width / 2, height).
double cornerRadius(const QRectF &rect);
/// From the bottom-left corner up, over the top with rounded corners and down to the
/// bottom-right corner; @p closed adds the bottom edge.
QPainterPath path(const QRectF &rect, bool closed);
/// The open outline inset half a point, so that a 1-point stroke lies inside @p rect.
QPainterPath outline(const QRectF &rect);
/// The 2-point band along the top edge and its rounded corners.
QPainterPath cap(const QRectF &rect);

} // namespace TopLevelFolderTabGeometry

} // namespace korvane::ui

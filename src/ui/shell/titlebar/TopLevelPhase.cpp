// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/TopLevelPhase.h"

#include "ui/shared/ShortcutLabel.h"
#include "ui/shell/PhaseContentHost.h"

#include <algorithm>

namespace korvane::ui {

using state::AppStateTab;

const std::array<TopLevelPhase, 3> &topLevelPhases()
{
    static const std::array<TopLevelPhase, 3> phases {{
        {1, QStringLiteral("Import & Assign"), QStringLiteral("doc.text"), QStringLiteral("02-import-and-source-files"),
            QStringLiteral("Load files, tune parsing, inspect previews, and create analysis variables."),
            AppStateTab::dataImport},
        {2, QStringLiteral("Analyze & Plot"), QStringLiteral("chart.xyaxis.line"),
            QStringLiteral("04-analysis-workspaces-and-figures"),
            QStringLiteral("Choose a figure type, manage figures and layers, and run analyses."),
            AppStateTab::analysisWorkspace},
        {3, QStringLiteral("Compose & Export"), QStringLiteral("rectangle.3.group"),
            QStringLiteral("10-compose-and-export"),
            QStringLiteral("Arrange finished figures on boards and export publication-ready artifacts."),
            AppStateTab::compose},
    }};
    return phases;
}

std::optional<int> selectedPhaseNumber(AppStateTab tab)
{
    // A tab belongs to the phase whose page shows it; the older tabs show the import page but
    // belong to no phase.
    switch (phasePageFor(tab)) {
    case PhasePage::dataImport:
        return 1;
    case PhasePage::analysisWorkspace:
        return 2;
    case PhasePage::compose:
        return 3;
    case PhasePage::olderTabImport:
        return std::nullopt;
    }
    return std::nullopt;
}

QString topLevelTabBaseHelp(const TopLevelPhase &phase)
{
    return phase.title + QStringLiteral(" (") + shortcutLabel(phase.shortcut()) + u')';
}

namespace TopLevelFolderTabGeometry {

double cornerRadius(const QRectF &rect)
{
    return std::min({8.0, rect.width() / 2, rect.height()});
}

QPainterPath path(const QRectF &rect, bool closed)
{
    const double r = cornerRadius(rect);
    QPainterPath path(QPointF(rect.left(), rect.bottom()));
    path.lineTo(rect.left(), rect.top() + r);
    if (r > 0)
        path.arcTo(QRectF(rect.left(), rect.top(), 2 * r, 2 * r), 180, -90);
    path.lineTo(rect.right() - r, rect.top());
    if (r > 0)
        path.arcTo(QRectF(rect.right() - 2 * r, rect.top(), 2 * r, 2 * r), 90, -90);
    path.lineTo(rect.right(), rect.bottom());
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath outline(const QRectF &rect)
{
    return path(QRectF(rect.left() + 0.5, rect.top() + 0.5, rect.width() - 1, rect.height() - 0.5), false);
}

QPainterPath cap(const QRectF &rect)
{
    return path(rect, true).subtracted(path(rect.translated(0, 2), true));
}

} // namespace TopLevelFolderTabGeometry

} // namespace korvane::ui

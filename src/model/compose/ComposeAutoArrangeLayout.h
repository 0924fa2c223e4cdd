// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/compose/ComposePanel.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// The grid arrangement of a board's panels: rows and columns without changing the panels'
/// sizes, the column count chosen by a score that favours compact, well-proportioned pages,
/// and the paper sized around the result. Points throughout.
namespace ComposeAutoArrangeLayout {

/// One trial layout.
struct Candidate
{
    /// Paper that fits the trial grid exactly.
    QSizeF paperSize;
    /// Top-left corner of each panel, by panel id.
    QHash<QUuid, QPointF> panelOrigins;
    int columns = 0;
    int rows = 0;
    /// Cost of the layout; lower is better.
    double score = 0.0;
};

/// The chosen layout and the panels' ids in the arrangement's reading order.
struct Result
{
    QSizeF paperSize;
    QHash<QUuid, QPointF> panelOrigins;
    int columns = 0;
    int rows = 0;
    QList<QUuid> panelOrder;
};

/// (columns, rows) for every divisor of @p panelCount, by ascending column count; empty for
/// 0 panels or fewer.
QList<std::pair<int, int>> gridOptions(int panelCount);

/// The layout of @p panels in reading order (top to bottom by exact y, then left to right)
/// with @p columnCount columns (kept within 1...panel count), or the best-scoring count when
/// none is given; none for no panels. A negative or NaN margin or gap counts as 0.
std::optional<Result> fitPaperPreservingPanelSizes(
    const QList<ComposePanel> &panels, double margin, double gap, std::optional<int> columnCount = std::nullopt);

/// One trial: @p orderedPanels in reading order on a grid of @p columnCount (at least 1)
/// columns.
Candidate candidate(const QList<ComposePanel> &orderedPanels, int columnCount, double margin, double gap);

} // namespace ComposeAutoArrangeLayout

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/compose/ComposePanel.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace korvane::model {

/// The automatic labels of composition panels ("a", "b", "c", ...), from their reading order
/// on the board. Computed when drawn, never stored.
namespace ComposePanelAutoLabel {

/// The height that separates rows: 0.3 × the median panel height (the upper of the two middle
/// values), within 24...90; 30 for a board without panels.
double rowThreshold(const QList<ComposePanel> &panels);

/// The panels' ids in reading order: by row (canvasY / threshold, rounded), then by x; the
/// sort is stable.
QList<QUuid> readingOrder(const QList<ComposePanel> &panels);

/// The label text of reading position @p position (from 0) in @p style: bijective base-26
/// letters (no upper limit), decimal numbers from 1, or lower-case roman numerals built from
/// x, ix, v, iv and i only (40 is "xxxx").
QString labelText(ComposeLabelStyle style, qsizetype position);

/// The label @p panel shows on a board of @p panels: its override when present, else the
/// automatic label of its reading position (0 when it is not among @p panels) in its own style.
QString autoLabel(const ComposePanel &panel, const QList<ComposePanel> &panels);

} // namespace ComposePanelAutoLabel

} // namespace korvane::model

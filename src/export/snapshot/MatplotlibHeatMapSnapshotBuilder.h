// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibClosedRange.h"
#include "model/heatmap/HeatMapCard.h"
#include "model/results/HeatMapData.h"

#include <QtCore/QList>
#include <QtCore/QString>

/// The pure steps of a heat-map export; the workspace entry is
/// `MatplotlibFigureSnapshotBuilder::buildHeatMapWorkspace`.
namespace korvane::exporting::MatplotlibHeatMapSnapshotBuilder {

/// The matplotlib colour map of a stored heat-map colour-scheme name ("viridis" for an unknown
/// one).
QString matplotlibColorMap(const QString &colorScheme);

/// The heat map's colour range: the manual or the grid's value range times the multiplier,
/// widened to max(5 % of the lower end, 0.5) when both ends are equal.
MatplotlibClosedRange colorRange(const model::HeatMapCard &card, const model::HeatMapData &grid);

/// The finite numbers of a comma-separated level text, ascending, each once: matplotlib
/// refuses levels that do not increase.
QList<double> contourLevels(const QString &text);

/// The finite @p levels ascending, exact repeats dropped.
QList<double> ascendingLevels(QList<double> levels);

} // namespace korvane::exporting::MatplotlibHeatMapSnapshotBuilder

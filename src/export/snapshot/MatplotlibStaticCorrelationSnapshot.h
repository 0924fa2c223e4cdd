// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibCorrelationNetworkSnapshot.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace korvane::exporting {

/// How a correlation figure is drawn; the raw values are "correlogram" and "network".
enum class MatplotlibCorrelationMode { correlogram, network };

/// The mode of raw value @p text, compared exactly; none for any other text.
std::optional<MatplotlibCorrelationMode> matplotlibCorrelationMode(const QString &text);
QString rawValue(MatplotlibCorrelationMode mode);

/// The matplotlib payload of a correlogram or correlation network. The colour map spans -1...1;
/// sizes are points.
struct MatplotlibStaticCorrelationSnapshot
{
    QString title;
    MatplotlibCorrelationMode mode = MatplotlibCorrelationMode::correlogram;
    /// The n variable names, in matrix order.
    QStringList labels;
    /// n x n correlations, row by row.
    QList<double> matrix;
    /// Colour stops from -1 to +1, evenly spaced.
    QStringList paletteHex;
    /// Correlogram cells of smaller magnitude are drawn faded.
    double threshold = 0.0;
    bool showValues = false;
    double valueFontSize = 0.0;
    double labelFontSize = 0.0;
    QString labelColorHex;
    bool showLegend = false;
    QString legendTitle;
    double legendFontSize = 0.0;
    QString legendTextColorHex;
    /// The view's size; in network mode also the axis limits, y running downwards.
    double canvasWidth = 0.0;
    double canvasHeight = 0.0;
    /// Network mode only: one node per label, and the edges drawn below them.
    QList<MatplotlibCorrelationNodeSnapshot> nodes;
    QList<MatplotlibCorrelationEdgeSnapshot> edges;

    friend bool operator==(const MatplotlibStaticCorrelationSnapshot &, const MatplotlibStaticCorrelationSnapshot &);
};

} // namespace korvane::exporting

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace korvane::exporting {

/// A network node: its centre in canvas points (y growing downwards), its radius in points and
/// its colour as red, green, blue and alpha in 0...1.
struct MatplotlibCorrelationNodeSnapshot
{
    QString label;
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
    QList<double> colorRGBA;

    friend bool operator==(const MatplotlibCorrelationNodeSnapshot &, const MatplotlibCorrelationNodeSnapshot &);
};

/// A network edge between two node indexes, with its correlation, colour and width in points.
struct MatplotlibCorrelationEdgeSnapshot
{
    qint64 source = 0;
    qint64 target = 0;
    double value = 0.0;
    QList<double> colorRGBA;
    double width = 0.0;

    friend bool operator==(const MatplotlibCorrelationEdgeSnapshot &, const MatplotlibCorrelationEdgeSnapshot &);
};

} // namespace korvane::exporting

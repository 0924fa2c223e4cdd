// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace korvane::exporting {

/// How an XY series is drawn; the case order is part of the payload.
enum class MatplotlibStaticSeriesKind { line, step, scatter, bars, stems, area, errorBars, verticalRule };

/// The Y axis a series belongs to: the main one or a secondary one sharing the X axis.
enum class MatplotlibAxisSide { left, right };

/// One layer of an XY payload.
struct MatplotlibSeriesSnapshot
{
    /// Legend text; empty gives no entry of its own (see legendGroup).
    QString label;
    QList<double> x;
    /// One per x; empty for a vertical rule.
    QList<double> y;
    /// "#RRGGBB" of the line, markers, bars, stems, band or error bars.
    QString colorHex;
    /// Points.
    double lineWidth = 0.0;
    bool showsLine = false;
    bool showsMarkers = false;
    MatplotlibStaticSeriesKind kind = MatplotlibStaticSeriesKind::line;
    /// The band's other edge for area, the error magnitude for error bars; absent otherwise.
    std::optional<QList<double>> y2;
    double opacity = 1.0;
    /// "-", "korvane-fine-dotted" or "korvane-dotted".
    QString lineStyle;
    /// Marker area in square points.
    double markerSize = 0.0;
    /// A matplotlib marker code such as "o".
    QString markerStyle;
    /// "pre", "post" or "mid" for step series.
    QString stepWhere;
    /// Where the stems of a stems series start.
    double baselineY = 0.0;
    /// Full width of error-bar caps in X data units; 0 draws none.
    double capSize = 0.0;
    MatplotlibAxisSide axisSide = MatplotlibAxisSide::left;
    /// Series with equal groups share one legend entry; absent gives an entry of its own.
    std::optional<QString> legendGroup;
    /// Full width of each bar in X data units, centred on its x; absent leaves matplotlib's.
    std::optional<double> barWidth;
    /// The card the arrays came from, named in a comment of the script; empty names none.
    QString source;

    /// Field by field; numbers compare as numbers, so a NaN never equals anything.
    friend bool operator==(const MatplotlibSeriesSnapshot &, const MatplotlibSeriesSnapshot &);
};

} // namespace korvane::exporting

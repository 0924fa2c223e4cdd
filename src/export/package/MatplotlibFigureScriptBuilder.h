// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibAnimatedFieldSnapshot.h"
#include "export/snapshot/MatplotlibAnimatedLineSnapshot.h"
#include "export/snapshot/MatplotlibStatic3DSnapshot.h"
#include "export/snapshot/MatplotlibStaticChartsSnapshot.h"
#include "export/snapshot/MatplotlibStaticCorrelationSnapshot.h"
#include "export/snapshot/MatplotlibStaticHeatMapSnapshot.h"
#include "export/snapshot/MatplotlibStaticXYSnapshot.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace korvane::exporting {

/// The Python text of matplotlib package scripts: one entry per figure kind over the shared
/// pieces below. Pure functions; every line they give ends with a line feed.
namespace MatplotlibFigureScriptBuilder {

/// A double as the shortest text that reads back as the same double ("1.0", "0.92", "1e-05");
/// a non-finite value as the expression that makes it ("float('nan')").
QString pythonNumber(double value);
/// A Python string literal of @p text: JSON string escapes, every other character unchanged.
QString pythonString(const QString &text);
/// "[" + the literals joined by ", " + "]".
QString pythonStringList(const QStringList &texts);
/// A comment line of @p text: line breaks and other control characters become blanks, so the
/// text cannot end the comment.
QString pythonComment(const QString &text);
/// "[" + the decimal texts joined by ", " + "]".
QString pythonIntList(const QList<qint64> &values);

/// The first lines of every script: imports, the command line ("--save") and the archive
/// @p dataFileName loaded as `data` from beside the script, then the style helpers.
QString scriptOpening(const QString &dataFileName);
/// The fonts, line widths and helper functions every script defines after loading its data.
QString styleHelpers();
/// The last lines of the static kinds: the fonts applied, then the figure saved or shown.
QString staticClosing();

/// The matplotlib width of a stroke @p width points wide: max(width - 0.5, 0.5), 0 for a width
/// that is not positive, halved once more for the fine dotted style.
double strokeWidth(const QString &lineStyle, double width);
/// The value of a linestyle argument: a dash tuple of round dots for the two dotted styles,
/// the style's literal otherwise.
QString strokeLinestyle(const QString &lineStyle, double width);
/// "linestyle=..., linewidth=..." of a line, with a round dash cap when dotted.
QString lineStrokeArguments(const QString &lineStyle, double lineWidth);
/// The same for a patch outline, with a round cap when dotted.
QString patchStrokeArguments(const QString &lineStyle, double lineWidth);
/// "linewidths=..., linestyles=[...]" of a contour set.
QString contourStrokeArguments(const QString &lineStyle, double lineWidth);
/// True for the system's two dotted style names.
bool isDottedLineStyle(const QString &lineStyle);

/// The matplotlib loc text (unquoted) of a legend position name, "upper center" by default.
QString matplotlibLegendLocation(const QString &position);

/// The line that draws @p annotation on the axes `ax`, in data coordinates.
QString annotationScript(const MatplotlibAnnotationSnapshot &annotation);
/// The line that draws @p annotation on the figure `fig`, in figure fractions counted from the
/// top (as the record holds them).
QString viewportAnnotationScript(const MatplotlibAnnotationSnapshot &annotation);

/// The edge arguments of scatter markers of face colour @p colorHex; empty for "+" and "x".
QString markerEdge(const QString &colorHex, const QString &marker);
/// The edge arguments of markers drawn by a plot call; empty for "+" and "x".
QString lineMarkerEdge(const QString &colorHex, const QString &marker);

/// The script of a static XY figure whose arrays are in the archive @p dataFileName.
QString staticXY(const MatplotlibStaticXYSnapshot &snapshot, const QString &dataFileName);
/// The script of a static heat map whose cells, overlays and fit surfaces are in the archive
/// @p dataFileName.
QString staticHeatMap(const MatplotlibStaticHeatMapSnapshot &snapshot, const QString &dataFileName);

/// The script of a static 3D scene whose arrays are in the archive @p dataFileName.
QString static3D(const MatplotlibStatic3DSnapshot &snapshot, const QString &dataFileName);

// Animated figures: each script loads its frames, draws the first, moves the figure to any
// frame in update(frame) and plays them with FuncAnimation; "--save" takes a GIF or MP4.
/// The line that makes `time_text`, the caption of the current time ("time_text = None" when
/// hidden); text2D on 3D axes.
QString timeAnnotation(const MatplotlibTimeAnnotationSnapshot &annotation, bool isThreeDimensional);
QString animatedLine(const MatplotlibAnimatedLineSnapshot &snapshot, const QString &dataFileName);
QString animatedField(const MatplotlibAnimatedFieldSnapshot &snapshot, const QString &dataFileName);

/// The script of a correlogram or correlation network.
QString staticCorrelation(const MatplotlibStaticCorrelationSnapshot &snapshot, const QString &dataFileName);
/// The script of a charts board: one axes per panel where the panel stands on the board.
QString staticCharts(const MatplotlibStaticChartsSnapshot &snapshot, const QString &dataFileName);
/// The lines that draw one distribution chart into the axes `ax` of panel @p panelIndex.
QString distributionScript(const MatplotlibDistributionChartSnapshot &chart, qsizetype panelIndex);
/// The literal of the matplotlib weight: 'normal', 'semibold' or 'bold'.
QString fontWeight(model::DistributionTextWeight weight);

} // namespace MatplotlibFigureScriptBuilder

} // namespace korvane::exporting

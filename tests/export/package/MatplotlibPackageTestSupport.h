// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Small XY snapshots and a write of a package that waits for its outcome.

#include "export/package/MatplotlibFigureExportPackageWriter.h"

#include "common/TestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace korvane::test {

inline QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

inline exporting::MatplotlibSeriesSnapshot xySeries(
    exporting::MatplotlibStaticSeriesKind kind, QList<double> x, QList<double> y, const char *label = "")
{
    exporting::MatplotlibSeriesSnapshot series;
    series.kind = kind;
    series.label = QString::fromUtf8(label);
    series.x = std::move(x);
    series.y = std::move(y);
    series.colorHex = QStringLiteral("#1F77B4");
    series.lineWidth = 1.5;
    series.showsLine = true;
    series.lineStyle = QStringLiteral("-");
    series.markerSize = 36;
    series.markerStyle = QStringLiteral("o");
    series.stepWhere = QStringLiteral("post");
    return series;
}

/// A figure of one labelled line through three points.
inline exporting::MatplotlibFigureExportSnapshot xyFigure(QList<exporting::MatplotlibSeriesSnapshot> series
    = {xySeries(exporting::MatplotlibStaticSeriesKind::line, {0, 1, 2}, {1, 4, 9}, "squares")})
{
    exporting::MatplotlibStaticXYSnapshot xy;
    xy.title = QStringLiteral("Run 2");
    xy.xLabel = QStringLiteral("t (s)");
    xy.yLabel = QStringLiteral("v");
    xy.series = std::move(series);
    xy.showLegend = true;
    xy.legendPosition = QStringLiteral("top right");
    xy.borderWidth = 1;
    xy.tickWidth = 1;
    xy.minorTickWidth = 0.5;
    return {QStringLiteral("Run_2"), xy};
}

/// A heat map "Field" of four cells (one hexagon, one without a value) over 0...10 by 0...2,
/// with a smooth labelled overlay and one Gaussian fit layer with surface, colour bar,
/// contours and a centre.
inline exporting::MatplotlibStaticHeatMapSnapshot heatMapOfFourCells()
{
    using namespace exporting;
    MatplotlibStaticHeatMapSnapshot map;
    map.title = QStringLiteral("Field");
    map.xLabel = QStringLiteral("x");
    map.yLabel = QStringLiteral("y");
    map.colorbarLabel = QStringLiteral("z");
    map.colorMap = QStringLiteral("viridis");
    map.cells = {{2.5, 0.5, 5, 1, 1, MatplotlibHeatMapCellShape::rectangle},
        {7.5, 0.5, 5, 1, 2, MatplotlibHeatMapCellShape::rectangle},
        {2.5, 1.5, 2.5, 0.5, 3, MatplotlibHeatMapCellShape::hexagon},
        {7.5, 1.5, 5, 1, std::numeric_limits<double>::quiet_NaN(), MatplotlibHeatMapCellShape::rectangle}};
    MatplotlibHeatMapOverlaySnapshot overlay;
    overlay.label = QStringLiteral("track");
    overlay.x = {1, 5, 9};
    overlay.y = {0.5, 1.5, 0.5};
    overlay.colorHex = overlay.lineColorHex = QStringLiteral("#FF0000");
    overlay.labelColorHex = QStringLiteral("#00FF00");
    overlay.lineWidth = 1.5;
    overlay.lineStyle = QStringLiteral("korvane-dotted");
    overlay.markerStyle = QStringLiteral("D");
    overlay.markerSize = 6;
    overlay.showsLine = overlay.showsMarkers = overlay.interpolatesLine = true;
    map.overlays = {overlay};
    MatplotlibHeatMapFitLayerSnapshot layer;
    layer.xAxis = {0, 5, 10};
    layer.yAxis = {0, 2};
    layer.z = {0, 1, 0, 0.5, 2, 0.5};
    layer.colorMap = QStringLiteral("turbo");
    layer.colorRange = {0, 2};
    layer.showsSurface = layer.showsColorbar = layer.showsContours = layer.showsContourLabels = true;
    layer.colorbarLabel = QStringLiteral("Gaussian fit");
    layer.contourLevels = {0.5, 1.5};
    layer.contourColorHex = layer.centerColorHex = QStringLiteral("#FF00FF");
    layer.contourLineWidth = 1.5;
    layer.contourLineStyle = QStringLiteral("-");
    layer.centers = {{5, 1}};
    layer.centerSize = 36;
    layer.surfaceZOrder = 1;
    layer.contourZOrder = 3;
    layer.centerZOrder = 4;
    map.fitLayers = {layer};
    map.xRange = {0, 10};
    map.yRange = {0, 2};
    map.colorRange = {1, 3};
    map.showsHeatMap = map.showsColorbar = map.showsContours = map.showsContourLabels = true;
    map.contourCount = 5;
    map.contourColorHex = map.contourLabelColorHex = QStringLiteral("#FFFFFF");
    map.contourLineWidth = 1.5;
    map.backgroundHex = QStringLiteral("#EEEEEE");
    map.showsBorder = map.showsTicks = true;
    map.borderColorHex = map.tickColorHex = map.xLabelColorHex = map.yLabelColorHex = QStringLiteral("#000000");
    map.colorbarTextColorHex = QStringLiteral("#000000");
    map.borderWidth = 0.75;
    map.xTickCount = map.yTickCount = 5;
    map.xLabelFontSize = map.yLabelFontSize = 14;
    map.colorbarFontSize = 12;
    return map;
}

/// Runs the event loop until @p condition holds; false after @p milliseconds.
template <typename Condition> bool spinUntil(Condition condition, int milliseconds = 30000)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

/// Writes a package and waits for its outcome.
inline exporting::MatplotlibExportOutcome<exporting::MatplotlibPackageLocations> writePackage(
    const exporting::MatplotlibFigureExportSnapshot &snapshot, const QString &stem, const QString &directory,
    python::PythonEngine *engine, const exporting::MatplotlibFigureExportPackageWriter::Hooks &hooks = {})
{
    QObject context;
    std::optional<exporting::MatplotlibExportOutcome<exporting::MatplotlibPackageLocations>> outcome;
    int calls = 0;
    exporting::MatplotlibFigureExportPackageWriter::write(snapshot, stem, directory, engine, hooks, &context,
        [&](exporting::MatplotlibExportOutcome<exporting::MatplotlibPackageLocations> result) {
            ++calls;
            outcome.emplace(std::move(result));
        });
    EXPECT_FALSE(outcome.has_value()) << "reported before write returned";
    EXPECT_TRUE(spinUntil([&] { return outcome.has_value(); })) << "no outcome";
    EXPECT_EQ(calls, 1);
    if (!outcome)
        return exporting::MatplotlibExportFailure::other(QStringLiteral("no outcome"));
    return *outcome;
}

/// A package script's exit code (-1 when it did not finish) and everything it printed.
struct PackageScriptRun
{
    int exitCode = -1;
    QString output;
};

/// Runs Debian's python3 (with matplotlib, Agg backend) with @p arguments in @p directory.
inline PackageScriptRun runPackageScript(const QString &directory, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MPLBACKEND"), QStringLiteral("Agg"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("/usr/bin/python3"), arguments);
    const bool finished = process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit;
    return {finished ? process.exitCode() : -1, QString::fromUtf8(process.readAll())};
}

/// The output of the run of runPackageScript when it failed; none when it exited with 0.
inline std::optional<QString> packageScriptFailure(const QString &directory, const QStringList &arguments)
{
    const PackageScriptRun run = runPackageScript(directory, arguments);
    return run.exitCode == 0 ? std::nullopt : std::optional(run.output);
}

/// The names in @p directory, hidden ones included, sorted.
inline QStringList folderEntries(const QString &directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace korvane::test

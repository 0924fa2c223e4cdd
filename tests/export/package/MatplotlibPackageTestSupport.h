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

/// Runs @p script with @p arguments in @p directory under Debian's Python and matplotlib's
/// file backend; the output when it fails.
inline std::optional<QString> runPackageScript(
    const QString &script, const QStringList &arguments, const QString &directory)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MPLBACKEND"), QStringLiteral("Agg"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("/usr/bin/python3"), QStringList {script} + arguments);
    if (!process.waitForFinished(180000))
        return QStringLiteral("the script did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromUtf8(process.readAll());
    return std::nullopt;
}

} // namespace korvane::test

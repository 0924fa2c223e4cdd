// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibExportOutcome.h"
#include "export/snapshot/MatplotlibFigureExportSnapshot.h"
#include "python/NumPyArchiveArray.h"

#include <QtCore/QMap>
#include <QtCore/QString>

#include <functional>
#include <optional>

class QObject;

namespace korvane::python {
class PythonEngine;
}

namespace korvane::exporting {

/// The two files of a written package.
struct MatplotlibPackageLocations
{
    QString script;
    QString data;
};

/// The named arrays of a package's data archive.
using MatplotlibArchiveArrays = QMap<QString, python::NumPyArchiveArray>;

/// Writes a snapshot as `<stem>.py` and `<stem>_data.npz` into a folder: staged in a hidden
/// folder, validated by the Python engine, then moved over earlier files of the same names
/// (which come back when the move fails).
struct MatplotlibFigureExportPackageWriter
{
    /// Reports none on success, else the failure.
    using StepDone = std::function<void(std::optional<MatplotlibExportFailure>)>;
    /// Checks the staged script and archive.
    using Validator = std::function<void(const QString &scriptPath, const QString &dataPath, StepDone done)>;
    /// Moves the staged file to the destination; returns the failure's description.
    using ItemReplacer = std::function<std::optional<QString>(const QString &destination, const QString &staged)>;
    /// Puts the destination back from the backup, or removes it without one; returns the failure's description.
    using ItemRestorer
        = std::function<std::optional<QString>(const QString &destination, const std::optional<QString> &backup)>;
    /// Writes the arrays as a compressed NumPy archive.
    using ArchiveWriter
        = std::function<void(const MatplotlibArchiveArrays &arrays, const QString &path, StepDone done)>;

    /// Hooks left empty take the defaults (the engine's archive writer and validator, the
    /// file system's replace and restore). The replacer and restorer run off the main thread,
    /// the validator and archive writer are started on it and may report from any thread.
    struct Hooks
    {
        Validator validator;
        ItemReplacer itemReplacer;
        ItemRestorer itemRestorer;
        ArchiveWriter archiveWriter;
    };

    /// Writes the package of @p snapshot named by @p stem (as typed) into @p directory. @p engine
    /// serves the default archive writer and validator. @p done is called once on the main
    /// thread, never before `write` returns, and not at all once @p context is destroyed.
    static void write(const MatplotlibFigureExportSnapshot &snapshot, const QString &stem, const QString &directory,
        python::PythonEngine *engine, const Hooks &hooks, QObject *context,
        MatplotlibExportCompletion<MatplotlibPackageLocations> done);

    /// The arrays of the package's data archive, named as the script reads them; fails with
    /// inconsistentData or noVisiblePlot when the snapshot's numbers do not fit together.
    static MatplotlibExportOutcome<MatplotlibArchiveArrays> arrays(const MatplotlibFigureExportSnapshot &snapshot);

    /// The arrays of one family, as `arrays` gives them.
    static MatplotlibExportOutcome<MatplotlibArchiveArrays> correlationArrays(
        const MatplotlibStaticCorrelationSnapshot &snapshot);
    static MatplotlibExportOutcome<MatplotlibArchiveArrays> chartsArrays(
        const MatplotlibStaticChartsSnapshot &snapshot);
};

/// The archive arrays of a heat map: cells, overlays and fit layers; fails with
/// inconsistentData.
MatplotlibExportOutcome<MatplotlibArchiveArrays> staticHeatMapArrays(const MatplotlibStaticHeatMapSnapshot &snapshot);

/// Why a package of this payload's kind cannot be written yet; empty for the kinds it can.
QString unsupportedPayloadDetail(const MatplotlibFigurePayload &payload);

// The archive arrays of the animated kinds (see MatplotlibFigureExportPackageWriter::arrays).
/// "times" [T], "x" and "y" [T, N]; inconsistentData unless every frame has the same N > 0 points.
MatplotlibExportOutcome<MatplotlibArchiveArrays> animatedLineArrays(const MatplotlibAnimatedLineSnapshot &line);
/// "times" [T], "x" [Nx], "y" [Ny], "z" [T, Ny, Nx]; inconsistentData unless every frame fills the grid.
MatplotlibExportOutcome<MatplotlibArchiveArrays> animatedFieldArrays(const MatplotlibAnimatedFieldSnapshot &field);

/// The archive arrays of a static 3D payload; fails as arrays() does.
MatplotlibExportOutcome<MatplotlibArchiveArrays> static3DArchiveArrays(const MatplotlibStatic3DSnapshot &snapshot);

} // namespace korvane::exporting

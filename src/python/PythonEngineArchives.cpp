// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The engine's two operations for matplotlib packages: writing the NumPy archive and checking
// a written package without running it.
#include "python/PythonEngine.h"
#include "python/PythonModules.h"

#include <QtCore/QFile>
#include <QtCore/QStringDecoder>

#include <pybind11/stl.h>

#include <string>
#include <vector>

namespace py = pybind11;

namespace korvane::python {

namespace {

const QString sourceFile = QStringLiteral("PythonEngineArchives.cpp");

/// Refuses a shape whose extents are negative or do not multiply to the number of values,
/// before anything is written (NumPy would read -1 as "whatever fits").
void checkShape(const QString &name, const NumPyArchiveArray &array)
{
    qint64 product = 1;
    bool valid = true;
    for (const qint64 extent : array.shape) {
        if (extent < 0 || (extent > 0 && product > std::numeric_limits<qint64>::max() / extent)) {
            valid = false;
            break;
        }
        product *= extent;
    }
    if (valid && product == array.values.size())
        return;
    QStringList extents;
    for (const qint64 extent : array.shape)
        extents.append(QString::number(extent));
    throw PythonCallError::other(QStringLiteral("The array \"") + name + QStringLiteral("\" holds ")
        + QString::number(array.values.size()) + QStringLiteral(" values, which do not fill the shape [")
        + extents.join(QStringLiteral(", ")) + QStringLiteral("]."));
}

QString readUtf8Text(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PythonCallError::other(
            QStringLiteral("The file \"") + path + QStringLiteral("\" could not be read: ") + file.errorString());
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw PythonCallError::other(
            QStringLiteral("The file \"") + path + QStringLiteral("\" could not be read: it is not UTF-8 text."));
    return text;
}

void closeArchive(const py::object &archive)
{
    if (py::hasattr(archive, "close"))
        archive.attr("close")();
}

} // namespace

PythonCall PythonEngine::writeCompressedNumPyArchive(const QMap<QString, NumPyArchiveArray> &arrays,
    const QString &path, QObject *context, std::function<void(PythonOutcome<void>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("write Matplotlib NPZ sidecar"), sourceFile, __LINE__, operationTimeout(), context,
        [arrays, path](const PythonModules &modules) {
            for (auto entry = arrays.cbegin(); entry != arrays.cend(); ++entry)
                checkShape(entry.key(), entry.value());
            // Keyword arguments keep their order, and the map iterates in ascending name order.
            py::dict members;
            for (auto entry = arrays.cbegin(); entry != arrays.cend(); ++entry) {
                const NumPyArchiveArray &array = entry.value();
                const py::array_t<double> values = numpyArray(array.values);
                py::list shape;
                for (const qint64 extent : array.shape)
                    shape.append(extent);
                members[py::str(entry.key().toStdString())] = values.attr("reshape")(shape);
            }
            modules.np.attr("savez_compressed")(path.toStdString(), **members);
        },
        std::move(done));
}

PythonCall PythonEngine::validateMatplotlibExportPackage(
    const QString &scriptPath, const QString &dataPath, QObject *context, std::function<void(PythonOutcome<void>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("validate Matplotlib export package"), sourceFile, __LINE__, operationTimeout(), context,
        [scriptPath, dataPath](const PythonModules &modules) {
            const py::module_ builtins = py::module_::import("builtins");
            const QString script = readUtf8Text(scriptPath);
            // Compiled only: the script itself never runs here.
            builtins.attr("compile")(script.toStdString(), scriptPath.toStdString(), "exec");

            const py::object archive = modules.np.attr("load")(dataPath.toStdString(), py::arg("allow_pickle") = false);
            std::vector<std::string> names;
            try {
                names = archive.attr("files").cast<std::vector<std::string>>();
            } catch (const py::error_already_set &) {
            } catch (const py::cast_error &) { }
            if (names.empty()) {
                closeArchive(archive);
                throw PythonCallError::exportValidationFailed(QStringLiteral("The NumPy sidecar contains no arrays."));
            }
            try {
                // Reading each member in full decompresses it; the values are not kept.
                for (const std::string &name : names)
                    modules.np.attr("asarray")(archive[py::str(name)]);
            } catch (...) {
                closeArchive(archive);
                throw;
            }
            closeArchive(archive);
        },
        std::move(done));
}

} // namespace korvane::python

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/package/MatplotlibFigureExportPackageWriter.h"

#include "export/package/MatplotlibFigureFileName.h"
#include "export/package/MatplotlibFigureScriptBuilder.h"
#include "python/PythonEngine.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QSaveFile>
#include <QtCore/QThreadPool>
#include <QtCore/QUuid>

#include <filesystem>
#include <memory>
#include <system_error>

namespace korvane::exporting {

namespace {

using Writer = MatplotlibFigureExportPackageWriter;
namespace fs = std::filesystem;

fs::path nativePath(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString fileFailure(const QString &what, const QString &path, const QString &reason)
{
    return QStringLiteral("The ") + what + QStringLiteral(" \"") + path + QStringLiteral("\" could not be ") + reason;
}

QString fileFailure(const QString &what, const QString &path, const QString &verb, const std::error_code &error)
{
    return fileFailure(
        what, path, verb + QStringLiteral(": ") + QString::fromStdString(error.message()) + QLatin1Char('.'));
}

/// Whether anything (a file, a folder, a link) is at @p path.
bool itemExists(const QString &path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(nativePath(path), error));
}

std::optional<QString> copyItem(const QString &source, const QString &destination)
{
    std::error_code error;
    fs::copy_file(nativePath(source), nativePath(destination), fs::copy_options::overwrite_existing, error);
    if (error)
        return fileFailure(QStringLiteral("file"), source, QStringLiteral("copied"), error);
    return std::nullopt;
}

/// The default replacement. A rename within one folder swaps the staged file in at once: the
/// destination holds either the earlier file or the whole new one at every moment, and a link
/// standing there is replaced itself, never followed.
std::optional<QString> replaceItem(const QString &destination, const QString &staged)
{
    std::error_code error;
    fs::rename(nativePath(staged), nativePath(destination), error);
    if (error)
        return fileFailure(QStringLiteral("file"), destination, QStringLiteral("replaced"), error);
    return std::nullopt;
}

/// The default restore: whatever a failed promotion left is removed, and the backup, when there
/// is one, is copied back.
std::optional<QString> restoreItem(const QString &destination, const std::optional<QString> &backup)
{
    if (itemExists(destination)) {
        std::error_code error;
        fs::remove(nativePath(destination), error);
        if (error)
            return fileFailure(QStringLiteral("file"), destination, QStringLiteral("removed"), error);
    }
    if (backup && itemExists(*backup))
        return copyItem(*backup, destination);
    return std::nullopt;
}

std::optional<QString> writeText(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fileFailure(
            QStringLiteral("file"), path, QStringLiteral("written: ") + file.errorString() + QLatin1Char('.'));
    file.write(text.toUtf8());
    if (!file.commit())
        return fileFailure(
            QStringLiteral("file"), path, QStringLiteral("written: ") + file.errorString() + QLatin1Char('.'));
    return std::nullopt;
}

MatplotlibExportFailure engineFailure(const python::PythonCallError &error)
{
    if (error.kind() == python::PythonCallError::Kind::exportValidation)
        return MatplotlibFigureExportError::validationFailed(error.description());
    return MatplotlibExportFailure::other(error.description());
}

/// The script of the payload's kind (one the writer takes: see unsupportedPayloadDetail).
QString scriptText(const MatplotlibFigurePayload &payload, const QString &dataFileName)
{
    if (const auto *scene = std::get_if<MatplotlibStatic3DSnapshot>(&payload))
        return MatplotlibFigureScriptBuilder::static3D(*scene, dataFileName);
    if (const auto *line = std::get_if<MatplotlibAnimatedLineSnapshot>(&payload))
        return MatplotlibFigureScriptBuilder::animatedLine(*line, dataFileName);
    if (const auto *field = std::get_if<MatplotlibAnimatedFieldSnapshot>(&payload))
        return MatplotlibFigureScriptBuilder::animatedField(*field, dataFileName);
    if (const auto *heatMap = std::get_if<MatplotlibStaticHeatMapSnapshot>(&payload))
        return MatplotlibFigureScriptBuilder::staticHeatMap(*heatMap, dataFileName);
    if (const auto *correlation = std::get_if<MatplotlibStaticCorrelationSnapshot>(&payload))
        return MatplotlibFigureScriptBuilder::staticCorrelation(*correlation, dataFileName);
    if (const auto *charts = std::get_if<MatplotlibStaticChartsSnapshot>(&payload))
        return MatplotlibFigureScriptBuilder::staticCharts(*charts, dataFileName);
    return MatplotlibFigureScriptBuilder::staticXY(std::get<MatplotlibStaticXYSnapshot>(payload), dataFileName);
}

/// One write in flight. Each step hands the next to the main thread (engine calls, hooks that
/// report) or to the thread pool (file work) and keeps the write alive by its pointer.
struct PackageWrite : std::enable_shared_from_this<PackageWrite>
{
    MatplotlibFigureExportSnapshot snapshot;
    QPointer<python::PythonEngine> engine;
    Writer::Hooks hooks;
    QPointer<QObject> context;
    MatplotlibExportCompletion<MatplotlibPackageLocations> done;
    /// Receives the engine's answers and every hop back to the main thread; lives as long as
    /// this write.
    QObject *relay = nullptr;

    MatplotlibPackageLocations target;
    QString dataFileName;
    QString staging;
    QString stagedScript;
    QString stagedData;
    QString scriptBackup;
    QString dataBackup;
    /// Set once, when the write ends.
    std::optional<MatplotlibExportOutcome<MatplotlibPackageLocations>> outcome;

    ~PackageWrite() { relay->deleteLater(); }

    template <typename Step> void onMain(Step step)
    {
        QMetaObject::invokeMethod(
            relay, [self = shared_from_this(), step = std::move(step)] { step(*self); }, Qt::QueuedConnection);
    }

    template <typename Step> void onPool(Step step)
    {
        QThreadPool::globalInstance()->start([self = shared_from_this(), step = std::move(step)] { step(*self); });
    }

    /// A hook's report, taken back to the main thread whichever thread it came from.
    template <typename Next> Writer::StepDone stepDone(Next next)
    {
        return [self = shared_from_this(), next = std::move(next)](std::optional<MatplotlibExportFailure> failure) {
            self->onMain([failure = std::move(failure), next](PackageWrite &write) {
                if (failure)
                    write.finish(*failure);
                else
                    next(write);
            });
        };
    }

    /// Ends the write: the staging folder goes (unless cleared to keep it), then the caller
    /// hears the outcome.
    void finish(MatplotlibExportOutcome<MatplotlibPackageLocations> outcome)
    {
        this->outcome.emplace(std::move(outcome));
        onPool([](PackageWrite &write) {
            if (!write.staging.isEmpty())
                QDir(write.staging).removeRecursively();
            write.onMain([](PackageWrite &write) { write.report(); });
        });
    }

    /// Tells the caller, if it is still there.
    void report()
    {
        if (context)
            done(*outcome);
    }

    void stage()
    {
        std::error_code error;
        fs::create_directories(nativePath(staging), error);
        if (error) {
            const QString failure = fileFailure(QStringLiteral("folder"), staging, QStringLiteral("created"), error);
            // Nothing of this write is there to remove.
            staging.clear();
            finish(MatplotlibExportFailure::other(failure));
            return;
        }
        if (const auto failure = writeText(stagedScript, scriptText(snapshot.payload, dataFileName))) {
            finish(MatplotlibExportFailure::other(*failure));
            return;
        }
        auto built = Writer::arrays(snapshot);
        if (!built.isSuccess()) {
            finish(built.failure());
            return;
        }
        onMain([arrays = std::move(built.value())](PackageWrite &write) { write.writeArchive(arrays); });
    }

    void writeArchive(const MatplotlibArchiveArrays &arrays)
    {
        auto next = stepDone([](PackageWrite &write) { write.validate(); });
        if (hooks.archiveWriter) {
            hooks.archiveWriter(arrays, stagedData, std::move(next));
            return;
        }
        if (!engine) {
            next(engineFailure(python::PythonEngineError(python::PythonEngineError::Case::notInitialized)));
            return;
        }
        engine->writeCompressedNumPyArchive(arrays, stagedData, relay, [next](python::PythonOutcome<void> outcome) {
            next(outcome.isSuccess() ? std::nullopt : std::optional(engineFailure(outcome.error())));
        });
    }

    void validate()
    {
        auto next = stepDone([](PackageWrite &write) { write.onPool([](PackageWrite &write) { write.promote(); }); });
        if (hooks.validator) {
            hooks.validator(stagedScript, stagedData, std::move(next));
            return;
        }
        if (!engine) {
            next(engineFailure(python::PythonEngineError(python::PythonEngineError::Case::notInitialized)));
            return;
        }
        engine->validateMatplotlibExportPackage(
            stagedScript, stagedData, relay, [next](python::PythonOutcome<void> outcome) {
                next(outcome.isSuccess() ? std::nullopt : std::optional(engineFailure(outcome.error())));
            });
    }

    void promote()
    {
        const bool scriptExisted = itemExists(target.script);
        const bool dataExisted = itemExists(target.data);
        if (scriptExisted) {
            if (const auto failure = copyItem(target.script, scriptBackup))
                return finish(MatplotlibExportFailure::other(*failure));
        }
        if (dataExisted) {
            if (const auto failure = copyItem(target.data, dataBackup))
                return finish(MatplotlibExportFailure::other(*failure));
        }
        const Writer::ItemReplacer replace = hooks.itemReplacer ? hooks.itemReplacer : replaceItem;
        std::optional<QString> replaceFailure = replace(target.data, stagedData);
        if (!replaceFailure)
            replaceFailure = replace(target.script, stagedScript);
        if (!replaceFailure)
            return finish(target);

        // Both restores run even when the first fails, so each file gets its own chance.
        const Writer::ItemRestorer restore = hooks.itemRestorer ? hooks.itemRestorer : restoreItem;
        QStringList unrestored;
        if (const auto failure = restore(target.script, scriptExisted ? std::optional(scriptBackup) : std::nullopt))
            unrestored.append(QStringLiteral("script: ") + *failure);
        if (const auto failure = restore(target.data, dataExisted ? std::optional(dataBackup) : std::nullopt))
            unrestored.append(QStringLiteral("data: ") + *failure);
        if (unrestored.isEmpty())
            return finish(MatplotlibExportFailure::other(*replaceFailure));
        QString detail = QStringLiteral("Export promotion failed (") + *replaceFailure
            + QStringLiteral("), and rollback was incomplete: ") + unrestored.join(QStringLiteral("; "))
            + QLatin1Char('.');
        if (scriptExisted || dataExisted) {
            // The backups may be the only copies of the earlier files left: their folder stays,
            // without the staged package, and the message says where it is.
            QFile::remove(stagedScript);
            QFile::remove(stagedData);
            detail += QStringLiteral(" The earlier files are kept in \"") + QDir::toNativeSeparators(staging)
                + QStringLiteral("\".");
            staging.clear();
        }
        finish(MatplotlibFigureExportError::validationFailed(detail));
    }
};

} // namespace

QString unsupportedPayloadDetail(const MatplotlibFigurePayload &payload)
{
    static const char *const kinds[]
        = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Animated particle figures"};
    const char *kind = kinds[payload.index()];
    return kind ? QLatin1String(kind) + QStringLiteral(" are not supported yet.") : QString();
}

void MatplotlibFigureExportPackageWriter::write(const MatplotlibFigureExportSnapshot &snapshot, const QString &stem,
    const QString &directory, python::PythonEngine *engine, const Hooks &hooks, QObject *context,
    MatplotlibExportCompletion<MatplotlibPackageLocations> done)
{
    auto write = std::make_shared<PackageWrite>();
    write->relay = new QObject;
    write->context = context;
    write->done = std::move(done);

    // A stem with a separator could name a file outside the chosen folder.
    const QString trimmed = stem.trimmed();
    if (!MatplotlibFigureFileName::hasAlphanumeric(trimmed) || trimmed.contains(QLatin1Char('/'))
        || trimmed.contains(QLatin1Char('\\'))) {
        write->outcome.emplace(MatplotlibFigureExportError::invalidFileName());
        write->onMain([](PackageWrite &write) { write.report(); });
        return;
    }
    // Refused before the destination is touched.
    if (const QString detail = unsupportedPayloadDetail(snapshot.payload); !detail.isEmpty()) {
        write->outcome.emplace(MatplotlibFigureExportError::unsupportedFigure(detail));
        write->onMain([](PackageWrite &write) { write.report(); });
        return;
    }

    const QString name = MatplotlibFigureFileName::sanitizedStem(trimmed);
    const QDir folder(directory);
    write->snapshot = snapshot;
    write->engine = engine;
    write->hooks = hooks;
    write->dataFileName = name + QStringLiteral("_data.npz");
    write->target = {folder.filePath(name + QStringLiteral(".py")), folder.filePath(write->dataFileName)};
    write->staging = folder.filePath(
        QStringLiteral(".korvane-matplotlib-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    const QDir staging(write->staging);
    write->stagedScript = staging.filePath(name + QStringLiteral(".py"));
    write->stagedData = staging.filePath(write->dataFileName);
    write->scriptBackup = staging.filePath(QStringLiteral("previous-") + name + QStringLiteral(".py"));
    write->dataBackup = staging.filePath(QStringLiteral("previous-") + write->dataFileName);
    // No security-scoped access to ask for on this platform: folders the user picked are open.
    write->onPool([](PackageWrite &write) { write.stage(); });
}

} // namespace korvane::exporting

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/imports/ImportFutures_p.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

namespace korvane::state {

QFuture<bool> AppState::reloadFilePreview(
    const model::DataFile &file, const io::FileParser::Configuration &configuration)
{
    const quint64 generation = ++m_previewReloadGenerations[file.id];
    const QUrl source = file.sourceURLForFileAccess();
    // A pasted table's URL is no file ("clipboard://..."), so its reparse fails with a message
    // rather than reading a file of that name from the working folder.
    return parseDataFileOffMain(fileParser(), source, configuration)
        .then(this, [this, file, configuration, generation](QFuture<model::DataFile> parsed) {
            // Two reparses of one file may end in either order: only the newest is applied.
            if (m_previewReloadGenerations.value(file.id) != generation)
                return false;
            model::DataFile reloaded;
            try {
                reloaded = reloadedFilePreservingIdentity(file, parsed.result());
            } catch (...) {
                const std::exception_ptr error = unwrapped(std::current_exception());
                try {
                    std::rethrow_exception(error);
                } catch (const io::FileParserError &failed) {
                    errorMessage.set(QStringLiteral("Failed to reload file: ") + failed.description());
                } catch (const DataImportError &refused) {
                    errorMessage.set(QStringLiteral("Failed to reload file: ") + refused.description());
                } catch (const std::exception &other) {
                    errorMessage.set(QStringLiteral("Failed to reload file: ") + QString::fromUtf8(other.what()));
                }
                return false;
            }
            // The file may have been closed meanwhile: the list then stays as it is.
            if (const qsizetype place = loadedFiles().indexOf(reloaded); place >= 0) {
                loadedFiles.edit([&](QList<model::DataFile> &files) { files[place] = reloaded; });
                dataVersion.bump();
            }
            if (importSheet().selectedFileIDs.contains(reloaded.id))
                currentFile.set(reloaded);
            PythonExecutionTraceEntry entry = PythonExecutionTraceEntryFactory::previewReload(reloaded, configuration);
            entry.sourceSummary = QStringLiteral("Reparsed ") + file.name + QStringLiteral(" from ")
                + file.url.path(QUrl::FullyDecoded);
            recordPythonExecutionTrace(entry);
            return true;
        });
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/imports/DataImportArrivalContext.h"
#include "state/imports/DataImportFileTreeBuilder.h"
#include "state/imports/ImportFutures_p.h"

namespace korvane::state {

namespace {

std::optional<QUuid> fileID(const std::optional<model::DataFile> &file)
{
    return file ? std::optional(file->id) : std::nullopt;
}

// The token bound now when it still belongs to the page's scope and its arrival is open;
// a stale one counts as none.
std::optional<DataImportArrivalToken> validBoundToken(const DataImportSheetState &sheet)
{
    const std::optional<DataImportArrivalToken> token = DataImportArrivalContext::token();
    return token && sheet.isValid(*token) ? token : std::nullopt;
}

// Opens an arrival on the page's state; gives its token and the current file at its start.
std::pair<DataImportArrivalToken, std::optional<QUuid>> openImportArrival(
    AppState &state, const std::optional<AppStateTab> &returnTab)
{
    DataImportSheetState sheet = state.importSheet();
    const DataImportArrivalToken token {sheet.scopeGeneration, QUuid::createUuid()};
    // The very first files brought into an empty page do not count as new.
    const bool formsBatch
        = !DataImportFileTreeBuilder::topLevelIDs(state.loadedFiles()).isEmpty() || !sheet.arrivedFileIDs.isEmpty();
    sheet.openArrivals.insert(token.id, {{}, formsBatch, returnTab});
    state.importSheet.set(sheet);
    return {token, fileID(state.currentFile())};
}

} // namespace

QFuture<void> AppState::performImportArrival(std::optional<Tab> returnTab, const std::function<QFuture<void>()> &body)
{
    if (const auto joined = validBoundToken(importSheet())) {
        if (returnTab) {
            DataImportSheetState sheet = importSheet();
            sheet.noteReturnTab(*returnTab, *joined);
            importSheet.set(sheet);
        }
        return body();
    }
    const auto [token, currentFileIDAtStart] = openImportArrival(*this, returnTab);
    QFuture<void> work = [&] {
        const DataImportArrivalContext::Binding binding(token);
        try {
            return body();
        } catch (...) {
            return failedImport(std::current_exception());
        }
    }();
    // Runs at once when the body finished without waiting, else when its last step is done.
    return work.then(this, [this, token = token, start = currentFileIDAtStart](QFuture<void> finished) {
        closeImportArrival(token, start);
        finished.waitForFinished(); // passes the body's failure on
    });
}

void AppState::appendImportedFiles(const QList<model::DataFile> &files)
{
    QList<QUuid> ids;
    for (const model::DataFile &file : files)
        ids.append(file.id);
    const auto append = [&](const DataImportArrivalToken &token) {
        loadedFiles.edit([&](QList<model::DataFile> &list) { list.append(files); });
        DataImportSheetState sheet = importSheet();
        sheet.addArrivedFiles(ids, token);
        importSheet.set(sheet);
    };
    if (const auto token = validBoundToken(importSheet())) {
        append(*token);
        return;
    }
    const auto [token, currentFileIDAtStart] = openImportArrival(*this, std::nullopt);
    append(token);
    closeImportArrival(token, currentFileIDAtStart);
}

void AppState::closeImportArrival(const DataImportArrivalToken &token, const std::optional<QUuid> &currentFileIDAtStart)
{
    const std::optional<QUuid> current = fileID(currentFile());
    const std::optional<QUuid> changedCurrentFileID = current != currentFileIDAtStart ? current : std::nullopt;
    DataImportSheetState sheet = importSheet();
    sheet.endArrival(token, DataImportFileTreeBuilder::snapshot(loadedFiles()), changedCurrentFileID);
    importSheet.set(sheet);
    syncCurrentFileToImportSelection();
}

void AppState::syncCurrentFileToImportSelection()
{
    const QSet<QUuid> &selection = importSheet().selectedFileIDs;
    if (selection.isEmpty() || (currentFile() && selection.contains(currentFile()->id)))
        return;
    for (const model::DataFile &file : loadedFiles()) {
        if (selection.contains(file.id)) {
            currentFile.set(file);
            return;
        }
    }
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportSheetState.h"

#include <algorithm>

namespace korvane::state {

bool DataImportSheetState::isValid(const DataImportArrivalToken &token) const
{
    return token.generation == scopeGeneration && openArrivals.contains(token.id);
}

void DataImportSheetState::noteReturnTab(AppStateTab tab, const DataImportArrivalToken &token)
{
    if (!isValid(token))
        return;
    DataImportOpenArrival &arrival = openArrivals[token.id];
    if (!arrival.returnTab)
        arrival.returnTab = tab;
}

void DataImportSheetState::addArrivedFiles(const QList<QUuid> &fileIDs, const DataImportArrivalToken &token)
{
    if (!isValid(token))
        return;
    DataImportOpenArrival &arrival = openArrivals[token.id];
    arrival.fileIDs.append(fileIDs);
    if (arrival.formsBatch) {
        for (const QUuid &id : fileIDs)
            arrivedFileIDs.insert(id);
    }
}

void DataImportSheetState::endArrival(const DataImportArrivalToken &token, const DataImportFileTreeSnapshot &tree,
    const std::optional<QUuid> &changedCurrentFileID)
{
    if (!isValid(token))
        return;
    const DataImportOpenArrival arrival = openArrivals.take(token.id);
    if (!arrival.fileIDs.isEmpty()) {
        latestArrivalFileIDs = arrival.fileIDs;
        const QList<QUuid> roots = latestArrivalRootIDs(tree);
        selectedFileIDs = QSet<QUuid>(roots.cbegin(), roots.cend());
        selectionAnchorID = roots.isEmpty() ? std::nullopt : std::optional(roots.first());
        ++arrivalSequence;
        completionNotice.reset();
        returnTab = arrival.returnTab;
        return;
    }
    if (changedCurrentFileID && tree.selectableIDs.contains(*changedCurrentFileID) && selectedFileIDs.size() == 1) {
        selectedFileIDs = {*changedCurrentFileID};
        selectionAnchorID = changedCurrentFileID;
    }
}

QList<QUuid> DataImportSheetState::latestArrivalRootIDs(const DataImportFileTreeSnapshot &tree) const
{
    QList<QUuid> roots;
    if (latestArrivalFileIDs.isEmpty())
        return roots;
    const QSet<QUuid> latest(latestArrivalFileIDs.cbegin(), latestArrivalFileIDs.cend());
    for (const DataImportFileTreeNode &root : tree.roots) {
        const QList<QUuid> leaves = leafIDs(root);
        if (std::all_of(leaves.cbegin(), leaves.cend(), [&](const QUuid &id) { return latest.contains(id); }))
            roots.append(root.id());
    }
    return roots;
}

QList<QUuid> DataImportSheetState::leafIDs(const DataImportFileTreeNode &node)
{
    if (node.children.isEmpty())
        return {node.id()};
    QList<QUuid> leaves;
    for (const DataImportFileTreeNode &child : node.children)
        leaves.append(leafIDs(child));
    return leaves;
}

} // namespace korvane::state

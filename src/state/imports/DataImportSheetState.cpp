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

bool DataImportSheetState::hasOpenArrivalFiles() const
{
    return std::any_of(openArrivals.cbegin(), openArrivals.cend(),
        [](const DataImportOpenArrival &arrival) { return !arrival.fileIDs.isEmpty(); });
}

void DataImportSheetState::click(
    const QUuid &id, DataImportSelectionModifiers modifiers, const QList<QUuid> &orderedTabIDs)
{
    const bool command = modifiers.testFlag(DataImportSelectionModifier::command);
    if (modifiers.testFlag(DataImportSelectionModifier::shift) && selectionAnchorID) {
        const qsizetype anchor = orderedTabIDs.indexOf(*selectionAnchorID);
        const qsizetype clicked = orderedTabIDs.indexOf(id);
        if (anchor >= 0 && clicked >= 0) {
            QSet<QUuid> range;
            for (qsizetype i = std::min(anchor, clicked); i <= std::max(anchor, clicked); ++i)
                range.insert(orderedTabIDs.at(i));
            if (command)
                selectedFileIDs.unite(range);
            else
                selectedFileIDs = range;
            return;
        }
    }
    if (command) {
        if (!selectedFileIDs.remove(id))
            selectedFileIDs.insert(id);
    } else {
        selectedFileIDs = {id};
    }
    selectionAnchorID = id;
}

std::optional<QUuid> DataImportSheetState::moveSelection(qint64 step, bool extending, const QList<QUuid> &orderedTabIDs)
{
    if (orderedTabIDs.isEmpty())
        return std::nullopt;
    QList<qsizetype> selected;
    for (qsizetype i = 0; i < orderedTabIDs.size(); ++i) {
        if (selectedFileIDs.contains(orderedTabIDs.at(i)))
            selected.append(i);
    }
    const qsizetype last = orderedTabIDs.size() - 1;
    if (selected.isEmpty()) {
        const QUuid target = orderedTabIDs.at(step < 0 ? last : 0);
        selectOnly({target});
        return target;
    }
    const qsizetype anchor = selectionAnchorID && selectedFileIDs.contains(*selectionAnchorID)
        ? orderedTabIDs.indexOf(*selectionAnchorID)
        : -1;
    qsizetype movingEnd = 0;
    if (anchor >= 0)
        movingEnd = anchor < selected.last() ? selected.last() : selected.first();
    else
        movingEnd = step < 0 ? selected.first() : selected.last();
    const auto target = qsizetype(std::clamp<qint64>(qint64(movingEnd) + step, 0, qint64(last)));
    if (extending && anchor >= 0) {
        selectedFileIDs.clear();
        for (qsizetype i = std::min(anchor, target); i <= std::max(anchor, target); ++i)
            selectedFileIDs.insert(orderedTabIDs.at(i));
    } else {
        selectOnly({orderedTabIDs.at(target)});
    }
    return orderedTabIDs.at(target);
}

void DataImportSheetState::selectOnly(const QList<QUuid> &ids)
{
    selectedFileIDs = QSet<QUuid>(ids.cbegin(), ids.cend());
    selectionAnchorID = ids.isEmpty() ? std::nullopt : std::optional(ids.first());
}

void DataImportSheetState::sanitize(const QSet<QUuid> &selectableIDs, const QSet<QUuid> &validFileIDs)
{
    selectedFileIDs.intersect(selectableIDs);
    if (selectionAnchorID && !selectableIDs.contains(*selectionAnchorID))
        selectionAnchorID.reset();
    arrivedFileIDs.intersect(validFileIDs);
    const auto gone = [&](const QUuid &id) { return !validFileIDs.contains(id); };
    latestArrivalFileIDs.removeIf(gone);
    for (DataImportOpenArrival &arrival : openArrivals)
        arrival.fileIDs.removeIf(gone);
}

bool DataImportSheetState::isNew(const DataImportFileTreeNode &node) const
{
    const QList<QUuid> leaves = leafIDs(node);
    return !leaves.isEmpty()
        && std::all_of(leaves.cbegin(), leaves.cend(), [&](const QUuid &id) { return arrivedFileIDs.contains(id); });
}

QList<QUuid> DataImportSheetState::allNewRootIDs(const DataImportFileTreeSnapshot &tree) const
{
    QList<QUuid> roots;
    for (const DataImportFileTreeNode &root : tree.roots) {
        if (isNew(root))
            roots.append(root.id());
    }
    return roots;
}

void DataImportSheetState::dismissArrival()
{
    arrivedFileIDs.clear();
    returnTab.reset();
    for (DataImportOpenArrival &arrival : openArrivals) {
        arrival.returnTab.reset();
        arrival.formsBatch = false;
    }
}

void DataImportSheetState::didCreateVariables(
    const QList<QUuid> &rootIDs, const DataImportFileTreeSnapshot &tree, qint64 variablesAdded)
{
    const QList<QUuid> latestRoots = latestArrivalRootIDs(tree);
    for (const DataImportFileTreeNode &root : tree.roots) {
        if (!rootIDs.contains(root.id()) || !isNew(root))
            continue;
        for (const QUuid &leaf : leafIDs(root))
            arrivedFileIDs.remove(leaf);
    }
    if (!returnTab || latestRoots.isEmpty() || variablesAdded <= 0
        || !std::all_of(
            latestRoots.cbegin(), latestRoots.cend(), [&](const QUuid &id) { return rootIDs.contains(id); }))
        return;
    const std::optional<DataImportReturnDestination> destination = returnDestination(*returnTab);
    if (!destination)
        return;
    completionNotice = DataImportCompletionNotice {variablesAdded, *destination};
    returnTab.reset();
}

std::optional<DataImportReturnDestination> DataImportSheetState::returnDestination(AppStateTab tab)
{
    switch (tab) {
    case AppStateTab::analysisWorkspace:
    case AppStateTab::xyPlot:
    case AppStateTab::heatMap:
    case AppStateTab::plot3D:
    case AppStateTab::correlationMatrix:
    case AppStateTab::charts:
        return DataImportReturnDestination {tab, QStringLiteral("Analyze & Plot"), 2};
    case AppStateTab::compose:
        return DataImportReturnDestination {tab, QStringLiteral("Compose & Export"), 3};
    case AppStateTab::dataImport:
    case AppStateTab::analysis:
    case AppStateTab::histogram:
    case AppStateTab::cdf:
    case AppStateTab::esScaling:
    case AppStateTab::mediaGallery:
        break;
    }
    return std::nullopt;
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

namespace {

// Under merges of merges one file heads many subtrees (shared ones: see
// DataImportFileTreeBuilder), so each file is gone through once and each leaf named once.
void collectLeaves(
    const DataImportFileTreeNode &node, QSet<QUuid> &expanded, QSet<QUuid> &seenLeaves, QList<QUuid> &leaves)
{
    if (node.children.isEmpty()) {
        if (!seenLeaves.contains(node.id())) {
            seenLeaves.insert(node.id());
            leaves.append(node.id());
        }
        return;
    }
    if (expanded.contains(node.id()))
        return;
    expanded.insert(node.id());
    for (const DataImportFileTreeNode &child : node.children)
        collectLeaves(child, expanded, seenLeaves, leaves);
}

} // namespace

QList<QUuid> DataImportSheetState::leafIDs(const DataImportFileTreeNode &node)
{
    QSet<QUuid> expanded;
    QSet<QUuid> seenLeaves;
    QList<QUuid> leaves;
    collectLeaves(node, expanded, seenLeaves, leaves);
    return leaves;
}

} // namespace korvane::state

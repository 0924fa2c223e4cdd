// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportFileTreeBuilder.h"

#include <QtCore/QHash>

namespace korvane::state::DataImportFileTreeBuilder {

namespace {

using FilesByID = QHash<QUuid, model::DataFile>;

// @p visited holds the files on the path from the root, so a cycle of inputs ends here.
DataImportFileTreeNode node(
    const model::DataFile &file, const FilesByID &filesByID, qint64 depth, bool isSelectable, QSet<QUuid> visited)
{
    DataImportFileTreeNode made {file, depth, isSelectable, {}};
    if (visited.contains(file.id))
        return made;
    visited.insert(file.id);
    for (const QUuid &inputID : file.combinedInputFileIDs) {
        if (const auto input = filesByID.constFind(inputID); input != filesByID.constEnd())
            made.children.append(node(*input, filesByID, depth + 1, false, visited));
    }
    return made;
}

} // namespace

DataImportFileTreeSnapshot snapshot(const QList<model::DataFile> &files)
{
    FilesByID filesByID;
    for (const model::DataFile &file : files)
        filesByID.insert(file.id, file);
    QSet<QUuid> inputIDs;
    for (const model::DataFile &file : files) {
        for (const QUuid &inputID : file.combinedInputFileIDs) {
            if (filesByID.contains(inputID))
                inputIDs.insert(inputID);
        }
    }
    DataImportFileTreeSnapshot tree;
    for (const model::DataFile &file : files) {
        if (inputIDs.contains(file.id))
            continue;
        tree.roots.append(node(file, filesByID, 0, true, {}));
        tree.selectableIDs.insert(file.id);
    }
    return tree;
}

} // namespace korvane::state::DataImportFileTreeBuilder

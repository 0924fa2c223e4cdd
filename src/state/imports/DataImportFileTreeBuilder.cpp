// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// Merged files are often merged again, so the same input sits under many merged files: in a
// chain where each merge takes the two latest merged files, the tree drawn out in full has as
// many nodes as the Fibonacci numbers. Each file's subtree is therefore built once per depth and
// shared by every node over it (the children are an implicitly shared list), which keeps the
// snapshot linear in the files times the depth.
#include "state/imports/DataImportFileTreeBuilder.h"

#include <QtCore/QHash>

namespace korvane::state::DataImportFileTreeBuilder {

namespace {

using FilesByID = QHash<QUuid, const model::DataFile *>;

FilesByID indexByID(const QList<model::DataFile> &files)
{
    FilesByID filesByID;
    filesByID.reserve(files.size());
    for (const model::DataFile &file : files)
        filesByID.insert(file.id, &file);
    return filesByID;
}

// Whether some file is its own ancestor (only a damaged document can say so).
bool hasCycle(const QList<model::DataFile> &files, const FilesByID &filesByID)
{
    enum class Mark { unseen, onPath, done };
    QHash<QUuid, Mark> marks;
    marks.reserve(files.size());
    // Iterative depth-first search: a long chain of merges must not run out of stack.
    for (const model::DataFile &start : files) {
        if (marks.value(start.id) != Mark::unseen)
            continue;
        QList<std::pair<const model::DataFile *, qsizetype>> path {{&start, 0}};
        marks.insert(start.id, Mark::onPath);
        while (!path.isEmpty()) {
            auto &[file, next] = path.last();
            if (next == file->combinedInputFileIDs.size()) {
                marks.insert(file->id, Mark::done);
                path.removeLast();
                continue;
            }
            const QUuid inputID = file->combinedInputFileIDs.at(next++);
            const model::DataFile *input = filesByID.value(inputID);
            if (!input)
                continue;
            const Mark mark = marks.value(inputID);
            if (mark == Mark::onPath)
                return true;
            if (mark == Mark::unseen) {
                marks.insert(inputID, Mark::onPath);
                path.append({input, 0});
            }
        }
    }
    return false;
}

class TreeBuilder
{
public:
    TreeBuilder(const FilesByID &filesByID, bool share)
        : m_filesByID(filesByID)
        , m_share(share)
    { }

    // @p visited holds the files on the path from the root, so a cycle of inputs ends there.
    DataImportFileTreeNode node(const model::DataFile &file, qint64 depth, bool isSelectable, QSet<QUuid> &visited)
    {
        DataImportFileTreeNode made {file, depth, isSelectable, {}};
        if (visited.contains(file.id))
            return made;
        const std::pair key(file.id, depth);
        if (m_share) {
            if (const auto built = m_children.constFind(key); built != m_children.constEnd()) {
                made.children = *built;
                return made;
            }
        }
        visited.insert(file.id);
        for (const QUuid &inputID : file.combinedInputFileIDs) {
            if (const model::DataFile *input = m_filesByID.value(inputID))
                made.children.append(node(*input, depth + 1, false, visited));
        }
        visited.remove(file.id);
        if (m_share)
            m_children.insert(key, made.children);
        return made;
    }

private:
    const FilesByID &m_filesByID;
    // Without cycles a file's subtree depends on its depth alone, so it may be shared.
    const bool m_share;
    QHash<std::pair<QUuid, qint64>, QList<DataImportFileTreeNode>> m_children;
};

} // namespace

QSet<QUuid> topLevelIDs(const QList<model::DataFile> &files)
{
    QSet<QUuid> loadedIDs;
    loadedIDs.reserve(files.size());
    for (const model::DataFile &file : files)
        loadedIDs.insert(file.id);
    QSet<QUuid> inputIDs;
    for (const model::DataFile &file : files) {
        for (const QUuid &inputID : file.combinedInputFileIDs) {
            if (loadedIDs.contains(inputID))
                inputIDs.insert(inputID);
        }
    }
    return loadedIDs - inputIDs;
}

DataImportFileTreeSnapshot snapshot(const QList<model::DataFile> &files)
{
    const FilesByID filesByID = indexByID(files);
    DataImportFileTreeSnapshot tree;
    tree.selectableIDs = topLevelIDs(files);
    TreeBuilder builder(filesByID, !hasCycle(files, filesByID));
    QSet<QUuid> visited;
    for (const model::DataFile &file : files) {
        if (tree.selectableIDs.contains(file.id))
            tree.roots.append(builder.node(file, 0, true, visited));
    }
    return tree;
}

} // namespace korvane::state::DataImportFileTreeBuilder

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DataFile.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

namespace korvane::state {

/// One loaded file in the import page's tree, over the loaded files it was combined from.
struct DataImportFileTreeNode
{
    model::DataFile file;
    /// 0 for a root, one more per level below.
    qint64 depth = 0;
    /// Only roots can be selected.
    bool isSelectable = false;
    /// One node per loaded input of `file`, in the order of its `combinedInputFileIDs`.
    QList<DataImportFileTreeNode> children;

    QUuid id() const { return file.id; }
    friend bool operator==(const DataImportFileTreeNode &, const DataImportFileTreeNode &) = default;
};

/// The tree of the loaded files in which a combined file stands over its inputs.
struct DataImportFileTreeSnapshot
{
    /// One tree per file that no loaded file lists as an input, in loaded order.
    QList<DataImportFileTreeNode> roots;
    /// The ids of the roots' files.
    QSet<QUuid> selectableIDs;
};

/// Builds the import page's file tree from the loaded files; rebuilt on each use, never kept.
namespace DataImportFileTreeBuilder {

/// The tree of @p files (normally the state's loaded files). Input ids of no file in the list
/// are ignored; a file that is its own ancestor is shown again without inputs, which cuts
/// cycles. A file under several merged files has one subtree per depth, shared by all of them.
DataImportFileTreeSnapshot snapshot(const QList<model::DataFile> &files);

/// The snapshot's `selectableIDs` without building the tree: the files that no file of the
/// list names as an input.
QSet<QUuid> topLevelIDs(const QList<model::DataFile> &files);

} // namespace DataImportFileTreeBuilder

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DataFile.h"

#include <QtCore/QList>

#include <optional>

namespace korvane::ui {

/// The choices of the merge column dialog and the merge itself: a copy of one parsed column of
/// the source file appended to the target file's added columns, cut or padded to the target's
/// row count.
class MergeColumnDialogModel
{
public:
    std::optional<QUuid> targetFileId;
    std::optional<QUuid> sourceFileId;
    /// The chosen source column's name; empty for none.
    QString selectedColumn;
    /// The copy's name; empty keeps the source column's name.
    QString newColumnName;
    std::optional<QString> errorMessage;
    bool isMerging = false;

    std::optional<model::DataFile> targetFile(const QList<model::DataFile> &files) const;
    std::optional<model::DataFile> sourceFile(const QList<model::DataFile> &files) const;
    /// The value count of the file's first parsed column; 0 without one.
    static qsizetype rowCount(const std::optional<model::DataFile> &file);
    /// The files the source picker offers: every file but the target, in order.
    QList<model::DataFile> sourceChoices(const QList<model::DataFile> &files) const;
    /// "Source has fewer rows. Will pad with NaN." or "Source has more rows. Will truncate."
    /// when both files have rows and their counts differ.
    std::optional<QString> lengthWarning(const QList<model::DataFile> &files) const;
    bool isMergeEnabled() const;

    /// Appends the copy to the target in @p files; false with "Invalid selection" when a choice
    /// names nothing, and then @p files stay as they were.
    bool performMerge(QList<model::DataFile> &files);
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DataFile.h"

#include <QtCore/QSet>
#include <QtWidgets/QScrollArea>

namespace korvane::ui {

/// Stands in for the preview while several files are selected: how many, whether their column
/// counts agree (and so what "Create Variables" does), and each selected root file with its size.
class DataImportMultiSelectionSummary : public QScrollArea
{
    Q_OBJECT

public:
    /// @p files: the selected root files in loaded order; @p newFileIDs: those that carry "New".
    DataImportMultiSelectionSummary(
        const QList<model::DataFile> &files, const QSet<QUuid> &newFileIDs, QWidget *parent = nullptr);

    /// The status strip's message for the set of column counts.
    static QString statusMessage(const QSet<qint64> &columnCounts, bool hasMismatchedColumnCounts);
    /// "1200 rows x 3 columns".
    static QString metadataText(const model::DataFile &file);
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/core/AppStateTab.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::state {

/// An import arrival under way: the files it has added so far, in order.
struct DataImportOpenArrival
{
    QList<QUuid> fileIDs;
    /// Its files count as new on the import page when they arrive.
    bool formsBatch = false;
    std::optional<AppStateTab> returnTab;
    friend bool operator==(const DataImportOpenArrival &, const DataImportOpenArrival &) = default;
};

/// The page to offer a return to after variables were made.
struct DataImportReturnDestination
{
    AppStateTab tab = AppStateTab::dataImport;
    QString title;
    qint64 shortcutNumber = 0;
    friend bool operator==(const DataImportReturnDestination &, const DataImportReturnDestination &) = default;
};

/// The notice that variables were added, with the way back.
struct DataImportCompletionNotice
{
    qint64 variablesAdded = 0;
    DataImportReturnDestination destination;
    friend bool operator==(const DataImportCompletionNotice &, const DataImportCompletionNotice &) = default;
};

/// The import window's list state. A new value has a fresh scope generation and is otherwise
/// empty.
struct DataImportSheetState
{
    /// Identifies the workspace scope; arrivals opened under another generation are ignored.
    QUuid scopeGeneration = QUuid::createUuid();
    QSet<QUuid> selectedFileIDs;
    std::optional<QUuid> selectionAnchorID;
    QSet<QUuid> arrivedFileIDs;
    QList<QUuid> latestArrivalFileIDs;
    QMap<QUuid, DataImportOpenArrival> openArrivals;
    qint64 arrivalSequence = 0;
    std::optional<AppStateTab> returnTab;
    std::optional<DataImportCompletionNotice> completionNotice;

    friend bool operator==(const DataImportSheetState &, const DataImportSheetState &) = default;
};

} // namespace korvane::state

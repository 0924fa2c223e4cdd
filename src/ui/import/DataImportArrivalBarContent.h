// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/imports/DataImportSheetState.h"

#include <QtCore/QString>

#include <variant>

namespace korvane::ui {

/// The announcement of newly arrived files.
struct DataImportArrivalAnnouncement
{
    /// Roots of the latest arrival that still count as new.
    qint64 latestCount = 0;
    /// All roots that count as new.
    qint64 allNewCount = 0;
    /// The selection is exactly the latest arrival's new roots.
    bool selectionIsLatest = false;

    friend bool operator==(const DataImportArrivalAnnouncement &, const DataImportArrivalAnnouncement &) = default;
};

/// What the arrival bar shows: the announcement, or the notice that variables were added.
using DataImportArrivalBarContent = std::variant<DataImportArrivalAnnouncement, state::DataImportCompletionNotice>;

/// The arrival bar's texts.
namespace DataImportArrivalBarText {

/// "1 new file", "3 new files".
QString arrivalTitle(qint64 latestCount);
/// "Select New Files (2)".
QString selectLatestTitle(qint64 latestCount);
/// "Select All New (5)".
QString selectAllNewTitle(qint64 allNewCount);
/// "1 variable added", "4 variables added".
QString completionTitle(qint64 variablesAdded);
/// "Back to Analyze & Plot".
QString returnTitle(const state::DataImportReturnDestination &destination);
/// "⌘2".
QString returnShortcutHint(const state::DataImportReturnDestination &destination);

} // namespace DataImportArrivalBarText

} // namespace korvane::ui

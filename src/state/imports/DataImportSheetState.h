// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/core/AppStateTab.h"
#include "state/imports/DataImportFileTreeBuilder.h"

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::state {

/// Identifies one import arrival: the sheet's scope generation when it opened, and its own id.
struct DataImportArrivalToken
{
    QUuid generation;
    QUuid id;
    friend bool operator==(const DataImportArrivalToken &, const DataImportArrivalToken &) = default;
};

inline size_t qHash(const DataImportArrivalToken &token, size_t seed = 0) noexcept
{
    return qHashMulti(seed, token.generation, token.id);
}

/// An import arrival under way: the files it has added so far, in order.
struct DataImportOpenArrival
{
    QList<QUuid> fileIDs;
    /// Its files count as new on the import page when they arrive.
    bool formsBatch = false;
    std::optional<AppStateTab> returnTab;
    friend bool operator==(const DataImportOpenArrival &, const DataImportOpenArrival &) = default;
};

/// The modifier keys held during a tab click: Command adds or removes one tab, Shift selects a
/// range.
enum class DataImportSelectionModifier { command = 1, shift = 2 };
Q_DECLARE_FLAGS(DataImportSelectionModifiers, DataImportSelectionModifier)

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

    /// Whether @p token belongs to this scope and its arrival is still open.
    bool isValid(const DataImportArrivalToken &token) const;
    /// Gives the open arrival of @p token its return tab, unless it has one already.
    void noteReturnTab(AppStateTab tab, const DataImportArrivalToken &token);
    /// Adds the ids to the open arrival of @p token, and to the arrived files when it forms a
    /// batch. A stale token changes nothing.
    void addArrivedFiles(const QList<QUuid> &fileIDs, const DataImportArrivalToken &token);
    /// Closes the arrival of @p token. With files, they become the latest arrival and its roots
    /// the selection; without, a changed current file the tree can select becomes the selection
    /// when one file is selected. A stale token changes nothing.
    void endArrival(const DataImportArrivalToken &token, const DataImportFileTreeSnapshot &tree,
        const std::optional<QUuid> &changedCurrentFileID);
    /// Whether some open arrival has brought a file already.
    bool hasOpenArrivalFiles() const;

    /// A click on the tab @p id: Shift selects the range from the anchor (added to the selection
    /// with Command as well), Command toggles the tab, a plain click selects it alone.
    /// @p orderedTabIDs is the strip's order.
    void click(const QUuid &id, DataImportSelectionModifiers modifiers, const QList<QUuid> &orderedTabIDs);
    /// An arrow key: moves the selection @p step tabs along the strip, kept to its ends, or
    /// extends it from the anchor; the tab moved to, none without tabs.
    std::optional<QUuid> moveSelection(qint64 step, bool extending, const QList<QUuid> &orderedTabIDs);
    /// Makes @p ids the selection with the first as anchor (none for an empty list).
    void selectOnly(const QList<QUuid> &ids);
    /// Drops what no longer exists: the selection and anchor keep selectable ids, the arrival
    /// bookkeeping keeps loaded ones.
    void sanitize(const QSet<QUuid> &selectableIDs, const QSet<QUuid> &validFileIDs);

    /// Whether every leaf of @p node (at least one) arrived as new.
    bool isNew(const DataImportFileTreeNode &node) const;
    /// The roots of @p tree, in its order, whose leaves all belong to the latest arrival.
    QList<QUuid> latestArrivalRootIDs(const DataImportFileTreeSnapshot &tree) const;
    /// The roots of @p tree, in its order, that are new.
    QList<QUuid> allNewRootIDs(const DataImportFileTreeSnapshot &tree) const;
    /// Nothing counts as new any more, and no page is offered to return to.
    void dismissArrival();
    /// Variables were made from @p rootIDs: their new files stop counting as new, and when they
    /// are the latest arrival's roots and it came from an analysis or the compose page, the
    /// notice offers the way back.
    void didCreateVariables(const QList<QUuid> &rootIDs, const DataImportFileTreeSnapshot &tree, qint64 variablesAdded);

    /// The files at the bottom of the node's subtree, in child order, each once; the node's own
    /// file when it has no children.
    static QList<QUuid> leafIDs(const DataImportFileTreeNode &node);
    /// Where the completion notice leads back to from @p tab: "Analyze & Plot" (2) for the
    /// analysis pages, "Compose & Export" (3) for compose, none for the rest.
    static std::optional<DataImportReturnDestination> returnDestination(AppStateTab tab);

    friend bool operator==(const DataImportSheetState &, const DataImportSheetState &) = default;
};

} // namespace korvane::state

Q_DECLARE_OPERATORS_FOR_FLAGS(korvane::state::DataImportSelectionModifiers)

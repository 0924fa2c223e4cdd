// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DataFile.h"
#include "state/imports/DataImportFileTreeBuilder.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <functional>
#include <optional>
#include <utility>

namespace korvane::state {

struct DataImportSheetState;

/// A tab's title: the part that tells the file apart from its neighbours, with the shared
/// context before and after it (either may already be shortened with "…").
struct DataImportTabName
{
    QString fullName;
    QString leadingContext;
    QString distinguishing;
    QString trailingContext;

    friend bool operator==(const DataImportTabName &, const DataImportTabName &) = default;
};

/// One file tab of the import page: a root file of the loaded-file tree.
struct DataImportSheetTab
{
    QUuid id;
    model::DataFile file;
    bool isNew = false;
    /// The loaded files the root was made from directly; 0 for a file imported on its own.
    qint64 directSourceCount = 0;
    DataImportTabName name;
    qint64 rowCount = 0;
    /// Parsed and merged columns together.
    qint64 columnCount = 0;

    friend bool operator==(const DataImportSheetTab &, const DataImportSheetTab &) = default;
};

/// The import page's tabs: those of files loaded before, and those of newly arrived files.
struct DataImportSheetTabs
{
    QList<DataImportSheetTab> earlier;
    QList<DataImportSheetTab> newTabs;

    /// The tabs of @p snapshot's roots, the new ones (by @p state) apart; each group named on
    /// its own.
    static DataImportSheetTabs make(const DataImportFileTreeSnapshot &snapshot, const DataImportSheetState &state);
    /// A file's rows: the length of its first column (texts when it has them), merged columns
    /// after parsed ones; 0 without columns.
    static qint64 rowCount(const model::DataFile &file);
    /// Parsed and merged columns together.
    static qint64 columnCount(const model::DataFile &file);

    /// The earlier tabs' ids and then the new ones': the strip's order.
    QList<QUuid> orderedTabIDs() const;

    friend bool operator==(const DataImportSheetTabs &, const DataImportSheetTabs &) = default;
};

/// Short tab titles for files whose names differ only in a part of them.
namespace DataImportTabNaming {

/// The width a text takes in a tab.
using Measure = std::function<double(const QString &)>;

/// One title per name, in order: runs of neighbouring names that share a leading and trailing
/// context are split around the part that tells them apart.
QList<DataImportTabName> names(const QStringList &names);
/// The tokens of a name: runs of digits, runs of letters (a lower-case letter followed by an
/// upper-case one starts a new run), and every other character alone. Joined they give the name.
QStringList tokens(const QString &name);
/// How many tokens the group shares at its start and its end, or none when that is too little.
std::optional<std::pair<qsizetype, qsizetype>> commonSplit(
    const QList<QStringList> &tokenLists, const QStringList &fullNames);
/// @p name with its contexts shortened until it fits @p availableWidth: the trailing context
/// first, then the leading one; the distinguishing part is never changed. @p measure is called
/// once per candidate, in order.
DataImportTabName fitted(const DataImportTabName &name, double availableWidth, const Measure &measure);

} // namespace DataImportTabNaming

} // namespace korvane::state

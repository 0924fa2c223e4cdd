// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/data/DataColumn.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// One table brought into the workspace: its parsed columns, header texts and what is needed
/// to read it again. Identified, compared and hashed by `id` alone.
struct DataFile
{
    /// The value a stored file without any keys reads as: a new id, "Unnamed File" and the
    /// URL "file:///unknown".
    DataFile();

    QUuid id;
    QString name;
    QUrl url;
    QList<DataColumn> columns;
    QStringList headers;
    /// Columns copied in from another loaded file, each with the merge origin naming it.
    QList<DataColumn> mergedColumns;
    /// The companion file from which the split mode of variable creation reads extra columns.
    std::optional<QUuid> assistantFileId;
    /// For a file made by combining loaded files: their ids in the order combined.
    QList<QUuid> combinedInputFileIDs;
    /// The bookmark of the source file made when the table was parsed.
    std::optional<QByteArray> sourceBookmarkData;

    /// Where to read the table again: the bookmark's location when it still resolves, `url`
    /// otherwise.
    QUrl sourceURLForFileAccess() const;

    friend bool operator==(const DataFile &a, const DataFile &b) { return a.id == b.id; }
};

inline size_t qHash(const DataFile &file, size_t seed = 0) noexcept
{
    return qHash(file.id, seed);
}

void encode(Json &out, const DataFile &value);
/// Every key is optional; a wrong type fails the file.
void decode(const Json &in, DataFile &value);

} // namespace korvane::model

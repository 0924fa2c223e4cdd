// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/CellTexts.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <optional>

namespace korvane::model {
struct DataFile;
}

namespace korvane::io {

/// One column of a parsed table, as makeDataFile() turns it into a DataColumn (which adds the
/// id and the statistics).
struct ParsedColumn
{
    /// 0-based position in the table; the added "Index" column and the one data column beside
    /// it both have 0.
    int index = 0;
    QString name;
    /// One number per data row; NaN for an empty or unreadable cell, and everywhere in a text
    /// column.
    QList<double> values;
    /// The cell texts, one per row, for a text column only.
    std::optional<CellTexts> stringValues;
};

/// What FileParser makes of one table: the fields the import needs for a DataFile.
struct ParsedTable
{
    QString name;
    QUrl url;
    QList<ParsedColumn> columns;
    /// The names of all columns in order, "Index" and generated names included.
    QStringList headers;
    /// Where to read the file again (a bookmark of the file), set when read from disk.
    std::optional<QByteArray> sourceBookmarkData;
};

/// The data model's file for a parsed table: a new id for the file and for every column, each
/// column's statistics, the texts of text columns as strings, no merged columns, companion file
/// or input files. Takes the table's numbers over without copying them.
model::DataFile makeDataFile(ParsedTable table);

} // namespace korvane::io

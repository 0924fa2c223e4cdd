// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/ParsedTable.h"

#include "model/data/DataFile.h"

namespace korvane::io {

model::DataFile makeDataFile(ParsedTable table)
{
    model::DataFile file; // with a new id, as every column below
    file.name = std::move(table.name);
    file.url = std::move(table.url);
    file.headers = std::move(table.headers);
    file.sourceBookmarkData = std::move(table.sourceBookmarkData);
    file.columns.reserve(table.columns.size());
    for (ParsedColumn &parsed : table.columns) {
        model::DataColumn column;
        column.index = parsed.index;
        column.name = std::move(parsed.name);
        column.setValues(std::move(parsed.values));
        if (parsed.stringValues) {
            column.stringValues = parsed.stringValues->toStringList();
            // The compact texts go as soon as their strings exist, one column at a time.
            parsed.stringValues.reset();
        }
        file.columns.append(std::move(column));
    }
    return file;
}

} // namespace korvane::io

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/FileParser.h"
#include "io/ParsedTable.h"

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace korvane::io {

class TableLineSource;

/// Reads one table from a line source into a ParsedTable, following the table text format:
/// a sample of the first data lines chooses the delimiter and the header, then the rows are
/// parsed in chunks (on several threads when the table is large) and the columns built.
/// Throws FileParserError.
ParsedTable assembleTable(TableLineSource &source, const FileParser::Configuration &configuration,
    const QLocale &numberLocale, const QString &displayName, const QString &name, const QUrl &url);

} // namespace korvane::io

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Pieces the factory's source files share; not part of its interface.

#include "io/FileParser.h"
#include "model/data/DataFile.h"

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace korvane::state::PythonExecutionTraceEntryFactory {

/// "auto", "yes" or "no".
QString headerModeText(io::FileParser::HeaderMode mode);

/// The path of a URL, percent escapes decoded.
inline QString urlPath(const QUrl &url)
{
    return url.path(QUrl::FullyDecoded);
}

/// `korvane_register_loaded_file("<id>", "<name>", dataframes["file_<short id>"])`.
QString registerLine(const model::DataFile &file);

} // namespace korvane::state::PythonExecutionTraceEntryFactory

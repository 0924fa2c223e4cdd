// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/Variable.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::state {

/// The tab-separated text file of marked numeric variables: a header line of names, then one
/// line per row, the variables side by side; a missing or not-a-number value is an empty cell.
namespace VariablesTextExport {

/// The variables whose id is in @p selection, in the order of @p variables; other ids are ignored.
QList<model::Variable> exportedVariables(const QList<model::Variable> &variables, const QSet<QUuid> &selection);
/// The names joined by "_", then ".txt".
QString suggestedFileName(const QList<model::Variable> &exported);
/// The largest number of values among @p exported.
qsizetype rowCount(const QList<model::Variable> &exported);
/// The file's text: lines joined by a line feed, none after the last. A tab or line break in a
/// name becomes a space, so the header keeps one cell per variable.
QString fileText(const QList<model::Variable> &exported);
/// Writes @p text as UTF-8 to @p path, replacing the file only once the text is complete; the
/// error's description on failure, none on success.
std::optional<QString> writeFile(const QString &path, const QString &text);

} // namespace VariablesTextExport

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/MergedFileColumnVariable.h"

namespace korvane::state {

using Error = MergedFileColumnVariableError;

Error Error::invalidFileScope(const QString &scope)
{
    return {Case::invalidFileScope, scope, {}, 0};
}

Error Error::noMatchingFiles(const QString &scope)
{
    return {Case::noMatchingFiles, scope, {}, 0};
}

Error Error::invalidColumnNumber(qint64 number)
{
    return {Case::invalidColumnNumber, {}, {}, number};
}

Error Error::missingColumn(const QString &fileName, const QString &selector)
{
    return {Case::missingColumn, fileName, selector, 0};
}

Error Error::of(Case valueless)
{
    return {valueless, {}, {}, 0};
}

QString Error::errorDescription() const
{
    const QString command = QStringLiteral("create_merged_variable_from_file_column: ");
    switch (errorCase) {
    case Case::invalidFileScope:
        return command + QStringLiteral("invalid file_scope '") + text
            + QStringLiteral("'. Use all_imported, selected_files, or matching_names.");
    case Case::noMatchingFiles:
        return command + QStringLiteral("no loaded files matched file_scope '") + text + QStringLiteral("'.");
    case Case::invalidColumnNumber:
        return command + QStringLiteral("column_number ") + QString::number(columnNumber)
            + QStringLiteral(" is invalid. Use a 1-based positive column number.");
    case Case::missingColumn:
        return command + QStringLiteral("file '") + text + QStringLiteral("' does not contain ") + selector
            + QStringLiteral(".");
    case Case::emptyName:
        return command + QStringLiteral("provide a descriptive variable name.");
    case Case::missingFileIds:
        return command + QStringLiteral("selected_files scope requires non-empty file_ids.");
    case Case::missingFileNameFilter:
        return command + QStringLiteral("matching_names scope requires non-empty file_name_contains.");
    case Case::missingColumnSelector:
        return command + QStringLiteral("provide exactly one of column_number or column_name.");
    case Case::multipleColumnSelectors:
        return command + QStringLiteral("provide only one column selector, not both column_number and column_name.");
    case Case::mixedColumnTypes:
        return command
            + QStringLiteral("selected columns mix numeric and text data; create separate variables instead.");
    case Case::emptyMergedValues:
        return command + QStringLiteral("selected columns contain no values to merge.");
    }
    return {};
}

} // namespace korvane::state

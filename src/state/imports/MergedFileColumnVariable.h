// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

namespace korvane::state {

/// The outcome of merging one column of several loaded files into one variable.
struct MergedFileColumnVariableResult
{
    enum class Kind { numeric, categorical };

    Kind kind = Kind::numeric;
    QString variableName;
    qint64 valueCount = 0;
    qint64 fileCount = 0;
    QString columnName;

    friend bool operator==(const MergedFileColumnVariableResult &, const MergedFileColumnVariableResult &) = default;
};

/// Why such a merge was refused. Made through the case functions; two errors are equal when
/// case and values are equal.
struct MergedFileColumnVariableError
{
    enum class Case {
        invalidFileScope,
        noMatchingFiles,
        invalidColumnNumber,
        missingColumn,
        emptyName,
        missingFileIds,
        missingFileNameFilter,
        missingColumnSelector,
        multipleColumnSelectors,
        mixedColumnTypes,
        emptyMergedValues,
    };

    static MergedFileColumnVariableError invalidFileScope(const QString &scope);
    static MergedFileColumnVariableError noMatchingFiles(const QString &scope);
    static MergedFileColumnVariableError invalidColumnNumber(qint64 number);
    static MergedFileColumnVariableError missingColumn(const QString &fileName, const QString &selector);
    static MergedFileColumnVariableError of(Case valueless);

    Case errorCase = Case::emptyName;
    /// The scope of the two scope cases, or the file name of `missingColumn`.
    QString text;
    QString selector;
    qint64 columnNumber = 0;

    /// The message for people; never empty.
    QString errorDescription() const;

    friend bool operator==(const MergedFileColumnVariableError &, const MergedFileColumnVariableError &) = default;
};

} // namespace korvane::state

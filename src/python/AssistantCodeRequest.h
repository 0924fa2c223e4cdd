// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::python {

// What the assistant's request reads of the project's data records: only these fields are
// handed to the child process. They mirror the data model's DataColumn, DataFile, Variable and
// CategoricalVariable, which callers copy them from.

/// One column of a loaded table; a column with text values is a text column.
struct DataColumn
{
    QString name;
    QList<double> values;
    std::optional<QStringList> stringValues;
};

/// One loaded table: its parsed columns, then the columns merged into it.
struct DataFile
{
    QUuid id;
    QString name;
    QList<DataColumn> columns;
    QList<DataColumn> mergedColumns;
};

/// A numeric variable.
struct Variable
{
    QUuid id;
    QString name;
    QList<double> values;
};

/// A text-category variable.
struct CategoricalVariable
{
    QUuid id;
    QString name;
    QStringList values;
};

/// Everything one run of the assistant's Python code is given.
struct AssistantCodeRequest
{
    QString code;
    QList<DataFile> loadedFiles;
    QList<Variable> variables;
    QList<CategoricalVariable> categoricalVariables;
    /// JSON (an object or an array) handed to the code as "assistant_context".
    std::optional<QByteArray> assistantContextData;
    std::optional<QString> workingFolder;
    /// Below 1: no time limit.
    int timeoutSeconds = 0;
    bool injectLoadedFileData = false;
    std::optional<QString> undoFolder;
    bool workspaceWritable = false;
};

} // namespace korvane::python

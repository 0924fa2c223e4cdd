// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/CategoricalVariable.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::python {

/// Everything one run of the assistant's Python code is given.
struct AssistantCodeRequest
{
    QString code;
    /// Of each file the request reads its id, name and the name, values and texts of its
    /// columns, then of its merged columns.
    QList<model::DataFile> loadedFiles;
    /// Of each variable: id, name and values.
    QList<model::Variable> variables;
    QList<model::CategoricalVariable> categoricalVariables;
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

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

#include <optional>

namespace korvane::python {

/// A Python exception raised by the assistant's code, as the runner reported it.
struct AssistantPythonRunError
{
    QString type = QStringLiteral("Exception");
    QString message;
    QString traceback;

    friend bool operator==(const AssistantPythonRunError &, const AssistantPythonRunError &) = default;
};

/// What one run of the assistant's code gave: everything it printed, and its error if it raised.
struct AssistantPythonExecutionResult
{
    QString output;
    std::optional<AssistantPythonRunError> error;
};

} // namespace korvane::python

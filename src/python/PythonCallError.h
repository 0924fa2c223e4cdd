// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "python/PythonEngineError.h"

#include <QtCore/QString>

#include <exception>
#include <optional>
#include <string>

namespace korvane::python {

/// Any failure an engine call hands to its caller: one of the engine's own errors, an error
/// raised in Python and passed on unchanged, the package check's validation failure, the
/// cancellation of a call that never ran, or another facility's error (file, JSON, launch).
/// Bodies of engine calls may throw it; the engine also turns Python exceptions into it.
class PythonCallError : public std::exception
{
public:
    enum class Kind { engine, python, exportValidation, cancelled, other };

    PythonCallError(const PythonEngineError &error); // NOLINT(google-explicit-constructor): every engine error is one

    /// A Python exception: its type name ("ValueError") and its description, whose first line
    /// reads "ValueError: message".
    static PythonCallError python(const QString &type, const QString &description);
    /// The package writer's validationFailed case, with its detail text.
    static PythonCallError exportValidationFailed(const QString &detail);
    /// A call cancelled while it waited in the queue; its body never ran.
    static PythonCallError cancelled();
    /// An error of another facility, passed on with its own description.
    static PythonCallError other(const QString &description);

    Kind kind() const { return m_kind; }
    /// The engine's own error, for Kind::engine.
    const std::optional<PythonEngineError> &engineError() const { return m_engineError; }
    bool isEngineError(PythonEngineError::Case errorCase) const
    {
        return m_engineError && m_engineError->errorCase() == errorCase;
    }
    /// The Python exception's type name, for Kind::python.
    const QString &pythonType() const { return m_pythonType; }

    /// The text shown for the error.
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    PythonCallError(Kind kind, QString description);

    Kind m_kind;
    std::optional<PythonEngineError> m_engineError;
    QString m_pythonType;
    QString m_description;
    std::string m_what;
};

/// The first non-empty line of an error's description (the message of a Python exception
/// without its traceback), or the whole description when it has no non-empty line.
QString cleanPythonErrorMessage(const QString &description);
QString cleanPythonErrorMessage(const PythonCallError &error);

} // namespace korvane::python

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/PythonCallError.h"

#include <QtCore/QStringList>

#include <utility>

namespace korvane::python {

PythonCallError::PythonCallError(const PythonEngineError &error)
    : PythonCallError(Kind::engine, error.errorDescription())
{
    m_engineError = error;
}

PythonCallError::PythonCallError(Kind kind, QString description)
    : m_kind(kind)
    , m_description(std::move(description))
    , m_what(m_description.toStdString())
{ }

PythonCallError PythonCallError::python(const QString &type, const QString &description)
{
    PythonCallError error(Kind::python, description);
    error.m_pythonType = type;
    return error;
}

PythonCallError PythonCallError::exportValidationFailed(const QString &detail)
{
    return {Kind::exportValidation, detail};
}

PythonCallError PythonCallError::cancelled()
{
    return {Kind::cancelled, QStringLiteral("The Python call was cancelled before it started.")};
}

PythonCallError PythonCallError::other(const QString &description)
{
    return {Kind::other, description};
}

QString cleanPythonErrorMessage(const QString &description)
{
    const QStringList lines = description.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? description : lines.first();
}

QString cleanPythonErrorMessage(const PythonCallError &error)
{
    return cleanPythonErrorMessage(error.description());
}

} // namespace korvane::python

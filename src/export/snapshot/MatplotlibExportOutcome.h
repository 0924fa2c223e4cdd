// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibFigureExportError.h"

#include <QtCore/QString>

#include <functional>
#include <optional>
#include <utility>

namespace korvane::exporting {

/// Why a step of an export failed: one of the export's own errors, or an error of the file
/// system or the Python engine that passes through with its own description.
struct MatplotlibExportFailure
{
    MatplotlibExportFailure(MatplotlibFigureExportError error)
        : exportError(std::move(error))
        , description(exportError->errorDescription())
    { }
    /// A failure of the platform or the engine, known only by its description.
    static MatplotlibExportFailure other(const QString &description)
    {
        MatplotlibExportFailure failure;
        failure.description = description;
        return failure;
    }

    std::optional<MatplotlibFigureExportError> exportError;
    /// The message the user sees behind the caller's prefix.
    QString description;

private:
    MatplotlibExportFailure() = default;
};

/// What an asynchronous export step delivers: its value or its failure.
template <typename T> class MatplotlibExportOutcome
{
public:
    MatplotlibExportOutcome(T value)
        : m_value(std::move(value))
    { }
    MatplotlibExportOutcome(MatplotlibExportFailure failure)
        : m_failure(std::move(failure))
    { }
    MatplotlibExportOutcome(MatplotlibFigureExportError error)
        : m_failure(MatplotlibExportFailure(std::move(error)))
    { }

    bool isSuccess() const { return m_value.has_value(); }
    const T &value() const { return *m_value; }
    T &value() { return *m_value; }
    const MatplotlibExportFailure &failure() const { return *m_failure; }

private:
    std::optional<T> m_value;
    std::optional<MatplotlibExportFailure> m_failure;
};

/// The completion of an asynchronous export step, called once on the main thread.
template <typename T> using MatplotlibExportCompletion = std::function<void(MatplotlibExportOutcome<T>)>;

} // namespace korvane::exporting

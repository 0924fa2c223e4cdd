// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "python/PythonCallError.h"

#include <optional>
#include <utility>

namespace korvane::python {

/// What one engine call delivers: the body's value or the failure.
template <typename T> class PythonOutcome
{
public:
    PythonOutcome(T value)
        : m_value(std::move(value))
    { }
    PythonOutcome(PythonCallError error)
        : m_error(std::move(error))
    { }

    bool isSuccess() const { return m_value.has_value(); }
    const T &value() const { return *m_value; }
    T &value() { return *m_value; }
    const PythonCallError &error() const { return *m_error; }

private:
    std::optional<T> m_value;
    std::optional<PythonCallError> m_error;
};

/// The outcome of a call whose body returns nothing.
template <> class PythonOutcome<void>
{
public:
    PythonOutcome() = default;
    PythonOutcome(PythonCallError error)
        : m_error(std::move(error))
    { }

    bool isSuccess() const { return !m_error.has_value(); }
    const PythonCallError &error() const { return *m_error; }

private:
    std::optional<PythonCallError> m_error;
};

} // namespace korvane::python

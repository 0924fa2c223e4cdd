// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "python/PythonCallError.h"

#include <optional>
#include <utility>
#include <variant>

namespace korvane::python {

/// What one engine call delivers: the body's value or the failure.
template <typename T>
class PythonOutcome
{
public:
    PythonOutcome(T value)
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    PythonOutcome(PythonCallError error)
        : m_state(std::in_place_index<1>, std::move(error))
    {
    }

    bool isSuccess() const { return m_state.index() == 0; }
    const T &value() const { return std::get<0>(m_state); }
    T &value() { return std::get<0>(m_state); }
    const PythonCallError &error() const { return std::get<1>(m_state); }

private:
    std::variant<T, PythonCallError> m_state;
};

/// The outcome of a call whose body returns nothing.
template <>
class PythonOutcome<void>
{
public:
    PythonOutcome() = default;
    PythonOutcome(PythonCallError error)
        : m_error(std::move(error))
    {
    }

    bool isSuccess() const { return !m_error.has_value(); }
    const PythonCallError &error() const { return *m_error; }

private:
    std::optional<PythonCallError> m_error;
};

} // namespace korvane::python

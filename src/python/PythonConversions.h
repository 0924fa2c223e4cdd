// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// For the .cpp files of engine operations only: it brings in pybind11. Call everything here on
// the worker thread, with the interpreter's lock held.

#include <pybind11/pybind11.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>
#include <vector>

namespace korvane::python {

// ---- Engine values to Python ------------------------------------------------------------------

/// A Python float, or None when absent.
pybind11::object pythonFloatOrNone(std::optional<double> value);
/// A Python str.
pybind11::str pythonStr(const QString &text);
/// A Python str, or None when absent.
pybind11::object pythonStrOrNone(const std::optional<QString> &text);
/// A plain Python list of floats.
pybind11::list pythonFloatList(const QList<double> &values);
/// A plain Python list of str.
pybind11::list pythonStrList(const QStringList &values);

// ---- Python values to engine values -----------------------------------------------------------
// None never converts; a bool is no number and a float no integer; a failure inside Python while
// converting (a raising iterator, say) counts as a value that does not convert.

/// A Python float or int, or a NumPy floating or integer scalar.
std::optional<double> doubleFromPython(pybind11::handle value);
/// As doubleFromPython, and finite.
std::optional<double> finiteDoubleFromPython(pybind11::handle value);
/// A Python int or a NumPy integer scalar within 64 bits.
std::optional<qint64> intFromPython(pybind11::handle value);
/// As intFromPython, within the range of int.
std::optional<int> int32FromPython(pybind11::handle value);
/// A Python str.
std::optional<QString> textFromPython(pybind11::handle value);
/// True or False themselves (a NumPy bool does not convert).
std::optional<bool> boolFromPython(pybind11::handle value);
/// An iterable whose every element converts with doubleFromPython (a list, a tuple, a
/// one-dimensional NumPy array...).
std::optional<QList<double>> doublesFromPython(pybind11::handle value);
/// An iterable whose every element converts with intFromPython.
std::optional<QList<qint64>> intsFromPython(pybind11::handle value);
/// An iterable whose every element converts with int32FromPython.
std::optional<QList<int>> int32sFromPython(pybind11::handle value);
/// An iterable whose every element is a str.
std::optional<QStringList> textsFromPython(pybind11::handle value);

/// The parameter names of a formula fit: as many as Python's len() of @p names (none without a
/// length), element i's text or "p<i>" when it is not a str.
QStringList parameterNamesFromPython(pybind11::handle names);

/// Python's len() of @p value, or none when it has no length.
std::optional<qint64> pythonLength(pybind11::handle value);
/// The elements of an iterable in order, or none when it is not iterable (None included).
std::optional<std::vector<pybind11::object>> pythonItems(pybind11::handle value);

/// The value under @p key of a result dictionary, or None when the key is missing or the result
/// cannot be looked up by key: a missing key reads like a value that does not convert.
pybind11::object resultValue(pybind11::handle result, const char *key);
/// Element @p index of a sequence, or None when there is none.
pybind11::object resultItem(pybind11::handle sequence, qint64 index);

/// The value, or PythonEngineError::conversionFailed when there is none.
template <typename T> T requireConverted(std::optional<T> value);
/// Throws PythonEngineError::conversionFailed.
[[noreturn]] void throwConversionFailed();

template <typename T> T requireConverted(std::optional<T> value)
{
    if (!value)
        throwConversionFailed();
    return std::move(*value);
}

/// The smallest and largest value, for the fallbacks of results read from bins (NaN skipped);
/// none when there is no value.
std::optional<double> smallestValue(const QList<double> &values);
std::optional<double> largestValue(const QList<double> &values);

} // namespace korvane::python

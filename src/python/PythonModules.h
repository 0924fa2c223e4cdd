// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// For the .cpp files of engine operations only: it brings in pybind11.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <QtCore/QList>

namespace korvane::python {

/// The modules start-up imported. Call bodies use them on the worker thread, which holds the
/// interpreter's lock while a body runs.
class PythonModules
{
public:
    pybind11::module_ math_logic;
    pybind11::module_ data_core;
    pybind11::module_ np;
};

/// A read-only one-dimensional float64 NumPy array over the list's own buffer: no copy is made,
/// and the array keeps the (implicitly shared) list alive for as long as Python holds it.
pybind11::array_t<double> numpyArray(const QList<double> &values);

/// Turns the Python exception being handled into a PythonCallError (type name and description).
/// Call with the interpreter's lock held, inside the catch block.
class PythonCallError;
PythonCallError pythonCallError(pybind11::error_already_set &error);

} // namespace korvane::python

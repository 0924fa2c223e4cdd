// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/PythonConversions.h"

#include "python/PythonEngineError.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace py = pybind11;

namespace korvane::python {

namespace {

/// NumPy's abstract scalar types; taken once and kept, as the interpreter is kept.
struct NumPyScalarTypes
{
    PyObject *floating = nullptr;
    PyObject *integer = nullptr;
};

const NumPyScalarTypes &numpyScalarTypes()
{
    static const NumPyScalarTypes types = [] {
        const py::module_ numpy = py::module_::import("numpy");
        return NumPyScalarTypes {
            py::object(numpy.attr("floating")).release().ptr(), py::object(numpy.attr("integer")).release().ptr()};
    }();
    return types;
}

bool isInstance(PyObject *object, PyObject *type)
{
    const int result = PyObject_IsInstance(object, type);
    if (result < 0)
        PyErr_Clear();
    return result > 0;
}

/// Converts every element of an iterable with @p convert; none as soon as one does not.
template <typename T, typename Convert> std::optional<QList<T>> convertedItems(py::handle value, Convert convert)
{
    if (!value || value.is_none())
        return std::nullopt;
    QList<T> result;
    PyObject *object = value.ptr();
    if (PyList_Check(object) || PyTuple_Check(object)) {
        // The common case, without an iterator object.
        const Py_ssize_t count = PySequence_Fast_GET_SIZE(object);
        PyObject **items = PySequence_Fast_ITEMS(object);
        result.reserve(count);
        for (Py_ssize_t index = 0; index < count; ++index) {
            std::optional<T> item = convert(py::handle(items[index]));
            if (!item)
                return std::nullopt;
            result.append(std::move(*item));
        }
        return result;
    }
    const std::optional<std::vector<py::object>> items = pythonItems(value);
    if (!items)
        return std::nullopt;
    result.reserve(qsizetype(items->size()));
    for (const py::object &element : *items) {
        std::optional<T> item = convert(element);
        if (!item)
            return std::nullopt;
        result.append(std::move(*item));
    }
    return result;
}

} // namespace

// ---- Engine values to Python ------------------------------------------------------------------

py::object pythonFloatOrNone(std::optional<double> value)
{
    return value ? py::object(py::float_(*value)) : py::object(py::none());
}

py::str pythonStr(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return py::str(bytes.constData(), size_t(bytes.size()));
}

py::object pythonStrOrNone(const std::optional<QString> &text)
{
    return text ? py::object(pythonStr(*text)) : py::object(py::none());
}

py::list pythonFloatList(const QList<double> &values)
{
    py::list list(values.size());
    for (qsizetype index = 0; index < values.size(); ++index) {
        PyObject *item = PyFloat_FromDouble(values[index]);
        if (!item)
            throw py::error_already_set();
        PyList_SET_ITEM(list.ptr(), index, item); // steals the reference
    }
    return list;
}

py::list pythonStrList(const QStringList &values)
{
    py::list list;
    for (const QString &value : values)
        list.append(pythonStr(value));
    return list;
}

// ---- Python values to engine values -----------------------------------------------------------

std::optional<double> doubleFromPython(py::handle value)
{
    if (!value || value.is_none())
        return std::nullopt;
    PyObject *object = value.ptr();
    if (PyFloat_Check(object)) // NumPy's float64 is a float
        return PyFloat_AS_DOUBLE(object);
    if (PyBool_Check(object))
        return std::nullopt;
    if (PyLong_Check(object) || isInstance(object, numpyScalarTypes().integer)
        || isInstance(object, numpyScalarTypes().floating)) {
        const double number = PyFloat_AsDouble(object);
        if (number == -1.0 && PyErr_Occurred()) {
            PyErr_Clear(); // an integer too large for a double
            return std::nullopt;
        }
        return number;
    }
    return std::nullopt;
}

std::optional<double> finiteDoubleFromPython(py::handle value)
{
    const std::optional<double> number = doubleFromPython(value);
    if (number && std::isfinite(*number))
        return number;
    return std::nullopt;
}

std::optional<qint64> intFromPython(py::handle value)
{
    if (!value || value.is_none() || PyBool_Check(value.ptr()))
        return std::nullopt;
    py::object integer;
    if (PyLong_Check(value.ptr())) {
        integer = py::reinterpret_borrow<py::object>(value);
    } else if (isInstance(value.ptr(), numpyScalarTypes().integer)) {
        integer = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
        if (!integer) {
            PyErr_Clear();
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    int overflow = 0;
    const long long number = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
    if (overflow != 0 || (number == -1 && PyErr_Occurred())) {
        PyErr_Clear();
        return std::nullopt;
    }
    return qint64(number);
}

std::optional<int> int32FromPython(py::handle value)
{
    const std::optional<qint64> number = intFromPython(value);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*number);
}

std::optional<QString> textFromPython(py::handle value)
{
    if (!value || !PyUnicode_Check(value.ptr()))
        return std::nullopt;
    Py_ssize_t size = 0;
    const char *utf8 = PyUnicode_AsUTF8AndSize(value.ptr(), &size);
    if (!utf8) {
        PyErr_Clear(); // lone surrogates have no UTF-8 form
        return std::nullopt;
    }
    return QString::fromUtf8(utf8, qsizetype(size));
}

std::optional<bool> boolFromPython(py::handle value)
{
    if (!value || !PyBool_Check(value.ptr()))
        return std::nullopt;
    return value.ptr() == Py_True;
}

std::optional<QList<double>> doublesFromPython(py::handle value)
{
    if (value && py::isinstance<py::array>(value)) {
        // A NumPy array of numbers converts in one step; others (objects) element by element.
        const auto array = py::reinterpret_borrow<py::array>(value);
        if (array.ndim() != 1)
            return std::nullopt; // a scalar is not iterable; rows of a matrix are no numbers
        const char kind = array.dtype().kind();
        if (kind == 'f' || kind == 'i' || kind == 'u') {
            const auto numbers = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(array);
            if (!numbers) {
                PyErr_Clear();
                return std::nullopt;
            }
            QList<double> result(numbers.size());
            if (!result.isEmpty())
                std::memcpy(result.data(), numbers.data(), size_t(result.size()) * sizeof(double));
            return result;
        }
        if (kind != 'O')
            return std::nullopt;
    }
    return convertedItems<double>(value, doubleFromPython);
}

std::optional<QList<qint64>> intsFromPython(py::handle value)
{
    return convertedItems<qint64>(value, intFromPython);
}

std::optional<QList<int>> int32sFromPython(py::handle value)
{
    return convertedItems<int>(value, int32FromPython);
}

std::optional<QStringList> textsFromPython(py::handle value)
{
    std::optional<QList<QString>> texts = convertedItems<QString>(value, textFromPython);
    if (!texts)
        return std::nullopt;
    return QStringList(std::move(*texts));
}

QStringList parameterNamesFromPython(py::handle names)
{
    const qint64 count = pythonLength(names).value_or(0);
    QStringList texts;
    for (qint64 index = 0; index < count; ++index)
        texts.append(textFromPython(resultItem(names, index)).value_or(QStringLiteral("p") + QString::number(index)));
    return texts;
}

std::optional<qint64> pythonLength(py::handle value)
{
    if (!value)
        return std::nullopt;
    const Py_ssize_t length = PyObject_Length(value.ptr());
    if (length < 0) {
        PyErr_Clear();
        return std::nullopt;
    }
    return qint64(length);
}

std::optional<std::vector<py::object>> pythonItems(py::handle value)
{
    if (!value || value.is_none())
        return std::nullopt;
    const auto iterator = py::reinterpret_steal<py::object>(PyObject_GetIter(value.ptr()));
    if (!iterator) {
        PyErr_Clear();
        return std::nullopt;
    }
    std::vector<py::object> items;
    while (PyObject *item = PyIter_Next(iterator.ptr()))
        items.push_back(py::reinterpret_steal<py::object>(item));
    if (PyErr_Occurred()) {
        PyErr_Clear();
        return std::nullopt;
    }
    return items;
}

py::object resultValue(py::handle result, const char *key)
{
    if (!result || result.is_none())
        return py::none();
    const py::str name(key);
    PyObject *item = nullptr;
    if (PyDict_Check(result.ptr())) {
        item = PyDict_GetItemWithError(result.ptr(), name.ptr()); // borrowed
        if (item)
            return py::reinterpret_borrow<py::object>(item);
    } else {
        item = PyObject_GetItem(result.ptr(), name.ptr()); // new reference
        if (item)
            return py::reinterpret_steal<py::object>(item);
    }
    PyErr_Clear();
    return py::none();
}

py::object resultItem(py::handle sequence, qint64 index)
{
    if (!sequence || sequence.is_none())
        return py::none();
    const py::int_ position(index);
    PyObject *item = PyObject_GetItem(sequence.ptr(), position.ptr());
    if (item)
        return py::reinterpret_steal<py::object>(item);
    PyErr_Clear();
    return py::none();
}

void throwConversionFailed()
{
    throw PythonEngineError(PythonEngineError::Case::conversionFailed);
}

std::optional<double> smallestValue(const QList<double> &values)
{
    std::optional<double> smallest;
    for (const double value : values) {
        if (!std::isnan(value) && (!smallest || value < *smallest))
            smallest = value;
    }
    return smallest;
}

std::optional<double> largestValue(const QList<double> &values)
{
    std::optional<double> largest;
    for (const double value : values) {
        if (!std::isnan(value) && (!largest || value > *largest))
            largest = value;
    }
    return largest;
}

} // namespace korvane::python

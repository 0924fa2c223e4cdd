// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// How the engine reads Python values: which kinds convert to numbers, integers, texts, flags
// and lists, and which do not.
#include "PythonTestSupport.h"

#include "python/PythonConversions.h"

#include <pybind11/eval.h>

namespace py = pybind11;

namespace korvane::test {
namespace {

using python::PythonModules;

/// Evaluates each expression on the worker and describes what @p read makes of it.
template <typename Read> QStringList readEach(const QStringList &expressions, Read read)
{
    const auto &outcome = runAndWait(sharedPythonEngine(), QStringLiteral("conversions"), [=](const PythonModules &) {
        const py::dict scope;
        scope["np"] = py::module_::import("numpy");
        QStringList texts;
        for (const QString &expression : expressions)
            texts.append(read(py::eval(expression.toStdString(), scope)));
        return texts;
    });
    EXPECT_TRUE(outcome.isSuccess()) << (outcome.isSuccess() ? "" : outcome.error().what());
    return outcome.isSuccess() ? outcome.value() : QStringList();
}

template <typename T> QString described(const std::optional<T> &value)
{
    if (!value)
        return QStringLiteral("none");
    if constexpr (std::is_same_v<T, QString>)
        return *value;
    else if constexpr (std::is_same_v<T, bool>)
        return *value ? QStringLiteral("true") : QStringLiteral("false");
    else
        return QString::number(*value, 'g', 17);
}

template <typename T> QString describedList(const std::optional<QList<T>> &values)
{
    if (!values)
        return QStringLiteral("none");
    QStringList texts;
    for (const T &value : *values)
        texts.append(QString::number(value, 'g', 17));
    return texts.join(QLatin1Char(' '));
}

TEST(PythonConversionsTest, ScalarsConvertOnlyFromTheirOwnKinds)
{
    const QStringList expressions {QStringLiteral("2.5"), QStringLiteral("3"), QStringLiteral("True"),
        QStringLiteral("None"), QStringLiteral("'1.5'"), QStringLiteral("np.float32(0.5)"),
        QStringLiteral("np.int16(-4)"), QStringLiteral("np.bool_(True)"), QStringLiteral("12.0"),
        QStringLiteral("2**70"), QStringLiteral("np.uint64(2**63)"), QStringLiteral("complex(1, 2)"),
        QStringLiteral("[1.0]")};
    EXPECT_EQ(readEach(expressions, [](py::handle value) { return described(python::doubleFromPython(value)); }),
        (QStringList {QStringLiteral("2.5"), QStringLiteral("3"), QStringLiteral("none"), QStringLiteral("none"),
            QStringLiteral("none"), QStringLiteral("0.5"), QStringLiteral("-4"), QStringLiteral("none"),
            QStringLiteral("12"), QStringLiteral("1.1805916207174113e+21"), QStringLiteral("9.2233720368547758e+18"),
            QStringLiteral("none"), QStringLiteral("none")}));
    EXPECT_EQ(readEach(expressions, [](py::handle value) { return described(python::intFromPython(value)); }),
        (QStringList {QStringLiteral("none"), QStringLiteral("3"), QStringLiteral("none"), QStringLiteral("none"),
            QStringLiteral("none"), QStringLiteral("none"), QStringLiteral("-4"), QStringLiteral("none"),
            QStringLiteral("none"), QStringLiteral("none"), QStringLiteral("none"), QStringLiteral("none"),
            QStringLiteral("none")}));
    EXPECT_EQ(readEach({QStringLiteral("True"), QStringLiteral("1"), QStringLiteral("np.bool_(False)")},
                  [](py::handle value) { return described(python::boolFromPython(value)); }),
        (QStringList {QStringLiteral("true"), QStringLiteral("none"), QStringLiteral("none")}));
    EXPECT_EQ(readEach({QStringLiteral("'gauß'"), QStringLiteral("b'bytes'"), QStringLiteral("'\\ud800'")},
                  [](py::handle value) { return described(python::textFromPython(value)); }),
        (QStringList {QStringLiteral("gauß"), QStringLiteral("none"), QStringLiteral("none")}));
}

TEST(PythonConversionsTest, ListsConvertWhenEveryElementDoes)
{
    const QStringList expressions {QStringLiteral("[1.0, 2, np.float64(3.5)]"), QStringLiteral("(4, 5)"),
        QStringLiteral("np.arange(3, dtype=np.int32)"), QStringLiteral("np.array([0.5, -1.0])[::-1]"),
        QStringLiteral("(x / 2 for x in range(3))"), QStringLiteral("[]"), QStringLiteral("[1.0, None]"),
        QStringLiteral("np.zeros((2, 2))"), QStringLiteral("np.array([True, False])"),
        QStringLiteral("np.array([1.0, None], dtype=object)"), QStringLiteral("'12'"), QStringLiteral("7"),
        QStringLiteral("None")};
    EXPECT_EQ(readEach(expressions, [](py::handle value) { return describedList(python::doublesFromPython(value)); }),
        (QStringList {QStringLiteral("1 2 3.5"), QStringLiteral("4 5"), QStringLiteral("0 1 2"),
            QStringLiteral("-1 0.5"), QStringLiteral("0 0.5 1"), QString(), QStringLiteral("none"),
            QStringLiteral("none"), QStringLiteral("none"), QStringLiteral("none"), QStringLiteral("none"),
            QStringLiteral("none"), QStringLiteral("none")}));
    EXPECT_EQ(readEach({QStringLiteral("[1, np.int64(2)]"), QStringLiteral("[1, 2.0]")},
                  [](py::handle value) { return describedList(python::intsFromPython(value)); }),
        (QStringList {QStringLiteral("1 2"), QStringLiteral("none")}));
    EXPECT_EQ(readEach({QStringLiteral("[None, 'b', 3]"), QStringLiteral("None"), QStringLiteral("'ab'")},
                  [](py::handle value) { return python::parameterNamesFromPython(value).join(QLatin1Char(',')); }),
        (QStringList {QStringLiteral("p0,b,p2"), QString(), QStringLiteral("a,b")}));
}

TEST(PythonConversionsTest, MissingKeysReadAsNone)
{
    const QStringList expressions {QStringLiteral("{'a': 1.5}"), QStringLiteral("{'b': 1.5}"), QStringLiteral("[1.5]"),
        QStringLiteral("None"), QStringLiteral("{'a': None}")};
    EXPECT_EQ(
        readEach(expressions,
            [](py::handle value) { return described(python::doubleFromPython(python::resultValue(value, "a"))); }),
        (QStringList {QStringLiteral("1.5"), QStringLiteral("none"), QStringLiteral("none"), QStringLiteral("none"),
            QStringLiteral("none")}));
}

} // namespace
} // namespace korvane::test

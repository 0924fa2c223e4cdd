// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The NumPy archive of a matplotlib package, and the check of a written package.
#include "PythonTestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <pybind11/stl.h>

namespace py = pybind11;

namespace korvane::test {
namespace {

using python::NumPyArchiveArray;
using python::PythonCallError;
using python::PythonEngine;
using python::PythonModules;
using python::PythonOutcome;

class PythonEngineArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.isInitialized());
        ASSERT_TRUE(waitFor([this] { return !engine.isTaskRunning(); }));
        ASSERT_TRUE(folder.isValid());
    }

    PythonOutcome<void> write(const QMap<QString, NumPyArchiveArray> &arrays, const QString &path)
    {
        std::optional<PythonOutcome<void>> outcome;
        engine.writeCompressedNumPyArchive(
            arrays, path, &engine, [&](PythonOutcome<void> result) { outcome = result; });
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }));
        return outcome.value_or(PythonOutcome<void>(PythonCallError::other(QStringLiteral("no outcome"))));
    }

    PythonOutcome<void> validate(const QString &script, const QString &data)
    {
        std::optional<PythonOutcome<void>> outcome;
        engine.validateMatplotlibExportPackage(
            script, data, &engine, [&](PythonOutcome<void> result) { outcome = result; });
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }));
        return outcome.value_or(PythonOutcome<void>(PythonCallError::other(QStringLiteral("no outcome"))));
    }

    QString writeScript(const QByteArray &text)
    {
        const QString path = folder.filePath(QStringLiteral("figure.py"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    PythonEngine &engine = sharedPythonEngine();
    QTemporaryDir folder;
};

TEST_F(PythonEngineArchiveTest, WritesMembersInNameOrderWithTheirShapes)
{
    const QString path = folder.filePath(QStringLiteral("figure_data.npz"));
    const QMap<QString, NumPyArchiveArray> arrays {
        {QStringLiteral("y"), {{1.0, 2.0}, {2}}},
        {QStringLiteral("x"), {{0.5}, {1}}},
        {QStringLiteral("c"), {{1, 2, 3, 4, 5, 6}, {2, 3}}},
    };
    const auto written = write(arrays, path);
    ASSERT_TRUE(written.isSuccess()) << written.error().what();

    const auto &read = runAndWait(engine, QStringLiteral("read back"), [path](const PythonModules &modules) {
        const py::object archive = modules.np.attr("load")(path.toStdString());
        QStringList described;
        for (const auto &name : archive.attr("files").cast<std::vector<std::string>>()) {
            const py::object member = archive[py::str(name)];
            described.append(QString::fromStdString(name) + QLatin1Char(' ')
                + QString::fromStdString(py::str(member.attr("dtype"))) + QLatin1Char(' ')
                + QString::fromStdString(py::str(member.attr("shape"))) + QLatin1Char(' ')
                + QString::fromStdString(py::str(member.attr("tolist")())));
        }
        archive.attr("close")();
        return described;
    });
    ASSERT_TRUE(read.isSuccess()) << read.error().what();
    EXPECT_EQ(read.value(),
        (QStringList {QStringLiteral("c float64 (2, 3) [[1.0, 2.0, 3.0], [4.0, 5.0, 6.0]]"),
            QStringLiteral("x float64 (1,) [0.5]"), QStringLiteral("y float64 (2,) [1.0, 2.0]")}));

    const auto valid = validate(writeScript("import numpy as np\ndata = np.load('figure_data.npz')\n"), path);
    EXPECT_TRUE(valid.isSuccess()) << valid.error().what();
}

TEST_F(PythonEngineArchiveTest, ShapeThatDoesNotFitTheValuesWritesNothing)
{
    const QString path = folder.filePath(QStringLiteral("bad.npz"));
    for (const QList<qint64> &shape : {QList<qint64> {2, 2}, QList<qint64> {-1}, QList<qint64> {-3, -1}}) {
        const auto outcome = write({{QStringLiteral("a"), {{1.0, 2.0, 3.0}, shape}}}, path);
        ASSERT_FALSE(outcome.isSuccess());
        EXPECT_TRUE(outcome.error().description().startsWith(QStringLiteral("The array \"a\" holds 3 values")))
            << outcome.error().what();
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

TEST_F(PythonEngineArchiveTest, ArchiveWithoutArraysFailsTheCheck)
{
    const QString path = folder.filePath(QStringLiteral("empty.npz"));
    ASSERT_TRUE(write({}, path).isSuccess());
    const auto outcome = validate(writeScript("x = 1\n"), path);
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_EQ(outcome.error().kind(), PythonCallError::Kind::exportValidation);
    EXPECT_EQ(outcome.error().description(), QStringLiteral("The NumPy sidecar contains no arrays."));
}

TEST_F(PythonEngineArchiveTest, ScriptIsCompiledButNeverRun)
{
    const QString data = folder.filePath(QStringLiteral("data.npz"));
    ASSERT_TRUE(write({{QStringLiteral("x"), {{1.0}, {1}}}}, data).isSuccess());

    // Running it would leave a file behind and fail on the undefined name; compiling does neither.
    const QString marker = folder.filePath(QStringLiteral("ran.txt"));
    const QString script
        = writeScript("open(" + ('"' + marker.toUtf8() + '"') + ", 'w').write('ran')\nundefined_name\n");
    const auto runsLater = validate(script, data);
    EXPECT_TRUE(runsLater.isSuccess()) << runsLater.error().what();
    EXPECT_FALSE(QFileInfo::exists(marker));

    const auto syntax = validate(writeScript("def broken(:\n"), data);
    ASSERT_FALSE(syntax.isSuccess());
    EXPECT_EQ(syntax.error().pythonType(), QStringLiteral("SyntaxError"));

    const auto notText = validate(writeScript("x = '\xff\xfe'\n"), data);
    ASSERT_FALSE(notText.isSuccess());
    EXPECT_EQ(notText.error().kind(), PythonCallError::Kind::other);

    const auto missingScript = validate(folder.filePath(QStringLiteral("none.py")), data);
    ASSERT_FALSE(missingScript.isSuccess());
    EXPECT_EQ(missingScript.error().kind(), PythonCallError::Kind::other);
}

TEST_F(PythonEngineArchiveTest, ArchiveThatNumPyCannotOpenFailsWithItsError)
{
    const QString script = writeScript("x = 1\n");
    const auto missing = validate(script, folder.filePath(QStringLiteral("missing.npz")));
    ASSERT_FALSE(missing.isSuccess());
    EXPECT_EQ(missing.error().pythonType(), QStringLiteral("FileNotFoundError"));

    // An archive member that needs pickling cannot be read back.
    const QString pickled = folder.filePath(QStringLiteral("pickled.npz"));
    const auto &made = runAndWait(engine, QStringLiteral("write pickled"), [pickled](const PythonModules &modules) {
        py::dict members;
        members["objects"] = modules.np.attr("array")(py::make_tuple(py::dict(), 1), py::arg("dtype") = "object");
        modules.np.attr("savez_compressed")(pickled.toStdString(), **members);
    });
    ASSERT_TRUE(made.isSuccess()) << made.error().what();
    const auto outcome = validate(script, pickled);
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_EQ(outcome.error().pythonType(), QStringLiteral("ValueError"));
}

} // namespace
} // namespace korvane::test

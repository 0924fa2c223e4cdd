// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// A figure of the application state exported the way the export sheet does it (snapshot of the
// chosen target, then the package) and the script run as its user runs it.
#include "export/package/MatplotlibPackageTestSupport.h"
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"
#include "python/PythonTestSupport.h"

namespace korvane::test {
namespace {

class MatplotlibFigureExportChainTest : public MatplotlibSnapshotTest
{
};

TEST_F(MatplotlibFigureExportChainTest, AnXYFigureBecomesARunnablePackage)
{
    python::PythonEngine &engine = sharedPythonEngine();
    ASSERT_TRUE(engine.isInitialized());
    QList<model::Figure> list = figures.figures();
    list.first().name = QStringLiteral("Results");
    figures.setFigures(list);
    const QUuid x = addVariable("time (s)", {0, 1, 2, 3, 4});
    const QUuid y = addVariable("signal", {0.5, 1.5, 1.0, 2.5, 2.0});
    addXYCard(x, y);

    const QList<exporting::MatplotlibFigureExportTarget> targets
        = exporting::MatplotlibFigureSnapshotBuilder::targets(appState);
    ASSERT_EQ(targets.size(), 1);
    EXPECT_EQ(targets.first().detail, QStringLiteral("1 plot"));
    const auto snapshot = exportTarget(targets.first().id());
    ASSERT_TRUE(snapshot.isSuccess()) << snapshot.failure().description.toStdString();
    EXPECT_EQ(snapshot.value().suggestedStem, QStringLiteral("Results"));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto written = writePackage(snapshot.value(), QStringLiteral("Results"), folder.path(), &engine);
    ASSERT_TRUE(written.isSuccess()) << written.failure().description.toStdString();
    EXPECT_EQ(
        folderEntries(folder.path()), (QStringList {QStringLiteral("Results.py"), QStringLiteral("Results_data.npz")}));

    const auto failure = runPackageScript(
        QStringLiteral("Results.py"), {QStringLiteral("--save"), QStringLiteral("out.png")}, folder.path());
    ASSERT_FALSE(failure) << failure->toStdString();
    EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("out.png"))).size(), 1000);
}

} // namespace
} // namespace korvane::test

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/trace/MatplotlibFigureExportSheetController.h"

#include "ui/trace/TraceTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

using korvane::exporting::MatplotlibExportFailure;
using korvane::exporting::MatplotlibExportOutcome;
using korvane::exporting::MatplotlibPackageLocations;
using korvane::test::figureTag;
using korvane::test::setFigureNames;
using korvane::ui::MatplotlibFigureExportSheetController;

namespace {

/// An export the test finishes by hand.
struct ScriptedFigureExport
{
    QString targetID;
    QString directory;
    std::function<QString()> stem;
    korvane::exporting::MatplotlibExportCompletion<MatplotlibPackageLocations> done;
    int calls = 0;

    MatplotlibFigureExportSheetController::Exporter exporter()
    {
        return [this](const QString &target, const QString &folder, std::function<QString()> currentStem, QObject *,
                   korvane::exporting::MatplotlibExportCompletion<MatplotlibPackageLocations> completion) {
            ++calls;
            targetID = target;
            directory = folder;
            stem = std::move(currentStem);
            done = std::move(completion);
        };
    }

    /// Writes under the stem the field holds now, as the package writer does.
    void succeed()
    {
        done(MatplotlibPackageLocations {directory + u'/' + stem() + QStringLiteral(".py"),
            directory + u'/' + stem() + QStringLiteral("_data.npz")});
    }
};

struct SheetBench
{
    SheetBench()
        : appState(harness.make())
        , sheet(
              appState, [this] { return folderAnswer; }, scripted.exporter())
    { }

    /// Shows the sheet, chooses "/tmp/out" and starts exporting the selected figure.
    void startExport()
    {
        sheet.appear();
        folderAnswer = QStringLiteral("/tmp/out");
        sheet.chooseDestination();
        sheet.exportFigure();
    }

    korvane::test::StateHarness harness;
    korvane::state::AppState &appState;
    std::optional<QString> folderAnswer;
    ScriptedFigureExport scripted;
    MatplotlibFigureExportSheetController sheet;
};

} // namespace

TEST(MatplotlibFigureExportSheet, AppearingSelectsTheActiveFigureAndNamesThePackageAfterIt)
{
    const struct
    {
        QStringList names;
        qsizetype active;
        qsizetype selected;
        const char *stem;
    } cases[] = {
        {{QStringLiteral("Results"), QStringLiteral("Spectra raw")}, 1, 1, "Spectra_raw"},
        {{QStringLiteral("Results"), QStringLiteral("Other")}, -1, 0, "Results"},
        {{QStringLiteral("*** ///")}, 0, 0, "korvane-figure"},
    };
    for (const auto &c : cases) {
        SheetBench bench;
        const auto figures = setFigureNames(bench.appState, c.names, c.active);
        EXPECT_EQ(bench.sheet.fileStem(), QStringLiteral("korvane-figure"));
        EXPECT_EQ(bench.sheet.selectedTargetID(), QString());
        bench.sheet.appear();
        EXPECT_EQ(bench.sheet.selectedTargetID(), figureTag(figures.at(c.selected))) << c.stem;
        EXPECT_EQ(bench.sheet.fileStem(), QString::fromLatin1(c.stem));
        EXPECT_EQ(bench.sheet.status(), std::nullopt);
        EXPECT_TRUE(bench.sheet.canChooseDestination());
        EXPECT_FALSE(bench.sheet.canExport());
    }
}

TEST(MatplotlibFigureExportSheet, WithoutFiguresNothingIsSelectedAndNothingCanStart)
{
    SheetBench bench;
    bench.appState.figure().setFigures({});
    bench.sheet.appear();
    EXPECT_TRUE(bench.sheet.targets().isEmpty());
    EXPECT_EQ(bench.sheet.selectedTargetID(), QString());
    EXPECT_EQ(bench.sheet.fileStem(), QStringLiteral("korvane-figure"));
    EXPECT_FALSE(bench.sheet.canChooseDestination());
    EXPECT_FALSE(bench.sheet.canExport());
}

TEST(MatplotlibFigureExportSheet, PickingAFigureReplacesATypedNameAndClearsTheStatus)
{
    SheetBench bench;
    const auto figures = setFigureNames(bench.appState, {QStringLiteral("Results"), QStringLiteral("Fit")});
    bench.startExport();
    bench.scripted.succeed();
    ASSERT_TRUE(bench.sheet.status());

    bench.sheet.setFileStem(QStringLiteral("typed"));
    bench.sheet.setSelectedTargetID(figureTag(figures.at(1)));
    EXPECT_EQ(bench.sheet.fileStem(), QStringLiteral("Fit"));
    EXPECT_EQ(bench.sheet.status(), std::nullopt);
    // An unknown tag changes neither.
    bench.sheet.setFileStem(QStringLiteral("typed"));
    bench.sheet.setSelectedTargetID(QStringLiteral("figure:NOPE"));
    EXPECT_EQ(bench.sheet.fileStem(), QStringLiteral("typed"));
}

TEST(MatplotlibFigureExportSheet, RemovingTheSelectedFigureMovesToTheActiveOneAndClearsTheStatus)
{
    SheetBench bench;
    const auto figures
        = setFigureNames(bench.appState, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 0);
    bench.appState.figure().setActiveFigureId(figures.at(2).id);
    bench.startExport();
    bench.appState.figure().setActiveFigureId(figures.at(0).id);
    bench.scripted.succeed();
    bench.sheet.setFileStem(QStringLiteral("typed"));

    // A change of the list that keeps the selection leaves everything.
    bench.appState.figure().setFigures({figures.at(0), figures.at(2)});
    EXPECT_EQ(bench.sheet.selectedTargetID(), figureTag(figures.at(2)));
    EXPECT_EQ(bench.sheet.fileStem(), QStringLiteral("typed"));
    EXPECT_TRUE(bench.sheet.status());

    bench.appState.figure().setFigures({figures.at(0), figures.at(1)});
    EXPECT_EQ(bench.sheet.selectedTargetID(), figureTag(figures.at(0)));
    EXPECT_EQ(bench.sheet.fileStem(), QStringLiteral("A"));
    EXPECT_EQ(bench.sheet.status(), std::nullopt);

    bench.appState.figure().setFigures({});
    EXPECT_EQ(bench.sheet.selectedTargetID(), QString());
    EXPECT_FALSE(bench.sheet.canExport());
}

TEST(MatplotlibFigureExportSheet, TheFolderChangesOnlyWhenTheChooserIsConfirmed)
{
    SheetBench bench;
    bench.sheet.appear();
    bench.sheet.chooseDestination();
    EXPECT_EQ(bench.sheet.destination(), std::nullopt);
    bench.folderAnswer = QStringLiteral("/tmp/out");
    bench.sheet.chooseDestination();
    EXPECT_EQ(bench.sheet.destination(), QStringLiteral("/tmp/out"));
    EXPECT_TRUE(bench.sheet.canExport());
    bench.folderAnswer.reset();
    bench.sheet.chooseDestination();
    EXPECT_EQ(bench.sheet.destination(), QStringLiteral("/tmp/out"));
    // Confirmed without a folder.
    bench.folderAnswer = QString();
    bench.sheet.chooseDestination();
    EXPECT_EQ(bench.sheet.destination(), std::nullopt);
    EXPECT_FALSE(bench.sheet.canExport());
    bench.sheet.exportFigure();
    EXPECT_EQ(bench.scripted.calls, 0);
}

TEST(MatplotlibFigureExportSheet, ASuccessfulExportNamesBothFilesAndClearsTheWindowsError)
{
    SheetBench bench;
    const auto figures = setFigureNames(bench.appState, {QStringLiteral("Results")});
    bench.appState.errorMessage.set(QStringLiteral("an earlier failure"));
    bench.startExport();

    EXPECT_EQ(bench.scripted.calls, 1);
    EXPECT_EQ(bench.scripted.targetID, figureTag(figures.at(0)));
    EXPECT_EQ(bench.scripted.directory, QStringLiteral("/tmp/out"));
    EXPECT_TRUE(bench.sheet.isExporting());
    EXPECT_EQ(bench.sheet.status(), QStringLiteral("Preparing figure..."));
    EXPECT_FALSE(bench.sheet.canDismiss());
    EXPECT_FALSE(bench.sheet.canChooseDestination());
    EXPECT_FALSE(bench.sheet.canExport());
    // One export at a time.
    bench.sheet.exportFigure();
    EXPECT_EQ(bench.scripted.calls, 1);

    bench.scripted.succeed();
    EXPECT_FALSE(bench.sheet.isExporting());
    EXPECT_TRUE(bench.sheet.canDismiss());
    EXPECT_EQ(bench.sheet.status(), QStringLiteral("Created Results.py and Results_data.npz"));
    EXPECT_EQ(bench.appState.errorMessage(), std::nullopt);
}

TEST(MatplotlibFigureExportSheet, TheStemIsReadWhenThePackageIsWritten)
{
    SheetBench bench;
    setFigureNames(bench.appState, {QStringLiteral("Results")});
    bench.startExport();
    bench.sheet.setFileStem(QStringLiteral("renamed"));
    bench.scripted.succeed();
    EXPECT_EQ(bench.sheet.status(), QStringLiteral("Created renamed.py and renamed_data.npz"));
}

TEST(MatplotlibFigureExportSheet, AFailedExportRaisesThePrefixedErrorAndLeavesNoStatus)
{
    SheetBench bench;
    setFigureNames(bench.appState, {QStringLiteral("Results")});
    bench.startExport();
    bench.scripted.done(MatplotlibExportFailure::other(QStringLiteral("The file name is not valid.")));
    EXPECT_FALSE(bench.sheet.isExporting());
    EXPECT_EQ(bench.sheet.status(), std::nullopt);
    EXPECT_EQ(bench.appState.errorMessage(),
        QStringLiteral("Failed to export Matplotlib figure: The file name is not valid."));
    // The folder stays for the next try.
    EXPECT_TRUE(bench.sheet.canExport());
}

TEST(MatplotlibFigureExportSheet, TheApplicationsExportReportsAFigureThatIsGone)
{
    korvane::test::StateHarness harness;
    korvane::state::AppState &appState = harness.make();
    setFigureNames(appState, {QStringLiteral("Results")});
    MatplotlibFigureExportSheetController sheet(appState, [] { return std::optional(QStringLiteral("/tmp/out")); });
    sheet.appear();
    sheet.chooseDestination();
    sheet.setSelectedTargetID(QStringLiteral("figure:00000000-0000-0000-0000-000000000001"));
    sheet.exportFigure();
    EXPECT_TRUE(sheet.isExporting());
    QCoreApplication::processEvents();
    EXPECT_FALSE(sheet.isExporting());
    EXPECT_EQ(appState.errorMessage(),
        QStringLiteral("Failed to export Matplotlib figure: The selected figure no longer exists."));
}

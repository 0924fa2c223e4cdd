// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/trace/MatplotlibFigureExportSheet.h"

#include "ui/trace/TraceTestSupport.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using korvane::exporting::MatplotlibPackageLocations;
using korvane::test::setFigureNames;
using korvane::ui::MatplotlibFigureExportSheet;

namespace {

struct SheetWidgetBench
{
    explicit SheetWidgetBench(const QStringList &figureNames)
        : appState(harness.make())
    {
        setFigureNames(appState, figureNames);
        sheet = std::make_unique<MatplotlibFigureExportSheet>(
            appState, nullptr, [] { return std::optional(QStringLiteral("/tmp/figures")); },
            [this](const QString &, const QString &, std::function<QString()> stem, QObject *,
                korvane::exporting::MatplotlibExportCompletion<MatplotlibPackageLocations> completion) {
                currentStem = std::move(stem);
                done = std::move(completion);
            });
        sheet->show();
    }

    template <typename T> T *child(const char *name) const
    {
        T *found = sheet->findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    korvane::test::StateHarness harness;
    korvane::state::AppState &appState;
    std::function<QString()> currentStem;
    korvane::exporting::MatplotlibExportCompletion<MatplotlibPackageLocations> done;
    std::unique_ptr<MatplotlibFigureExportSheet> sheet;
};

} // namespace

TEST(MatplotlibFigureExportSheetView, WithoutFiguresThePickerIsEmptyAndTheActionsAreOff)
{
    SheetWidgetBench bench({});
    EXPECT_EQ(bench.child<QComboBox>("matplotlib-export-figure")->count(), 0);
    EXPECT_EQ(bench.child<QLineEdit>("matplotlib-export-file-name")->text(), QStringLiteral("korvane-figure"));
    EXPECT_EQ(bench.child<QLabel>("matplotlib-export-folder")->text(), QStringLiteral("Choose a destination"));
    EXPECT_FALSE(bench.child<QPushButton>("matplotlib-export-choose")->isEnabled());
    EXPECT_FALSE(bench.child<QPushButton>("matplotlib-export-export")->isEnabled());
    EXPECT_FALSE(bench.child<QLabel>("matplotlib-export-status")->isVisible());
    EXPECT_EQ(bench.sheet->width(), 560);
}

TEST(MatplotlibFigureExportSheetView, TheKeyboardPicksAFigureAndRenamesThePackage)
{
    SheetWidgetBench bench({QStringLiteral("Results"), QStringLiteral("Fit 2")});
    auto *picker = bench.child<QComboBox>("matplotlib-export-figure");
    ASSERT_EQ(picker->count(), 2);
    EXPECT_EQ(picker->itemText(0), QStringLiteral("Results - 0 plots"));
    EXPECT_EQ(picker->currentIndex(), 0);
    auto *stem = bench.child<QLineEdit>("matplotlib-export-file-name");
    EXPECT_EQ(stem->text(), QStringLiteral("Results"));
    stem->setFocus();
    stem->selectAll();
    QTest::keyClicks(stem, QStringLiteral("typed"));
    EXPECT_EQ(bench.sheet->controller().fileStem(), QStringLiteral("typed"));

    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(bench.sheet->controller().selectedTargetID(), picker->itemData(1).toString());
    EXPECT_EQ(stem->text(), QStringLiteral("Fit_2"));
}

TEST(MatplotlibFigureExportSheetView, TheSheetCannotBeClosedWhileItsExportRuns)
{
    SheetWidgetBench bench({QStringLiteral("Results")});
    auto *choose = bench.child<QPushButton>("matplotlib-export-choose");
    auto *exportButton = bench.child<QPushButton>("matplotlib-export-export");
    auto *cancel = bench.child<QPushButton>("matplotlib-export-cancel");
    EXPECT_FALSE(exportButton->isEnabled());
    choose->click();
    EXPECT_EQ(bench.child<QLabel>("matplotlib-export-folder")->text(), QStringLiteral("/tmp/figures"));
    ASSERT_TRUE(exportButton->isEnabled());
    exportButton->click();

    auto *status = bench.child<QLabel>("matplotlib-export-status");
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), QStringLiteral("Preparing figure..."));
    for (QPushButton *button : {choose, exportButton, cancel})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    QTest::keyClick(bench.sheet.get(), Qt::Key_Escape);
    EXPECT_TRUE(bench.sheet->isVisible());
    bench.sheet->close();
    EXPECT_TRUE(bench.sheet->isVisible());

    bench.done(MatplotlibPackageLocations {
        QStringLiteral("/tmp/figures/Results.py"), QStringLiteral("/tmp/figures/Results_data.npz")});
    EXPECT_EQ(status->text(), QStringLiteral("Created Results.py and Results_data.npz"));
    EXPECT_TRUE(bench.sheet->isVisible());
    EXPECT_TRUE(cancel->isEnabled());
    QTest::keyClick(bench.sheet.get(), Qt::Key_Escape);
    EXPECT_FALSE(bench.sheet->isVisible());
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportVariablesPanel.h"

#include "state/imports/DataImportVariableCreationModel.h"
#include "state/imports/ImportTestSupport.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/DataImportAlignVariablesPage.h"
#include "ui/import/DataImportFilteredExtractionPage.h"
#include "ui/import/DataImportVariablesPageHeader.h"
#include "ui/shared/VariablesPanelRows.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantAnimation>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace korvane::test {
namespace {

using ui::DataImportVariablesPage;

class DataImportVariablesPanelTest : public AppStateTest
{
protected:
    DataImportVariablesPanelTest()
    {
        appState.appMode.set(state::AppMode::advanced);
        file = dataFile("s.csv",
            {numericColumn("X", {1, -1, 3, 4}), numericColumn("Y", {10, 20, 30, 40}), numericColumn("T", {0, 1, 2, 3})});
        appState.loadedFiles.set({file});
        // Sections open as the state's own operations would open them.
        appState.collapsedVariablesPanelSections.set({});
    }

    std::unique_ptr<ui::DataImportVariablesPanel> makePanel()
    {
        ui::DataImportVariablesPanelServices services;
        services.chooseExportFile = [this](const QString &suggested) {
            suggestedNames.append(suggested);
            return exportPath;
        };
        auto panel = std::make_unique<ui::DataImportVariablesPanel>(appState, model, ui::bindingTo(expanded),
            [this](const QList<QUuid> &roots, const std::function<void()> &body) {
                runs.append(roots);
                body();
            },
            services);
        panel->resize(320, 800);
        panel->show();
        return panel;
    }

    /// The numeric rows the panel shows now.
    QList<ui::VariablesPanelVariableRow *> variableRows(QWidget &panel) const
    {
        QList<ui::VariablesPanelVariableRow *> shown;
        for (ui::VariablesPanelVariableRow *row : panel.findChildren<ui::VariablesPanelVariableRow *>()) {
            if (row->isVisibleTo(&panel))
                shown.append(row);
        }
        return shown;
    }

    model::Variable fromColumn(const char *column) const
    {
        model::Variable made;
        made.name = QString::fromUtf8(column);
        made.role = model::Variable::Role::imported;
        made.parentFileId = file.id;
        made.parentColumnName = made.name;
        for (const model::DataColumn &each : file.columns) {
            if (each.name == made.name)
                made.setData(each.values());
        }
        return made;
    }

    model::DataFile file;
    state::DataImportVariableCreationModel model;
    bool expanded = true;
    QList<QList<QUuid>> runs;
    QStringList suggestedNames;
    QString exportPath;
};

TEST_F(DataImportVariablesPanelTest, TheHeaderCountsAndErasesAndThePanelCollapsesToARail)
{
    auto panel = makePanel();
    EXPECT_EQ(panel->countBadge()->text(), QStringLiteral("0"));
    EXPECT_FALSE(panel->eraseButton()->isVisibleTo(panel.get()));
    EXPECT_EQ(panel->exportButton()->text(), QStringLiteral("Select Variables to Export"));
    EXPECT_FALSE(panel->exportButton()->isEnabled());
    EXPECT_EQ(panel->exportButton()->objectName(), QStringLiteral("data-import-select-variables-export"));

    model::DerivedFunction function;
    function.name = QStringLiteral("f");
    appState.derivedFunctions.set({function});
    EXPECT_EQ(panel->countBadge()->text(), QStringLiteral("0")) << "functions are not counted";
    appState.variables.set({fromColumn("X")});
    EXPECT_EQ(panel->countBadge()->text(), QStringLiteral("1"));
    ASSERT_TRUE(panel->eraseButton()->isVisibleTo(panel.get()));
    static_cast<QAbstractButton *>(panel->eraseButton())->click();
    EXPECT_TRUE(appState.variables().isEmpty());
    EXPECT_EQ(appState.derivedFunctions().size(), 1);
    EXPECT_EQ(panel->countBadge()->text(), QStringLiteral("0"));

    panel->setPage(DataImportVariablesPage::alignVariables);
    expanded = false;
    panel->refresh();
    auto *rail = panel->findChild<QAbstractButton *>(QStringLiteral("data-import-variables-rail-button"));
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(rail->toolTip(), QStringLiteral("Expand Variables"));
    rail->click();
    EXPECT_TRUE(expanded);
    EXPECT_EQ(panel->page(), DataImportVariablesPage::alignVariables) << "the page survives collapsing";
}

TEST_F(DataImportVariablesPanelTest, MarkedVariablesAreWrittenToTheChosenFile)
{
    QTemporaryDir folder;
    exportPath = folder.filePath(QStringLiteral("out.txt"));
    model::Variable t = fromColumn("T");
    model::Variable x = fromColumn("X");
    appState.variables.set({t, x});
    appState.previewVariableIds.set({x.id});
    auto panel = makePanel();

    // The export mark wins over the preview mark; rows are listed by name (T, X).
    QList<ui::VariablesPanelVariableRow *> rows = variableRows(*panel);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1]->selectionState(), ui::VariablesPanelSelectionState::preview);
    QTest::mouseClick(rows[1], Qt::LeftButton);
    QTest::mouseClick(variableRows(*panel)[0], Qt::LeftButton);
    EXPECT_EQ(variableRows(*panel)[1]->selectionState(), ui::VariablesPanelSelectionState::export_);
    EXPECT_EQ(panel->exportButton()->text(), QStringLiteral("Export Selected Variables to File"));

    panel->exportButton()->click();
    EXPECT_EQ(suggestedNames, QStringList({"T_X.txt"}));
    QFile written(exportPath);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("T\tX\n0.0\t1.0\n1.0\t-1.0\n2.0\t3.0\n3.0\t4.0"));
    EXPECT_TRUE(panel->selectedVariablesForExport().isEmpty());
    EXPECT_FALSE(panel->exportButton()->isEnabled());

    // A failed write keeps the marks and says why.
    QTest::mouseClick(variableRows(*panel)[0], Qt::LeftButton);
    exportPath = folder.filePath(QStringLiteral("missing/out.txt"));
    panel->exportButton()->click();
    EXPECT_EQ(panel->selectedVariablesForExport().size(), 1);
    ASSERT_TRUE(appState.errorMessage());
    EXPECT_TRUE(appState.errorMessage()->startsWith(QStringLiteral("Failed to export variables: ")));

    // A cancelled panel changes nothing.
    exportPath.clear();
    panel->exportButton()->click();
    EXPECT_EQ(panel->selectedVariablesForExport().size(), 1);
}

TEST_F(DataImportVariablesPanelTest, TheAlignPageAlignsThePicksAndGoesBack)
{
    const model::Variable x = fromColumn("X");
    const model::Variable y = fromColumn("Y");
    appState.variables.set({x, y});
    auto panel = makePanel();
    auto *drillIn = panel->findChild<QWidget *>(QStringLiteral("data-import-variables-align"));
    ASSERT_NE(drillIn, nullptr);
    QTest::mouseClick(drillIn, Qt::LeftButton);
    ASSERT_EQ(panel->page(), DataImportVariablesPage::alignVariables);
    auto *page = qobject_cast<ui::DataImportAlignVariablesPage *>(panel->currentPageWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->header()->title(), QStringLiteral("Align variables"));
    EXPECT_NE(page->controls()->findChild<QWidget *>(QStringLiteral("data-import-align-hint")), nullptr);

    QList<ui::VariablesPanelVariableRow *> rows = variableRows(*page);
    ASSERT_EQ(rows.size(), 2);
    QTest::mouseClick(rows[0], Qt::LeftButton);
    QTest::mouseClick(variableRows(*page)[1], Qt::LeftButton);
    EXPECT_EQ(model.selectedVariablesForAlign(), (QSet<QUuid> {x.id, y.id}));
    EXPECT_EQ(variableRows(*page)[0]->selectionState(), ui::VariablesPanelSelectionState::align);
    auto *count = page->controls()->findChild<ui::KorvaneTextLabel *>(QStringLiteral("data-import-align-count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), QStringLiteral("2 variables selected"));

    QTest::keyClicks(page->controls()->findChild<QLineEdit *>(QStringLiteral("data-import-align-range-min")),
        QStringLiteral("0"));
    EXPECT_EQ(model.alignFilterMin(), QStringLiteral("0"));
    page->controls()->findChild<QPushButton *>(QStringLiteral("data-import-align-button"))->click();

    // Row 1 fails the minimum in X; the new variables hold the rows both share.
    ASSERT_EQ(appState.variables().size(), 4);
    EXPECT_EQ(appState.variables()[2].name, QStringLiteral("X_aligned"));
    EXPECT_EQ(appState.variables()[3].data(), (QList<double> {10, 30, 40}));
    EXPECT_TRUE(model.selectedVariablesForAlign().isEmpty());
    EXPECT_EQ(panel->page(), DataImportVariablesPage::inventory);
    EXPECT_EQ(model.alignFilterMin(), QStringLiteral("0")) << "the filter texts stay";

    // Leaving the advanced mode closes a creation page.
    panel->setPage(DataImportVariablesPage::alignVariables);
    appState.appMode.set(state::AppMode::basic);
    EXPECT_EQ(panel->page(), DataImportVariablesPage::inventory);
    for (QWidget *row : panel->findChildren<QWidget *>(QStringLiteral("data-import-variables-align")))
        EXPECT_FALSE(row->isVisibleTo(panel.get())) << "the drill-in rows are gone";
}

TEST_F(DataImportVariablesPanelTest, TheExtractionPageCreatesThroughTheHostsRunner)
{
    auto panel = makePanel();
    panel->setPreviewFile(file);
    panel->setPage(DataImportVariablesPage::filteredExtraction);
    auto *page = qobject_cast<ui::DataImportFilteredExtractionPage *>(panel->currentPageWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->createDisabled());
    EXPECT_EQ(page->moreColumnsTitle(), QStringLiteral("Select additional columns..."));

    model.setSelectedColumnId(file.columns[0].id);
    model.setSelectedAdditionalColumns({QStringLiteral("Y"), QStringLiteral("x")});
    model.setPositiveOnly(true);
    EXPECT_EQ(page->moreColumnsTitle(), QStringLiteral("2 additional selected"));
    EXPECT_FALSE(page->createDisabled());
    page->createVariablesUnifiedAction();

    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0], QList<QUuid> {file.id});
    QStringList made;
    for (const model::Variable &variable : appState.variables())
        made.append(variable.name);
    EXPECT_EQ(made, QStringList({"X", "Y"})) << "x is the primary column again";
    EXPECT_EQ(appState.variables()[1].data(), (QList<double> {10, 30, 40}));
    EXPECT_FALSE(model.selectedColumnId());
    EXPECT_TRUE(model.selectedAdditionalColumns().isEmpty());
    EXPECT_TRUE(model.positiveOnly()) << "the filters stay";

    // Without a previewed file the action only says so.
    ui::DataImportFilteredExtractionPage empty(appState, model, std::nullopt, {}, {});
    EXPECT_TRUE(empty.createDisabled());
    empty.createVariablesUnifiedAction();
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Select one file to preview before creating variables."));
}

TEST_F(DataImportVariablesPanelTest, CollapsingAndExpandingEaseTheWidthAndEndAtTheSettledWidth)
{
    auto panel = makePanel();
    panel->setReduceMotion(false);
    const QMargins shadow = ui::KorvaneSurface::floatingShadowMargins();
    const int open = ui::DataImportVariablesPanel::panelWidth + shadow.left() + shadow.right();
    const int rail = ui::DataImportVariablesPanel::railWidth + shadow.left() + shadow.right();
    ASSERT_EQ(panel->width(), open);

    expanded = false;
    panel->refresh();
    EXPECT_EQ(panel->widthAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(panel->widthAnimation()->duration(), 200);
    EXPECT_EQ(panel->widthAnimation()->easingCurve().type(), QEasingCurve::InOutQuad);
    EXPECT_NE(panel->findChild<QWidget *>(QStringLiteral("data-import-variables-rail")), nullptr)
        << "the rail is there while the width follows";
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->widthAnimation()->state() == QAbstractAnimation::Stopped; }, 5000));
    EXPECT_EQ(panel->width(), rail);
    EXPECT_EQ(panel->minimumWidth(), rail);
    EXPECT_EQ(panel->maximumWidth(), rail);

    // Expanding and collapsing again before the end turns around and still settles.
    panel->expand();
    EXPECT_EQ(panel->widthAnimation()->state(), QAbstractAnimation::Running);
    expanded = false;
    panel->refresh();
    expanded = true;
    panel->refresh();
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->widthAnimation()->state() == QAbstractAnimation::Stopped; }, 5000));
    EXPECT_EQ(panel->width(), open);
    EXPECT_NE(panel->exportButton(), nullptr);

    panel->setReduceMotion(true);
    expanded = false;
    panel->refresh();
    EXPECT_EQ(panel->widthAnimation()->state(), QAbstractAnimation::Stopped) << "reduced motion jumps";
    EXPECT_EQ(panel->width(), rail);
}

TEST_F(DataImportVariablesPanelTest, ActionButtonsCarryTheirSymbols)
{
    auto panel = makePanel();
    EXPECT_FALSE(panel->exportButton()->icon().isNull()) << "the share symbol";
    ui::DataImportFilteredExtractionPage page(appState, model, file, {}, {});
    EXPECT_EQ(page.createButton()->text(), QStringLiteral("Create Variables"));
    EXPECT_FALSE(page.createButton()->icon().isNull()) << "the bolt symbol";
    auto *more = page.findChild<QPushButton *>(QStringLiteral("data-import-extraction-more-columns"));
    ASSERT_NE(more, nullptr);
    EXPECT_FALSE(more->icon().isNull()) << "the checklist symbol";

    // The symbols are drawn, not left blank where no icon theme has them.
    for (const QString &symbol : {QStringLiteral("bolt.fill"), QStringLiteral("square.and.arrow.up"),
             QStringLiteral("checklist")}) {
        const QImage glyph = ui::variablesPanelSymbolIcon(symbol).pixmap(QSize(24, 24), 1.0).toImage();
        int inked = 0;
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x)
                inked += qAlpha(glyph.pixel(x, y)) > 0 ? 1 : 0;
        }
        EXPECT_GT(inked, 10) << symbol.toStdString();
    }
}

TEST(DataImportFileName, ALongNameIsCutInTheMiddleToTwoLines)
{
    const QFont font = ui::KorvaneFont::caption();
    const QString longName = QStringLiteral("2026-12-18_beamline-7_detector-calibration_run-0042_final-corrected.csv");
    const int width = 120;
    ASSERT_GT(ui::wrappedLineCount(longName, font, width), 2) << "the fixture must be too long";

    const QString shown = ui::middleElidedInLines(longName, font, width, 2);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("2026-1"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral(".csv"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(ui::wrappedLineCount(shown, font, width), 2) << "it uses both lines";

    struct Case
    {
        const char *name;
        QString text;
    };
    for (const Case &each : {Case {"short", QStringLiteral("s.csv")},
             Case {"spaced", QStringLiteral("measured spectrum.csv")}}) {
        const int fits = int(std::ceil(QFontMetricsF(font).horizontalAdvance(each.text))) + 2;
        EXPECT_EQ(ui::middleElidedInLines(each.text, font, fits, 2), each.text) << each.name;
    }
    EXPECT_EQ(ui::middleElidedInLines(longName, font, 0, 2), longName) << "no width yet: nothing to cut";
}

TEST_F(DataImportVariablesPanelTest, TheFileFieldShowsTheCutNameAndKeepsTheWholeOneAsTooltip)
{
    file.name = QStringLiteral("2026-12-18_beamline-7_detector-calibration_run-0042_final-corrected.csv");
    appState.loadedFiles.set({file});
    ui::DataImportFilteredExtractionPage page(appState, model, file, {}, {});
    page.resize(200, 600);
    page.show();
    auto *label = page.findChild<ui::KorvaneTextLabel *>(QStringLiteral("data-import-extraction-file"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->toolTip(), file.name);
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("2026-1")));
    EXPECT_TRUE(label->text().endsWith(QStringLiteral(".csv")));
    EXPECT_TRUE(label->text().contains(QChar(0x2026)));
    EXPECT_LE(ui::wrappedLineCount(label->text(), label->font(), label->width()), 2);
    EXPECT_LE(label->height(), int(std::ceil(2 * QFontMetricsF(label->font()).lineSpacing())) + 1);

    // Wider again, the name is cut less.
    const QString narrow = label->text();
    page.resize(600, 600);
    QCoreApplication::processEvents();
    EXPECT_GT(label->text().size(), narrow.size());
    EXPECT_LE(ui::wrappedLineCount(label->text(), label->font(), label->width()), 2);
}

} // namespace
} // namespace korvane::test

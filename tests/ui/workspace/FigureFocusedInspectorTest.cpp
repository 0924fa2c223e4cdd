// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureFocusedInspector.h"

#include "model/figure/FigureLayerCatalog.h"
#include "state/core/AppStateTestSupport.h"
#include "state/undo/UndoManager.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/workspace/AnalysisWorkspaceEnvironment.h"
#include "ui/workspace/AnalysisWorkspacePanelRail.h"
#include "ui/workspace/AnalysisWorkspaceVariablesInspectorBody.h"
#include "ui/shared/VariablesPanelRows.h"
#include "ui/shared/VariablesPanelView.h"
#include "ui/workspace/FigureInputUseRows.h"
#include "ui/workspace/WorkspaceSymbolButton.h"

#include <QtTest/QTest>
#include <QtWidgets/QVBoxLayout>

using namespace korvane;
using namespace korvane::ui;
using Presentation = FigureFocusedInspectorFacts::Presentation;

namespace {

/// The active figure plots x against y and y against x, beside a CDF; a second figure is
/// empty. The window's undo manager is the state's.
class FocusedLayerTest : public test::AppStateTest
{
protected:
    FocusedLayerTest()
    {
        appState.variables.set({x, y});
        appState.xyPlotCards.set({first, second});
        appState.cdfCards.set({cdf});
        appState.addCardToFigure(figureId, {model::FigureCardKind::xy, first.id});
        appState.addCardToFigure(figureId, {model::FigureCardKind::xy, second.id});
        appState.addCardToFigure(figureId, {model::FigureCardKind::cdf, cdf.id});
    }

    QList<model::FigureLayerRow> rows(const QUuid &figure) const
    {
        return model::FigureLayerCatalog::rows(figure, appState.catalogInput());
    }
    model::FigureLayerRow row(const model::AnalysisCardRef &card) const
    {
        for (const model::FigureLayerRow &each : rows(figureId)) {
            if (each.id.card == card)
                return each;
        }
        ADD_FAILURE() << "no row";
        return {};
    }
    void settle() const
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const model::Variable x = test::variable("x");
    const model::Variable y = test::variable("y");
    const model::XYPlotCard first {x.id, y.id};
    const model::XYPlotCard second {y.id, x.id};
    const model::CDFCard cdf;
    const model::AnalysisCardRef firstRef {model::AnalysisCardKind::xy, first.id};
    const model::AnalysisCardRef cdfRef {model::AnalysisCardKind::cdf, cdf.id};
    const QUuid figureId = figures.figures().first().id;
    const QUuid emptyFigure = figures.addFigure(QStringLiteral("Empty"), {}).id;
};

struct BuilderCalls
{
    FigureFocusedInspector::EditorBuilder builder()
    {
        return [this](const model::AnalysisCardRef &card, const std::optional<model::FigureOutputKey> &output) {
            calls.append({card, output});
            auto *editor = new QWidget;
            editor->setObjectName(QStringLiteral("host-editor"));
            return editor;
        };
    }
    QList<std::pair<model::AnalysisCardRef, std::optional<model::FigureOutputKey>>> calls;
};

} // namespace

TEST_F(FocusedLayerTest, EmptyStatesSayWhatToDoWithoutCallingTheEditor)
{
    BuilderCalls host;
    // A stale focus on the empty figure does not make it editable.
    figures.setFigureFocusedLayers({{emptyFigure, {emptyFigure, cdfRef, std::nullopt}}});
    FigureFocusedInspector noData(emptyFigure, appState, host.builder(), &appState.undoManager());
    EXPECT_EQ(noData.facts().presentation, Presentation::noData);
    EXPECT_EQ(noData.titleLabel()->text(), QStringLiteral("No data yet"));
    EXPECT_EQ(noData.guidanceLabel()->text(), QStringLiteral("Add a plot or run an analysis to begin."));
    EXPECT_TRUE(figures.figureFocusedLayers().contains(emptyFigure));

    FigureFocusedInspector nothingSelected(figureId, appState, host.builder(), &appState.undoManager());
    nothingSelected.show();
    EXPECT_EQ(nothingSelected.facts().presentation, Presentation::nothingSelected);
    EXPECT_EQ(nothingSelected.titleLabel()->text(), QStringLiteral("No layer selected"));
    EXPECT_EQ(nothingSelected.guidanceLabel()->text(),
        QStringLiteral("Choose an output in Layers to edit its data and style."));
    EXPECT_FALSE(nothingSelected.eyeButton()->isVisible());
    EXPECT_FALSE(nothingSelected.closeButton()->isVisible());
    EXPECT_FALSE(nothingSelected.editor());
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(FocusedLayerTest, AFocusedLayerShowsItsHeaderTheSharedNoticeAndTheHostEditor)
{
    BuilderCalls host;
    FigureFocusedInspector inspector(figureId, appState, host.builder(), &appState.undoManager());
    inspector.show();
    const model::FigureLayerRow cdfRow = row(cdfRef);
    ASSERT_FALSE(cdfRow.outputs.isEmpty());
    const model::FigureLayerOutputRow &output = cdfRow.outputs.last();
    appState.focusFigureLayer(output.id);

    EXPECT_EQ(inspector.facts().presentation, Presentation::editing);
    EXPECT_EQ(inspector.titleLabel()->text(), output.hierarchyDepth > 0 ? output.title : cdfRow.title);
    EXPECT_EQ(inspector.kindBadge()->text(), QStringLiteral("CDF"));
    EXPECT_EQ(inspector.guidanceLabel()->text(),
        QStringLiteral("Data and style changes affect every figure using this layer."));
    EXPECT_TRUE(inspector.eyeButton()->isVisible());
    EXPECT_EQ(inspector.closeButton()->accessibleName(), QStringLiteral("Close layer editor"));
    ASSERT_EQ(host.calls.size(), 1);
    EXPECT_EQ(host.calls.first().first, cdfRef);
    EXPECT_EQ(host.calls.first().second, output.id.output);
    EXPECT_TRUE(inspector.editor());

    // In a drawer's width the notice wraps onto every line it needs.
    inspector.resize(280, 500);
    settle();
    EXPECT_GE(inspector.guidanceLabel()->height(),
        inspector.guidanceLabel()->heightForWidth(inspector.guidanceLabel()->width()));
    EXPECT_GT(inspector.guidanceLabel()->heightForWidth(inspector.guidanceLabel()->width()),
        inspector.guidanceLabel()->sizeHint().height());

    // Focusing the same layer again keeps the host's editor.
    appState.focusFigureLayer(output.id);
    EXPECT_EQ(host.calls.size(), 1);
}

TEST_F(FocusedLayerTest, TheEyeIsOneUndoableStepThatUndoRestores)
{
    FigureFocusedInspector inspector(figureId, appState, {}, &appState.undoManager());
    inspector.show();
    const model::FigureLayerOutputRow output = row(firstRef).outputs.first();
    appState.focusFigureLayer(output.id);
    ASSERT_TRUE(inspector.facts().headerOutput);
    const QString title = inspector.facts().headerOutput->title;
    EXPECT_EQ(inspector.eyeButton()->symbol(), QStringLiteral("eye"));
    EXPECT_EQ(inspector.eyeButton()->accessibleName(), QStringLiteral("Hide ") + title);

    QTest::mouseClick(inspector.eyeButton(), Qt::LeftButton);
    EXPECT_FALSE(row(firstRef).outputs.first().isVisible);
    EXPECT_EQ(inspector.eyeButton()->symbol(), QStringLiteral("eye.slash"));
    EXPECT_EQ(inspector.eyeButton()->accessibleName(), QStringLiteral("Show ") + title);
    EXPECT_EQ(appState.undoManager().undoMenuItemTitle(), QStringLiteral("Undo Hide Layer"));

    appState.undoManager().undo();
    EXPECT_TRUE(row(firstRef).outputs.first().isVisible);
    EXPECT_EQ(inspector.eyeButton()->symbol(), QStringLiteral("eye"));
    EXPECT_EQ(inspector.facts().presentation, Presentation::editing);

    QTest::mouseClick(inspector.eyeButton(), Qt::LeftButton);
    QTest::mouseClick(inspector.eyeButton(), Qt::LeftButton);
    EXPECT_EQ(appState.undoManager().undoMenuItemTitle(), QStringLiteral("Undo Show Layer"));
}

TEST_F(FocusedLayerTest, CloseClearsOnlyThisFiguresFocus)
{
    FigureFocusedInspector inspector(figureId, appState, {}, &appState.undoManager());
    inspector.show();
    const QUuid other = figures.addFigure(QStringLiteral("Other"), {}).id;
    appState.addCardToFigure(other, {model::FigureCardKind::cdf, cdf.id});
    appState.focusFigureLayer(row(cdfRef).outputs.first().id);
    appState.focusFigureLayer({other, cdfRef, std::nullopt});
    ASSERT_TRUE(figures.figureFocusedLayers().contains(other));

    QTest::mouseClick(inspector.closeButton(), Qt::LeftButton);
    EXPECT_EQ(inspector.facts().presentation, Presentation::nothingSelected);
    EXPECT_FALSE(figures.figureFocusedLayers().contains(figureId));
    EXPECT_FALSE(figures.figureFocusedCards().contains(figureId));
    EXPECT_TRUE(figures.figureFocusedLayers().contains(other));
}

TEST_F(FocusedLayerTest, InsideACollapsibleDrawerTheToggleSitsCentredInTheRailColumn)
{
    const struct
    {
        std::optional<double> columnWidth;
        bool shown;
        int leadingSpace;
    } cases[] = {{44.0, true, 9}, {20.0, true, 0}, {std::nullopt, false, 12}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.leadingSpace);
        QWidget drawer;
        int collapses = 0;
        if (row.columnWidth)
            setAnalysisWorkspaceLeftPanelCollapse(
                drawer, AnalysisWorkspaceLeftPanelCollapse {*row.columnWidth, [&] { ++collapses; }});
        auto *inspector = new FigureFocusedInspector(emptyFigure, appState, {}, nullptr);
        (new QVBoxLayout(&drawer))->addWidget(inspector);
        drawer.resize(320, 400);
        drawer.show();
        settle();
        EXPECT_EQ(inspector->collapseButton()->isVisible(), row.shown);
        EXPECT_EQ(inspector->titleLabel()->text(), QStringLiteral("No data yet"));
        const int start = row.shown ? inspector->collapseButton()->mapTo(inspector, QPoint(0, 0)).x()
                                    : inspector->titleLabel()->mapTo(inspector, QPoint(0, 0)).x();
        EXPECT_EQ(start, row.leadingSpace);
        if (row.shown) {
            QTest::mouseClick(inspector->collapseButton(), Qt::LeftButton);
            EXPECT_EQ(collapses, 1);
        }
    }
}

TEST_F(FocusedLayerTest, UseRowsNameEachUseFocusItsLayerAndToggleItWithoutUndo)
{
    const QList<model::FigureInputUse> all = model::FigureInputUsage::uses(figureId, appState.catalogInput());
    const auto groups = AnalysisWorkspaceVariablesInspectorBody::groupedUses(all);
    const QList<model::FigureInputUse> usesOfX = groups.value({model::FigureInputID::Kind::numeric, x.id});
    // X of the first plot and Y of the second, in the figure's order.
    ASSERT_EQ(usesOfX.size(), 2);
    EXPECT_EQ(usesOfX.at(0).role, QStringLiteral("X"));
    EXPECT_EQ(usesOfX.at(1).role, QStringLiteral("Y"));

    FigureInputUseRows rows(usesOfX, appState);
    rows.show();
    settle();
    auto *heading = rows.findChild<KorvaneTextLabel *>(QStringLiteral("figure-input-use-rows-heading"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text(), QStringLiteral("Used by\u2026"));
    const model::FigureLayerRow firstRow = row(firstRef);
    QAbstractButton *label = rows.labelButton(0);
    EXPECT_EQ(label->text(), firstRow.title + QStringLiteral(" \u00B7 X"));
    EXPECT_EQ(label->accessibleName(), QStringLiteral("Edit ") + firstRow.title + QStringLiteral(" \u00B7 X"));
    EXPECT_EQ(label->property("korvaneAccessibilityValue").toString(),
        QStringLiteral("XY, Visible, changes to data and style are shared"));
    EXPECT_FALSE(rows.isHighlighted(0));

    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(figures.figureFocusedLayers().value(figureId), usesOfX.at(0).target);
    EXPECT_TRUE(rows.isHighlighted(0));
    EXPECT_FALSE(rows.isHighlighted(1));

    QTest::mouseClick(rows.eyeButton(0), Qt::LeftButton);
    settle();
    EXPECT_EQ(rows.eyeButton(0)->symbol(), QStringLiteral("eye.slash"));
    EXPECT_TRUE(rows.eyeButton(0)->accessibleName().startsWith(QStringLiteral("Show ")));
    EXPECT_TRUE(rows.eyeButton(0)->accessibleName().endsWith(QStringLiteral(" in this figure")));
    EXPECT_TRUE(rows.labelButton(0)->toolTip().endsWith(QStringLiteral(" \u00B7 X \u00B7 Hidden")));
    EXPECT_FALSE(appState.undoManager().canUndo());

    // No uses: nothing at all, not even the heading.
    FigureInputUseRows none({}, appState);
    EXPECT_TRUE(none.isHidden());
    EXPECT_FALSE(none.findChild<KorvaneTextLabel *>());
}

TEST_F(FocusedLayerTest, AUseOfACardThatLeftTheFigureShowsNoRowButTheHeadingStays)
{
    const QList<model::FigureInputUse> uses = model::FigureInputUsage::uses(figureId, appState.catalogInput());
    ASSERT_FALSE(uses.isEmpty());
    FigureInputUseRows rows({uses.first()}, appState);
    rows.show();
    figures.removeCardFromFigure(figureId, {model::FigureCardKind::xy, first.id});
    settle();
    EXPECT_FALSE(rows.showsRow(0));
    EXPECT_TRUE(rows.findChild<KorvaneTextLabel *>(QStringLiteral("figure-input-use-rows-heading"))->isVisible());
}

TEST_F(FocusedLayerTest, TheVariablesBodyListsInTheFiguresScopeAndStoresScopeChanges)
{
    const model::Variable unused = test::variable("unused");
    appState.variables.set({x, y, unused});
    AnalysisWorkspaceVariablesInspectorBody body(appState, figureId, true, std::nullopt);
    VariablesPanelInputs inputs = body.panelInputs();
    EXPECT_EQ(inputs.scope, figures.figure(figureId)->variablesPanelScope);
    ASSERT_TRUE(inputs.figureInputIDs);
    EXPECT_TRUE(inputs.figureInputIDs->contains({model::FigureInputID::Kind::numeric, x.id}));
    EXPECT_FALSE(inputs.figureInputIDs->contains({model::FigureInputID::Kind::numeric, unused.id}));
    EXPECT_FALSE(inputs.showsHeader);
    EXPECT_FALSE(inputs.usesScrollView);
    EXPECT_FALSE(inputs.rowActions.onVariableDelete);
    EXPECT_FALSE(inputs.rowActions.onVariableRename);
    EXPECT_TRUE(inputs.rowActions.onDerivedFunctionDelete);

    inputs.onScopeChange(model::VariablesPanelScope::figureOnly);
    EXPECT_EQ(figures.figure(figureId)->variablesPanelScope, model::VariablesPanelScope::figureOnly);
    settle();
    // Sections start collapsed; open the ones variables are listed in.
    for (const auto section : {model::VariablesPanelSectionID::importedData, model::VariablesPanelSectionID::userData})
        appState.setVariablesPanelSection(section, false);
    settle();
    auto *panel = qobject_cast<VariablesPanelView *>(body.panel());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->effectiveScope(), model::VariablesPanelScope::figureOnly);
    QStringList listed;
    for (const VariablesPanelVariableRow *row : panel->findChildren<VariablesPanelVariableRow *>())
        listed.append(row->variable().name);
    EXPECT_EQ(listed, (QStringList {QStringLiteral("x"), QStringLiteral("y")}));

    // The sections are one set for every variables panel, and a change is a change of the project.
    const bool wasCollapsed
        = appState.collapsedVariablesPanelSections().contains(model::VariablesPanelSectionID::derivedFunctions);
    inputs.onSectionCollapsedChange(model::VariablesPanelSectionID::derivedFunctions, !wasCollapsed);
    EXPECT_EQ(inputs.collapsedSectionIDs().contains(model::VariablesPanelSectionID::derivedFunctions), !wasCollapsed);
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());
}

TEST_F(FocusedLayerTest, WithoutAFigureTheVariablesBodyListsEverythingAndIgnoresScope)
{
    const struct
    {
        const char *name;
        std::optional<QUuid> workspace;
    } cases[] = {{"no workspace id", std::nullopt}, {"no such figure", QUuid::createUuid()}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        AnalysisWorkspaceVariablesInspectorBody body(appState, row.workspace, false, QStringLiteral("Locked"));
        const VariablesPanelInputs inputs = body.panelInputs();
        EXPECT_FALSE(inputs.figureInputIDs);
        EXPECT_EQ(inputs.scope, model::VariablesPanelScope::all);
        EXPECT_EQ(inputs.scopeLockedTooltip, QStringLiteral("Locked"));
        const QList<model::Figure> before = figures.figures();
        inputs.onScopeChange(model::VariablesPanelScope::figureOnly);
        EXPECT_EQ(figures.figures(), before);
        auto *uses
            = qobject_cast<FigureInputUseRows *>(inputs.inputUseRows({model::FigureInputID::Kind::numeric, x.id}));
        ASSERT_TRUE(uses);
        EXPECT_TRUE(uses->uses().isEmpty());
        delete uses;
    }
}

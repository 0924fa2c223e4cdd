// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceHeaderActionButtons.h"
#include "ui/workspace/AnalysisWorkspaceTransientActionPanel.h"
#include "ui/workspace/FigureActionCatalog.h"
#include "ui/workspace/FigureIconView.h"

#include "model/automation/AutomationID.h"
#include "ui/help/ContextualHelpIcon.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;
using Kind = AnalysisWorkspaceHeaderActionKind;
using ActionAvailability = AnalysisWorkspaceHeaderActionAvailability;
using model::FigureCardKind;

TEST(FigureIconView, TextsWithAParenthesisAreDrawnAsTextAtSeventyTwoPercentAndAtLeastTen)
{
    EXPECT_TRUE(FigureIconView::drawsAsText(QStringLiteral("f(x)")));
    EXPECT_FALSE(FigureIconView::drawsAsText(QStringLiteral("no.such.symbol")));
    EXPECT_EQ(FigureIconView::textSize(10), 10);
    EXPECT_DOUBLE_EQ(FigureIconView::textSize(18), 12.96);
}

TEST(FigureActionCatalog, TwoPlotsAndNineAnalysesInOrder)
{
    const FigureActionCatalog catalog = FigureActionCatalog::make({}, {});
    struct Row
    {
        const char *id;
        const char *title;
        const char *symbol;
        const char *wiki;
        FigureCardKind kind;
    };
    const Row addPlot[] = {
        {"xy", "Plot", "chart.xyaxis.line", "05-xy-plots-and-data-operations", FigureCardKind::xy},
        {"animated-line", "Animated Line", "play.rectangle", "features/animated-line", FigureCardKind::animatedLine},
    };
    const Row runAnalysis[] = {
        {"histogram", "Histogram Fit", "chart.bar.fill", "run-analysis/histogram", FigureCardKind::histogram},
        {"analysis", "Log-Space PDF Fit", "function", "run-analysis/log-space-pdf-fit", FigureCardKind::analysis},
        {"cdf", "Log-Space CCDF Fit", "chart.line.uptrend.xyaxis", "run-analysis/log-space-ccdf-fit",
            FigureCardKind::cdf},
        {"xmin-diagnostic", "Xmin Diagnostic", "chart.line.downtrend.xyaxis", "run-analysis/xmin-diagnostic",
            FigureCardKind::xminDiagnostic},
        {"auc", "AUC - Area Under Curve", "sum", "run-analysis/auc-integration", FigureCardKind::auc},
        {"fss-collapse", "FSS Collapse", "point.3.connected.trianglepath.dotted", "run-analysis/fss-collapse",
            FigureCardKind::fssCollapse},
        {"es-scaling", "Scaling Relation", "link", "run-analysis/scaling-relation", FigureCardKind::esScaling},
        {"psd", "PSD & 1/f^\xCE\xB1 Fit", "waveform.path.ecg", "run-analysis/psd", FigureCardKind::psd},
        {"peak-deconvolution", "Peak Deconvolution", "waveform.path", "run-analysis/peak-deconvolution",
            FigureCardKind::peakFit},
    };
    const auto check = [](const QList<FigureActionItem> &items, const auto &rows) {
        ASSERT_EQ(items.size(), static_cast<qsizetype>(std::size(rows)));
        for (qsizetype i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].id, QString::fromUtf8(rows[i].id));
            EXPECT_EQ(items[i].title, QString::fromUtf8(rows[i].title));
            EXPECT_EQ(items[i].systemImage, QString::fromUtf8(rows[i].symbol));
            EXPECT_EQ(items[i].wikiPageID, QString::fromUtf8(rows[i].wiki));
            EXPECT_EQ(items[i].kind, rows[i].kind);
            EXPECT_TRUE(items[i].availability.isEnabled());
        }
    };
    check(catalog.addPlotItems, addPlot);
    check(catalog.runAnalysisItems, runAnalysis);
    EXPECT_EQ(catalog.addPlotItems[0].helpText,
        QStringLiteral("Plot a variable against another variable, or use row index when X is empty"));
    EXPECT_EQ(catalog.runAnalysisItems[7].helpText,
        QString::fromUtf8("Welch or periodogram power spectral density with 1/f^\xCE\xB1 slope fitting"));
    QStringList ids;
    for (const FigureActionItem &item : catalog.runAnalysisItems)
        ids.append(item.id);
    EXPECT_EQ(ids, FigureActionCatalog::runAnalysisItemIDs());
}

TEST(FigureActionCatalog, ChoosingAnItemAddsItsCardThenClosesThePanel)
{
    QStringList calls;
    const FigureActionCatalog catalog = FigureActionCatalog::make(
        [&](FigureCardKind kind) { calls.append(QStringLiteral("add ") + model::storedText(kind)); },
        [&] { calls.append(QStringLiteral("close")); });
    catalog.runAnalysisItems.last().perform();
    EXPECT_EQ(calls, (QStringList {QStringLiteral("add peakFit"), QStringLiteral("close")}));
}

namespace {

AnalysisWorkspaceActionItemButton::Item item(ActionAvailability availability, std::function<void()> perform = {})
{
    return {QStringLiteral("Plot"), QStringLiteral("chart.xyaxis.line"),
        QStringLiteral("Plot a variable against another. More text."), QStringLiteral("page"), availability, Qt::blue,
        std::nullopt, std::move(perform), {}};
}

} // namespace

TEST(AnalysisWorkspaceTransientActionPanel, TheChromeNamesItsActionAndLaysItemsOutWithinItsPadding)
{
    for (Kind kind : allAnalysisWorkspaceHeaderActionKinds) {
        auto *button = new AnalysisWorkspaceActionItemButton(item(ActionAvailability::enabled()));
        AnalysisWorkspaceTransientActionPanelChrome panel(kind, 260, {button});
        panel.show();
        EXPECT_EQ(panel.objectName(), QStringLiteral("analysis-workspace-transient-panel-") + rawValue(kind));
        EXPECT_EQ(panel.width(), 260);
        EXPECT_EQ(button->width(), 236);
        EXPECT_GE(button->height(), 60);
        EXPECT_EQ(panel.height(), button->height() + 24);
    }
}

TEST(AnalysisWorkspaceTransientActionPanel, ItemsPerformOnceAndDisabledOnesNotAtAll)
{
    int performed = 0;
    AnalysisWorkspaceActionItemButton enabled(item(ActionAvailability::enabled(), [&] { ++performed; }));
    EXPECT_TRUE(enabled.objectName().isEmpty());
    EXPECT_EQ(enabled.accessibleName(), QStringLiteral("Plot"));
    EXPECT_EQ(enabled.accessibleDescription(), QStringLiteral("Plot a variable against another. More text."));
    EXPECT_EQ(enabled.drawnOpacity(), 1.0);
    enabled.click();
    EXPECT_EQ(performed, 1);

    AnalysisWorkspaceActionItemButton disabled(
        item(ActionAvailability::disabled(QStringLiteral("Needs data")), [&] { ++performed; }));
    disabled.click();
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(disabled.drawnOpacity(), 0.42);
    EXPECT_EQ(disabled.accessibleDescription(), QStringLiteral("Needs data"));
    EXPECT_EQ(disabled.toolTip(), QStringLiteral("Needs data\nPlot a variable against another."));

    AnalysisWorkspaceActionItemButton::Item named = item(ActionAvailability::enabled());
    named.automationIdentifier = model::AutomationID::xyAddPlotItem()(QStringLiteral("xy"));
    EXPECT_EQ(AnalysisWorkspaceActionItemButton(named).objectName(), QStringLiteral("workspace-xy-addPlot-xy"));
}

TEST(AnalysisWorkspaceTransientActionPanel, ALongHelpTextShowsAtMostThreeLines)
{
    AnalysisWorkspaceActionItemButton::Item longer = item(ActionAvailability::enabled());
    longer.helpText = QString(QStringLiteral("word ")).repeated(80);
    AnalysisWorkspaceActionItemButton button(longer);
    EXPECT_EQ(button.helpLines(176).size(), 3);
}

namespace {

struct HeaderBench
{
    AnalysisWorkspaceHeaderActionStore store;
    QUuid workspace = QUuid::createUuid();
    AnalysisWorkspaceHeaderActionButtons row {workspace, store, QStringLiteral("analysis-figure-panel-x"), {}};
};

AnalysisWorkspaceHeaderCanvasAction canvasAction(const char *title, bool destructive, ActionAvailability availability,
    bool explains, std::function<void()> perform = {})
{
    return {QString::fromLatin1(title), QStringLiteral("trash"), destructive, availability, explains,
        QStringLiteral("help"), std::move(perform)};
}

} // namespace

TEST(AnalysisWorkspaceHeaderActionButtons, AnUnregisteredWorkspaceShowsOnlyTheDisabledExport)
{
    HeaderBench bench;
    AnalysisWorkspaceHeaderExportButton *exportButton = bench.row.exportButton();
    ASSERT_TRUE(exportButton);
    EXPECT_EQ(exportButton->objectName(), QStringLiteral("workspace-header-export"));
    EXPECT_EQ(exportButton->text(), QStringLiteral("Export"));
    EXPECT_FALSE(exportButton->isEnabled());
    EXPECT_EQ(exportButton->toolTip(), QStringLiteral("Export"));
    EXPECT_EQ(exportButton->accessibleName(), QStringLiteral("Export"));
    const auto *help = bench.row.findChild<ContextualHelpIcon *>();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->detail(), QStringLiteral("Export action loading for this figure."));
    EXPECT_TRUE(bench.row.canvasButtons().isEmpty());
}

TEST(AnalysisWorkspaceHeaderActionButtons, CanvasActionsPrecedeTheExportAndFollowEachRegistration)
{
    HeaderBench bench;
    int exported = 0;
    int cleared = 0;
    AnalysisWorkspaceHeaderActionConfiguration configuration {ActionAvailability::enabled(),
        ActionAvailability::enabled(),
        {ActionAvailability::enabled(), QStringLiteral("Export figure"), QStringLiteral("Export Figure"),
            [&] { ++exported; }},
        {canvasAction("Clear", true, ActionAvailability::enabled(), true, [&] { ++cleared; }),
            canvasAction("Hidden reason", false, ActionAvailability::disabled(QStringLiteral("Busy")), false),
            canvasAction("Shown reason", false, ActionAvailability::disabled(QStringLiteral("Needs a card")), true)}};
    bench.store.registerConfiguration(configuration, bench.workspace);
    bench.row.show();

    const QList<AnalysisWorkspaceHeaderCanvasButton *> buttons = bench.row.canvasButtons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->action().title, QStringLiteral("Clear"));
    EXPECT_TRUE(buttons[0]->action().isDestructive);
    buttons[0]->click();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(buttons[1]->drawnOpacity(), 0.45);
    // Only a disabled action that explains itself carries a help icon; the export is enabled.
    const QList<ContextualHelpIcon *> helps = bench.row.findChildren<ContextualHelpIcon *>();
    ASSERT_EQ(helps.size(), 1);
    EXPECT_EQ(helps[0]->title(), QStringLiteral("Shown reason"));
    EXPECT_EQ(helps[0]->detail(), QStringLiteral("Needs a card"));
    AnalysisWorkspaceHeaderExportButton *exportButton = bench.row.exportButton();
    EXPECT_TRUE(exportButton->isEnabled());
    EXPECT_EQ(exportButton->accessibleName(), QStringLiteral("Export Figure"));
    EXPECT_EQ(exportButton->toolTip(), QStringLiteral("Export figure"));
    exportButton->click();
    EXPECT_EQ(exported, 1);
    // The export button comes last.
    EXPECT_GT(exportButton->mapTo(&bench.row, QPoint()).x(), buttons[2]->mapTo(&bench.row, QPoint()).x());

    configuration.canvasActions = {canvasAction("Only", false, ActionAvailability::enabled(), false)};
    bench.store.registerConfiguration(configuration, bench.workspace);
    ASSERT_EQ(bench.row.canvasButtons().size(), 1);
    EXPECT_EQ(bench.row.canvasButtons()[0]->action().title, QStringLiteral("Only"));
}

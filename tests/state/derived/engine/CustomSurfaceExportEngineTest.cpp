// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The exports of custom heat-map fits, which have the engine evaluate the fitted formula.
#include "state/derived/DerivedTestSupport.h"
#include "state/runs/engine/AnalysisRunTestSupport.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

namespace korvane::test {
namespace {

const QUuid cardId = QUuid::fromString(QStringLiteral("{C5C5C5C5-0000-4000-8000-000000000001}"));

class CustomSurfaceExportEngineTest : public AnalysisRunTest
{
protected:
    void SetUp() override
    {
        AnalysisRunTest::SetUp();
        appState.variables.set({x, y, z});
        card.id = cardId;
        card.xVariableId = x.id;
        card.yVariableId = y.id;
        card.zVariableId = z.id;
        card.analysisAutoBinResolution = false;
        card.analysisBinsX = 8;
        card.analysisBinsY = 10;
        appState.heatMapCustomFitCards.set({card});
        result.formula = QStringLiteral("a * x + y");
        result.paramNames = {QStringLiteral("a")};
        result.paramValues = {2.0};
        appState.heatMapCustomResults.set({{cardId, result}});
    }

    std::optional<QString> savedZ()
    {
        std::optional<std::optional<QString>> answer;
        appState.exportHeatMapCustomFitZVariable(cardId, [&](std::optional<QString> name) { answer = name; });
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    }

    std::optional<state::XYZVariableNames> savedSurface()
    {
        std::optional<std::optional<state::XYZVariableNames>> answer;
        appState.exportHeatMapCustomFitSurfaceVariables(
            cardId, [&](std::optional<state::XYZVariableNames> names) { answer = names; });
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    }

    model::Variable named(const QString &name) const { return namedVariable(appState, name); }

    /// The fake module answers the grid with one value per cell: 0, 1, 2, ...
    void scriptGridCount(int count)
    {
        scriptAnswer(
            engine, "evaluate_custom_surface_2d_grid", QStringLiteral("[float(i) for i in range(%1)]").arg(count));
    }

    const model::Variable x = runVariable("0000000a", "x", {0.0, 1.0, 2.0});
    const model::Variable y = runVariable("0000000b", "y", {5.0, 6.0, 7.0});
    const model::Variable z = runVariable("0000000c", "z", {9.0});
    model::HeatMapCustomFitCard card;
    model::HeatMapCustomFitResult result;
};

TEST_F(CustomSurfaceExportEngineTest, TheFitEvaluatedAtTheDataPointsIsSavedAsZAndTraced)
{
    scriptAnswer(engine, "evaluate_custom_surface_2d_points", QStringLiteral("[5.0, float('inf'), 11.0]"));
    card.dataLabel = QStringLiteral(" \n my fit \n");
    appState.heatMapCustomFitCards.set({card});

    ASSERT_EQ(savedZ(), QStringLiteral("my fit sample Z"));

    const model::Variable saved = named(QStringLiteral("my fit sample Z"));
    EXPECT_TRUE(sameValues(saved.data(), {5.0, NaN, 11.0}));
    EXPECT_EQ(saved.source, QStringLiteral("Derived: Custom Surface Fit"));
    EXPECT_EQ(saved.provenance->sourceKind, Source::heatMapCustomFitCard);
    EXPECT_EQ(saved.provenance->inputVariableIds, (QList<QUuid> {x.id, y.id, z.id}));
    EXPECT_EQ(appState.heatMapCustomFitCards()[0].exportedZVariableId, saved.id);
    const QStringList calls = recordedCalls(engine);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].contains(QStringLiteral("formula='a * x + y', param_names=['a'], param_values=[2.0]")))
        << calls[0].toStdString();
    ASSERT_EQ(appState.pythonExecutionTraceEntries().size(), 1);
    const state::PythonExecutionTraceEntry entry = appState.pythonExecutionTraceEntries()[0];
    EXPECT_EQ(entry.kind, state::PythonExecutionTraceKind::heatMapSurface);
    EXPECT_EQ(entry.title, QStringLiteral("Heat map custom fit sample Z"));
    EXPECT_EQ(
        entry.replacementKey, QStringLiteral("card:C5C5C5C5-0000-4000-8000-000000000001:heatmap-custom-sample-z"));
    EXPECT_EQ(
        entry.outputSummary->summary, QStringLiteral("Created or updated my fit sample Z with 3 fitted z value(s)."));
    EXPECT_EQ(entry.inputSummaries.size(), 3);
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());

    // Saving again keeps one variable and one trace entry for the card.
    ASSERT_EQ(savedZ(), QStringLiteral("my fit sample Z"));
    EXPECT_EQ(appState.variables().size(), 4);
    EXPECT_EQ(appState.pythonExecutionTraceEntries().size(), 1);
    EXPECT_EQ(appState.pythonExecutionTraceEntries()[0].id, entry.id);
}

TEST_F(CustomSurfaceExportEngineTest, TheSurfaceIsSampledOnTheCardsGridAndTraced)
{
    scriptGridCount(80);

    const std::optional<state::XYZVariableNames> names = savedSurface();

    ASSERT_TRUE(names);
    EXPECT_EQ(names->z, QStringLiteral("surface_fit_z_Custom_Surface_Fit_c5c5c5c5"));
    const model::Variable xs = named(names->x);
    const model::Variable zs = named(names->z);
    ASSERT_EQ(zs.data().size(), 80);
    // The i-th value belongs to the i-th cell centre, row by row.
    EXPECT_EQ(zs.data()[9], 9.0);
    EXPECT_TRUE(near(xs.data()[9], 2.0 * 1.5 / 8.0));
    EXPECT_EQ(xs.source, QStringLiteral("Derived: Custom Surface Fit surface"));
    EXPECT_EQ(zs.provenance->operationName, QStringLiteral("Sample fitted z=f(x,y) surface"));
    const QStringList calls = recordedCalls(engine);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].endsWith(QStringLiteral("x_min=0.0, x_max=2.0, y_min=5.0, y_max=7.0, nx=8, ny=10)")))
        << calls[0].toStdString();
    ASSERT_EQ(appState.pythonExecutionTraceEntries().size(), 1);
    const state::PythonExecutionTraceEntry entry = appState.pythonExecutionTraceEntries()[0];
    EXPECT_EQ(entry.title, QStringLiteral("Heat map custom fit surface variables"));
    EXPECT_EQ(entry.outputSummary->summary,
        QStringLiteral("Created or updated surface variables surface_fit_x_Custom_Surface_Fit_c5c5c5c5, "
                       "surface_fit_y_Custom_Surface_Fit_c5c5c5c5, and surface_fit_z_Custom_Surface_Fit_c5c5c5c5 "
                       "with 80 grid value(s)."));
    EXPECT_TRUE(entry.pythonCode.contains(QStringLiteral("\"grid_resolution\": 10,")));
    EXPECT_TRUE(entry.pythonCode.contains(QStringLiteral("\"segment_count\": 80,")));

    ASSERT_TRUE(savedSurface());
    EXPECT_EQ(appState.variables().size(), 6);
    EXPECT_EQ(appState.pythonExecutionTraceEntries().size(), 1);
}

TEST_F(CustomSurfaceExportEngineTest, EngineFailuresAndMismatchedGridsChangeNothing)
{
    struct Case
    {
        const char *function;
        QString answer;
        bool surface;
        const char *message;
    };
    const Case cases[] = {
        {"evaluate_custom_surface_2d_points", QStringLiteral("ValueError('bad')"), false,
            "Saving custom fit as Z failed: Failed to fit model to data. Insufficient data points or poor fit."},
        {"evaluate_custom_surface_2d_grid", QStringLiteral("ValueError('bad')"), true,
            "Exporting custom fit surface failed: Failed to fit model to data. Insufficient data points or poor fit."},
        {"evaluate_custom_surface_2d_grid", QStringLiteral("[1.0, 2.0]"), true,
            "Could not build custom fit surface grid."},
    };
    for (const Case &c : cases) {
        scriptAnswer(engine, c.function, c.answer);
        appState.errorMessage.set(std::nullopt);
        if (c.surface)
            EXPECT_FALSE(savedSurface());
        else
            EXPECT_FALSE(savedZ());
        EXPECT_EQ(appState.errorMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(appState.variables().size(), 3);
        EXPECT_TRUE(appState.pythonExecutionTraceEntries().isEmpty());
        EXPECT_FALSE(appState.heatMapCustomFitCards()[0].exportedZVariableId);
    }
}

TEST_F(CustomSurfaceExportEngineTest, ACardRemovedOrMovedWhileTheEngineWorksIsFoundByItsId)
{
    scriptAnswer(engine, "evaluate_custom_surface_2d_points", QStringLiteral("(time.sleep(0.2), [1.0, 2.0, 3.0])[1]"));
    scriptAnswer(engine, "evaluate_custom_surface_2d_grid", QStringLiteral("(time.sleep(0.2), [0.0] * 80)[1]"));
    std::optional<std::optional<QString>> z;
    std::optional<std::optional<state::XYZVariableNames>> surface;

    // Another card moves into the card's place: the ids still go to the card itself.
    appState.exportHeatMapCustomFitZVariable(cardId, [&](std::optional<QString> name) { z = name; });
    model::HeatMapCustomFitCard other;
    appState.heatMapCustomFitCards.set({other, card});
    ASSERT_TRUE(waitFor([&] { return z.has_value(); }));
    EXPECT_TRUE(*z);
    EXPECT_FALSE(appState.heatMapCustomFitCards()[0].exportedZVariableId);
    EXPECT_TRUE(appState.heatMapCustomFitCards()[1].exportedZVariableId);

    // The card is deleted: nothing is stored anywhere.
    const qsizetype variables = appState.variables().size();
    const qsizetype entries = appState.pythonExecutionTraceEntries().size();
    appState.exportHeatMapCustomFitSurfaceVariables(
        cardId, [&](std::optional<state::XYZVariableNames> names) { surface = names; });
    appState.heatMapCustomFitCards.set({other});
    ASSERT_TRUE(waitFor([&] { return surface.has_value(); }));
    EXPECT_FALSE(*surface);
    EXPECT_EQ(appState.variables().size(), variables);
    EXPECT_EQ(appState.pythonExecutionTraceEntries().size(), entries);
    EXPECT_FALSE(appState.heatMapCustomFitCards()[0].exportedSurfaceXVariableId);
}

TEST_F(CustomSurfaceExportEngineTest, AFormulaOutsideTheWhitelistIsRefusedBeforeAnythingRuns)
{
    useRealMathLogic(engine);
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("ran"));
    result.formula = QStringLiteral("__import__('os').system('touch %1') + x").arg(marker);
    appState.heatMapCustomResults.set({{cardId, result}});

    EXPECT_FALSE(savedSurface());
    EXPECT_FALSE(savedZ());

    EXPECT_FALSE(QFileInfo::exists(marker));
    EXPECT_EQ(appState.errorMessage(),
        QStringLiteral(
            "Saving custom fit as Z failed: Failed to fit model to data. Insufficient data points or poor fit."));
    EXPECT_EQ(appState.variables().size(), 3);

    // The same card with an ordinary formula is evaluated by the real module.
    result.formula = QStringLiteral("a * x + y");
    appState.heatMapCustomResults.set({{cardId, result}});
    ASSERT_EQ(savedZ(), QStringLiteral("Custom Surface Fit sample Z"));
    EXPECT_EQ(named(QStringLiteral("Custom Surface Fit sample Z")).data(), (QList<double> {5.0, 8.0, 11.0}));
}

TEST_F(CustomSurfaceExportEngineTest, AGridWithoutFiniteRangeIsNotSentToTheEngine)
{
    appState.variables.set({runVariable("0000000a", "x", {NaN}), y, z});

    EXPECT_FALSE(savedSurface());

    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Could not build fit surface grid."));
    EXPECT_TRUE(recordedCalls(engine).isEmpty());
}

} // namespace
} // namespace korvane::test

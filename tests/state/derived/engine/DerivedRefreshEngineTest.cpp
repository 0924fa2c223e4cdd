// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Refreshes of stale derived outputs that run their source card's analysis again on the engine.
#include "state/derived/DerivedTestSupport.h"
#include "state/runs/engine/AnalysisRunTestSupport.h"

namespace korvane::test {
namespace {

using Field = state::AppStateField;

const QString someBins = QStringLiteral("{'centers': [1.0, 2.0], 'densities': [0.5, 0.25], 'edges': [0.5, 1.5, 2.5]}");
const QString powerLawAnswer
    = QStringLiteral("{'A': 2.0, 'A_err': None, 'alpha': 1.5, 'alpha_err': 0.1, 'r2': 0.99, 'xmin': 1.0, 'xmax': 4.0}");
const QString stalePDF = QStringLiteral("Source PDF card was recomputed");

class DerivedRefreshEngineTest : public AnalysisRunTest
{
protected:
    void SetUp() override
    {
        AnalysisRunTest::SetUp();
        scriptAnswer(engine, "compute_binning", someBins);
        scriptAnswer(engine, "fit_power_law", powerLawAnswer);
        appState.variables.set({sample});
    }

    /// A power-law card over the sample whose outputs were exported from an earlier truncated
    /// fit and have gone stale.
    model::FitCard exportedCard(const char *xmin = "")
    {
        model::FitCard card;
        card.variableId = sample.id;
        card.xmin = QString::fromUtf8(xmin);
        card.nBins = 10;
        model::TruncatedFitResult earlier;
        earlier.variableName = sample.name;
        earlier.variableId = sample.id;
        earlier.centers = {1.0};
        earlier.densities = {1.0};
        appState.analysisFitCards.edit([&](QList<model::FitCard> &cards) { cards.append(card); });
        appState.analysisTruncatedResults.edit([&](auto &results) { results.insert(card.id, earlier); });
        EXPECT_TRUE(appState.exportPDFCardVariables(card.id));
        appState.markDerivedOutputsStale(card.id, QStringLiteral("Source PDF card settings changed"));
        return appState.analysisFitCards().last();
    }

    /// The answer of a refresh of @p outputId, once it came.
    bool refreshed(const QUuid &outputId, const state::AnalysisRunTask &task = {})
    {
        return finishBool([&](auto done) { appState.refreshDerivedOutputAndRecompute(outputId, done, task); });
    }

    QList<model::Variable> outputsOf(const QUuid &cardId) const
    {
        QList<model::Variable> outputs;
        for (const model::Variable &variable : appState.variables()) {
            if (variable.provenance && variable.provenance->sourceId == cardId)
                outputs.append(variable);
        }
        return outputs;
    }

    QStringList callsOf(const char *function)
    {
        QStringList calls;
        for (const QString &call : recordedCalls(engine)) {
            if (call.startsWith(QLatin1String(function) + QLatin1Char('(')))
                calls.append(call);
        }
        return calls;
    }

    const model::Variable sample = runVariable("aaaa0001", "Size", {1, 2, 3, 4});
};

TEST_F(DerivedRefreshEngineTest, ARefreshRunsTheCardAgainAndRebuildsItsOutputsInPlace)
{
    const model::FitCard card = exportedCard("2");
    const QList<model::Variable> before = outputsOf(card.id);
    const QUuid functionId = *card.derivedFunctionId;
    const qint64 revision = appState.analysisResultsRevision();

    EXPECT_TRUE(refreshed(before.first().id));

    // The card switched to a power law: its one stored fit is now that one.
    EXPECT_TRUE(appState.analysisFitResults().contains(card.id));
    EXPECT_FALSE(appState.analysisTruncatedResults().contains(card.id));
    EXPECT_FALSE(appState.binFitCustomResults().contains(card.id));
    EXPECT_EQ(appState.analysisResultsRevision(), revision + 3);
    const QList<model::Variable> after = outputsOf(card.id);
    EXPECT_GT(after.size(), before.size());
    for (qsizetype index = 0; index < before.size(); ++index)
        EXPECT_EQ(after[index].id, before[index].id);
    for (const model::Variable &output : after)
        EXPECT_FALSE(output.isStale) << output.name.toStdString();
    ASSERT_EQ(appState.derivedFunctions().size(), 1);
    EXPECT_EQ(appState.derivedFunctions()[0].id, functionId);
    EXPECT_EQ(appState.derivedFunctions()[0].kind, model::DerivedFunction::Kind::powerLaw);
    EXPECT_FALSE(appState.errorMessage());
}

TEST_F(DerivedRefreshEngineTest, TheFitLimitsAreTheCardsExponentsReadWhole)
{
    struct Case
    {
        const char *xmin;
        const char *sent;
    };
    // An exponent with a blank before it is not a number: no lower limit.
    const Case cases[] = {{"2", "xmin_val=100.0, xmax_val=None"}, {" 2", "xmin_val=None, xmax_val=None"}};
    for (const Case &c : cases) {
        resetFakeModule(engine);
        SetUp();
        const model::FitCard card = exportedCard(c.xmin);
        EXPECT_TRUE(refreshed(outputsOf(card.id).first().id));
        const QStringList calls = callsOf("fit_power_law");
        ASSERT_EQ(calls.size(), 1);
        EXPECT_TRUE(calls[0].endsWith(QLatin1String(c.sent) + QLatin1Char(')'))) << calls[0].toStdString();
    }
}

TEST_F(DerivedRefreshEngineTest, AFailedRunLeavesResultsAndOutputsAsTheyWere)
{
    struct Case
    {
        std::function<void(const state::AnalysisRunTask &)> prepare;
        const char *message;
    };
    const Case cases[] = {
        {[&](auto &) { scriptAnswer(engine, "fit_power_law", QStringLiteral("ValueError('no fit')")); },
            "Refresh failed: Failed to fit model to data. Insufficient data points or poor fit."},
        // Another job holds the engine: the run is refused.
        {[&](auto &) { occupyEngine(1.0); },
            "Refresh failed: Python engine is busy with another task. Please wait and try again."},
        // The task that runs the refresh was cancelled: the fit stops before the engine.
        {[](const state::AnalysisRunTask &task) { task.cancel(); },
            "Refresh failed: The Python call was cancelled before it started."},
    };
    for (const Case &c : cases) {
        appState.analysisFitCards.set({});
        const model::FitCard card = exportedCard();
        const auto results = appState.analysisTruncatedResults();
        const state::AnalysisRunTask task;
        c.prepare(task);

        EXPECT_FALSE(refreshed(outputsOf(card.id).first().id, task));

        EXPECT_EQ(appState.errorMessage(), QString::fromUtf8(c.message));
        EXPECT_FALSE(appState.analysisFitResults().contains(card.id));
        EXPECT_EQ(appState.analysisTruncatedResults().keys(), results.keys());
        for (const model::Variable &output : outputsOf(card.id))
            EXPECT_EQ(output.staleReason, QStringLiteral("Source PDF card settings changed"));
        ASSERT_TRUE(waitFor([&] { return !engine.isTaskRunning(); }));
        scriptAnswer(engine, "fit_power_law", powerLawAnswer);
    }
}

TEST_F(DerivedRefreshEngineTest, RefreshingEveryStaleOutputRunsEachCardOnceAndInTurn)
{
    // Each fit takes a while, so the refreshes below overlap.
    scriptAnswer(
        engine, "fit_power_law", QStringLiteral("(time.sleep(0.3), ") + powerLawAnswer + QStringLiteral(")[1]"));
    const model::FitCard first = exportedCard();
    const model::FitCard second = exportedCard();
    QList<model::Variable> stale = outputsOf(first.id) + outputsOf(second.id);
    ASSERT_GE(stale.size(), 4);

    QList<bool> answers;
    for (const model::Variable &output : stale)
        appState.refreshDerivedOutputAndRecompute(output.id, [&](bool refreshed) { answers.append(refreshed); });

    ASSERT_TRUE(waitFor([&] { return answers.size() == stale.size(); }));
    EXPECT_FALSE(answers.contains(false));
    EXPECT_FALSE(appState.errorMessage());
    EXPECT_EQ(callsOf("fit_power_law").size(), 2);
    for (const model::Variable &output : outputsOf(first.id) + outputsOf(second.id))
        EXPECT_FALSE(output.isStale) << output.name.toStdString();
}

TEST_F(DerivedRefreshEngineTest, ACardGoneDuringTheRunKeepsTheNewResultAndStaleOutputs)
{
    const model::FitCard card = exportedCard();
    std::optional<bool> answer;
    appState.refreshDerivedOutputAndRecompute(
        outputsOf(card.id).first().id, [&](bool refreshed) { answer = refreshed; });
    appState.analysisFitCards.set({});

    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_TRUE(appState.analysisFitResults().contains(card.id));
    for (const model::Variable &output : outputsOf(card.id))
        EXPECT_EQ(output.staleReason, stalePDF);
    EXPECT_FALSE(appState.errorMessage());
}

TEST_F(DerivedRefreshEngineTest, AnXminCardIsScannedWithItsResolvedSettings)
{
    scriptAnswer(engine, "compute_xmin_vs_ks",
        QStringLiteral(
            "{'xmins': [1.0, 2.0], 'Ds': [0.1, 0.05], 'best_xmin': 2.0, 'best_alpha': 2.4, 'best_sigma': 0.05}"));
    model::XminDiagnosticCard card;
    card.variableId = sample.id;
    // A log-normal card is scanned as a power law and its hard limit is not used.
    card.distributionType = model::CDFCard::FitMode::logNormal;
    card.useHardXmax = true;
    card.hardXmax = QStringLiteral("3");
    card.useXminRange = true;
    card.xminRangeMin = QStringLiteral(" 0 ");
    card.xminRangeMax = QStringLiteral("1");
    appState.xminDiagnosticCards.set({card});
    model::Variable output = derivedVariable("candidates", card.id);
    output.provenance->sourceKind = Source::xminDiagnosticCard;
    appState.variables.edit([&](QList<model::Variable> &list) { list.append(output); });

    EXPECT_TRUE(refreshed(output.id));

    const QStringList calls = callsOf("compute_xmin_vs_ks");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].contains(QStringLiteral("distribution_type='power_law', xmin_range=(1.0, 10.0), xmax=None")))
        << calls[0].toStdString();
    ASSERT_TRUE(appState.xminDiagnosticResults().contains(card.id));
    EXPECT_TRUE(appState.xminDiagnosticCards()[0].exportedXminVariableId);
}

TEST_F(DerivedRefreshEngineTest, AnESCardReadsItsBoundsWithADecimalComma)
{
    scriptAnswer(engine, "es_scaling_fit",
        QStringLiteral(
            "{'fit': {'gamma': 1.5, 'gamma_err': 0.1, 'A': 2.0, 'r2': 0.9, 'n_points': 2}, 'binned_data': None}"));
    model::ESFitCard card;
    card.sVariableId = sample.id;
    card.eVariableId = sample.id;
    card.doBinning = false;
    // One half written with a comma, and an exponent too large to be finite.
    card.sMin = QStringLiteral(" 0,5\n");
    card.sMax = QStringLiteral("1e400");
    card.derivedFunctionId = QUuid::createUuid();
    appState.esScalingFitCards.set({card});
    model::Variable output = derivedVariable("fit x", card.id);
    output.provenance->sourceKind = Source::esScalingCard;
    appState.variables.edit([&](QList<model::Variable> &list) { list.append(output); });

    EXPECT_TRUE(refreshed(output.id));

    const QStringList calls = callsOf("es_scaling_fit");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].contains(QStringLiteral("s_min=3.1622776601683795, s_max=None"))) << calls[0].toStdString();
    EXPECT_TRUE(appState.esScalingResults().contains(card.id));
    EXPECT_EQ(appState.derivedFunctions().size(), 1);
}

} // namespace
} // namespace korvane::test

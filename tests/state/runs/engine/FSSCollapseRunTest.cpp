// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The FSS collapse run: the card's typed settings and rows as the engine receives them, its two
// messages, and what a collapse stores.
#include "AnalysisRunTestSupport.h"

namespace korvane::test {
namespace {

using Field = state::AppStateField;

const QUuid rowA = QUuid::fromString(QStringLiteral("{0A0A0A0A-0000-4000-8000-00000000000A}"));
const QUuid rowB = QUuid::fromString(QStringLiteral("{0B0B0B0B-0000-4000-8000-00000000000B}"));
const QUuid cardId = QUuid::fromString(QStringLiteral("{F5500001-0000-4000-8000-000000000001}"));
const QString collapseAnswer
    = QStringLiteral("{'best_tau': 1.9, 'best_D': 1.1, 'quality': 0.01, 'tau_error': None, 'D_error': 0.05, "
                     "'warnings': [], 'master_log_x': [0.0, 1.0, 2.0], 'master_log_y': [0.0, -1.0, -2.0], "
                     "'series': [{'row_id': '0A0A0A0A-0000-4000-8000-00000000000A', 'log_x': [1.0], 'log_y': [1.0]}]}");
const char *const defaultSettings = "tau_min=0.5, tau_max=2.5, tau_steps=60, d_min=0.05, d_max=2.0, d_steps=60, "
                                    "fine_search=True, fine_steps=60, interp_points=80, min_overlap=0.5, "
                                    "default_bins=30)";

model::FSSCollapseDatasetRow row(const QUuid &id, const model::Variable &variable, const char *systemSize)
{
    model::FSSCollapseDatasetRow made;
    made.id = id;
    made.variableId = variable.id;
    made.systemSize = QString::fromUtf8(systemSize);
    return made;
}

class FSSCollapseRunTest : public AnalysisRunTest
{
protected:
    void SetUp() override
    {
        AnalysisRunTest::SetUp();
        appState.variables.set({size});
        scriptAnswer(engine, "compute_fss_collapse", collapseAnswer);
    }

    /// A card with every numeric setting empty and two usable rows (L 64 and 128).
    model::FSSCollapseCard emptyCard() const
    {
        model::FSSCollapseCard card;
        card.id = cardId;
        for (QString *text : {&card.defaultBins, &card.tauMin, &card.tauMax, &card.tauSteps, &card.dMin, &card.dMax,
                 &card.dSteps, &card.fineSteps, &card.interpolationPoints, &card.minimumOverlap})
            text->clear();
        card.rows = {row(rowA, size, "64"), row(rowB, size, "128")};
        return card;
    }

    /// Runs the collapse of @p card and returns its outcome.
    state::AnalysisRunOutcome<model::FSSCollapseResult> collapse(const model::FSSCollapseCard &card)
    {
        appState.fssCollapseCards.set({card});
        return finish<model::FSSCollapseResult>(
            [&](auto done) { appState.computeFSSCollapse(card.id, std::move(done)); });
    }

    /// The call the engine received for @p card, or empty when it received none.
    QString engineCallFor(const model::FSSCollapseCard &card)
    {
        resetFakeModule(engine);
        scriptAnswer(engine, "compute_fss_collapse", collapseAnswer);
        const auto outcome = collapse(card);
        EXPECT_TRUE(outcome.isSuccess()) << outcome.error().what();
        const QStringList calls = recordedCalls(engine);
        return calls.isEmpty() ? QString() : calls.first();
    }

    const model::Variable size = runVariable("aaaa0001", "Size", {1, 2});
};

} // namespace

TEST_F(FSSCollapseRunTest, EmptySettingsTakeTheDefaults)
{
    EXPECT_EQ(engineCallFor(emptyCard()),
        QStringLiteral("compute_fss_collapse(configs=[{row_id: '0A0A0A0A-0000-4000-8000-00000000000A', "
                       "label: 'Size, L=64', L: 64.0, data: [1.0, 2.0]}, {row_id: "
                       "'0B0B0B0B-0000-4000-8000-00000000000B', label: 'Size, L=128', L: 128.0, data: [1.0, 2.0]}], ")
            + QLatin1String(defaultSettings));
}

TEST_F(FSSCollapseRunTest, TypedSettingsAreReadWithTheirBounds)
{
    const struct
    {
        QString model::FSSCollapseCard::*field;
        const char *typed;
        const char *sent;
    } cases[] = {
        {&model::FSSCollapseCard::defaultBins, "2", "default_bins=3)"},
        {&model::FSSCollapseCard::defaultBins, "-4", "default_bins=3)"},
        {&model::FSSCollapseCard::interpolationPoints, " 5 ", "interp_points=10,"},
        {&model::FSSCollapseCard::interpolationPoints, "120", "interp_points=120,"},
        {&model::FSSCollapseCard::tauSteps, "abc", "tau_steps=60,"},
        {&model::FSSCollapseCard::tauSteps, "+40", "tau_steps=40,"},
        {&model::FSSCollapseCard::dSteps, "16.0", "d_steps=60,"},
        {&model::FSSCollapseCard::dSteps, "\n7\t", "d_steps=7,"},
        {&model::FSSCollapseCard::fineSteps, "1", "fine_steps=3,"},
        {&model::FSSCollapseCard::fineSteps, "99999999999999999999", "fine_steps=60,"},
        {&model::FSSCollapseCard::minimumOverlap, "-1", "min_overlap=0.0,"},
        {&model::FSSCollapseCard::minimumOverlap, "nan", "min_overlap=0.0,"},
        {&model::FSSCollapseCard::minimumOverlap, "0.25", "min_overlap=0.25,"},
        {&model::FSSCollapseCard::tauMin, "1e-1", "tau_min=0.1,"},
        {&model::FSSCollapseCard::tauMax, "x", "tau_max=2.5,"},
        {&model::FSSCollapseCard::dMax, " 3 ", "d_max=3.0,"},
    };
    for (const auto &[field, typed, sent] : cases) {
        model::FSSCollapseCard card = emptyCard();
        card.*field = QString::fromUtf8(typed);
        const QString call = engineCallFor(card);
        EXPECT_TRUE(call.contains(QLatin1String(sent))) << typed << " gave " << call.toStdString();
    }
}

TEST_F(FSSCollapseRunTest, RowsBecomeDatasetsOrAreSkipped)
{
    model::FSSCollapseCard card = emptyCard();
    card.rows[0].systemSize = QStringLiteral("1000000");
    card.rows[0].label = QStringLiteral("   ");
    card.rows[0].bins = QStringLiteral("0");
    card.rows[0].xminLog = QStringLiteral(" -1 ");
    card.rows[0].xmaxLog = QStringLiteral("high");
    card.rows[1].systemSize = QStringLiteral("0.5");
    card.rows[1].label = QStringLiteral(" Mine ");
    card.rows[1].bins = QStringLiteral("x");
    EXPECT_EQ(engineCallFor(card),
        QStringLiteral("compute_fss_collapse(configs=[{row_id: '0A0A0A0A-0000-4000-8000-00000000000A', "
                       "label: 'Size, L=1e+06', L: 1000000.0, data: [1.0, 2.0], xmin_log: -1.0, bins: 0}, {row_id: "
                       "'0B0B0B0B-0000-4000-8000-00000000000B', label: ' Mine ', L: 0.5, data: [1.0, 2.0]}], ")
            + QLatin1String(defaultSettings));

    // A row without a usable variable or size is left out; one usable row is not enough.
    model::FSSCollapseDatasetRow noVariable = row(QUuid::createUuid(), size, "32");
    noVariable.variableId.reset();
    const model::FSSCollapseDatasetRow missingVariable
        = row(QUuid::createUuid(), runVariable("dddd0001", "Gone", {}), "32");
    for (const char *systemSize : {"0", "-5", "abc", ""}) {
        resetFakeModule(engine);
        card = emptyCard();
        card.rows[1].systemSize = QString::fromUtf8(systemSize);
        card.rows += {noVariable, missingVariable};
        appState.errorMessage.set(std::nullopt);
        const auto outcome = collapse(card);
        ASSERT_FALSE(outcome.isSuccess()) << systemSize;
        EXPECT_EQ(outcome.error().description(), QStringLiteral("Invalid or insufficient data provided."));
        EXPECT_EQ(appState.errorMessage(),
            QStringLiteral("FSS collapse requires at least two dataset rows with variable and L."));
        EXPECT_TRUE(recordedCalls(engine).isEmpty());
    }
}

TEST_F(FSSCollapseRunTest, RangesMustRiseBeforeAnythingRuns)
{
    const std::pair<QString model::FSSCollapseCard::*, const char *> cases[] = {
        // 3 against the default maximum 2.5.
        {&model::FSSCollapseCard::tauMin, "3"},
        {&model::FSSCollapseCard::tauMax, "0.5"},
        {&model::FSSCollapseCard::dMin, "nan"},
        {&model::FSSCollapseCard::dMax, "0.01"},
    };
    for (const auto &[field, typed] : cases) {
        resetFakeModule(engine);
        model::FSSCollapseCard card = emptyCard();
        card.*field = QString::fromUtf8(typed);
        // The range is checked before the rows.
        card.rows.removeLast();
        const auto outcome = collapse(card);
        ASSERT_FALSE(outcome.isSuccess()) << typed;
        EXPECT_EQ(appState.errorMessage(), QStringLiteral("FSS collapse requires tau max > min and D max > min."));
        EXPECT_TRUE(recordedCalls(engine).isEmpty());
    }
}

TEST_F(FSSCollapseRunTest, ACollapseStoresMarksAndTracesItsResult)
{
    model::Variable exported = runVariable("eeee0001", "Master x", {0});
    exported.role = model::Variable::Role::derived;
    model::VariableProvenance provenance;
    provenance.sourceId = cardId;
    provenance.refreshable = true;
    exported.provenance = provenance;
    appState.variables.set({size, exported});
    appState.isLoading.set(true);
    appState.errorMessage.set(QStringLiteral("An older error"));
    const qint64 dataVersion = appState.dataVersion();
    const qint64 revision = appState.analysisResultsRevision();

    const auto outcome = collapse(emptyCard());
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_EQ(appState.fssCollapseResults().value(cardId).bestTau, 1.9);
    EXPECT_EQ(appState.analysisResultsRevision(), revision + 1);
    EXPECT_EQ(appState.dataVersion(), dataVersion + 1);
    EXPECT_EQ(appState.variables()[1].staleReason, QStringLiteral("Source FSS collapse was recomputed"));
    ASSERT_EQ(appState.pythonExecutionTraceEntries().size(), 1);
    EXPECT_EQ(appState.pythonExecutionTraceEntries().first().replacementKey,
        QStringLiteral("card:F5500001-0000-4000-8000-000000000001:fss-collapse"));
    // The collapse leaves the flags and the error slot alone.
    EXPECT_TRUE(appState.isLoading());
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("An older error"));
}

TEST_F(FSSCollapseRunTest, FailuresChangeNothing)
{
    appState.errorMessage.set(QStringLiteral("An older error"));
    const auto missing = finish<model::FSSCollapseResult>(
        [&](auto done) { appState.computeFSSCollapse(QUuid::createUuid(), std::move(done)); });
    ASSERT_FALSE(missing.isSuccess());
    EXPECT_TRUE(missing.error().isEngineError(python::PythonEngineError::Case::invalidData));

    scriptAnswer(engine, "compute_fss_collapse", QStringLiteral("ValueError('no overlap')"));
    const qint64 dataVersion = appState.dataVersion();
    const auto failed = collapse(emptyCard());
    ASSERT_FALSE(failed.isSuccess());
    EXPECT_TRUE(failed.error().description().contains(QStringLiteral("no overlap")));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("An older error"));
    EXPECT_TRUE(appState.fssCollapseResults().isEmpty());
    EXPECT_EQ(appState.dataVersion(), dataVersion);
    EXPECT_TRUE(appState.pythonExecutionTraceEntries().isEmpty());
}

} // namespace korvane::test

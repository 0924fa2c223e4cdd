// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "DerivedTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using state::AppState;

namespace {

/// Starts a refresh and returns its answer, which comes at once when nothing runs.
std::optional<bool> refreshNow(AppState &state, const QUuid &id)
{
    std::optional<bool> answer;
    state.refreshDerivedOutputAndRecompute(id, [&](bool refreshed) { answer = refreshed; });
    return answer;
}

} // namespace

class DerivedRefreshTest : public AppStateTest
{
};

TEST_F(DerivedRefreshTest, OutputsWithoutARefreshableSourceAreNotRefreshed)
{
    const QUuid card = QUuid::createUuid();
    appState.analysisFitCards.set({model::FitCard()});
    model::Variable fixed = derivedVariable("fixed", card, false);
    model::DerivedFunction sameId = derivedFunction("function", card);
    // A variable decides alone, even when a refreshable function has its id.
    sameId.id = fixed.id;
    model::Variable sourceless = derivedVariable("sourceless", card);
    sourceless.provenance->sourceId.reset();
    // A kind that has no recompute, and a card that is gone.
    model::Variable heatMap = derivedVariable("heat map", card);
    heatMap.provenance->sourceKind = Source::heatMapFitCard;
    const model::Variable orphan = derivedVariable("orphan", QUuid::createUuid());
    appState.variables.set({fixed, sourceless, heatMap, orphan});
    appState.derivedFunctions.set({sameId});

    for (const QUuid &id : {QUuid::createUuid(), fixed.id, sourceless.id, heatMap.id, orphan.id})
        EXPECT_EQ(refreshNow(appState, id), false);
    EXPECT_FALSE(appState.errorMessage());
}

TEST_F(DerivedRefreshTest, AFitCardWithoutItsVariablesIsNotRunAgain)
{
    const model::Variable centers = variableWithData("centers", {1.0, 2.0});
    model::FitCard card;
    card.variableId = centers.id;
    card.preBinned = true;
    card.yVariableId = QUuid::createUuid();
    appState.variables.set({centers, derivedVariable("output", card.id)});
    appState.analysisFitCards.set({card});
    appState.analysisFitResults.set({{card.id, model::FitResult()}});
    const qint64 revision = appState.analysisResultsRevision();

    // The densities of a pre-binned card are gone.
    EXPECT_EQ(refreshNow(appState, appState.variables()[1].id), false);

    EXPECT_EQ(appState.analysisResultsRevision(), revision);
    EXPECT_EQ(appState.analysisFitResults().size(), 1);
    EXPECT_FALSE(appState.errorMessage());
}

TEST_F(DerivedRefreshTest, APSDCardThatFailsItsRunKeepsTheRunsOwnMessage)
{
    const model::Variable signal = variableWithData("signal", {1.0, 2.0});
    model::PSDCard card;
    card.variableId = signal.id;
    card.timeVariableId = QUuid::createUuid();
    appState.psdCards.set({card});
    model::Variable output = derivedVariable("power", card.id);
    output.provenance->sourceKind = Source::psdCard;
    appState.variables.set({signal, output});

    EXPECT_EQ(refreshNow(appState, output.id), false);

    ASSERT_TRUE(appState.errorMessage());
    EXPECT_TRUE(appState.errorMessage()->startsWith(QStringLiteral("PSD fit failed: ")));
}

TEST_F(DerivedRefreshTest, TheXminSearchRangeAndLimitFollowTheCardsTexts)
{
    struct Case
    {
        bool useRange;
        const char *lower;
        const char *upper;
        std::optional<std::pair<double, double>> range;
    };
    const Case cases[] = {
        {true, " 0.5\t", "\t2 ", std::pair(std::pow(10.0, 0.5), 100.0)},
        {true, "1", "1", std::nullopt},
        {true, "2", "1", std::nullopt},
        {true, "1\n", "2", std::nullopt},
        {true, "", "2", std::nullopt},
        {true, "-1", "1e0", std::pair(0.1, 10.0)},
        {false, "0", "1", std::nullopt},
    };
    for (const Case &c : cases) {
        model::XminDiagnosticCard card;
        card.useXminRange = c.useRange;
        card.xminRangeMin = QString::fromUtf8(c.lower);
        card.xminRangeMax = QString::fromUtf8(c.upper);
        const auto range = AppState::resolvedXminRange(card);
        ASSERT_EQ(range.has_value(), c.range.has_value()) << c.lower << " " << c.upper;
        if (range) {
            EXPECT_TRUE(near(range->first, c.range->first));
            EXPECT_TRUE(near(range->second, c.range->second));
        }
    }

    using Mode = model::CDFCard::FitMode;
    struct Limit
    {
        Mode mode;
        bool useHard;
        const char *text;
        std::optional<double> limit;
    };
    const Limit limits[] = {
        {Mode::truncated, true, " 3 ", 1000.0},
        {Mode::truncated, true, "x", std::nullopt},
        {Mode::truncated, false, "3", std::nullopt},
        {Mode::logNormal, true, "3", std::nullopt},
        {Mode::powerLaw, true, "3", std::nullopt},
    };
    for (const Limit &l : limits) {
        model::XminDiagnosticCard card;
        card.distributionType = l.mode;
        card.useHardXmax = l.useHard;
        card.hardXmax = QString::fromUtf8(l.text);
        const std::optional<double> limit = AppState::resolvedHardXmax(card);
        ASSERT_EQ(limit.has_value(), l.limit.has_value()) << l.text;
        if (limit) {
            EXPECT_TRUE(near(*limit, *l.limit));
        }
    }
}

TEST_F(DerivedRefreshTest, AReExportRunsTheExportsTheCardRecorded)
{
    // A kind without a re-export and a card that records nothing make nothing.
    EXPECT_FALSE(appState.refreshDerivedSource(Source::heatMapFitCard, QUuid::createUuid()));
    model::PSDCard psd;
    model::PSDResult spectrum;
    spectrum.frequencies = {1.0};
    spectrum.power = {2.0};
    appState.psdCards.set({psd});
    appState.psdResults.set({{psd.id, spectrum}});
    EXPECT_FALSE(appState.refreshDerivedSource(Source::psdCard, psd.id));
    EXPECT_TRUE(appState.variables().isEmpty());
    EXPECT_FALSE(appState.errorMessage());

    // A peak card linking one component only rebuilds the curves.
    model::PeakFitCard peaks;
    peaks.exportedComponentVarIds.insert(0, QUuid::createUuid());
    model::PeakDeconvolutionResult fit;
    fit.peaks = {model::DeconvolvedPeakRow()};
    fit.curveX = {0.0};
    fit.totalFitY = {1.0};
    appState.peakFitCards.set({peaks});
    appState.peakDeconvolutionResults.set({{peaks.id, fit}});
    EXPECT_TRUE(appState.refreshDerivedSource(Source::peakFitCard, peaks.id));
    EXPECT_FALSE(appState.peakFitCards()[0].exportedPeakCenterVarId);
    EXPECT_TRUE(appState.peakFitCards()[0].exportedCurveXVarId);

    // A table without curves rebuilds the table only.
    peaks = appState.peakFitCards()[0];
    peaks.exportedPeakCenterVarId = QUuid::createUuid();
    peaks.exportedCurveXVarId.reset();
    peaks.exportedTotalFitYVarId.reset();
    peaks.exportedBaselineYVarId.reset();
    peaks.exportedComponentVarIds.clear();
    appState.peakFitCards.set({peaks});
    const qsizetype before = appState.variables().size();
    EXPECT_TRUE(appState.refreshDerivedSource(Source::peakFitCard, peaks.id));
    EXPECT_EQ(appState.variables().size(), before + 4);
    EXPECT_FALSE(appState.peakFitCards()[0].exportedCurveXVarId);

    // An FSS card that recorded its function only rebuilds the function.
    model::FSSCollapseCard collapse;
    collapse.derivedFunctionId = QUuid::createUuid();
    model::FSSCollapseResult master;
    master.masterLogX = {0.0, 1.0};
    master.masterLogY = {0.0, -1.0};
    appState.fssCollapseCards.set({collapse});
    appState.fssCollapseResults.set({{collapse.id, master}});
    EXPECT_TRUE(appState.refreshDerivedSource(Source::fssCollapseCard, collapse.id));
    EXPECT_FALSE(appState.fssCollapseCards()[0].exportedMasterXVarId);
    EXPECT_EQ(appState.derivedFunctions().size(), 1);
}

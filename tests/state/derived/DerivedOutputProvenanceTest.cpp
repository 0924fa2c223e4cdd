// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "DerivedTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using state::AppState;

namespace {

const QUuid provenanceCardId(QStringLiteral("{AB12CD34-0000-4000-8000-000000000001}"));
const QUuid xInput(QStringLiteral("{00000000-0000-4000-8000-0000000000A1}"));
const QUuid yInput(QStringLiteral("{00000000-0000-4000-8000-0000000000B2}"));

} // namespace

TEST(DerivedOutputProvenanceTest, EachRecordNamesItsCardOperationAndInputs)
{
    model::HistogramCard histogram;
    histogram.id = provenanceCardId;
    histogram.yVariableId = yInput;
    model::FitCard fit;
    fit.id = provenanceCardId;
    fit.variableId = xInput;
    fit.yVariableId = yInput;
    model::XminDiagnosticCard xmin;
    xmin.id = provenanceCardId;
    xmin.variableId = xInput;
    model::XminTestResult xminResult;
    xminResult.variableName = QStringLiteral("sizes");

    struct Case
    {
        const char *what;
        model::VariableProvenance actual;
        model::VariableProvenance expected;
    };
    const Case unlabelled[] = {
        {"histogram fit function", AppState::histogramFitFunctionProvenance(histogram, QStringLiteral("sizes")),
            {Source::analysisCard, provenanceCardId, QStringLiteral("Histogram fit: sizes"), Output::fitResult,
                QStringLiteral("Histogram fit function"), {yInput}, false}},
        {"PDF fit function", AppState::pdfFitFunctionProvenance(fit, QStringLiteral("sizes")),
            {Source::analysisCard, provenanceCardId, QStringLiteral("PDF fit: sizes"), Output::fitResult,
                QStringLiteral("PDF/bin & fit function"), {xInput, yInput}, true}},
        {"PDF card variable", AppState::pdfCardProvenance(fit, QStringLiteral("sizes"), Output::pdfBinWidths),
            {Source::analysisCard, provenanceCardId, QStringLiteral("PDF card: sizes"), Output::pdfBinWidths,
                QStringLiteral("PDF/bin & fit"), {xInput, yInput}, true}},
        {"xmin diagnostic variable", AppState::xminDiagnosticProvenance(xmin, xminResult, Output::xminCandidates),
            {Source::xminDiagnosticCard, provenanceCardId, QStringLiteral("Xmin diagnostic: sizes"),
                Output::xminCandidates, QStringLiteral("Xmin diagnostic"), {xInput}, true}},
    };
    for (const Case &c : unlabelled)
        EXPECT_EQ(c.actual, c.expected) << c.what;

    // Labels are trimmed; one of only blanks counts as absent.
    histogram.dataLabel = QStringLiteral("  Bins\n");
    fit.fitLabel = QStringLiteral(" Law ");
    fit.dataLabel = QStringLiteral("   ");
    xmin.dataLabel = QStringLiteral("\tScan ");
    const std::pair<QString, QString> labelled[] = {
        {AppState::histogramFitFunctionProvenance(histogram, QStringLiteral("sizes")).sourceName,
            QStringLiteral("Bins")},
        {AppState::pdfFitFunctionProvenance(fit, QStringLiteral("sizes")).sourceName, QStringLiteral("Law")},
        {AppState::pdfCardProvenance(fit, QStringLiteral("sizes"), Output::pdfCenters).sourceName,
            QStringLiteral("PDF card: sizes")},
        {AppState::xminDiagnosticProvenance(xmin, xminResult, Output::xminDistance).sourceName, QStringLiteral("Scan")},
    };
    for (const auto &[actual, expected] : labelled)
        EXPECT_EQ(actual, expected);
}

TEST(DerivedOutputProvenanceTest, GaussianFormulasNumberTheirComponentsFromTwo)
{
    const QString single = QStringLiteral("A * exp(-0.5 * ((x - mu) / sigma)**2)");
    EXPECT_EQ(AppState::gaussianFormula(-1), single);
    EXPECT_EQ(AppState::gaussianFormula(0), single);
    EXPECT_EQ(AppState::gaussianFormula(1), single);
    EXPECT_EQ(AppState::gaussianFormula(2),
        QStringLiteral("A1 * exp(-0.5 * ((x - mu1) / sigma1)**2) + A2 * exp(-0.5 * ((x - mu2) / sigma2)**2)"));
    EXPECT_TRUE(AppState::gaussianFormula(12).endsWith(QStringLiteral("A12 * exp(-0.5 * ((x - mu12) / sigma12)**2)")));
}

class PSDReExportTest : public AppStateTest
{
};

TEST_F(PSDReExportTest, ASecondExportAfterANewRunKeepsTheThreeIds)
{
    const model::Variable signal = variableWithData("Channel A (raw)", {1.0});
    const model::Variable time = variableWithData("t", {0.0});
    appState.variables.set({signal, time});
    model::PSDCard card;
    card.id = QUuid(QStringLiteral("{3F2A9C1B-0000-4000-8000-000000000001}"));
    card.variableId = signal.id;
    card.timeVariableId = time.id;
    model::PSDResult result;
    result.frequencies = {1.0, 2.0, 4.0};
    result.power = {8.0, 2.0, 0.5};
    result.alpha = 2.0;
    result.alphaError = 0.1;
    result.log10A = 1.0;
    result.rSquared = 0.99;
    result.fitFMin = 1.0;
    result.fitFMax = 4.0;
    result.fitFrequencies = {1.0, 4.0};
    result.fitPower = {10.0, 0.625};
    appState.psdCards.set({card});
    appState.psdResults.set({{card.id, result}});

    const std::optional<state::PSDVariableNames> first = appState.exportPSDVariables(card.id);

    ASSERT_TRUE(first);
    EXPECT_EQ(first->freqName, QStringLiteral("psd_freq_Channel_A_raw_3f2a9c1b"));
    EXPECT_EQ(first->powerName, QStringLiteral("psd_power_Channel_A_raw_3f2a9c1b"));
    EXPECT_EQ(first->functionName, QStringLiteral("psd_power_law_Channel_A_raw_3f2a9c1b"));
    const model::Variable frequencies = namedVariable(appState, first->freqName);
    EXPECT_EQ(frequencies.source, QStringLiteral("Derived: PSD frequency"));
    EXPECT_EQ(namedVariable(appState, first->powerName).source, QStringLiteral("Derived: PSD power"));
    const model::VariableProvenance expected {Source::psdCard, card.id, QStringLiteral("PSD: Channel A (raw)"),
        Output::psdFrequencies, QString::fromUtf8("PSD & 1/f^\u03b1"), {signal.id, time.id}, true};
    EXPECT_EQ(frequencies.provenance, expected);
    ASSERT_EQ(appState.derivedFunctions().size(), 1);
    const model::DerivedFunction function = appState.derivedFunctions()[0];
    EXPECT_EQ(function.kind, model::DerivedFunction::Kind::powerLaw);
    EXPECT_EQ(function.formula, QStringLiteral("A * x^(-alpha)"));
    EXPECT_EQ(
        parameterNames(function), (QStringList {QStringLiteral("A"), QStringLiteral("alpha"), QStringLiteral("r2")}));
    EXPECT_TRUE(near(function.parameters[0].value, 10.0, 1e-12));
    EXPECT_EQ(function.parameters[1].error, 0.1);
    EXPECT_EQ(function.xMin, 1.0);
    EXPECT_EQ(function.xMax, 4.0);
    EXPECT_EQ(function.inputVariableIds, (QList<QUuid> {signal.id, time.id}));
    EXPECT_EQ(function.provenance.outputKind, Output::psdFitFunction);
    EXPECT_TRUE(function.provenance.refreshable);

    const model::PSDCard recorded = appState.psdCards()[0];
    ASSERT_TRUE(recorded.exportedFreqVarId && recorded.exportedPowerVarId && recorded.derivedFunctionId);
    appState.markDerivedOutputsStale(card.id, QStringLiteral("Source PSD analysis was recomputed"));
    result.power = {9.0, 3.0, 1.0};
    result.alpha = 1.5;
    appState.psdResults.set({{card.id, result}});

    const std::optional<state::PSDVariableNames> second = appState.exportPSDVariables(card.id);

    ASSERT_TRUE(second);
    const model::PSDCard again = appState.psdCards()[0];
    EXPECT_EQ(again.exportedFreqVarId, recorded.exportedFreqVarId);
    EXPECT_EQ(again.exportedPowerVarId, recorded.exportedPowerVarId);
    EXPECT_EQ(again.derivedFunctionId, recorded.derivedFunctionId);
    EXPECT_EQ(appState.variables().size(), 4);
    ASSERT_EQ(appState.derivedFunctions().size(), 1);
    EXPECT_EQ(appState.derivedFunctions()[0].id, *recorded.derivedFunctionId);
    EXPECT_FALSE(appState.derivedFunctions()[0].isStale);
    EXPECT_EQ(appState.derivedFunctions()[0].parameters[1].value, 1.5);
    const model::Variable power = namedVariable(appState, second->powerName);
    EXPECT_EQ(power.id, *recorded.exportedPowerVarId);
    EXPECT_EQ(power.data(), (QList<double> {9.0, 3.0, 1.0}));
    EXPECT_FALSE(power.isStale);
}

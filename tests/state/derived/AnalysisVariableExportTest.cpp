// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "DerivedTestSupport.h"

#include <cmath>

using namespace korvane;
using namespace korvane::test;
using state::AppState;
using Kind = model::DerivedFunction::Kind;
using Space = model::DerivedFunction::CoordinateSpace;

namespace {

QUuid idStarting(const char *prefix)
{
    return QUuid::fromString(QLatin1String(prefix) + QLatin1String("-0000-4000-8000-000000000001"));
}

QStringList variableNames(const state::AppState &state)
{
    QStringList names;
    for (const model::Variable &variable : state.variables())
        names.append(variable.name);
    return names;
}

} // namespace

class AnalysisVariableExportTest : public AppStateTest
{
protected:
    model::Variable named(const QString &name) const { return namedVariable(appState, name); }
};

TEST(DerivedOutputNamingTest, SanitisingKeepsLettersAndNumbersAndJoinsTheRest)
{
    struct Case
    {
        const char *text;
        const char *expected;
    };
    const Case cases[] = {
        {"  My Data (run 2) ", "My_Data_run_2"},
        {"a__b", "a_b"},
        {"_x_", "x"},
        {"\u03b1-\u03b2", "\u03b1_\u03b2"},
        {"x\u00b2", "x\u00b2"},
        {"\u00bd cup", "\u00bd_cup"},
        {"\u24b6b c", "\u24b6b_c"},
        {"---", "fall back"},
        {"   ", "fall back"},
        {"", "fall back"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AppState::sanitizedDerivedOutputBase(QString::fromUtf8(c.text), QStringLiteral("fall back")),
            QString::fromUtf8(c.expected))
            << c.text;
    }
}

TEST_F(AnalysisVariableExportTest, APDFCardExportsItsBinsWidthsLineAndFunction)
{
    const model::Variable sample = variableWithData("rate (Hz)", {1.0});
    appState.variables.set({sample});
    model::FitCard card;
    card.id = idStarting("ABCDEF01");
    card.variableId = sample.id;
    model::FitResult power;
    power.variableName = QStringLiteral("rate (Hz)");
    power.A = 1.0;
    power.alpha = 2.0;
    power.xmin = 1.0;
    power.xmax = 10.0;
    power.centers = {1.5, 2.5};
    power.densities = {0.5, 0.25};
    power.edges = {1.0, 2.0, 4.0};
    appState.analysisFitCards.set({card});
    // The power law wins over a truncated fit of the same card.
    appState.analysisFitResults.set({{card.id, power}});
    appState.analysisTruncatedResults.set({{card.id, model::TruncatedFitResult()}});

    const std::optional<state::PDFCardVariableNames> names = appState.exportPDFCardVariables(card.id);

    ASSERT_TRUE(names);
    EXPECT_EQ(names->centersName, QStringLiteral("pdf_centers_rate_(Hz)_abcdef01"));
    EXPECT_EQ(names->fitXName, QStringLiteral("pdf_fit_x_rate_(Hz)_abcdef01"));
    EXPECT_EQ(variableNames(appState),
        (QStringList {"rate (Hz)", "pdf_centers_rate_(Hz)_abcdef01", "pdf_densities_rate_(Hz)_abcdef01",
            "pdf_dx_rate_(Hz)_abcdef01", "pdf_fit_x_rate_(Hz)_abcdef01", "pdf_fit_y_rate_(Hz)_abcdef01"}));
    EXPECT_EQ(named(QStringLiteral("pdf_dx_rate_(Hz)_abcdef01")).data(), (QList<double> {1.0, 2.0}));
    const model::Variable fitX = named(*names->fitXName);
    // The line keeps its log10 values.
    EXPECT_EQ(fitX.data().size(), 100);
    EXPECT_TRUE(near(fitX.data().first(), 0.0));
    EXPECT_EQ(fitX.source, QStringLiteral("Derived: PDF fit line"));
    const model::Variable centers = named(names->centersName);
    EXPECT_EQ(centers.source, QStringLiteral("Derived: PDF card"));
    const model::VariableProvenance expected {Source::analysisCard, card.id, QStringLiteral("PDF card: rate (Hz)"),
        Output::pdfCenters, QStringLiteral("PDF/bin & fit"), {sample.id}, true};
    EXPECT_EQ(centers.provenance, expected);
    const model::FitCard stored = appState.analysisFitCards()[0];
    EXPECT_EQ(stored.sVarId, centers.id);
    EXPECT_EQ(stored.edges, power.edges);
    ASSERT_EQ(appState.derivedFunctions().size(), 1);
    EXPECT_EQ(appState.derivedFunctions()[0].kind, Kind::powerLaw);
    EXPECT_EQ(stored.derivedFunctionId, appState.derivedFunctions()[0].id);

    // Exporting again adds nothing and gives a renamed output its name back.
    appState.variables.edit([](QList<model::Variable> &list) { list[1].name = QStringLiteral("mine"); });
    appState.exportPDFCardVariables(card.id);
    EXPECT_EQ(appState.variables().size(), 6);
    EXPECT_EQ(appState.variables()[1].name, names->centersName);
    EXPECT_EQ(appState.derivedFunctions().size(), 1);
}

TEST_F(AnalysisVariableExportTest, PDFWidthsAndLinesNeedTheirData)
{
    model::FitCard card;
    card.edges = {7.0};
    appState.analysisFitCards.set({card});

    // Edges that do not frame the bins give no widths; no bins give no line.
    model::FitResult power;
    power.variableName = QStringLiteral("v");
    power.edges = {1.0, 2.0};
    appState.analysisFitResults.set({{card.id, power}});
    std::optional<state::PDFCardVariableNames> names = appState.exportPDFCardVariables(card.id);
    ASSERT_TRUE(names);
    EXPECT_FALSE(names->fitXName || names->fitYName);
    EXPECT_TRUE(named(names->centersName).data().isEmpty());
    EXPECT_EQ(appState.variables().size(), 2);
    EXPECT_FALSE(appState.analysisFitCards()[0].dxVarId);
    EXPECT_EQ(appState.analysisFitCards()[0].edges, (QList<double> {7.0}));

    // A custom fit never has widths; its line keeps only its finite pairs.
    model::BinFitCustomResult custom;
    custom.variableName = QStringLiteral("v");
    custom.centers = {1.0};
    custom.fitX = {0.0, NaN, 1.0};
    custom.fitY = {1.0, 2.0, 3.0};
    appState.analysisFitResults.set({});
    appState.binFitCustomResults.set({{card.id, custom}});
    names = appState.exportPDFCardVariables(card.id);
    ASSERT_TRUE(names && names->fitYName);
    EXPECT_EQ(named(*names->fitYName).data(), (QList<double> {1.0, 3.0}));
    EXPECT_FALSE(appState.analysisFitCards()[0].dxVarId);

    EXPECT_FALSE(appState.exportPDFCardVariables(QUuid::createUuid()));
    appState.binFitCustomResults.set({});
    EXPECT_FALSE(appState.exportPDFCardVariables(card.id));
    EXPECT_FALSE(appState.errorMessage());
}

TEST_F(AnalysisVariableExportTest, AnXminScanExportsItsCandidatesAndDistances)
{
    model::XminDiagnosticCard card;
    card.id = idStarting("0000ABCD");
    model::XminTestResult result;
    result.variableName = QStringLiteral("flares");
    appState.xminDiagnosticCards.set({card});
    appState.xminDiagnosticResults.set({{card.id, result}});

    const std::optional<state::XminDiagnosticVariableNames> names = appState.exportXminDiagnosticVariables(card.id);

    ASSERT_TRUE(names);
    EXPECT_EQ(names->xminName, QStringLiteral("xmin_candidates_flares_0000abcd"));
    EXPECT_EQ(names->dName, QStringLiteral("xmin_D_flares_0000abcd"));
    const model::Variable distances = named(names->dName);
    EXPECT_TRUE(distances.data().isEmpty());
    EXPECT_EQ(distances.source, QStringLiteral("Derived: Xmin diagnostic"));
    const model::VariableProvenance expected {Source::xminDiagnosticCard, card.id,
        QStringLiteral("Xmin diagnostic: flares"), Output::xminDistance, QStringLiteral("Xmin diagnostic"), {}, true};
    EXPECT_EQ(distances.provenance, expected);
    EXPECT_EQ(appState.xminDiagnosticCards()[0].exportedDVariableId, distances.id);
}

TEST_F(AnalysisVariableExportTest, AnFSSCollapseExportsItsMasterCurveAndScalingFunction)
{
    model::FSSCollapseCard card;
    card.id = idStarting("F55F55F5");
    card.dataLabel = QStringLiteral("%%");
    model::FSSCollapseResult result;
    result.masterLogX = {0.0, 1.0};
    result.masterLogY = {-1.0, -2.0};
    result.bestTau = 1.5;
    result.tauError = 0.1;
    result.masterA = 2.0;
    result.masterLambda = 0.0;
    appState.fssCollapseCards.set({card});
    appState.fssCollapseResults.set({{card.id, result}});

    const std::optional<state::FSSCollapseVariableNames> names = appState.exportFSSCollapseVariables(card.id);

    ASSERT_TRUE(names);
    EXPECT_EQ(names->masterXName, QStringLiteral("fss_master_log_x_fss_collapse_f55f55f5"));
    EXPECT_EQ(named(names->masterYName).data(), (QList<double> {-1.0, -2.0}));
    // Rows without variables give no inputs; a label that sanitises to nothing still names the source.
    EXPECT_EQ(named(names->masterXName).provenance->sourceName, QStringLiteral("%%"));
    EXPECT_TRUE(named(names->masterXName).provenance->inputVariableIds.isEmpty());
    EXPECT_EQ(names->functionName, QStringLiteral("fss_collapse_scaling_function"));
    const model::DerivedFunction fitted = appState.derivedFunctions()[0];
    EXPECT_EQ(fitted.kind, Kind::truncatedPowerLaw);
    EXPECT_EQ(fitted.xSpace, Space::linear);
    EXPECT_EQ(fitted.parameters.size(), 5);
    EXPECT_EQ(fitted.displayEquation, QStringLiteral("f(z) = 2 * z^(-1.500) * exp(-0 * z)"));
    EXPECT_EQ(fitted.sampledX, (QList<double> {1.0, 10.0}));
    EXPECT_EQ(fitted.xMax, 10.0);

    // Without a usable model the empirical curve stays in log10 space.
    result.masterLambda.reset();
    card.dataLabel = QStringLiteral("   ");
    const model::DerivedFunction empirical = AppState::derivedFunction(result, card, {{0.0, -1.0}, {1.0, -2.0}});
    EXPECT_EQ(empirical.name, QStringLiteral("fss_scaling_function_f55f55f5"));
    EXPECT_EQ(empirical.provenance.sourceName, QStringLiteral("FSS Collapse"));
    EXPECT_EQ(empirical.kind, Kind::customFormula);
    EXPECT_EQ(empirical.xSpace, Space::log10);
    EXPECT_EQ(empirical.parameters.size(), 3);
    EXPECT_EQ(empirical.sampledY, (QList<double> {-1.0, -2.0}));

    appState.fssCollapseResults.set({});
    EXPECT_FALSE(appState.exportFSSCollapseFunction(card.id));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Run FSS collapse before exporting the scaling function."));
}

TEST_F(AnalysisVariableExportTest, AnESScalingCardExportsWhatItsResultHolds)
{
    model::ESFitCard card;
    card.id = idStarting("E5E5E5E5");
    model::ESScalingResult result;
    result.A = 2.0;
    result.gamma = 1.5;
    result.gammaErr = 0.25;
    result.sMin = 0.0;
    result.sMax = 0.0;
    appState.esScalingFitCards.set({card});
    appState.esScalingResults.set({{card.id, result}});

    // No binned data: the line and the function only.
    std::optional<state::ESScalingVariableNames> names = appState.exportESScalingVariables(card.id);
    ASSERT_TRUE(names);
    EXPECT_FALSE(names->sName || names->eMeanName || names->eStdName);
    EXPECT_EQ(names->fitXName, QStringLiteral("es_fit_log_s_S_E_e5e5e5e5"));
    EXPECT_EQ(names->functionName, QStringLiteral("es_scaling_function_S_E_e5e5e5e5"));
    const model::Variable fitX = named(*names->fitXName);
    // Without S bounds the line runs from 10^-6 to 1.
    EXPECT_TRUE(near(fitX.data().first(), -6.0));
    EXPECT_TRUE(near(fitX.data().last(), 0.0));
    EXPECT_EQ(fitX.provenance->sourceName, QStringLiteral("E-S Scaling: S -> E"));
    const model::DerivedFunction function = appState.derivedFunctions()[0];
    EXPECT_EQ(function.kind, Kind::scalingPowerLaw);
    EXPECT_EQ(function.displayEquation, QString::fromUtf8("E \u223c S^\u03b3  with  \u03b3 = 1.500 \u00b1 0.250"));
    EXPECT_EQ(function.xMin, 0.0);

    // A fit without a positive amplitude still exports its binned points.
    result.A = 0.0;
    result.binnedData = model::BinnedData {{1.0, 2.0}, {3.0, 4.0}, {}, std::nullopt};
    appState.esScalingResults.set({{card.id, result}});
    names = appState.exportESScalingVariables(card.id);
    ASSERT_TRUE(names);
    EXPECT_TRUE(names->sName && names->eStdName);
    EXPECT_FALSE(names->fitXName || names->functionName);
    EXPECT_TRUE(named(*names->eStdName).data().isEmpty());
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Run E-S scaling before exporting the scaling function."));
    const qsizetype count = appState.variables().size();
    appState.exportESScalingVariables(card.id);
    EXPECT_EQ(appState.variables().size(), count);
}

TEST_F(AnalysisVariableExportTest, APSDCardExportsItsSpectrumAndFit)
{
    const model::Variable signal = variableWithData("Channel A (raw)", {1.0});
    appState.variables.set({signal});
    model::PSDCard card;
    card.id = idStarting("3F2A9C1B");
    card.variableId = signal.id;
    model::PSDResult result;
    result.frequencies = {1.0, 2.0};
    result.power = {4.0, 1.0};
    result.alpha = 2.0;
    result.log10A = 0.5;
    result.fitFrequencies = {1.0, NaN, 2.0};
    result.fitPower = {4.0, 2.0, 1.0};
    appState.psdCards.set({card});
    appState.psdResults.set({{card.id, result}});

    std::optional<state::PSDVariableNames> names = appState.exportPSDVariables(card.id);

    ASSERT_TRUE(names);
    EXPECT_EQ(names->freqName, QStringLiteral("psd_freq_Channel_A_raw_3f2a9c1b"));
    EXPECT_EQ(names->powerName, QStringLiteral("psd_power_Channel_A_raw_3f2a9c1b"));
    EXPECT_EQ(names->functionName, QStringLiteral("psd_power_law_Channel_A_raw_3f2a9c1b"));
    const model::DerivedFunction function = appState.derivedFunctions()[0];
    EXPECT_EQ(function.sampledX, (QList<double> {1.0, 2.0}));
    // Without a finite r2 the function has A and alpha only.
    EXPECT_EQ(function.parameters.size(), 2);
    EXPECT_TRUE(near(function.parameters[0].value, std::sqrt(10.0)));
    EXPECT_EQ(named(names->powerName).provenance->sourceName, QStringLiteral("PSD: Channel A (raw)"));

    // Labels: the fit's for the function, the data's for the variables; an unusable fit
    // exports the variables only.
    card = appState.psdCards()[0];
    card.fitLabel = QStringLiteral(" My fit ");
    card.dataLabel = QStringLiteral("Data");
    card.variableId = QUuid::createUuid();
    appState.psdCards.set({card});
    EXPECT_EQ(appState.derivedFunction(result, card)->name, QStringLiteral("My fit"));
    result.log10A = 300.0;
    appState.psdResults.set({{card.id, result}});
    appState.derivedFunctions.set({});
    names = appState.exportPSDVariables(card.id);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->freqName, QStringLiteral("psd_freq_Data_3f2a9c1b"));
    EXPECT_FALSE(names->functionName);
    EXPECT_EQ(appState.errorMessage(),
        QString::fromUtf8("Compute a valid 1/f^\u03b1 PSD fit before exporting the function."));
    EXPECT_TRUE(appState.derivedFunctions().isEmpty());
    EXPECT_EQ(appState.variables().size(), 3);
}

TEST_F(AnalysisVariableExportTest, APeakFitExportsItsTableAndCurves)
{
    const model::Variable spectrum = variableWithData("Spectrum A", {1.0});
    appState.variables.set({spectrum});
    model::PeakFitCard card;
    card.id = idStarting("9EA49EA4");
    card.yVariableId = spectrum.id;
    card.showComponentWithBaseline = true;
    model::PeakDeconvolutionResult result;
    result.peaks = {model::DeconvolvedPeakRow(), model::DeconvolvedPeakRow()};
    result.peaks[1].center = 5.0;
    result.curveX = {0.0, 1.0};
    result.totalFitY = {3.0, 4.0};
    result.baselineY = {1.0, 1.0};
    for (qint64 peak : {0, 1, 2}) {
        model::PeakComponentCurve component;
        component.peakIndex = peak;
        component.componentOnlyY = {double(peak), 2.0};
        result.componentCurves.append(component);
    }
    appState.peakFitCards.set({card});
    appState.peakDeconvolutionResults.set({{card.id, result}});

    const std::optional<state::PeakTableVariableNames> table = appState.exportPeakTableVariables(card.id);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->centers, QStringLiteral("peak_center_Spectrum_A_9ea49ea4"));
    EXPECT_EQ(named(table->centers).data(), (QList<double> {0.0, 5.0}));
    EXPECT_EQ(named(table->areas).provenance->sourceName, QStringLiteral("Peak Deconvolution: Spectrum A"));
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());

    std::optional<state::PeakCurveVariableNames> curves = appState.exportPeakDeconvolutionCurves(card.id);
    ASSERT_TRUE(curves);
    EXPECT_EQ(curves->componentNames.size(), 3);
    EXPECT_EQ(curves->componentNames[2], QStringLiteral("peak_fit_comp2_Spectrum_A_9ea49ea4"));
    // Components are drawn on the baseline.
    EXPECT_EQ(named(curves->componentNames[2]).data(), (QList<double> {3.0, 3.0}));
    EXPECT_EQ(named(curves->componentNames[2]).source, QStringLiteral("Derived: Peak component 2"));

    // A new fit with two components keeps two links; the third variable stays unlinked.
    result.componentCurves.removeLast();
    appState.peakDeconvolutionResults.set({{card.id, result}});
    const qsizetype count = appState.variables().size();
    curves = appState.exportPeakDeconvolutionCurves(card.id);
    EXPECT_EQ(appState.variables().size(), count);
    EXPECT_EQ(appState.peakFitCards()[0].exportedComponentVarIds.size(), 2);

    // Curves need points; the table does not.
    result.curveX.clear();
    appState.peakDeconvolutionResults.set({{card.id, result}});
    EXPECT_TRUE(appState.exportPeakTableVariables(card.id));
    EXPECT_FALSE(appState.exportPeakDeconvolutionCurves(card.id));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Run peak deconvolution before exporting fitted curves."));
}

TEST_F(AnalysisVariableExportTest, PeakNamesFallBackToTheSignalAndThenToPeaks)
{
    struct Case
    {
        const char *yName;
        const char *base;
    };
    const Case cases[] = {{nullptr, "signal"}, {"%%", "peaks"}};
    for (const Case &c : cases) {
        model::PeakFitCard card;
        card.dataLabel = QStringLiteral("--");
        if (c.yName) {
            const model::Variable y = variableWithData(c.yName, {});
            appState.variables.set({y});
            card.yVariableId = y.id;
        }
        model::PeakDeconvolutionResult result;
        result.peaks = {model::DeconvolvedPeakRow()};
        appState.peakFitCards.set({card});
        appState.peakDeconvolutionResults.set({{card.id, result}});
        EXPECT_EQ(appState.exportPeakTableVariables(card.id)->heights,
            QStringLiteral("peak_height_") + QString::fromUtf8(c.base) + QLatin1Char('_')
                + card.id.toString(QUuid::WithoutBraces).left(8));
    }
}

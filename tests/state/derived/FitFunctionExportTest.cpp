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

model::GaussianComponent gaussianComponent(double mu)
{
    return {mu, 0.5, 2.0, 0.01, 0.02, 0.03};
}

} // namespace

class FitFunctionExportTest : public AppStateTest
{
protected:
    void SetUp() override
    {
        sample = variableWithData("rate (Hz)", {1.0, 2.0, 3.0});
        appState.variables.set({sample});
        fitCard.variableId = sample.id;
        appState.analysisFitCards.set({fitCard});
        histogramCard.variableId = sample.id;
        appState.histogramCards.set({histogramCard});
        powerLaw.variableName = QStringLiteral(" rate (Hz) ");
        powerLaw.variableId = sample.id;
        powerLaw.A = 2.5;
        powerLaw.AErr = 0.25;
        powerLaw.alpha = 1.5;
        powerLaw.r2 = 0.98;
        powerLaw.xmin = 1.0;
        powerLaw.xmax = 100.0;
        powerLaw.centers = {1.0, 10.0};
    }

    model::Variable sample;
    model::FitCard fitCard;
    model::HistogramCard histogramCard;
    model::FitResult powerLaw;
};

TEST_F(FitFunctionExportTest, APowerLawBecomesAFunctionSampledInDataUnits)
{
    const model::DerivedFunction function = AppState::derivedFunction(powerLaw, fitCard);

    EXPECT_EQ(function.name, QStringLiteral("fit_function_rate_(Hz)_power"));
    EXPECT_EQ(function.kind, Kind::powerLaw);
    EXPECT_EQ(function.formula, QStringLiteral("A * x^(-alpha)"));
    EXPECT_EQ(function.displayEquation, QString::fromUtf8("P(x) = 2.50e+00 \u00d7 x^(-1.50)"));
    EXPECT_EQ(parameterNames(function), (QStringList {"A", "alpha", "r2"}));
    EXPECT_EQ(function.parameters[0].error, 0.25);
    EXPECT_FALSE(function.parameters[1].error);
    EXPECT_EQ(function.xMin, 1.0);
    EXPECT_EQ(function.xMax, 100.0);
    EXPECT_FALSE(function.yMin || function.yMax);
    EXPECT_EQ(function.xSpace, Space::linear);
    EXPECT_EQ(function.inputVariableIds, (QList<QUuid> {sample.id}));
    ASSERT_EQ(function.sampledX.size(), 100);
    EXPECT_TRUE(near(function.sampledX.first(), 1.0));
    EXPECT_TRUE(near(function.sampledX.last(), 100.0));
    EXPECT_TRUE(near(function.sampledY.last(), 2.5 * std::pow(100.0, -1.5)));
    const model::VariableProvenance expected {Source::analysisCard, fitCard.id, QStringLiteral("PDF fit:  rate (Hz) "),
        Output::fitResult, QStringLiteral("PDF/bin & fit function"), {sample.id}, true};
    EXPECT_EQ(function.provenance, expected);

    // Without bins there is no line, but the rest of the function stays.
    powerLaw.centers.clear();
    fitCard.fitLabel = QStringLiteral("  My law ");
    const model::DerivedFunction bare = AppState::derivedFunction(powerLaw, fitCard);
    EXPECT_TRUE(bare.sampledX.isEmpty());
    EXPECT_EQ(bare.name, QStringLiteral("My law"));
    EXPECT_EQ(bare.provenance.sourceName, QStringLiteral("My law"));
}

TEST_F(FitFunctionExportTest, TruncatedAndCustomBinnedFitsHaveTheirOwnForms)
{
    model::TruncatedFitResult truncated;
    truncated.variableName = QStringLiteral("s");
    truncated.A = 0.001234;
    truncated.epsilon = 2.0;
    truncated.lambda = 0.0005;
    truncated.epsilonErr = 0.1;
    truncated.xmin = 5.0;
    truncated.xmax = 5.0;
    const model::DerivedFunction cut = AppState::derivedFunction(truncated, fitCard);
    EXPECT_EQ(cut.name, QStringLiteral("fit_function_s_truncated"));
    EXPECT_EQ(cut.kind, Kind::truncatedPowerLaw);
    EXPECT_EQ(cut.formula, QStringLiteral("A * x^(-epsilon) * exp(-lambda * x)"));
    EXPECT_EQ(cut.displayEquation, QString::fromUtf8("P(x) = 1.23e-03 \u00d7 x^(-2.00) \u00d7 e^(-5.00e-04 x)"));
    EXPECT_EQ(parameterNames(cut), (QStringList {"A", "epsilon", "lambda", "r2"}));
    EXPECT_EQ(cut.parameters[1].error, 0.1);
    // An empty range still gives the line, up to 1.0001 times its lower end.
    ASSERT_EQ(cut.sampledX.size(), 100);
    EXPECT_TRUE(near(cut.sampledX.last(), 5.0005));

    model::BinFitCustomResult custom;
    custom.variableName = QStringLiteral("s");
    custom.formula = QStringLiteral("a * x^b");
    custom.logFormulaStr = QStringLiteral("log10(a) + b * log10(x)");
    custom.paramNames = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    custom.paramValues = {1.0, 2.0};
    custom.fitX = {0.5, -1.0, 2.0};
    custom.fitY = {1.0, 2.0, 3.0};
    const model::DerivedFunction formula = AppState::derivedFunction(custom, fitCard);
    EXPECT_EQ(formula.name, QStringLiteral("fit_function_s_custom"));
    EXPECT_EQ(formula.kind, Kind::customFormula);
    EXPECT_EQ(formula.displayEquation, custom.logFormulaStr);
    EXPECT_EQ(parameterNames(formula), (QStringList {"a", "b", "r2"}));
    EXPECT_FALSE(formula.parameters[0].error);
    EXPECT_EQ(formula.xMin, -1.0);
    EXPECT_EQ(formula.xMax, 2.0);
    EXPECT_EQ(formula.xSpace, Space::log10);
    EXPECT_EQ(formula.ySpace, Space::log10);
    EXPECT_EQ(formula.sampledX, custom.fitX);
    custom.fitX.clear();
    EXPECT_FALSE(AppState::derivedFunction(custom, fitCard).xMin);
}

TEST_F(FitFunctionExportTest, HistogramFitsAreNamedAfterTheirComponents)
{
    model::GaussianFitResult gaussian;
    gaussian.variableName = QStringLiteral("size");
    gaussian.nComponents = 1;
    gaussian.components = {gaussianComponent(1.0)};
    gaussian.fitX = {1.0};
    const model::DerivedFunction one = AppState::derivedFunction(gaussian, histogramCard);
    EXPECT_EQ(one.name, QStringLiteral("histogram_fit_function_size_gaussian"));
    EXPECT_EQ(one.formula, QStringLiteral("A * exp(-0.5 * ((x - mu) / sigma)**2)"));
    EXPECT_EQ(one.displayEquation, gaussian.equation());
    EXPECT_EQ(parameterNames(one), (QStringList {"A", "mu", "sigma", "r2"}));
    EXPECT_EQ(one.parameters[2].error, 0.02);
    EXPECT_EQ(one.sampledX, gaussian.fitX);
    EXPECT_FALSE(one.provenance.refreshable);
    EXPECT_EQ(one.provenance.operationName, QStringLiteral("Histogram fit function"));
    EXPECT_EQ(one.provenance.sourceName, QStringLiteral("Histogram fit: size"));

    gaussian.components.append(gaussianComponent(4.0));
    const model::DerivedFunction two = AppState::derivedFunction(gaussian, histogramCard);
    EXPECT_EQ(two.name, QStringLiteral("histogram_fit_function_size_gaussian_mixture"));
    EXPECT_EQ(two.formula,
        QStringLiteral("A1 * exp(-0.5 * ((x - mu1) / sigma1)**2) + A2 * exp(-0.5 * ((x - mu2) / sigma2)**2)"));
    EXPECT_EQ(parameterNames(two), (QStringList {"A1", "mu1", "sigma1", "A2", "mu2", "sigma2", "r2"}));

    gaussian.components.clear();
    const model::DerivedFunction none = AppState::derivedFunction(gaussian, histogramCard);
    EXPECT_EQ(none.name, QStringLiteral("histogram_fit_function_size_gaussian_mixture"));
    EXPECT_EQ(none.formula, AppState::gaussianFormula(0));
    EXPECT_EQ(parameterNames(none), (QStringList {"r2"}));

    model::CustomFitResult custom;
    custom.variableName = QStringLiteral("size");
    custom.formula = QStringLiteral("a * x");
    histogramCard.dataLabel = QStringLiteral(" fitted ");
    const model::DerivedFunction labelled = AppState::derivedFunction(custom, histogramCard);
    EXPECT_EQ(labelled.name, QStringLiteral("fitted"));
    EXPECT_EQ(labelled.displayEquation, QStringLiteral("a * x"));
}

TEST_F(FitFunctionExportTest, ThePDFCardExportsItsFirstStoredFitAndReplacesItLater)
{
    model::TruncatedFitResult truncated;
    truncated.variableName = QStringLiteral("s");
    appState.analysisFitResults.set({{fitCard.id, powerLaw}});
    appState.analysisTruncatedResults.set({{fitCard.id, truncated}});

    const std::optional<QString> name = appState.exportPDFCardFunction(fitCard.id);

    ASSERT_EQ(name, QStringLiteral("fit_function_rate_(Hz)_power"));
    ASSERT_EQ(appState.derivedFunctions().size(), 1);
    const model::DerivedFunction first = appState.derivedFunctions()[0];
    EXPECT_EQ(first.kind, Kind::powerLaw);
    EXPECT_EQ(appState.analysisFitCards()[0].derivedFunctionId, first.id);

    // The PDF function can go stale and an export makes it fresh again, in place.
    appState.markDerivedOutputsStale(fitCard.id, QStringLiteral("Source PDF card was recomputed"));
    EXPECT_TRUE(appState.derivedFunctions()[0].isStale);
    appState.exportPDFCardFunction(fitCard.id);
    ASSERT_EQ(appState.derivedFunctions().size(), 1);
    const model::DerivedFunction second = appState.derivedFunctions()[0];
    EXPECT_EQ(second.id, first.id);
    EXPECT_EQ(second.createdAt, first.createdAt);
    EXPECT_GE(second.updatedAt, first.updatedAt);
    EXPECT_FALSE(second.isStale);

    // A deleted function is written anew and the card records its new id.
    appState.deleteDerivedFunction(first.id);
    appState.exportPDFCardFunction(fitCard.id);
    ASSERT_EQ(appState.derivedFunctions().size(), 1);
    EXPECT_EQ(appState.analysisFitCards()[0].derivedFunctionId, appState.derivedFunctions()[0].id);
}

TEST_F(FitFunctionExportTest, TheHistogramExportsItsGaussianFitFirstAndNeverGoesStale)
{
    model::GaussianFitResult gaussian;
    gaussian.components = {gaussianComponent(1.0)};
    model::CustomFitResult custom;
    appState.histogramGaussianResults.set({{histogramCard.id, gaussian}});
    appState.histogramCustomResults.set({{histogramCard.id, custom}});

    ASSERT_TRUE(appState.exportHistogramFitFunction(histogramCard.id));
    EXPECT_EQ(appState.derivedFunctions()[0].parameters.size(), 4);
    appState.markDerivedOutputsStale(histogramCard.id, QStringLiteral("reason"));
    EXPECT_FALSE(appState.derivedFunctions()[0].isStale);
}

TEST_F(FitFunctionExportTest, CardsWithoutAFitExportNothing)
{
    EXPECT_FALSE(appState.exportPDFCardFunction(fitCard.id));
    EXPECT_FALSE(appState.exportPDFCardFunction(QUuid::createUuid()));
    EXPECT_FALSE(appState.exportHistogramFitFunction(QUuid::createUuid()));
    EXPECT_FALSE(appState.errorMessage());

    EXPECT_FALSE(appState.exportHistogramFitFunction(histogramCard.id));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Run this histogram fit before exporting the fit function."));
    EXPECT_TRUE(appState.derivedFunctions().isEmpty());
    EXPECT_FALSE(appState.histogramCards()[0].derivedFunctionId);
}

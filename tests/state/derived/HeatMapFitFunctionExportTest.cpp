// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "DerivedTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using Kind = model::DerivedFunction::Kind;

namespace {

const QUuid surfaceCardId(QStringLiteral("{1A2B3C4D-0000-4000-8000-000000000001}"));

model::HeatMapGaussianMixture2DFitResult::Component mixtureComponent(double amplitude)
{
    model::HeatMapGaussianMixture2DFitResult::Component component;
    component.amplitude = amplitude;
    component.amplitudeErr = 0.5;
    component.sigmaX = 1.0;
    component.sigmaY = 2.0;
    return component;
}

} // namespace

class HeatMapFitFunctionExportTest : public AppStateTest
{
protected:
    void SetUp() override
    {
        x = variableWithData("x", {2.0, 6.0, 4.0});
        y = variableWithData("y", {5.0, 5.0});
        z = variableWithData("z", {1.0});
        appState.variables.set({x, y, z});
        gaussianCard.id = surfaceCardId;
        gaussianCard.xVariableId = x.id;
        gaussianCard.yVariableId = y.id;
        customCard.id = surfaceCardId;
        customCard.xVariableId = x.id;
        customCard.yVariableId = y.id;
        single.amplitude = 2.0;
        single.amplitudeErr = 0.1;
        single.thetaErr = std::nullopt;
        single.r2 = 0.9;
    }

    model::DerivedFunction exportedGaussian()
    {
        appState.heatMapFitCards.set({gaussianCard});
        const std::optional<QString> name = appState.exportHeatMapFitFunction(surfaceCardId);
        EXPECT_TRUE(name);
        EXPECT_EQ(appState.derivedFunctions().size(), 1);
        return appState.derivedFunctions().value(0);
    }

    model::DerivedFunction exportedCustom()
    {
        appState.heatMapCustomFitCards.set({customCard});
        appState.heatMapCustomResults.set({{surfaceCardId, customResult}});
        EXPECT_TRUE(appState.exportHeatMapCustomFitFunction(surfaceCardId));
        return appState.derivedFunctions().value(0);
    }

    model::Variable x, y, z;
    model::HeatMapFitCard gaussianCard;
    model::HeatMapCustomFitCard customCard;
    model::HeatMapGaussian2DFitResult single;
    model::HeatMapCustomFitResult customResult;
};

TEST_F(HeatMapFitFunctionExportTest, ASingleGaussianBecomesASurfaceFunctionWithItsParameterNames)
{
    gaussianCard.zVariableId = z.id;
    gaussianCard.dataLabel = QStringLiteral("   ");
    gaussianCard.contourGridResolution = 10;
    appState.heatMapGaussianFitResults.set({{surfaceCardId, single}});
    // The single Gaussian wins over a mixture of the same card.
    appState.heatMapGaussianMixtureFitResults.set({{surfaceCardId, model::HeatMapGaussianMixture2DFitResult()}});

    const model::DerivedFunction function = exportedGaussian();

    EXPECT_EQ(function.name, QStringLiteral("surface_function_2D_Gaussian_Surface_Fit_1a2b3c4d"));
    EXPECT_EQ(function.kind, Kind::gaussianSurface2D);
    EXPECT_EQ(function.formula, QStringLiteral("offset + A * exp(-0.5 * ((x' / sigmaX)^2 + (y' / sigmaY)^2))"));
    EXPECT_EQ(function.displayEquation, QStringLiteral("z = offset + A exp[-1/2((x'/sigmaX)^2 + (y'/sigmaY)^2)]"));
    EXPECT_EQ(parameterNames(function), (QStringList {"A", "x0", "y0", "sigmaX", "sigmaY", "theta", "offset", "r2"}));
    EXPECT_EQ(function.parameters[0].value, 2.0);
    EXPECT_EQ(function.parameters[0].error, 0.1);
    EXPECT_FALSE(function.parameters[5].error);
    EXPECT_EQ(function.parameters[7].value, 0.9);
    EXPECT_FALSE(function.parameters[7].error);
    EXPECT_NE(function.parameters[0].id, function.parameters[1].id);
    // The range is the variables' own, a single y value widened by one.
    EXPECT_EQ(function.xMin, 2.0);
    EXPECT_EQ(function.xMax, 6.0);
    EXPECT_EQ(function.yMin, 5.0);
    EXPECT_EQ(function.yMax, 6.0);
    EXPECT_EQ(function.xSpace, model::DerivedFunction::CoordinateSpace::linear);
    EXPECT_EQ(function.ySpace, model::DerivedFunction::CoordinateSpace::linear);
    EXPECT_EQ(function.sourceCardId, surfaceCardId);
    EXPECT_EQ(function.inputVariableIds, (QList<QUuid> {x.id, y.id, z.id}));
    EXPECT_TRUE(function.sampledX.isEmpty() && function.sampledY.isEmpty());
    EXPECT_FALSE(function.isStale);
    const model::VariableProvenance expected {Source::heatMapFitCard, surfaceCardId,
        QStringLiteral("2D Gaussian Surface Fit"), Output::surfaceFitFunction,
        QStringLiteral("Analytic fitted z=f(x,y) function"), {x.id, y.id, z.id}, false};
    EXPECT_EQ(function.provenance, expected);
    EXPECT_EQ(appState.heatMapFitCards()[0].derivedFunctionId, function.id);
}

TEST_F(HeatMapFitFunctionExportTest, AMixtureNumbersItsComponentParameters)
{
    gaussianCard.fitDomain = model::HeatMapFitDomain::density;
    model::HeatMapGaussianMixture2DFitResult mixture;
    mixture.offset = 0.5;
    mixture.offsetErr = 0.05;
    mixture.components = {mixtureComponent(1.0), mixtureComponent(3.0)};
    appState.heatMapGaussianMixtureFitResults.set({{surfaceCardId, mixture}});

    const model::DerivedFunction function = exportedGaussian();

    EXPECT_EQ(function.kind, Kind::gaussianMixtureSurface2D);
    EXPECT_EQ(function.name, QStringLiteral("surface_function_2D_Density_Fit_1a2b3c4d"));
    EXPECT_EQ(function.formula,
        QStringLiteral("offset + sum_i A_i * exp(-0.5 * ((x'_i / sigmaX_i)^2 + (y'_i / sigmaY_i)^2))"));
    EXPECT_EQ(function.displayEquation,
        QString::fromUtf8("z = offset + \u03a3 A_i exp[-1/2((x'_i/sigmaX_i)^2 + (y'_i/sigmaY_i)^2)]"));
    EXPECT_EQ(parameterNames(function),
        (QStringList {"components", "offset", "r2", "A1", "x01", "y01", "sigmaX1", "sigmaY1", "theta1", "A2", "x02",
            "y02", "sigmaX2", "sigmaY2", "theta2"}));
    EXPECT_EQ(function.parameters[0].value, 2.0);
    EXPECT_FALSE(function.parameters[0].error);
    EXPECT_EQ(function.parameters[1].error, 0.05);
    EXPECT_EQ(function.parameters[9].value, 3.0);
    EXPECT_EQ(function.parameters[9].error, 0.5);
    EXPECT_EQ(function.provenance.sourceName, QStringLiteral("2D Density Fit"));

    // Twelve components name the x0 of the last "x012"; none leave the three fixed entries.
    mixture.components = QList<model::HeatMapGaussianMixture2DFitResult::Component>(12, mixtureComponent(1.0));
    appState.heatMapGaussianMixtureFitResults.set({{surfaceCardId, mixture}});
    appState.exportHeatMapFitFunction(surfaceCardId);
    EXPECT_EQ(appState.derivedFunctions()[0].parameters[3 + 11 * 6 + 1].name, QStringLiteral("x012"));
    mixture.components.clear();
    appState.heatMapGaussianMixtureFitResults.set({{surfaceCardId, mixture}});
    appState.exportHeatMapFitFunction(surfaceCardId);
    EXPECT_EQ(parameterNames(appState.derivedFunctions()[0]), (QStringList {"components", "offset", "r2"}));
    EXPECT_EQ(appState.derivedFunctions()[0].parameters[0].value, 0.0);
}

TEST_F(HeatMapFitFunctionExportTest, ACustomFitKeepsItsFormulaAndPairsNamesWithValues)
{
    customCard.fitDomain = model::HeatMapFitDomain::density;
    customCard.dataLabel = QStringLiteral(" my fit\n");
    customResult.formula = QStringLiteral("a * x + b * y");
    customResult.paramNames = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    customResult.paramValues = {1.5, 2.5};
    customResult.paramErrors = {0.1};
    customResult.r2 = 0.75;

    const model::DerivedFunction function = exportedCustom();

    EXPECT_EQ(function.kind, Kind::customSurface2D);
    EXPECT_EQ(function.name, QStringLiteral("surface_function_my_fit_1a2b3c4d"));
    EXPECT_EQ(function.formula, QStringLiteral("a * x + b * y"));
    EXPECT_EQ(function.displayEquation, QStringLiteral("z = a * x + b * y"));
    EXPECT_EQ(parameterNames(function), (QStringList {"a", "b", "r2"}));
    EXPECT_EQ(function.parameters[0].error, 0.1);
    EXPECT_FALSE(function.parameters[1].error);
    EXPECT_EQ(function.parameters[2].value, 0.75);
    EXPECT_EQ(function.provenance.sourceKind, Source::heatMapCustomFitCard);
    // The default label names the source even when the card has a label.
    EXPECT_EQ(function.provenance.sourceName, QStringLiteral("Custom Density Fit"));
    EXPECT_EQ(function.inputVariableIds, (QList<QUuid> {x.id, y.id}));
    EXPECT_EQ(appState.heatMapCustomFitCards()[0].derivedFunctionId, function.id);
}

TEST_F(HeatMapFitFunctionExportTest, AVariableWithoutFiniteRangeLeavesTheDomainOpen)
{
    appState.variables.set({variableWithData("x", {NaN}), y});
    gaussianCard.xVariableId = appState.variables()[0].id;
    appState.heatMapGaussianFitResults.set({{surfaceCardId, single}});

    const model::DerivedFunction function = exportedGaussian();

    EXPECT_FALSE(function.xMin || function.xMax || function.yMin || function.yMax);
}

TEST_F(HeatMapFitFunctionExportTest, ExportingAgainReplacesTheFunctionAndADeletedOneIsMadeAgain)
{
    appState.heatMapGaussianFitResults.set({{surfaceCardId, single}});
    const model::DerivedFunction first = exportedGaussian();

    EXPECT_EQ(appState.exportHeatMapFitFunction(surfaceCardId), first.name);
    ASSERT_EQ(appState.derivedFunctions().size(), 1);
    EXPECT_EQ(appState.derivedFunctions()[0].id, first.id);
    EXPECT_EQ(appState.derivedFunctions()[0].createdAt, first.createdAt);
    EXPECT_GE(appState.derivedFunctions()[0].updatedAt, first.updatedAt);

    appState.deleteDerivedFunction(first.id);
    EXPECT_FALSE(appState.heatMapFitCards()[0].derivedFunctionId);
    EXPECT_TRUE(appState.exportHeatMapFitFunction(surfaceCardId));
    ASSERT_EQ(appState.derivedFunctions().size(), 1);
    EXPECT_EQ(appState.heatMapFitCards()[0].derivedFunctionId, appState.derivedFunctions()[0].id);
}

TEST_F(HeatMapFitFunctionExportTest, FailuresReportInTheirCardsOrderAndChangeNothing)
{
    // No y variable and no fit: the Gaussian card names the variables, the custom card the fit.
    gaussianCard.yVariableId.reset();
    customCard.yVariableId.reset();
    appState.heatMapFitCards.set({gaussianCard});
    appState.heatMapCustomFitCards.set({customCard});
    struct Case
    {
        std::function<std::optional<QString>()> run;
        const char *message;
    };
    const Case cases[] = {
        {[&] { return appState.exportHeatMapFitFunction(surfaceCardId); },
            "Select X and Y variables before exporting the fit function."},
        {[&] { return appState.exportHeatMapCustomFitFunction(surfaceCardId); },
            "Run this custom fit before exporting the fit function."},
        {[&] { return appState.exportHeatMapFitFunction(QUuid::createUuid()); }, nullptr},
    };
    for (const Case &c : cases) {
        appState.errorMessage.set(std::nullopt);
        EXPECT_FALSE(c.run());
        EXPECT_EQ(appState.errorMessage(), c.message ? std::optional(QString::fromUtf8(c.message)) : std::nullopt);
    }

    // With its variables, the Gaussian card without a fit reports the fit; the custom card
    // with a fit but no variables reports the variables.
    gaussianCard.yVariableId = y.id;
    appState.heatMapFitCards.set({gaussianCard});
    EXPECT_FALSE(appState.exportHeatMapFitFunction(surfaceCardId));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Run this fit before exporting the fit function."));
    appState.heatMapCustomResults.set({{surfaceCardId, customResult}});
    EXPECT_FALSE(appState.exportHeatMapCustomFitFunction(surfaceCardId));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Select X and Y variables before exporting the fit function."));
    EXPECT_TRUE(appState.derivedFunctions().isEmpty());
    EXPECT_FALSE(
        appState.heatMapFitCards()[0].derivedFunctionId || appState.heatMapCustomFitCards()[0].derivedFunctionId);
}

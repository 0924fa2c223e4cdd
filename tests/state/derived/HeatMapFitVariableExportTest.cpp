// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "DerivedTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using state::AppState;

namespace {

const QUuid fitCardId(QStringLiteral("{5EED5EED-0000-4000-8000-000000000002}"));

QList<double> ramp(int count)
{
    QList<double> values;
    for (int index = 0; index < count; ++index)
        values.append(index * 0.01);
    return values;
}

} // namespace

class HeatMapFitVariableExportTest : public AppStateTest
{
protected:
    void SetUp() override
    {
        x = variableWithData("x", {0.0, 1.0, NaN, 3.0});
        y = variableWithData("y", {0.0, 0.0, 2.0});
        z = variableWithData("z", {4.0});
        appState.variables.set({x, y, z});
        card.id = fitCardId;
        card.xVariableId = x.id;
        card.yVariableId = y.id;
        card.zVariableId = z.id;
        single.amplitude = 2.0;
        single.sigmaX = 1.0;
        single.sigmaY = 1.0;
        single.offset = 0.5;
        appState.heatMapGaussianFitResults.set({{fitCardId, single}});
    }

    std::optional<QString> savedZ()
    {
        if (appState.heatMapFitCards().isEmpty())
            appState.heatMapFitCards.set({card});
        return appState.exportHeatMapFitZVariable(fitCardId);
    }

    std::optional<state::XYZVariableNames> savedSurface()
    {
        if (appState.heatMapFitCards().isEmpty())
            appState.heatMapFitCards.set({card});
        return appState.exportHeatMapFitSurfaceVariables(fitCardId);
    }

    model::Variable named(const QString &name) const { return namedVariable(appState, name); }

    model::Variable x, y, z;
    model::HeatMapFitCard card;
    model::HeatMapGaussian2DFitResult single;
};

TEST_F(HeatMapFitVariableExportTest, TheFitIsEvaluatedAtEachDataPointAsAZVariable)
{
    card.fitDomain = model::HeatMapFitDomain::density;
    card.dataLabel = QStringLiteral(" \n ");
    // The single Gaussian wins over a mixture of the same card.
    appState.heatMapGaussianMixtureFitResults.set({{fitCardId, model::HeatMapGaussianMixture2DFitResult()}});

    const std::optional<QString> name = savedZ();

    ASSERT_EQ(name, QStringLiteral("2D Density Fit sample Z"));
    const model::Variable saved = named(*name);
    // The shorter list decides; a point that is not finite gives NaN.
    EXPECT_TRUE(sameValues(saved.data(), {2.5, 0.5 + 2.0 * std::exp(-0.5), NaN}));
    EXPECT_EQ(saved.source, QStringLiteral("Derived: 2D Density Fit surface"));
    const model::VariableProvenance expected {Source::heatMapFitCard, fitCardId, QStringLiteral("2D Density Fit"),
        Output::surfaceFitSampleZ, QStringLiteral("Evaluate fitted z=f(x,y)"), {x.id, y.id, z.id}, false};
    EXPECT_EQ(saved.provenance, expected);
    EXPECT_EQ(appState.heatMapFitCards()[0].exportedZVariableId, saved.id);

    appState.variables.set({variableWithData("x", ramp(1000)), variableWithData("y", ramp(800))});
    card.xVariableId = appState.variables()[0].id;
    card.yVariableId = appState.variables()[1].id;
    appState.heatMapFitCards.set({card});
    EXPECT_EQ(named(*savedZ()).data().size(), 800);
}

TEST_F(HeatMapFitVariableExportTest, SavingAgainKeepsTheVariableAndItsName)
{
    card.dataLabel = QStringLiteral("  peaks ");

    // The card's own Z variable does not take the name away from the next save.
    for (int save = 0; save < 3; ++save)
        EXPECT_EQ(savedZ(), QStringLiteral("peaks sample Z")) << "save " << save;
    EXPECT_EQ(appState.variables().size(), 4);
    const QUuid id = *appState.heatMapFitCards()[0].exportedZVariableId;
    EXPECT_EQ(appState.variables().last().id, id);

    // Another variable of that name still does.
    appState.categoricalVariables.set({model::CategoricalVariable()});
    appState.categoricalVariables.edit([](auto &list) { list[0].name = QStringLiteral("peaks sample Z"); });
    EXPECT_EQ(savedZ(), QStringLiteral("peaks sample Z-v2"));
    EXPECT_EQ(appState.variables().last().id, id);
}

TEST_F(HeatMapFitVariableExportTest, ZFailuresReportTheirMessage)
{
    struct Case
    {
        std::function<void()> prepare;
        const char *message;
    };
    const Case cases[] = {
        // Missing variables come before a missing fit.
        {[&] {
             card.yVariableId = QUuid::createUuid();
             appState.heatMapGaussianFitResults.set({});
         },
            "Select X and Y variables before saving the fit as Z."},
        {[&] { appState.heatMapGaussianFitResults.set({}); }, "Run this fit before saving it as Z."},
    };
    for (const Case &c : cases) {
        SetUp();
        c.prepare();
        appState.heatMapFitCards.set({card});
        appState.errorMessage.set(std::nullopt);
        EXPECT_FALSE(savedZ());
        EXPECT_EQ(appState.errorMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(appState.variables().size(), 3);
    }
    appState.errorMessage.set(std::nullopt);
    EXPECT_FALSE(appState.exportHeatMapFitZVariable(QUuid::createUuid()));
    EXPECT_FALSE(appState.errorMessage());
}

TEST_F(HeatMapFitVariableExportTest, TheSurfaceGridFollowsTheCardsBinning)
{
    struct Case
    {
        bool automatic;
        std::optional<qint64> binsX;
        std::optional<qint64> binsY;
        qint64 resolution;
        qsizetype points;
    };
    const Case cases[] = {
        {true, 600, 5, 10, 32 * 32},
        {true, std::nullopt, std::nullopt, 500, 200 * 200},
        {false, 600, 5, 256, 400 * 8},
    };
    for (const Case &c : cases) {
        appState.variables.set({x, y, z});
        card.analysisAutoBinResolution = c.automatic;
        card.analysisBinsX = c.binsX;
        card.analysisBinsY = c.binsY;
        card.contourGridResolution = c.resolution;
        card.exportedSurfaceXVariableId.reset();
        card.exportedSurfaceYVariableId.reset();
        card.exportedSurfaceZVariableId.reset();
        appState.heatMapFitCards.set({card});
        const std::optional<state::XYZVariableNames> names = savedSurface();
        ASSERT_TRUE(names);
        EXPECT_EQ(named(names->x).data().size(), c.points);
        EXPECT_EQ(named(names->y).data().size(), c.points);
        EXPECT_EQ(named(names->z).data().size(), c.points);
    }
}

TEST_F(HeatMapFitVariableExportTest, TheSurfaceIsSampledOverTheVariablesRange)
{
    // y has one distinct value: it is sampled over that value to that value + 1.
    card.analysisAutoBinResolution = false;
    card.analysisBinsX = 8;
    card.analysisBinsY = 8;
    appState.variables.set({x, variableWithData("y", {2.0, 2.0}), z});
    card.yVariableId = appState.variables()[1].id;
    single.sigmaY = 0.0;
    appState.heatMapGaussianFitResults.set({{fitCardId, single}});

    const std::optional<state::XYZVariableNames> names = savedSurface();

    ASSERT_EQ(*names,
        (state::XYZVariableNames {"surface_fit_x_2D_Gaussian_Surface_Fit_5eed5eed",
            "surface_fit_y_2D_Gaussian_Surface_Fit_5eed5eed", "surface_fit_z_2D_Gaussian_Surface_Fit_5eed5eed"}));
    const model::Variable ys = named(names->y);
    EXPECT_TRUE(near(ys.stats().min, 2.0 + 0.5 / 8.0));
    EXPECT_TRUE(near(ys.stats().max, 3.0 - 0.5 / 8.0));
    EXPECT_TRUE(near(named(names->x).stats().max, 3.0 - 1.5 / 8.0));
    // A zero width is no surface: every z is NaN.
    EXPECT_EQ(named(names->z).stats().validCount, 0);
    const model::Variable xs = named(names->x);
    EXPECT_EQ(xs.source, QStringLiteral("Derived: 2D Gaussian Surface Fit fit surface"));
    const model::VariableProvenance expected {Source::heatMapFitCard, fitCardId,
        QStringLiteral("2D Gaussian Surface Fit"), Output::surfaceFitX,
        QStringLiteral("Sample fitted z=f(x,y) surface"), {x.id, appState.variables()[1].id, z.id}, false};
    EXPECT_EQ(xs.provenance, expected);
    EXPECT_EQ(named(names->z).provenance->outputKind, Output::surfaceFitZ);
    const model::HeatMapFitCard stored = appState.heatMapFitCards()[0];
    EXPECT_EQ(stored.exportedSurfaceXVariableId, xs.id);
    EXPECT_EQ(stored.exportedSurfaceZVariableId, named(names->z).id);

    // Exporting again keeps the three variables.
    EXPECT_EQ(appState.exportHeatMapFitSurfaceVariables(fitCardId), names);
    EXPECT_EQ(appState.variables().size(), 6);
}

TEST_F(HeatMapFitVariableExportTest, SurfaceFailuresReportTheirMessageAndExportNothing)
{
    struct Case
    {
        std::function<void()> prepare;
        const char *message;
    };
    const Case cases[] = {
        {[&] {
             card.xVariableId.reset();
             appState.heatMapGaussianFitResults.set({});
         },
            "Select X and Y variables before exporting the fit surface."},
        {[&] { appState.heatMapGaussianFitResults.set({}); }, "Run this fit before exporting the fit surface."},
        // Without a finite range there is no grid: nothing is exported, as for a custom fit.
        {[&] {
             appState.variables.set({variableWithData("x", {NaN, NaN}), y, z});
             card.xVariableId = appState.variables()[0].id;
         },
            "Could not build fit surface grid."},
    };
    for (const Case &c : cases) {
        SetUp();
        c.prepare();
        appState.heatMapFitCards.set({card});
        appState.errorMessage.set(std::nullopt);
        EXPECT_FALSE(savedSurface());
        EXPECT_EQ(appState.errorMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(appState.variables().size(), 3);
        EXPECT_FALSE(appState.heatMapFitCards()[0].exportedSurfaceXVariableId);
    }
}

TEST_F(HeatMapFitVariableExportTest, CustomExportsCheckTheFitFirstAndNeedARunningEngine)
{
    model::HeatMapCustomFitCard custom;
    custom.id = fitCardId;
    appState.heatMapCustomFitCards.set({custom});
    const QString engineMissing = QStringLiteral(
        "Python engine not initialized. Install Debian's python3 with python3-numpy, python3-scipy, "
        "python3-pandas and python3-matplotlib (scripts/install-deps does this), then restart Korvane.");
    struct Case
    {
        std::function<void()> prepare;
        const char *zMessage;
        const char *surfaceMessage;
    };
    const Case cases[] = {
        // No fit and no variables: the fit is reported.
        {[] {}, "Run this custom fit before saving it as Z.", "Run this custom fit before exporting the fit surface."},
        {[&] {
             appState.heatMapCustomResults.set({{fitCardId, model::HeatMapCustomFitResult()}});
         },
            "Select X and Y variables before saving the fit as Z.",
            "Select X and Y variables before exporting the fit surface."},
        // This state has no engine.
        {[&] {
             custom.xVariableId = x.id;
             custom.yVariableId = y.id;
             appState.heatMapCustomFitCards.set({custom});
         },
            nullptr, nullptr},
    };
    for (const Case &c : cases) {
        c.prepare();
        std::optional<std::optional<QString>> z;
        appState.exportHeatMapCustomFitZVariable(fitCardId, [&](std::optional<QString> name) { z = name; });
        ASSERT_TRUE(z);
        EXPECT_FALSE(*z);
        EXPECT_EQ(appState.errorMessage(),
            c.zMessage ? QString::fromUtf8(c.zMessage)
                       : QStringLiteral("Saving custom fit as Z failed: ") + engineMissing);
        std::optional<std::optional<state::XYZVariableNames>> surface;
        appState.exportHeatMapCustomFitSurfaceVariables(
            fitCardId, [&](std::optional<state::XYZVariableNames> names) { surface = names; });
        ASSERT_TRUE(surface);
        EXPECT_FALSE(*surface);
        EXPECT_EQ(appState.errorMessage(),
            c.surfaceMessage ? QString::fromUtf8(c.surfaceMessage)
                             : QStringLiteral("Exporting custom fit surface failed: ") + engineMissing);
        EXPECT_EQ(appState.variables().size(), 3);
    }
    appState.errorMessage.set(std::nullopt);
    bool answered = false;
    appState.exportHeatMapCustomFitZVariable(QUuid::createUuid(), [&](std::optional<QString> name) {
        answered = true;
        EXPECT_FALSE(name);
    });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(appState.errorMessage());
}

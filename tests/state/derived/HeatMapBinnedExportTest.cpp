// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "DerivedTestSupport.h"

#include <numeric>

using namespace korvane;
using namespace korvane::test;
using model::HeatMapAggregationMode;
using model::HeatMapCardPurpose;
using model::JointDensityValueMode;

namespace {

const QUuid binnedCardId(QStringLiteral("{0BADCAFE-0000-4000-8000-000000000001}"));

} // namespace

class HeatMapBinnedExportTest : public AppStateTest
{
protected:
    void SetUp() override
    {
        x = variableWithData("x", {1.2, 1.7, 9.5});
        y = variableWithData("y", {1.1, 1.9, 9.5});
        z = variableWithData("z", {5.0, 7.0, 3.0});
        appState.variables.set({x, y, z});
        // A 10 x 10 grid of unit cells over 0...10.
        card.id = binnedCardId;
        card.xVariableId = x.id;
        card.yVariableId = y.id;
        card.zVariableId = z.id;
        card.autoBinResolution = false;
        card.binsX = 10;
        card.binsY = 10;
        card.useManualXYRange = true;
        card.manualXMin = 0.0;
        card.manualXMax = 10.0;
        card.manualYMin = 0.0;
        card.manualYMax = 10.0;
    }

    std::optional<state::XYZVariableNames> exported()
    {
        appState.heatMapCards.set({card});
        return appState.exportHeatMapBinnedVariables(binnedCardId);
    }

    model::Variable named(const QString &name) const { return namedVariable(appState, name); }

    model::Variable x, y, z;
    model::HeatMapCard card;
};

TEST_F(HeatMapBinnedExportTest, AScalarFieldExportsEveryCellCentreWithItsAggregatedValue)
{
    card.aggregationMode = HeatMapAggregationMode::mean;
    card.hasRun = false;

    const std::optional<state::XYZVariableNames> names = exported();

    ASSERT_TRUE(names);
    EXPECT_EQ(*names,
        (state::XYZVariableNames {"heatmap_bin_x_0badcafe", "heatmap_bin_y_0badcafe", "heatmap_mean_z_0badcafe"}));
    const model::Variable xs = named(names->x);
    const model::Variable ys = named(names->y);
    const model::Variable zs = named(names->z);
    ASSERT_EQ(xs.data().size(), 100);
    ASSERT_EQ(ys.data().size(), 100);
    ASSERT_EQ(zs.data().size(), 100);
    // Empty cells hold NaN; the two occupied ones their mean at their centre.
    QList<std::tuple<double, double, double>> occupied;
    for (qsizetype index = 0; index < 100; ++index) {
        if (!std::isnan(zs.data()[index]))
            occupied.append({xs.data()[index], ys.data()[index], zs.data()[index]});
    }
    ASSERT_EQ(occupied.size(), 2);
    EXPECT_TRUE(near(std::get<0>(occupied[0]), 1.5) && near(std::get<1>(occupied[0]), 1.5));
    EXPECT_EQ(std::get<2>(occupied[0]), 6.0);
    EXPECT_TRUE(near(std::get<0>(occupied[1]), 9.5) && near(std::get<1>(occupied[1]), 9.5));
    EXPECT_EQ(std::get<2>(occupied[1]), 3.0);

    const model::VariableProvenance expected {Source::dataOperation, binnedCardId, QStringLiteral("Heat Map"),
        Output::heatMapBinnedZ, QStringLiteral("Export binned heat map data"), {x.id, y.id, z.id}, false};
    EXPECT_EQ(zs.provenance, expected);
    EXPECT_EQ(xs.provenance->outputKind, Output::heatMapBinnedX);
    EXPECT_EQ(ys.provenance->outputKind, Output::heatMapBinnedY);
    EXPECT_EQ(zs.source, QStringLiteral("Derived: Heat Map"));
    EXPECT_EQ(appState.heatMapCards()[0].exportedBinnedXVariableId, xs.id);
    EXPECT_EQ(appState.heatMapCards()[0].exportedBinnedYVariableId, ys.id);
    EXPECT_EQ(appState.heatMapCards()[0].exportedBinnedZVariableId, zs.id);
}

TEST_F(HeatMapBinnedExportTest, AJointDensityInCountModeExportsCountsWithoutAZInput)
{
    card.purpose = HeatMapCardPurpose::jointDensity;
    card.densityValueMode = JointDensityValueMode::count;
    card.zVariableId.reset();

    const std::optional<state::XYZVariableNames> names = exported();

    ASSERT_TRUE(names);
    EXPECT_EQ(names->z, QStringLiteral("joint_count_z_0badcafe"));
    const model::Variable zs = named(names->z);
    EXPECT_EQ(zs.stats().validCount, 100);
    EXPECT_EQ(zs.stats().max, 2.0);
    EXPECT_EQ(std::accumulate(zs.data().cbegin(), zs.data().cend(), 0.0), 3.0);
    EXPECT_EQ(zs.source, QStringLiteral("Derived: Joint Count Map"));
    EXPECT_EQ(zs.provenance->sourceName, QStringLiteral("Joint Count Map"));
    EXPECT_EQ(zs.provenance->inputVariableIds, (QList<QUuid> {x.id, y.id}));
}

TEST_F(HeatMapBinnedExportTest, TheZNameAndLabelFollowThePurposeAndMode)
{
    struct Case
    {
        HeatMapCardPurpose purpose;
        JointDensityValueMode density;
        HeatMapAggregationMode aggregation;
        const char *zName;
        const char *source;
    };
    const Case cases[] = {
        {HeatMapCardPurpose::jointDensity, JointDensityValueMode::density, HeatMapAggregationMode::sum,
            "joint_density_z_0badcafe", "Derived: Joint Density Map"},
        {HeatMapCardPurpose::jointDensity, JointDensityValueMode::probability, HeatMapAggregationMode::sum,
            "joint_probability_z_0badcafe", "Derived: Joint Probability Map"},
        {HeatMapCardPurpose::scalarField, JointDensityValueMode::count, HeatMapAggregationMode::count,
            "heatmap_count_z_0badcafe", "Derived: Heat Map"},
        {HeatMapCardPurpose::scalarField, JointDensityValueMode::count, HeatMapAggregationMode::median,
            "heatmap_median_z_0badcafe", "Derived: Heat Map"},
        {HeatMapCardPurpose::scalarField, JointDensityValueMode::count, HeatMapAggregationMode::sum,
            "heatmap_sum_z_0badcafe", "Derived: Heat Map"},
        {HeatMapCardPurpose::scalarField, JointDensityValueMode::count, HeatMapAggregationMode::min,
            "heatmap_min_z_0badcafe", "Derived: Heat Map"},
        {HeatMapCardPurpose::scalarField, JointDensityValueMode::count, HeatMapAggregationMode::max,
            "heatmap_max_z_0badcafe", "Derived: Heat Map"},
        // The stem keeps its blank.
        {HeatMapCardPurpose::scalarField, JointDensityValueMode::count, HeatMapAggregationMode::standardDeviation,
            "heatmap_std dev_z_0badcafe", "Derived: Heat Map"},
        {HeatMapCardPurpose::scalarField, JointDensityValueMode::count, HeatMapAggregationMode::sampleCount,
            "heatmap_sample count_z_0badcafe", "Derived: Heat Map"},
    };
    for (const Case &c : cases) {
        appState.variables.set({x, y, z});
        card.purpose = c.purpose;
        card.densityValueMode = c.density;
        card.aggregationMode = c.aggregation;
        card.exportedBinnedZVariableId.reset();
        const std::optional<state::XYZVariableNames> names = exported();
        ASSERT_TRUE(names) << c.zName;
        EXPECT_EQ(names->z, QString::fromUtf8(c.zName));
        EXPECT_EQ(named(names->z).source, QString::fromUtf8(c.source));
    }
}

TEST_F(HeatMapBinnedExportTest, ExportingAgainKeepsTheThreeVariablesAndTheirNames)
{
    const std::optional<state::XYZVariableNames> first = exported();
    appState.variables.edit([](QList<model::Variable> &list) { list.last().name = QStringLiteral("renamed"); });
    card = appState.heatMapCards()[0];

    const std::optional<state::XYZVariableNames> second = exported();

    EXPECT_EQ(first, second);
    EXPECT_EQ(appState.variables().size(), 6);
    EXPECT_EQ(appState.variables().last().name, first->z);
}

TEST_F(HeatMapBinnedExportTest, FailuresReportTheirMessageAndChangeNothing)
{
    struct Case
    {
        std::function<void(model::HeatMapCard &)> prepare;
        const char *message;
    };
    const Case cases[] = {
        {[](model::HeatMapCard &c) {
             c.purpose = HeatMapCardPurpose::jointDensity;
             c.hasRun = false;
         },
            "Run this joint map before exporting binned data."},
        {[](model::HeatMapCard &c) {
             c.purpose = HeatMapCardPurpose::jointDensity;
             c.xVariableId.reset();
         },
            "Select X and Y variables before exporting binned data."},
        {[](model::HeatMapCard &c) {
             c.purpose = HeatMapCardPurpose::spectrogram;
             c.xVariableId.reset();
             c.yVariableId.reset();
             c.zVariableId.reset();
         },
            "Select X, Y, and Z variables before exporting binned data."},
        {[](model::HeatMapCard &c) { c.zVariableId.reset(); },
            "Select X, Y, and Z variables before exporting binned data."},
        // Set ids that name no variable leave the grid without cells.
        {[](model::HeatMapCard &c) { c.zVariableId = QUuid::createUuid(); },
            "No binned heat map data is available to export."},
    };
    for (const Case &c : cases) {
        card.purpose = HeatMapCardPurpose::scalarField;
        card.hasRun = true;
        card.xVariableId = x.id;
        card.yVariableId = y.id;
        card.zVariableId = z.id;
        c.prepare(card);
        appState.errorMessage.set(std::nullopt);
        EXPECT_FALSE(exported());
        EXPECT_EQ(appState.errorMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(appState.variables().size(), 3);
        EXPECT_FALSE(appState.heatMapCards()[0].exportedBinnedXVariableId);
    }
    EXPECT_FALSE(appState.exportHeatMapBinnedVariables(QUuid::createUuid()));
}

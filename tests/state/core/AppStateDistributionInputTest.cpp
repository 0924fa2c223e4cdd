// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionChartInputSnapshot.h"
#include "state/core/AppStateTestSupport.h"

#include "common/ModelTestSupport.h"

#include <limits>

using namespace korvane;
using namespace korvane::test;
using model::DistributionCategoryValue;
using model::DistributionChartInputPayload;
using model::DistributionGroupSource;
using Labels = model::DistributionCategoryLabels;

namespace {

class DistributionInputSnapshotTest : public AppStateTest
{
protected:
    void SetUp() override
    {
        mass = numericVariable("Mass", {1, 2, 3, 4, 5});
        dose = numericVariable("Dose", {1, 1, -0.0, 0, std::numeric_limits<double>::quiet_NaN()});
        site.name = QStringLiteral("Site");
        site.values = {QStringLiteral("A"), QStringLiteral(" A"), QString(), QStringLiteral("B"), QStringLiteral("B")};
        sex.name = QStringLiteral("Sex");
        sex.values = {QStringLiteral("F"), QStringLiteral("M")};
        appState.variables.set({mass, dose});
        appState.categoricalVariables.set({site, sex});
    }

    static model::Variable numericVariable(const char *name, QList<double> data)
    {
        model::Variable made = variable(name);
        made.setData(std::move(data));
        return made;
    }

    model::DistributionChartCard longCard() const
    {
        model::DistributionChartCard card;
        card.valueVariableId = mass.id;
        card.groupSource = DistributionGroupSource {DistributionGroupSource::Kind::categorical, site.id};
        return card;
    }

    model::DistributionChartCard wideCard(const QList<QUuid> &ids) const
    {
        model::DistributionChartCard card;
        card.dataMode = model::DistributionDataMode::wide;
        card.wideVariableIds = ids;
        return card;
    }

    std::optional<model::DistributionChartInputSnapshot> snapshotOf(const model::DistributionChartCard &card) const
    {
        return appState.distributionInputSnapshot(card);
    }

    model::Variable mass;
    model::Variable dose;
    model::CategoricalVariable site;
    model::CategoricalVariable sex;
};

const DistributionChartInputPayload::Long &longPayload(const model::DistributionChartInputSnapshot &snapshot)
{
    return std::get<DistributionChartInputPayload::Long>(snapshot.payload.payload);
}

const QList<model::DistributionWideInputSeries> &wideSeries(const model::DistributionChartInputSnapshot &snapshot)
{
    return std::get<DistributionChartInputPayload::Wide>(snapshot.payload.payload).series;
}

} // namespace

TEST_F(DistributionInputSnapshotTest, LongDataNeedValuesAndAnExistingGroupSource)
{
    const QUuid missing = testId(99);
    const auto without = [this](auto change) {
        model::DistributionChartCard card = longCard();
        change(card);
        return snapshotOf(card);
    };
    EXPECT_FALSE(without([](auto &card) { card.valueVariableId.reset(); }));
    EXPECT_FALSE(without([&](auto &card) { card.valueVariableId = missing; }));
    EXPECT_FALSE(without([](auto &card) { card.groupSource.reset(); }));
    EXPECT_FALSE(without([&](auto &card) { card.groupSource->variableId = missing; }));
    // A categorical source does not find a numeric variable of the same id.
    EXPECT_FALSE(without([&](auto &card) { card.groupSource->variableId = dose.id; }));

    model::DistributionChartCard card = longCard();
    card.splitSource = DistributionGroupSource {DistributionGroupSource::Kind::categorical, missing};
    const auto unsplit = snapshotOf(card);
    ASSERT_TRUE(unsplit);
    EXPECT_EQ(longPayload(*unsplit).values, (QList<double> {1, 2, 3, 4, 5}));
    EXPECT_EQ(longPayload(*unsplit).splitLabels, std::nullopt);
}

TEST_F(DistributionInputSnapshotTest, CategoriesOfNumericAndCategoricalSources)
{
    model::DistributionChartCard card = longCard();
    card.groupSource = DistributionGroupSource {DistributionGroupSource::Kind::numeric, dose.id};
    card.splitSource = DistributionGroupSource {DistributionGroupSource::Kind::categorical, site.id};
    const auto snapshot = snapshotOf(card);
    ASSERT_TRUE(snapshot);
    // Both zeros share one id; a NaN has no category.
    const Labels numbers {DistributionCategoryValue {"number:4607182418800017408", "1.0"},
        DistributionCategoryValue {"number:4607182418800017408", "1.0"}, DistributionCategoryValue {"number:0", "0.0"},
        DistributionCategoryValue {"number:0", "0.0"}, std::nullopt};
    EXPECT_EQ(longPayload(*snapshot).groupLabels, numbers);
    // Texts are copied as they are, blank ones included; preparation trims and excludes.
    const Labels texts {DistributionCategoryValue {"text:A", "A"}, DistributionCategoryValue {"text: A", " A"},
        DistributionCategoryValue {"text:", ""}, DistributionCategoryValue {"text:B", "B"},
        DistributionCategoryValue {"text:B", "B"}};
    EXPECT_EQ(longPayload(*snapshot).splitLabels, texts);

    model::Variable fractions = numericVariable("Fractions", {2.5, 1e-05, -3});
    appState.variables.set({mass, fractions});
    card.groupSource->variableId = fractions.id;
    EXPECT_EQ(longPayload(*snapshotOf(card)).groupLabels,
        (Labels {DistributionCategoryValue {"number:4612811918334230528", "2.5"},
            DistributionCategoryValue {"number:4532020583610935537", "1e-05"},
            DistributionCategoryValue {"number:13837309855095848960", "-3.0"}}));
}

TEST_F(DistributionInputSnapshotTest, WideSeriesTakeEachFoundVariableInOrder)
{
    model::DistributionChartCard card = wideCard({dose.id, testId(99), dose.id, mass.id});
    card.wideVariableDisplayLabels = {{dose.id, QStringLiteral(" \n ")}, {mass.id, QStringLiteral("  Weight ")}};
    card.splitSource = DistributionGroupSource {DistributionGroupSource::Kind::categorical, sex.id};
    const auto snapshot = snapshotOf(card);
    ASSERT_TRUE(snapshot);
    const QList<model::DistributionWideInputSeries> &series = wideSeries(*snapshot);
    ASSERT_EQ(series.size(), 3);
    EXPECT_EQ(series.at(0).id, dose.id);
    EXPECT_EQ(series.at(0).label, QStringLiteral("Dose"));
    EXPECT_EQ(series.at(1).id, dose.id);
    EXPECT_EQ(series.at(2).label, QStringLiteral("Weight"));
    EXPECT_EQ(series.at(2).values, (QList<double> {1, 2, 3, 4, 5}));
    const Labels sexes {DistributionCategoryValue {"text:F", "F"}, DistributionCategoryValue {"text:M", "M"}};
    for (const model::DistributionWideInputSeries &one : series)
        EXPECT_EQ(one.splitLabels, sexes);

    EXPECT_FALSE(snapshotOf(wideCard({testId(98), testId(99)})));
    EXPECT_FALSE(snapshotOf(wideCard({})));
}

TEST_F(DistributionInputSnapshotTest, SettingsAreCopiedFromTheCard)
{
    model::DistributionChartCard card = longCard();
    card.bandwidthMode = model::DistributionBandwidthMode::custom;
    card.customBandwidth = 0.0;
    card.trimDensity = false;
    card.widthScale = model::DistributionWidthScale::count;
    card.groupOrder = model::DistributionGroupOrder::medianDescending;
    card.jitterWidth = 1.7;
    card.showViolin = false;
    card.showPoints = false;
    card.showRidgelineRug = true;
    auto snapshot = snapshotOf(card);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->cardID, card.id);
    EXPECT_EQ(snapshot->bandwidth, model::DistributionPreparationBandwidth::custom(0.0));
    EXPECT_FALSE(snapshot->trimDensity);
    EXPECT_EQ(snapshot->widthScale, model::DistributionWidthScale::count);
    EXPECT_EQ(snapshot->groupOrder, model::DistributionGroupOrder::medianDescending);
    EXPECT_EQ(snapshot->pointLimit, 2000);
    EXPECT_EQ(snapshot->jitterWidth, 1.0);
    EXPECT_FALSE(snapshot->checkpointObserver);
    // Violin mode: requiresDensity, violin, box, median, points, outliers from the card.
    EXPECT_EQ(snapshot->visibleLayers, (model::DistributionVisibleLayers {false, false, true, true, false, true}));

    card.displayMode = model::DistributionDisplayMode::ridgeline;
    card.bandwidthMode = model::DistributionBandwidthMode::automatic;
    card.jitterWidth = -0.2;
    snapshot = snapshotOf(card);
    EXPECT_EQ(snapshot->visibleLayers, (model::DistributionVisibleLayers {true, false, false, false, true, false}));
    EXPECT_EQ(snapshot->bandwidth, model::DistributionPreparationBandwidth::automatic());
    EXPECT_EQ(snapshot->jitterWidth, 0.0);
}

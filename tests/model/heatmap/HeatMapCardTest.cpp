// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapCard.h"
#include "model/coding/Json.h"
#include "model/heatmap/HeatMapCustomFitCard.h"
#include "model/heatmap/HeatMapFitCard.h"

#include "common/TestSupport.h"

using namespace korvane::model;

namespace {

QByteArray compact(const Json &json)
{
    return writeJson(json, JsonLayout::compact);
}

} // namespace

TEST(HeatMapCard, MissingKeysTakeTheStoredCardDefaults)
{
    const auto card = fromJson<HeatMapCard>(parseJson(R"({"purpose":"Spectrogram"})"));
    EXPECT_EQ(card.purpose, HeatMapCardPurpose::spectrogram);
    EXPECT_EQ(card.legendTitle, QStringLiteral("Power (dB re max)"));
    EXPECT_FALSE(card.autoBinResolution) << "documents from before the automatic grid";
    EXPECT_EQ(card.binsX, 60);
    EXPECT_EQ(card.hexDensity, 60);
    EXPECT_EQ(card.colorbarX, 0.84);
    EXPECT_EQ(card.colorbarY, 0.18);
    EXPECT_FALSE(card.xVariableId.has_value());
    EXPECT_EQ(
        fromJson<HeatMapCard>(parseJson(R"({"purpose":"Joint Density"})")).legendTitle, QStringLiteral("Density"));
    EXPECT_EQ(fromJson<HeatMapCard>(parseJson("{}")).legendTitle, QStringLiteral("Z"));
    EXPECT_NE(fromJson<HeatMapCard>(parseJson("{}")).id, fromJson<HeatMapCard>(parseJson("{}")).id);

    // A new card: automatic grid of 160 x 160 cells; written and read back unchanged.
    HeatMapCard fresh;
    fresh.xVariableId = QUuid::createUuid();
    fresh.legendTitle = QStringLiteral("  Intensity ");
    const Json stored = toJson(fresh);
    EXPECT_TRUE(fromJson<HeatMapCard>(stored).autoBinResolution);
    EXPECT_EQ(compact(toJson(fromJson<HeatMapCard>(stored))), compact(stored));
    EXPECT_FALSE(toJson(HeatMapCard {}).contains("xVariableId"));

    EXPECT_THROW(fromJson<HeatMapCard>(parseJson(R"({"purpose":"spectrogram"})")), CodingError);
    EXPECT_THROW(fromJson<HeatMapCard>(parseJson(R"({"binsX":"60"})")), CodingError);
}

TEST(HeatMapCard, AggregationModeTexts)
{
    EXPECT_EQ(storedText(HeatMapAggregationMode::standardDeviation), QStringLiteral("Std Dev"));
    EXPECT_EQ(fromJson<HeatMapAggregationMode>(parseJson(R"("Sample Count")")), HeatMapAggregationMode::sampleCount);
    EXPECT_EQ(enumFromStoredText<HeatMapAggregationMode>(QStringLiteral("Count")), HeatMapAggregationMode::count);
    EXPECT_THROW(fromJson<HeatMapAggregationMode>(parseJson(R"("count")")), CodingError);
}

TEST(HeatMapFitCards, MissingKeysAndThePeakCountOfMixtures)
{
    const auto mixture = fromJson<HeatMapFitCard>(parseJson(R"j({"model":"2D Gaussian (Multi-Peak)"})j"));
    EXPECT_EQ(mixture.peakCount, 2);
    EXPECT_EQ(mixture.fitDomain, HeatMapFitDomain::surface);
    EXPECT_EQ(mixture.surfaceColorScheme, QStringLiteral("turbo"));
    EXPECT_EQ(mixture.colorbarY, 0.5);
    EXPECT_EQ(
        fromJson<HeatMapFitCard>(parseJson(R"j({"model":"2D Gaussian (Multi-Peak)","peakCount":5})j")).peakCount, 5);
    EXPECT_EQ(fromJson<HeatMapFitCard>(parseJson("{}")).peakCount, 1);
    EXPECT_THROW(fromJson<HeatMapFitCard>(parseJson(R"({"model":"2d gaussian"})")), CodingError);

    HeatMapFitCard fit;
    fit.fitDomain = HeatMapFitDomain::density;
    fit.colorbarTitle = QStringLiteral("Fit");
    EXPECT_EQ(compact(toJson(fromJson<HeatMapFitCard>(toJson(fit)))), compact(toJson(fit)));

    const auto custom = fromJson<HeatMapCustomFitCard>(parseJson(R"({"fitDomain":"Density","pinColorbar":true})"));
    EXPECT_EQ(custom.fitDomain, HeatMapFitDomain::density);
    EXPECT_TRUE(custom.pinColorbar);
    EXPECT_TRUE(custom.showCustomFit);
    EXPECT_EQ(custom.surfaceColorScheme, QStringLiteral("viridis"));
    EXPECT_EQ(compact(toJson(fromJson<HeatMapCustomFitCard>(toJson(custom)))), compact(toJson(custom)));
}

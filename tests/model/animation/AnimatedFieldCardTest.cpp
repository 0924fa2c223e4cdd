// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldCard.h"

#include "model/animation/AnimationTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

TEST(AnimatedFieldCard, ANewCardHasTheCreationDefaultsAndRoundTripsWithoutASource)
{
    const AnimatedFieldCard card;
    EXPECT_FALSE(card.id.isNull());
    EXPECT_NE(card.id, AnimatedFieldCard().id);
    EXPECT_EQ(card.title, QStringLiteral("Animated Field"));
    EXPECT_FALSE(card.source.has_value());
    EXPECT_TRUE(card.isVisible);
    EXPECT_EQ(card.defaultFPS, 20.0);
    EXPECT_TRUE(card.loopsPlayback);
    EXPECT_EQ(card.visual, AnimatedFieldVisualConfiguration());

    const Json stored = toJson(card);
    EXPECT_EQ(keysOf(stored), words("id title isVisible defaultFPS loopsPlayback visual"));
    EXPECT_EQ(throughText(card), card);

    Json nullSource = stored;
    nullSource["source"] = nullptr;
    EXPECT_FALSE(fromJson<AnimatedFieldCard>(nullSource).source.has_value());
}

TEST(AnimatedFieldCard, EveryKeyButTheSourceIsRequiredAndValuesAreKeptAsStored)
{
    AnimatedFieldCard card;
    card.source = AnimatedFieldSource::VariableWideCoordinates {testId(1), testId(2), {}};
    card.defaultFPS = 500.0;
    card.isVisible = false;
    const Json stored = toJson(card);
    EXPECT_EQ(keysOf(stored), words("id title source isVisible defaultFPS loopsPlayback visual"));
    const auto read = fromJson<AnimatedFieldCard>(stored);
    EXPECT_EQ(read, card);
    EXPECT_EQ(read.defaultFPS, 500.0) << "the player clamps; the card keeps";

    for (const char *key : {"id", "title", "isVisible", "defaultFPS", "loopsPlayback", "visual"})
        EXPECT_TRUE(failsToRead<AnimatedFieldCard>(without(stored, {key}))) << key;
    Json badSource = stored;
    badSource["source"] = Json::object();
    EXPECT_EQ(readFailure<AnimatedFieldCard>(badSource), QStringLiteral("Invalid number of keys found, expected one."));

    AnimatedFieldCard shown = card;
    shown.isVisible = true;
    EXPECT_NE(shown, card);
}

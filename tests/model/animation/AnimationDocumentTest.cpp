// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldCard.h"
#include "model/animation/AnimatedLineCard.h"
#include "model/animation/AnimationSourceAvailability.h"

#include "model/animation/AnimationTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;
using Role = AnimatedFieldStructuralColorRole;

// A committed document's animated cards read and are written back to the same text.
TEST(AnimationDocument, CommittedCardsReadAndWriteBackUnchanged)
{
    const Json document = animationFixture("animated-cards.json");
    ASSERT_TRUE(document.is_object());

    const auto fields = fromJson<QList<AnimatedFieldCard>>(document["animatedFieldCards"]);
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(compact(toJson(fields)), compact(document["animatedFieldCards"]));
    const AnimatedFieldCard &field = fields[0];
    EXPECT_EQ(field.title, QStringLiteral("Vorticity"));
    EXPECT_EQ(field.visual.colorbarLabel, QStringLiteral("ω"));
    EXPECT_EQ(field.visual.scaleMode(), AnimatedFieldScaleMode::logarithmic);
    EXPECT_EQ(field.visual.structuralColor(Role::colorbarText), (CodableColor {0.1, 0.2, 0.3, 1.0}));
    EXPECT_TRUE(field.visual.isStructuralColorExplicit(Role::colorbarText)) << "it inherits the marked tick colour";
    EXPECT_TRUE(field.visual.isStructuralColorExplicit(Role::colorbarBorder));
    const auto *axes = field.source->as<AnimatedFieldSource::VariableWideAxes>();
    ASSERT_TRUE(axes);
    EXPECT_EQ(axes->storageOrder, AnimatedFieldGridStorageOrder::yFastest);
    EXPECT_EQ(axes->frames[0].label, QStringLiteral("start"));
    EXPECT_FALSE(axes->frames[1].label.has_value());

    const auto lines = fromJson<QList<AnimatedLineCard>>(document["animatedLineCards"]);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(compact(toJson(lines)), compact(document["animatedLineCards"]));
    EXPECT_EQ(lines[0].source->times(), (QList<double> {1.0, 2.0}));
    EXPECT_EQ(lines[0].timeAnnotation->fontSize, 12.0);
    EXPECT_FALSE(lines[1].timeAnnotation.has_value());
    EXPECT_EQ(AnimationSourceAvailability::evaluate(*lines[1].source).message(),
        QStringLiteral("Long-format animation is no longer supported. Reassign Source using Wide frames or particle "
                       "snapshots."));
}

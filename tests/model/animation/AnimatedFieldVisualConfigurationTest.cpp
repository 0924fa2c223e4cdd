// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldVisualConfiguration.h"

#include "model/animation/AnimationTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;
using Role = AnimatedFieldStructuralColorRole;

namespace {

const char *const advancedKeys = "scaleMode heatMapOpacity missingCellTreatment missingCellColor titleFontWeight "
                                 "subtitleFontWeight axisLabelFontWeight showsXAxisTicks showsYAxisTicks "
                                 "xAxisTickCount yAxisTickCount xAxisLabelXOffset xAxisLabelYOffset "
                                 "yAxisLabelXOffset yAxisLabelYOffset colorbarPlacement colorbarThickness "
                                 "colorbarLengthFraction colorbarOffsetX colorbarOffsetY colorbarTickCount "
                                 "colorbarFontWeight showsColorbarBorder colorbarBorderWidth contourLineStyle "
                                 "contourColorPolicy showsContourLabels contourLabelFontSize timePlacement "
                                 "timeFontWeight";

const CodableColor black {0.0, 0.0, 0.0, 1.0};
const CodableColor red {1.0, 0.0, 0.0, 1.0};

} // namespace

TEST(AnimatedFieldVisualConfiguration, ANewConfigurationReadsTheAdvancedDefaultsWithoutMakingThem)
{
    const AnimatedFieldVisualConfiguration v;
    EXPECT_FALSE(v.advanced.has_value());
    EXPECT_EQ(v.scaleMode(), AnimatedFieldScaleMode::linear);
    EXPECT_EQ(v.heatMapOpacity(), 1.0);
    EXPECT_EQ(v.missingCellTreatment(), AnimatedFieldMissingCellTreatment::plotBackground);
    EXPECT_EQ(v.missingCellColor(), (CodableColor {0.75, 0.75, 0.75, 1.0}));
    EXPECT_EQ(v.titleFontWeight(), AnimatedFieldFontWeight::semibold);
    EXPECT_EQ(v.subtitleFontWeight(), AnimatedFieldFontWeight::regular);
    EXPECT_EQ(v.axisLabelFontWeight(), AnimatedFieldFontWeight::regular);
    EXPECT_TRUE(v.showsXAxisTicks());
    EXPECT_TRUE(v.showsYAxisTicks());
    EXPECT_EQ(v.xAxisTickCount(), 5);
    EXPECT_EQ(v.yAxisTickCount(), 5);
    EXPECT_EQ(v.xAxisLabelXOffset() + v.xAxisLabelYOffset() + v.yAxisLabelXOffset() + v.yAxisLabelYOffset(), 0.0);
    EXPECT_EQ(v.colorbarPlacement(), AnimatedFieldColorbarPlacement::trailing);
    EXPECT_EQ(v.colorbarThickness(), 14.0);
    EXPECT_EQ(v.colorbarLengthFraction(), 1.0);
    EXPECT_EQ(v.colorbarOffsetX(), 0.0);
    EXPECT_EQ(v.colorbarOffsetY(), 0.0);
    EXPECT_EQ(v.colorbarTickCount(), 2);
    EXPECT_EQ(v.colorbarFontWeight(), AnimatedFieldFontWeight::medium);
    EXPECT_TRUE(v.showsColorbarBorder());
    EXPECT_EQ(v.colorbarBorderWidth(), 0.75);
    EXPECT_EQ(v.contourColorPolicy(), AnimatedFieldContourColorPolicy::fixed);
    EXPECT_FALSE(v.showsContourLabels());
    EXPECT_EQ(v.contourLabelFontSize(), 9.0);
    EXPECT_EQ(v.timePlacement(), AnimatedFieldTimeAnnotationPlacement::topLeading);
    EXPECT_EQ(v.timeFontWeight(), AnimatedFieldFontWeight::medium);

    // The configuration's own defaults, as a new card's heat map starts.
    EXPECT_EQ(compact(toJson(v)),
        QByteArray(R"j({"subtitle":"","xAxisLabel":"x","yAxisLabel":"y","colorbarLabel":"u(x, y, t)",)j"
                   R"("colorScheme":"viridis","showsColorbar":true,"showsGrid":false,"showsContours":false,)"
                   R"("contourCount":10,"colorRangeMode":"global","manualColorMinimum":0.0,"manualColorMaximum":1.0,)"
                   R"("usesManualXYRange":false,"manualXMinimum":0.0,"manualXMaximum":1.0,"manualYMinimum":0.0,)"
                   R"("manualYMaximum":1.0,"titleFontSize":18.0,"subtitleFontSize":13.0,"axisLabelFontSize":14.0,)"
                   R"("tickFontSize":11.0,"colorbarFontSize":11.0,"timeFontSize":12.0,)"
                   R"("titleColor":{"r":0.0,"g":0.0,"b":0.0,"a":1.0},"axisColor":{"r":0.0,"g":0.0,"b":0.0,"a":1.0},)"
                   R"("tickColor":{"r":0.0,"g":0.0,"b":0.0,"a":1.0},"contourColor":{"r":0.0,"g":0.0,"b":0.0,"a":0.9},)"
                   R"("contourLineWidth":1.5,"contourOpacity":0.9,"plotBackground":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},)"
                   R"("showsBorder":true,"borderColor":{"r":0.2,"g":0.2,"b":0.2,"a":1.0},"borderWidth":0.75,)"
                   R"("showsTime":true,"timePrefix":"t =","timePrecision":4,"plotWidth":760.0,"plotHeight":560.0})"));
}

TEST(AnimatedFieldVisualConfiguration, WritingOneAdvancedSettingMakesTheWholeRecordWithItsDefaults)
{
    AnimatedFieldVisualConfiguration v;
    v.setColorbarOffsetX(3.0);
    ASSERT_TRUE(v.advanced.has_value());
    EXPECT_EQ(v.advanced->colorbarOffsetX, 3.0);
    EXPECT_EQ(v.colorbarTickCount(), 2);
    EXPECT_EQ(v.contourLabelFontSize(), 9.0);
    EXPECT_EQ(v.advanced->contourLineStyle, AnimatedFieldContourLineStyle::solid);

    const Json stored = toJson(v);
    EXPECT_EQ(keysOf(stored["advanced"]), words(advancedKeys)) << "all 30 keys, the three colours left out";
    EXPECT_EQ(throughText(v), v);

    // A later write keeps what is there.
    v.setTimePlacement(AnimatedFieldTimeAnnotationPlacement::bottomTrailing);
    EXPECT_EQ(v.colorbarOffsetX(), 3.0);
    EXPECT_EQ(v.advanced->timePlacement, AnimatedFieldTimeAnnotationPlacement::bottomTrailing);
    v.advanced->colorbarTickCount = 0;
    EXPECT_EQ(throughText(v).colorbarTickCount(), 0) << "stored as given; the view draws at least two";
}

TEST(AnimatedFieldVisualConfiguration, StructuralColoursInheritUntilSetAndSettingMarksThemExplicit)
{
    struct Case
    {
        Role role;
        CodableColor expected;
    };
    const Case defaults[] = {{Role::title, black}, {Role::subtitle, black}, {Role::axis, black}, {Role::tick, black},
        {Role::colorbarText, black}, {Role::time, black}, {Role::contour, {0.0, 0.0, 0.0, 0.9}},
        {Role::contourLabel, {0.0, 0.0, 0.0, 0.9}}, {Role::border, {0.2, 0.2, 0.2, 1.0}},
        {Role::colorbarBorder, {0.2, 0.2, 0.2, 1.0}}};
    const AnimatedFieldVisualConfiguration fresh;
    for (const Case &c : defaults) {
        EXPECT_EQ(fresh.structuralColor(c.role), c.expected) << storedText(c.role).toStdString();
        EXPECT_FALSE(fresh.isStructuralColorExplicit(c.role)) << storedText(c.role).toStdString();
    }

    AnimatedFieldVisualConfiguration v;
    v.tickColor = red;
    EXPECT_EQ(v.structuralColor(Role::time), red) << "time follows the ticks while it has no colour";
    EXPECT_FALSE(v.isStructuralColorExplicit(Role::tick)) << "a direct write marks nothing";
    const CodableColor c {0.1, 0.2, 0.3, 1.0};
    v.setStructuralColor(c, Role::time);
    EXPECT_EQ(v.structuralColor(Role::time), c);
    EXPECT_EQ(v.timeColor, c);
    EXPECT_TRUE(v.explicitStructuralColorRoles->contains(Role::time));
    EXPECT_FALSE(v.advanced.has_value());

    // Setting the title colour makes the subtitle's inherited colour the user's too.
    AnimatedFieldVisualConfiguration t;
    t.setStructuralColor(c, Role::title);
    EXPECT_TRUE(t.isStructuralColorExplicit(Role::subtitle));
    EXPECT_FALSE(t.isStructuralColorExplicit(Role::axis));
    EXPECT_EQ(t.structuralColor(Role::subtitle), c);

    // An own colour counts even without the mark.
    AnimatedFieldVisualConfiguration d;
    d.colorbarTextColor = black;
    EXPECT_TRUE(d.isStructuralColorExplicit(Role::colorbarText));
    EXPECT_FALSE(d.explicitStructuralColorRoles.has_value());

    // The three colours of the advanced record go through it, making it when needed.
    AnimatedFieldVisualConfiguration a;
    a.setStructuralColor(c, Role::colorbarBorder);
    ASSERT_TRUE(a.advanced.has_value());
    EXPECT_EQ(a.advanced->colorbarBorderColor, c);
    EXPECT_EQ(a.structuralColor(Role::colorbarBorder), c);
    EXPECT_EQ(a.structuralColor(Role::border), (CodableColor {0.2, 0.2, 0.2, 1.0}));
    EXPECT_FALSE(a.isStructuralColorExplicit(Role::border));
    a.setStructuralColor(red, Role::contourLabel);
    a.setStructuralColor(red, Role::subtitle);
    EXPECT_EQ(a.advanced->contourLabelColor, red);
    EXPECT_EQ(a.advanced->subtitleColor, red);
    EXPECT_EQ(a.advanced->colorbarBorderColor, c);
    EXPECT_EQ(compact(toJson(a)["explicitStructuralColorRoles"]),
        QByteArray(R"(["subtitle","contourLabel","colorbarBorder"])"));
    EXPECT_EQ(throughText(a), a);
}

TEST(AnimatedFieldVisualConfiguration, ReadingRequiresEveryKeyButTheFourOptionalOnes)
{
    const AnimatedFieldVisualConfiguration v;
    const Json stored = toJson(v);
    EXPECT_EQ(fromJson<AnimatedFieldVisualConfiguration>(stored), v);
    EXPECT_TRUE(failsToRead<AnimatedFieldVisualConfiguration>(without(stored, {"showsGrid"})));
    for (const auto &member : stored.items())
        EXPECT_TRUE(failsToRead<AnimatedFieldVisualConfiguration>(without(stored, {member.key().c_str()})))
            << member.key();

    // An empty role set is written as an empty array, an absent one not at all.
    AnimatedFieldVisualConfiguration empty;
    empty.explicitStructuralColorRoles.emplace();
    const Json emptyStored = toJson(empty);
    EXPECT_EQ(compact(emptyStored["explicitStructuralColorRoles"]), QByteArray("[]"));
    EXPECT_FALSE(stored.contains("explicitStructuralColorRoles"));
    EXPECT_NE(
        fromJson<AnimatedFieldVisualConfiguration>(emptyStored), fromJson<AnimatedFieldVisualConfiguration>(stored));
    EXPECT_NE(qHash(empty), qHash(v));

    Json badRole = stored;
    badRole["explicitStructuralColorRoles"] = Json::array({"Title"});
    EXPECT_TRUE(failsToRead<AnimatedFieldVisualConfiguration>(badRole));
    Json badMode = stored;
    badMode["colorRangeMode"] = "per-frame";
    EXPECT_TRUE(failsToRead<AnimatedFieldVisualConfiguration>(badMode));
}

TEST(AnimatedFieldVisualConfiguration, AnAdvancedRecordIsCompleteOrUnreadable)
{
    const Json stored = toJson(AnimatedFieldAdvancedVisualConfiguration {});
    EXPECT_EQ(stored.size(), 30u);
    EXPECT_TRUE(failsToRead<AnimatedFieldAdvancedVisualConfiguration>(without(stored, {"timeFontWeight"})));
    Json withLabelColour = stored;
    withLabelColour["contourLabelColor"] = toJson(red);
    EXPECT_EQ(fromJson<AnimatedFieldAdvancedVisualConfiguration>(withLabelColour).contourLabelColor, red);
    EXPECT_FALSE(fromJson<AnimatedFieldAdvancedVisualConfiguration>(stored).contourLabelColor.has_value());

    Json logarithmic = stored;
    logarithmic["scaleMode"] = "logarithmic";
    EXPECT_EQ(
        fromJson<AnimatedFieldAdvancedVisualConfiguration>(logarithmic).scaleMode, AnimatedFieldScaleMode::logarithmic);
    for (const char *bad : {"log", "Logarithmic", "linear "}) {
        Json b = stored;
        b["scaleMode"] = bad;
        EXPECT_TRUE(failsToRead<AnimatedFieldAdvancedVisualConfiguration>(b)) << bad;
    }
}

TEST(AnimatedFieldVisualConfiguration, EnumerationTextsAndPickerOrders)
{
    EXPECT_EQ(allAnimatedFieldFontWeights,
        (std::array {AnimatedFieldFontWeight::regular, AnimatedFieldFontWeight::medium,
            AnimatedFieldFontWeight::semibold, AnimatedFieldFontWeight::bold}));
    EXPECT_EQ(allAnimatedFieldTimeAnnotationPlacements,
        (std::array {AnimatedFieldTimeAnnotationPlacement::topLeading,
            AnimatedFieldTimeAnnotationPlacement::topTrailing, AnimatedFieldTimeAnnotationPlacement::bottomLeading,
            AnimatedFieldTimeAnnotationPlacement::bottomTrailing}));
    EXPECT_EQ(allAnimatedFieldColorRangeModes,
        (std::array {AnimatedFieldColorRangeMode::global, AnimatedFieldColorRangeMode::perFrame,
            AnimatedFieldColorRangeMode::manual}));

    const auto texts = [](const auto &cases) {
        QStringList list;
        for (const auto c : cases)
            list << storedText(c);
        return list.join(QLatin1Char(' '));
    };
    EXPECT_EQ(texts(allAnimatedFieldScaleModes), QStringLiteral("linear logarithmic"));
    EXPECT_EQ(texts(allAnimatedFieldMissingCellTreatments), QStringLiteral("plotBackground customColor"));
    EXPECT_EQ(texts(allAnimatedFieldColorbarPlacements), QStringLiteral("trailing leading top bottom"));
    EXPECT_EQ(texts(allAnimatedFieldContourLineStyles), QStringLiteral("solid dashed dotted"));
    EXPECT_EQ(texts(allAnimatedFieldContourColorPolicies), QStringLiteral("fixed palette"));
    EXPECT_EQ(texts(allAnimatedFieldTimeAnnotationPlacements),
        QStringLiteral("topLeading topTrailing bottomLeading bottomTrailing"));
    EXPECT_EQ(texts(allAnimatedFieldFontWeights), QStringLiteral("regular medium semibold bold"));
    EXPECT_EQ(texts(allAnimatedFieldColorRangeModes), QStringLiteral("global perFrame manual"));
    EXPECT_EQ(texts(allAnimatedSurfaceGeometryRangeModes), QStringLiteral("global perFrame manual"));
    EXPECT_EQ(texts(std::array {Role::title, Role::subtitle, Role::axis, Role::tick, Role::colorbarText, Role::time,
                  Role::contour, Role::contourLabel, Role::border, Role::colorbarBorder}),
        QStringLiteral("title subtitle axis tick colorbarText time contour contourLabel border colorbarBorder"));
}

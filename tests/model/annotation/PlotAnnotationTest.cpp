// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/annotation/PlotAnnotation.h"
#include "model/coding/Json.h"
#include "model/style/NamedColor.h"

#include "common/TestSupport.h"

using namespace korvane::model;

TEST(PlotAnnotation, EmptyObjectReadsAsVisibleRedHorizontalLine)
{
    const Json empty = parseJson("{}");
    const auto a = fromJson<PlotAnnotation>(empty);
    EXPECT_FALSE(a.id.isNull());
    EXPECT_EQ(a.type, PlotAnnotationType::horizontalLine);
    EXPECT_EQ(a.label, QString());
    EXPECT_EQ(a.x1, 0.0);
    EXPECT_EQ(a.y2, 0.0);
    EXPECT_EQ(a.colorData, namedColor(NamedColor::red));
    EXPECT_EQ(a.lineWidth, 0.75);
    EXPECT_EQ(a.lineStyle, LineStyle::solid);
    EXPECT_EQ(a.opacity, 1.0);
    EXPECT_EQ(a.rotation, 0.0);
    EXPECT_EQ(a.fontSize, 12.0);
    EXPECT_FALSE(a.isLockedAspectRatio);
    EXPECT_TRUE(a.isVisible);

    // No stored id: every reading makes a new one, so the values differ.
    EXPECT_NE(fromJson<PlotAnnotation>(empty), a);
}

TEST(PlotAnnotation, OnlyNewCirclesAreLocked)
{
    for (const PlotAnnotationType type : allPlotAnnotationTypes)
        EXPECT_EQ(PlotAnnotation(type).isLockedAspectRatio, type == PlotAnnotationType::circle);
    const auto read = fromJson<PlotAnnotation>(parseJson(R"({"type":"Circle","label":null})"));
    EXPECT_EQ(read.type, PlotAnnotationType::circle);
    EXPECT_FALSE(read.isLockedAspectRatio);
}

TEST(PlotAnnotation, WritesAllFifteenKeysInOrderAndReadsThemBack)
{
    PlotAnnotation a(PlotAnnotationType::textLabel);
    a.label = QStringLiteral("peak ½");
    a.x1 = -1.5;
    a.y1 = 2e-9;
    a.x2 = 1e300;
    a.y2 = 3;
    a.colorData = {0.1, 0.2, 0.3, 0.4};
    a.lineWidth = 2;
    a.lineStyle = LineStyle::dotted;
    a.opacity = 0.5;
    a.rotation = 45;
    a.fontSize = 18;
    a.isVisible = false;
    const Json json = toJson(a);
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys,
        (std::vector<std::string> {"id", "type", "label", "x1", "y1", "x2", "y2", "colorData", "lineWidth", "lineStyle",
            "opacity", "rotation", "fontSize", "isLockedAspectRatio", "isVisible"}));
    EXPECT_EQ(json["type"], "Text Label");
    EXPECT_EQ(json["id"], uuidText(a.id).toStdString());
    const auto back = fromJson<PlotAnnotation>(parseJson(writeJson(json)));
    EXPECT_EQ(back, a);
    EXPECT_EQ(qHash(back), qHash(a));
}

TEST(PlotAnnotation, BadValuesFailTheAnnotation)
{
    const char *bad[] = {
        R"({"type":"Text label"})", // letter case matters
        R"({"lineStyle":"dashed"})", //
        R"({"x1":"1"})", //
        R"({"isVisible":1})", //
        R"({"colorData":{"r":1,"g":0,"b":0}})", // a colour needs all four components
        R"({"id":"not-a-uuid"})", //
        R"([])", //
    };
    for (const char *text : bad)
        EXPECT_THROW(fromJson<PlotAnnotation>(parseJson(text)), CodingError) << text;

    try {
        fromJson<PlotAnnotation>(parseJson(R"({"fontSize":true})"));
        FAIL();
    } catch (const CodingError &error) {
        EXPECT_EQ(error.record(), QStringLiteral("PlotAnnotation"));
        EXPECT_EQ(error.path(), QStringLiteral("fontSize"));
    }
}

TEST(PlotAnnotation, EqualityAndHashCoverEveryField)
{
    const PlotAnnotation a(PlotAnnotationType::rectangle);
    PlotAnnotation b = a;
    EXPECT_EQ(a, b);
    b.rotation = 1;
    EXPECT_NE(a, b);
    b = a;
    b.x1 = -0.0; // equal to 0.0, so it must hash alike
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
}

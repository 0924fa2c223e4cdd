// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/style/PlotMarkerGeometry.h"
#include "model/plot3d/Plot3DPointSymbol.h"

#include "common/TestSupport.h"

#include <cmath>

using namespace korvane::model;

namespace {

void expectOutline(const std::optional<QList<QPointF>> &actual, const QList<QPointF> &expected, const char *name)
{
    ASSERT_TRUE(actual.has_value()) << name;
    ASSERT_EQ(actual->size(), expected.size()) << name;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(korvane::test::near((*actual)[i].x(), expected[i].x())) << name << " point " << i;
        EXPECT_TRUE(korvane::test::near((*actual)[i].y(), expected[i].y())) << name << " point " << i;
    }
}

} // namespace

TEST(PlotMarkerGeometry, OutlinesEachSymbolAroundItsCentre)
{
    const QPointF c(10, 20);
    EXPECT_FALSE(PlotMarkerGeometry::polygon(PlotSymbolType::circle, c, 5, 0).has_value());
    expectOutline(PlotMarkerGeometry::polygon(PlotSymbolType::square, c, 5, 0),
        {{5.57, 15.57}, {14.43, 15.57}, {14.43, 24.43}, {5.57, 24.43}}, "square");
    expectOutline(PlotMarkerGeometry::polygon(PlotSymbolType::diamond, c, 5, 0),
        {{10, 15}, {15, 20}, {10, 25}, {5, 20}}, "diamond");
    // F = 5.5, no inset: G = 5.5 about y0 = 20.5.
    expectOutline(PlotMarkerGeometry::polygon(PlotSymbolType::triangle, c, 5, 0),
        {{10, 15}, {10 + 0.866 * 5.5, 23.25}, {10 - 0.866 * 5.5, 23.25}}, "triangle");
    expectOutline(PlotMarkerGeometry::polygon(PlotSymbolType::plus, c, 10, 0),
        {{7, 10}, {13, 10}, {13, 17}, {20, 17}, {20, 23}, {13, 23}, {13, 30}, {7, 30}, {7, 23}, {0, 23}, {0, 17},
            {7, 17}},
        "plus");
    // The cross is the plus turned by 45 degrees: its first arm tip (-3, -10) lands here.
    const double s = std::sqrt(0.5);
    const std::optional<QList<QPointF>> cross = PlotMarkerGeometry::polygon(PlotSymbolType::cross, c, 10, 0);
    ASSERT_TRUE(cross.has_value());
    EXPECT_TRUE(korvane::test::near(cross->front().x(), 10 + s * (-3) - s * (-10)));
    EXPECT_TRUE(korvane::test::near(cross->front().y(), 20 + s * (-3) + s * (-10)));
}

TEST(PlotMarkerGeometry, AnInsetThatSwallowsTheOutlineGivesNone)
{
    const QPointF c(0, 0);
    EXPECT_FALSE(PlotMarkerGeometry::polygon(PlotSymbolType::square, c, 5, 4.5).has_value());
    EXPECT_FALSE(PlotMarkerGeometry::polygon(PlotSymbolType::diamond, c, 5, 4).has_value());
    EXPECT_FALSE(PlotMarkerGeometry::polygon(PlotSymbolType::triangle, c, 5, 2.75).has_value());
    EXPECT_FALSE(PlotMarkerGeometry::polygon(PlotSymbolType::plus, c, 10, 3).has_value());
    EXPECT_TRUE(PlotMarkerGeometry::polygon(PlotSymbolType::plus, c, 10, 2.9).has_value());
    EXPECT_FALSE(PlotMarkerGeometry::polygon(PlotSymbolType::cross, c, 0, 0).has_value());
}

TEST(Plot3DPointSymbol, StoresItsRawTexts)
{
    const std::pair<Plot3DPointSymbol, const char *> cases[] = {
        {Plot3DPointSymbol::sphere, "Sphere"},
        {Plot3DPointSymbol::cylinder, "Cylinder"},
        {Plot3DPointSymbol::cone, "Cone"},
        {Plot3DPointSymbol::cube, "Cube"},
    };
    for (const auto &[symbol, text] : cases) {
        EXPECT_EQ(storedText(symbol), QString::fromUtf8(text));
        EXPECT_EQ(enumFromStoredText<Plot3DPointSymbol>(QString::fromUtf8(text)), symbol);
    }
    EXPECT_FALSE(enumFromStoredText<Plot3DPointSymbol>(QStringLiteral("sphere")).has_value());
    EXPECT_EQ(storedCases<Plot3DPointSymbol>().front(), Plot3DPointSymbol::sphere);
}

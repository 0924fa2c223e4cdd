// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/XYLegendGeometry.h"

#include "../charts/ChartsTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

namespace {

const XYLegendReferenceGeometry measured {400.0, 300.0, 80.0, 40.0, 11.0, 0.0, 0.0, 0.0};

} // namespace

TEST(XYLegendGeometry, Validity)
{
    struct Case
    {
        const char *what;
        void (*change)(XYLegendReferenceGeometry &);
        bool valid;
    };
    const Case cases[] = {
        {"zero padding, radius and border", [](XYLegendReferenceGeometry &) {}, true},
        {"font size 0", [](XYLegendReferenceGeometry &g) { g.fontSize = 0.0; }, false},
        {"border -0.5", [](XYLegendReferenceGeometry &g) { g.borderWidth = -0.5; }, false},
        {"infinite plot width", [](XYLegendReferenceGeometry &g) { g.plotWidth = values::infinity; }, false},
        {"legend height NaN", [](XYLegendReferenceGeometry &g) { g.legendHeight = values::notANumber; }, false},
        {"infinite padding", [](XYLegendReferenceGeometry &g) { g.padding = values::infinity; }, false},
        {"plot height 0", [](XYLegendReferenceGeometry &g) { g.plotHeight = 0.0; }, false},
    };
    for (const Case &c : cases) {
        XYLegendReferenceGeometry geometry = measured;
        c.change(geometry);
        EXPECT_EQ(geometry.isValid(), c.valid) << c.what;
    }

    EXPECT_TRUE((XYLegendContentFitGeometry {11.0, 60.0, 4.0, 0.0, 1.0}.isValid()));
    EXPECT_FALSE((XYLegendContentFitGeometry {11.0, 0.0, 4.0, 0.0, 1.0}.isValid()));
    EXPECT_FALSE((XYLegendContentFitGeometry {11.0, 60.0, values::notANumber, 0.0, 1.0}.isValid()));
    EXPECT_FALSE((XYLegendContentFitGeometry {11.0, 60.0, 4.0, -1.0, 1.0}.isValid()));
}

TEST(XYLegendGeometry, EqualityAndHashOfSignedZeros)
{
    XYLegendReferenceGeometry negativeZero = measured;
    negativeZero.padding = -0.0;
    EXPECT_EQ(negativeZero, measured);
    EXPECT_EQ(qHash(negativeZero), qHash(measured));
    XYLegendContentFitGeometry fit {11.0, 60.0, 0.0, 0.0, 0.0};
    XYLegendContentFitGeometry fitNegativeZero {11.0, 60.0, -0.0, 0.0, -0.0};
    EXPECT_EQ(fit, fitNegativeZero);
    EXPECT_EQ(qHash(fit, 7), qHash(fitNegativeZero, 7));

    XYLegendReferenceGeometry withNaN = measured;
    withNaN.fontSize = values::notANumber;
    EXPECT_NE(withNaN, withNaN);
}

TEST(XYLegendGeometry, StoredForm)
{
    const Json stored = toJson(measured);
    EXPECT_EQ(keysOf(stored),
        words("plotWidth plotHeight legendWidth legendHeight fontSize padding cornerRadius "
              "borderWidth"));
    EXPECT_EQ(throughText(measured), measured);
    const char *none[] = {"(none)"};
    EXPECT_TRUE(requiresEveryKeyBut<XYLegendReferenceGeometry>(stored, none));
    EXPECT_TRUE(failsWithEach<XYLegendReferenceGeometry>(stored, {{"padding", R"("8")"}, {"fontSize", "true"}}));
    Json extra = stored;
    extra["unknown"] = 1;
    EXPECT_EQ(fromJson<XYLegendReferenceGeometry>(extra), measured);

    EXPECT_TRUE(storedCasesAre<XYLegendGeometryMode>({{XYLegendGeometryMode::matchLive, "matchLive"},
        {XYLegendGeometryMode::contentFitFallback, "contentFitFallback"}, {XYLegendGeometryMode::custom, "custom"}}));
    EXPECT_TRUE(failsToRead<XYLegendGeometryMode>(json(R"("matchlive")")));
}

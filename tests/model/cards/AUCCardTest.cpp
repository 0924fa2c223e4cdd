// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/AUCCard.h"

#include "CardsTestSupport.h"

#include <cmath>
#include <limits>

using namespace korvane::model;
using namespace korvane::test;
using korvane::test::values::notANumber;

namespace {

AUCResult area(const AUCCard &card, const QList<double> &x, const QList<double> &y)
{
    const auto outcome = buildAUCResult(card, x, y);
    if (const AUCError *error = std::get_if<AUCError>(&outcome))
        ADD_FAILURE() << "failed: " << error->message.toStdString();
    return std::holds_alternative<AUCResult>(outcome) ? std::get<AUCResult>(outcome) : AUCResult();
}

// The invariants every computed result keeps.
void expectConsistent(const AUCResult &r)
{
    ASSERT_GE(r.pointsUsed, 2);
    ASSERT_EQ(r.regionX.size(), r.pointsUsed);
    ASSERT_EQ(r.regionY.size(), r.pointsUsed);
    ASSERT_EQ(r.baselineY.size(), r.pointsUsed);
    double sum = 0;
    for (int i = 0; i < r.pointsUsed; ++i) {
        EXPECT_GE(r.regionX[i], r.xmin);
        EXPECT_LE(r.regionX[i], r.xmax);
        if (i > 0) {
            EXPECT_GT(r.regionX[i], r.regionX[i - 1]);
            auto d = [&](int k) {
                const double v = r.regionY[k] - r.baselineY[k];
                return r.includesNegativeArea ? v : std::max(v, 0.0);
            };
            sum += (d(i - 1) + d(i)) / 2 * (r.regionX[i] - r.regionX[i - 1]);
        }
    }
    EXPECT_TRUE(near(r.area, sum));
    ASSERT_TRUE(r.peakY.has_value());
    EXPECT_EQ(*r.peakY, *std::max_element(r.regionY.begin(), r.regionY.end()));
}

} // namespace

TEST(AUCCard, NewCardAndItsStrictReading)
{
    const AUCCard card;
    EXPECT_EQ(card.baselineMode, AUCBaselineMode::zero);
    EXPECT_EQ(card.baselineValue, QStringLiteral("0"));
    EXPECT_TRUE(card.xmin.isEmpty() && card.xmax.isEmpty());
    EXPECT_EQ(card.fillOpacity, 0.25);
    EXPECT_EQ(card.baselineLineStyle, LineStyle::dashed);
    EXPECT_EQ(card.boundsLineStyle, LineStyle::dashed);
    EXPECT_EQ(card.baselineLineWidth, 1.5);
    EXPECT_EQ(card.boundsLineWidth, 1.5);
    EXPECT_TRUE(card.showCurve && card.showBaseline && card.showBounds && card.showInLegend);
    EXPECT_EQ(card.boundsColorData, namedColor(NamedColor::orange));
    EXPECT_EQ(card.baselineColorData, namedColor(NamedColor::white));

    const Json stored = toJson(card);
    const std::vector<std::string> required
        = words("id xmin xmax baselineMode baselineValue includeNegativeArea dataLabel lineColorData fillColorData "
                "baselineColorData boundsColorData fillOpacity lineWidth baselineLineStyle baselineLineWidth "
                "boundsLineStyle boundsLineWidth showCurve showBaseline showBounds showInLegend");
    EXPECT_EQ(keysOf(stored), required);
    EXPECT_EQ(fromJson<AUCCard>(stored), card);
    for (const std::string &key : required)
        EXPECT_TRUE(failsToRead<AUCCard>(without(stored, {key.c_str()}))) << key;

    AUCCard full = card;
    full.xVariableId = full.yVariableId = QUuid::createUuid();
    full.baselineMode = AUCBaselineMode::endpointLine;
    EXPECT_EQ(toJson(full).at("baselineMode"), "Endpoint Line");
    EXPECT_EQ(throughText(full), full);
    Json caseName = stored;
    caseName["baselineMode"] = "endpointLine";
    EXPECT_TRUE(failsToRead<AUCCard>(caseName));
}

TEST(AUCCard, ResultsKeepTheirOptionalKeysOut)
{
    AUCCard card;
    card.baselineMode = AUCBaselineMode::endpointLine;
    const AUCResult line = area(card, {0, 1, 2}, {1, 3, 1});
    EXPECT_FALSE(toJson(line).contains("baselineValue"));
    EXPECT_EQ(throughText(line), line);

    card.baselineMode = AUCBaselineMode::zero;
    const AUCResult zero = area(card, {0, 1, 2}, {1, 3, 1});
    EXPECT_EQ(compact(toJson(zero).at("baselineValue")), QByteArray("0.0"));
    EXPECT_EQ(keysOf(toJson(zero)),
        words("id xmin xmax area baselineMode baselineValue includesNegativeArea pointsUsed "
              "peakX peakY lineX lineY regionX regionY baselineY yMinInWindow yMaxInWindow"));

    const Json withoutPeak = without(toJson(zero), {"peakX", "peakY", "baselineValue"});
    const AUCResult read = fromJson<AUCResult>(withoutPeak);
    EXPECT_FALSE(read.peakX || read.peakY || read.baselineValue);
    for (const char *key : {"id", "xmin", "xmax", "area", "baselineMode", "includesNegativeArea", "pointsUsed", "lineX",
             "lineY", "regionX", "regionY", "baselineY", "yMinInWindow", "yMaxInWindow"})
        EXPECT_TRUE(failsToRead<AUCResult>(without(withoutPeak, {key}))) << key;
}

TEST(AUCCard, IntegratesBetweenTheLimitsAboveTheBaseline)
{
    struct Case
    {
        const char *name;
        QList<double> x, y;
        const char *xmin, *xmax;
        AUCBaselineMode mode;
        const char *level;
        bool negative;
        double area;
        int points;
    };
    const auto zero = AUCBaselineMode::zero;
    const auto constant = AUCBaselineMode::constant;
    const auto endpoint = AUCBaselineMode::endpointLine;
    const Case cases[] = {
        {"whole triangle", {0, 1, 2}, {0, 2, 0}, "", "", zero, "0", false, 2.0, 3},
        {"unsorted input is sorted", {2, 0, 1}, {0, 0, 2}, "", "", zero, "0", false, 2.0, 3},
        {"limits inside, interpolated", {0, 2}, {0, 2}, " 0.5\n", "1.5", zero, "0", false, 1.0, 2},
        {"limits beyond the data", {0, 2}, {1, 1}, "-10", "10", zero, "0", false, 2.0, 2},
        {"limit on a point", {0, 1, 2}, {1, 1, 1}, "1", "", zero, "0", false, 1.0, 2},
        {"texts that are no numbers", {0, 1}, {2, 2}, "abc", "1,5", zero, "0", false, 2.0, 2},
        {"constant level, negative parts dropped", {0, 1, 2}, {0, 2, 0}, "", "", constant, " 1 ", false, 1.0, 3},
        {"constant level, negative parts counted", {0, 1, 2}, {0, 2, 0}, "", "", constant, "1", true, 0.0, 3},
        {"level that is no number", {0, 1}, {3, 3}, "", "", constant, "hoch", false, 3.0, 2},
        {"endpoint line", {0, 1, 2}, {1, 3, 2}, "", "", endpoint, "7", false, 1.5, 3},
        {"non-finite pairs dropped", {0, values::notANumber, 1, 2, 3},
            {1, 5, 1, std::numeric_limits<double>::infinity(), 1}, "", "", zero, "0", false, 3.0, 3},
        {"unequal lengths pair up to the shorter", {0, 1, 2, 3}, {1, 1}, "", "", zero, "0", false, 1.0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AUCCard card;
        card.xmin = QString::fromUtf8(c.xmin);
        card.xmax = QString::fromUtf8(c.xmax);
        card.baselineMode = c.mode;
        card.baselineValue = QString::fromUtf8(c.level);
        card.includeNegativeArea = c.negative;
        const AUCResult r = area(card, c.x, c.y);
        EXPECT_TRUE(near(r.area, c.area));
        EXPECT_EQ(r.pointsUsed, c.points);
        expectConsistent(r);
    }

    AUCCard card;
    card.xmin = QStringLiteral("0.5");
    const AUCResult r = area(card, {3, 0, 1, 2}, {9, 0, 4, 4});
    EXPECT_EQ(r.lineX, (QList<double> {0, 1, 2, 3}));
    EXPECT_EQ(r.lineY, (QList<double> {0, 4, 4, 9}));
    EXPECT_EQ(r.regionX, (QList<double> {0.5, 1, 2, 3}));
    EXPECT_EQ(r.regionY, (QList<double> {2, 4, 4, 9}));
    EXPECT_EQ(r.xmin, 0.5);
    EXPECT_EQ(r.xmax, 3);
    EXPECT_EQ(r.peakX, 3.0);
    EXPECT_EQ(r.yMinInWindow, 0.0); // the baseline
    EXPECT_EQ(r.yMaxInWindow, 9.0);

    card.xmin.clear();
    card.baselineMode = AUCBaselineMode::endpointLine;
    const AUCResult firstPeak = area(card, {0, 1, 2, 3}, {1, 5, 5, 1});
    EXPECT_EQ(firstPeak.peakX, 1.0);
    EXPECT_FALSE(firstPeak.baselineValue);
    EXPECT_EQ(firstPeak.baselineY, (QList<double> {1, 1, 1, 1}));
}

TEST(AUCCard, FailsWithItsThreeMessages)
{
    struct Case
    {
        QList<double> x, y;
        const char *xmin, *xmax;
        int code;
        const char *message;
    };
    const Case cases[] = {
        {{1}, {1}, "", "", 1, "Need at least two valid XY points to integrate."},
        {{1, values::notANumber}, {1, 2}, "", "", 1, "Need at least two valid XY points to integrate."},
        {{0, 1}, {1, 2}, "1", "1", 2, "xmin must be smaller than xmax."},
        {{0, 1}, {1, 2}, "2", "", 2, "xmin must be smaller than xmax."},
        {{0, 1}, {1, 2}, "5", "6", 3, "No data intersects the requested integration range."},
        {{0, 1}, {1, 2}, "0.2", "0.2000000000001", 3, "No data intersects the requested integration range."},
        {{1, 1, 1}, {1, 2, 3}, "0", "2", 3, "No data intersects the requested integration range."},
    };
    for (const Case &c : cases) {
        AUCCard card;
        card.xmin = QString::fromUtf8(c.xmin);
        card.xmax = QString::fromUtf8(c.xmax);
        const auto outcome = buildAUCResult(card, c.x, c.y);
        ASSERT_TRUE(std::holds_alternative<AUCError>(outcome)) << c.message;
        EXPECT_EQ(std::get<AUCError>(outcome), (AUCError {c.code, QString::fromUtf8(c.message)}));
    }
    EXPECT_STREQ(AUCError::domain, "AUC");
}

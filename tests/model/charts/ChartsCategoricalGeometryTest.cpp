// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartsPieGeometry.h"
#include "model/charts/ChartsPieText.h"
#include "model/charts/ChartsStackedBarSegments.h"
#include "model/charts/ChartsTextMeasure.h"

#include "model/charts/FakeTextMeasurer.h"
#include "common/ModelTestSupport.h"

#include <QtCore/QLineF>

#include <numbers>

using namespace korvane::model;
using korvane::test::near;

namespace {

constexpr double pieHalfTurn = std::numbers::pi;

ChartsPreparedPieSlice pieSlice(const char *label, double value, double share)
{
    return {QString::fromUtf8(label), value, share};
}

} // namespace

TEST(ChartsPieGeometry, SectorsRunClockwiseFromTwelve)
{
    const QList<ChartsPieGeometry::Sector> sectors = ChartsPieGeometry::sectors({0.25, -0.5, 0.75});
    ASSERT_EQ(sectors.size(), 3);
    EXPECT_EQ(sectors.at(0), (ChartsPieGeometry::Sector {0, 0, pieHalfTurn / 2}));
    EXPECT_EQ(sectors.at(1), (ChartsPieGeometry::Sector {1, pieHalfTurn / 2, pieHalfTurn / 2}));
    EXPECT_TRUE(near(sectors.at(2).endAngle, 2 * pieHalfTurn, 1e-15));
    const QPointF right = ChartsPieGeometry::pointAt({100, 100}, 10, pieHalfTurn / 2);
    EXPECT_TRUE(near(right.x(), 110) && near(right.y(), 100));

    // One point per degree, at least two segments, in the direction asked.
    EXPECT_EQ(ChartsPieGeometry::arcPoints({0, 0}, 1, 0, pieHalfTurn).size(), 181);
    EXPECT_EQ(ChartsPieGeometry::arcPoints({0, 0}, 1, 0, 0.001).size(), 3);
    const QList<QPointF> back = ChartsPieGeometry::arcPoints({0, 0}, 1, pieHalfTurn, 0);
    EXPECT_TRUE(near(back.front().y(), 1) && near(back.back().y(), -1));
}

TEST(ChartsPieGeometry, SliceOutlinesKeepTheirGap)
{
    const QPointF center(100, 100);
    const double R = ChartsPieGeometry::outerRadius(200, 200);
    EXPECT_EQ(R, 99.0);
    const QList<ChartsPieGeometry::Sector> halves = ChartsPieGeometry::sectors({0.5, 0.5});

    // A pie half: the outer arc inset by asin(0.875 / 99), closed on a small arc of 0.875.
    const std::optional<ChartsPieGeometry::SectorShape> pie = ChartsPieGeometry::sectorShape(center, R, 0, halves.at(0), 2);
    ASSERT_TRUE(pie);
    EXPECT_TRUE(pie->circles.isEmpty());
    EXPECT_TRUE(near(pie->polygon.front().x(), 100.875, 1e-9));
    const QPointF last = pie->polygon.back();
    EXPECT_TRUE(near(last.x(), 100.875, 1e-9) && near(last.y(), 100, 1e-9));

    // A donut half returns along the inner edge; 0.58 of 99 leaves a hole of 57.42.
    const std::optional<ChartsPieGeometry::SectorShape> donut
        = ChartsPieGeometry::sectorShape(center, R, R * 0.58, halves.at(1), 2);
    ASSERT_TRUE(donut);
    EXPECT_TRUE(near(QLineF(center, donut->polygon.back()).length(), 57.42, 1e-9));
    EXPECT_TRUE(near(ChartsPieGeometry::labelRadius(R, R * 0.58), 78.21, 1e-9));
    EXPECT_TRUE(near(ChartsPieGeometry::labelRadius(R, 0), 61.38, 1e-9));

    // A single slice is a whole disc, or a ring with its hole.
    const ChartsPieGeometry::Sector whole {0, 0, 2 * pieHalfTurn};
    EXPECT_EQ(ChartsPieGeometry::sectorShape(center, R, 0, whole, 1)->circles, QList<double> {99.0});
    EXPECT_EQ(ChartsPieGeometry::sectorShape(center, R, 40, whole, 1)->circles, (QList<double> {99.0, 40.0}));

    // Nothing without room, for an empty slice, or a slice thinner than its gap.
    EXPECT_FALSE(ChartsPieGeometry::sectorShape(center, 0, 0, halves.at(0), 2));
    EXPECT_FALSE(ChartsPieGeometry::sectorShape(center, R, 0, {0, 1, 1}, 2));
    EXPECT_FALSE(ChartsPieGeometry::sectorShape(center, R, 0, {0, 0, 0.0001}, 2));
    EXPECT_EQ(ChartsPieGeometry::outerRadius(1, 1), 0.0);
}

TEST(ChartsPieGeometry, LabelsFitTheirSlice)
{
    const ChartsPieGeometry::Sector thin {0, 0, 0.01 * 2 * pieHalfTurn};
    EXPECT_FALSE(ChartsPieGeometry::labelFits({10, 12}, thin, 99, 0));
    const ChartsPieGeometry::Sector half {0, 0, pieHalfTurn};
    EXPECT_TRUE(ChartsPieGeometry::labelFits({60, 12}, half, 99, 0));
    // The chord at 61.38 is 122.76; less the gap and a tenth: 108.909.
    EXPECT_TRUE(ChartsPieGeometry::labelFits({108.9, 12}, half, 99, 0));
    EXPECT_FALSE(ChartsPieGeometry::labelFits({109, 12}, half, 99, 0));
    EXPECT_FALSE(ChartsPieGeometry::labelFits({10, 36}, half, 99, 57.42));
}

TEST(ChartsPieGeometry, LegendWidth)
{
    const korvane::test::FakeTextMeasurer measurer;
    PieDonutChartCard card;
    const QList<ChartsPreparedPieSlice> shortNames {pieSlice("A", 12, 0.256), pieSlice("B", 35, 0.744)};
    EXPECT_EQ(ChartsPieGeometry::legendWidth(card, shortNames, 500, measurer), 120.0);
    const QList<ChartsPreparedPieSlice> longNames {pieSlice("A rather long category name here", 1, 1)};
    // 32 characters at 12 points, 6 apart from "100%", the swatch 9.6 and 9: grows up to 42 %.
    card.legendLabelMode = PieLegendLabelMode::categoryPercentage;
    EXPECT_EQ(ChartsPieGeometry::legendWidth(card, longNames, 1000, measurer), std::ceil(192 + 6 + 24 + 9.6 + 9));
    EXPECT_EQ(ChartsPieGeometry::legendWidth(card, longNames, 400, measurer), 168.0);
    card.legendWidth = 300;
    EXPECT_EQ(ChartsPieGeometry::legendWidth(card, longNames, 500, measurer), 300.0);
    EXPECT_EQ(ChartsPieGeometry::legendSwatchSize(20), 10.0);
    EXPECT_EQ(ChartsPieGeometry::legendSwatchSize(8), 8.0);
}

TEST(ChartsPieText, SliceAndLegendTexts)
{
    const ChartsPreparedPieSlice slice = pieSlice("Beta", 12, 0.256);
    const struct
    {
        PieSliceLabelMode mode;
        const char *text;
    } labels[] = {
        {PieSliceLabelMode::none, ""},
        {PieSliceLabelMode::category, "Beta"},
        {PieSliceLabelMode::value, "12"},
        {PieSliceLabelMode::percentage, "26%"},
        {PieSliceLabelMode::categoryPercentage, "Beta\n26%"},
    };
    for (const auto &c : labels)
        EXPECT_EQ(ChartsPieText::sliceLabel(slice, c.mode), QString::fromUtf8(c.text));
    EXPECT_EQ(ChartsPieText::legendDetail(slice, PieLegendLabelMode::category), std::nullopt);
    EXPECT_EQ(ChartsPieText::legendDetail(slice, PieLegendLabelMode::categoryValue), QStringLiteral("12"));
    EXPECT_EQ(ChartsPieText::legendDetail(slice, PieLegendLabelMode::categoryPercentage), QStringLiteral("26%"));
    EXPECT_EQ(ChartsPieText::legendDetail(slice, PieLegendLabelMode::categoryValuePercentage),
        QStringLiteral("12 \u00B7 26%"));
}

TEST(ChartsTextMeasure, LinesAreMeasuredAndRoundedUp)
{
    const korvane::test::FakeTextMeasurer measurer;
    EXPECT_EQ(ChartsTextMeasure::size(QString(), 10, TextWeight::regular, measurer), QSizeF(0, 13));
    EXPECT_EQ(ChartsTextMeasure::size(QStringLiteral("abc\n\nx"), 10, TextWeight::regular, measurer), QSizeF(15, 39));
    EXPECT_EQ(ChartsTextMeasure::size(QStringLiteral("abc"), 9.2, TextWeight::regular, measurer), QSizeF(14, 12));
}

TEST(ChartsStackedBarSegments, SegmentsThinningAndShapes)
{
    ChartsPreparedStackedBarData data;
    data.points = {{QStringLiteral("d1"), QStringLiteral("d1"), QStringLiteral("A"), 2},
        {QStringLiteral("d1"), QStringLiteral("d1"), QStringLiteral("B"), 3},
        {QStringLiteral("d2"), QStringLiteral("d2"), QStringLiteral("A"), 1}};
    const QList<ChartsStackedBarSegments::Segment> segments = ChartsStackedBarSegments::make(data);
    ASSERT_EQ(segments.size(), 3);
    EXPECT_FALSE(segments.at(0).isTop);
    EXPECT_TRUE(segments.at(1).isTop);
    EXPECT_TRUE(segments.at(2).isTop);
    EXPECT_EQ(segments.at(1).id(), QStringLiteral("d1|B"));
    EXPECT_TRUE(ChartsStackedBarSegments::make({}).isEmpty());

    korvane::test::FakeTextMeasurer measurer;
    measurer.widthOf = [](const QString &text, const TextFont &) { return text == QStringLiteral("wide") ? 37.0 : 10.0; };
    QStringList keys;
    QHash<QString, QString> labels;
    for (int i = 0; i < 30; ++i)
        keys.append(QString::number(i));
    labels.insert(QStringLiteral("7"), QStringLiteral("wide"));
    EXPECT_EQ(ChartsStackedBarSegments::thinnedKeys(keys, labels, 260, 10, measurer),
        (QStringList {"0", "6", "12", "18", "24"}));
    EXPECT_EQ(ChartsStackedBarSegments::thinnedKeys({QStringLiteral("only")}, {}, 1, 10, measurer), QStringList {"only"});
    EXPECT_EQ(ChartsStackedBarSegments::thinnedKeys({"a", "b"}, {}, 1, 10, measurer), QStringList {"a"});

    using Outline = ChartsStackedBarSegments::SegmentOutline;
    EXPECT_EQ(ChartsStackedBarSegments::segmentOutline({0, 10, 20, 0.5}, 0, 1), (Outline {{0, 10.25, 20, 0.25}, 0}));
    EXPECT_EQ(ChartsStackedBarSegments::segmentOutline({0, 10, 20, 2}, 3, 0), (Outline {{0, 10, 20, 2}, 2}));
    EXPECT_EQ(ChartsStackedBarSegments::segmentOutline({0, 10, 4, 50}, 3, 0), (Outline {{0, 10, 4, 50}, 2}));
    EXPECT_EQ(ChartsStackedBarSegments::segmentOutline({0, 10, 20, 50}, 0, 1), (Outline {{0, 11, 20, 49}, 0}));

    const korvane::test::FakeTextMeasurer plain;
    EXPECT_EQ(ChartsStackedBarSegments::legendWidth(60.0, {QStringLiteral("cats")}, 12, 500, plain), 60.0);
    EXPECT_EQ(ChartsStackedBarSegments::legendWidth(std::nullopt, {QString(40, QLatin1Char('x'))}, 12, 200, plain), 120.0);
    EXPECT_EQ(ChartsStackedBarSegments::legendWidth(std::nullopt, {QStringLiteral("cats")}, 12, 500, plain), 120.0);
    EXPECT_EQ(ChartsStackedBarSegments::legendWidth(std::nullopt, {QString(30, QLatin1Char('x'))}, 12, 1000, plain),
        std::ceil(180 + 9.6 + 7 + 2));
}

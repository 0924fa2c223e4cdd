// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionChartAccessibilityPolicy.h"
#include "model/charts/DistributionChartPlotLayout.h"
#include "model/charts/DistributionLabelText.h"
#include "model/charts/DistributionRidgelineLayout.h"
#include "model/style/HsbColor.h"

#include "model/charts/ChartsTestSupport.h"
#include "model/charts/FakeTextMeasurer.h"
#include "common/ModelTestSupport.h"

using namespace korvane::model;
using korvane::test::near;

namespace {

// A group with one subgroup whose density rises to 2 and falls again over 0...10.
PreparedDistributionGroup layoutGroup(const QString &label, double peak = 2.0)
{
    PreparedDistributionSubgroup subgroup;
    subgroup.values = {1, 5, 9};
    subgroup.summary.mean = 5;
    subgroup.summary.median = 5;
    subgroup.density = {{0, 0, 0}, {5, peak, 1}, {10, 0, 0}};
    subgroup.points = {{0, 5, 0}};
    subgroup.maximumHalfWidth = 1;
    return {QStringLiteral("long:") + label, label, {subgroup}};
}

PreparedDistributionChart layoutChart(int groups)
{
    PreparedDistributionChart chart;
    for (int i = 0; i < groups; ++i)
        chart.groups.append(layoutGroup(QString(QChar(QLatin1Char('A' + i)))));
    chart.valueDomain = DistributionValueDomain {0, 10};
    return chart;
}

DistributionChartCard ridgeCard(double overlap, double outline)
{
    DistributionChartCard card;
    card.displayMode = DistributionDisplayMode::ridgeline;
    card.ridgelineOverlap = overlap;
    card.violinOutlineWidth = outline;
    return card;
}

} // namespace

TEST(DistributionRidgelineLayout, LanePitchAndRidgeHeight)
{
    const QRectF plot(50, 20, 200, 300);
    const struct
    {
        double overlap;
        double outline;
        double pitch;
        double maximumHeight;
    } cases[] = {
        {0.0, 0.0, 100.0, 48.0},
        {0.5, 1.5, 92.36111111111111, 68.34722222222223},
        {1.7, 0.0, 299.0 / 3.5, 299.0 / 3.5}, // held to 1: the crest reaches the next lane
        {-0.4, 0.0, 100.0, 48.0},
    };
    for (const auto &c : cases) {
        const DistributionRidgelineLayout layout
            = DistributionRidgelineLayout::resolve(ridgeCard(c.overlap, c.outline), layoutChart(3), plot, 0);
        ASSERT_EQ(layout.lanes.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const double baseline = plot.bottom() - c.pitch * (k + 0.5);
            EXPECT_TRUE(near(layout.lanes.at(k).baseline.start.y(), baseline, 1e-9)) << c.overlap << " lane " << k;
            // Per-group scale: every crest reaches the maximum height.
            EXPECT_TRUE(near(layout.lanes.at(k).curves.front().maximumAmplitude, c.maximumHeight, 1e-9)) << c.overlap;
        }
        EXPECT_EQ(layout.lanes.front().labelFrame, QRectF(0, layout.lanes.front().baseline.start.y() - c.pitch / 2, 44, c.pitch));
    }
}

TEST(DistributionRidgelineLayout, CommonScaleAndCountScale)
{
    DistributionChartCard card = ridgeCard(0, 0);
    PreparedDistributionChart chart = layoutChart(2);
    chart.groups[1] = layoutGroup(QStringLiteral("B"), 1.0);
    chart.groups[1].subgroups[0].maximumHalfWidth = 0.5;
    const QRectF plot(0, 0, 100, 200);
    card.densityNormalization = DistributionDensityNormalization::common;
    DistributionRidgelineLayout layout = DistributionRidgelineLayout::resolve(card, chart, plot, 0);
    EXPECT_DOUBLE_EQ(layout.lanes.at(0).curves.front().maximumAmplitude, 48.0);
    EXPECT_DOUBLE_EQ(layout.lanes.at(1).curves.front().maximumAmplitude, 24.0);
    card.densityNormalization = DistributionDensityNormalization::perGroup;
    card.widthScale = DistributionWidthScale::count;
    layout = DistributionRidgelineLayout::resolve(card, chart, plot, 0);
    EXPECT_DOUBLE_EQ(layout.lanes.at(1).curves.front().maximumAmplitude, 24.0);
}

TEST(DistributionRidgelineLayout, CurvesMarkersRugAndReference)
{
    DistributionChartCard card = ridgeCard(0, 0);
    card.ridgelineMarkerMode = DistributionRidgelineMarkerMode::meanAndMedian;
    card.showRidgelineRug = true;
    card.showReferenceLine = true;
    card.referenceLineValue = 2.5;
    PreparedDistributionChart chart = layoutChart(1);
    PreparedDistributionGroup bare = layoutGroup(QStringLiteral("B"));
    bare.subgroups[0].density.clear();
    chart.groups.append(bare);
    const QRectF plot(0, 0, 100, 200);
    const DistributionRidgelineLayout layout = DistributionRidgelineLayout::resolve(card, chart, plot, 0);

    const DistributionRidgelineLayout::Curve &ridge = layout.lanes.at(0).curves.front();
    ASSERT_EQ(ridge.points.size(), 3);
    EXPECT_EQ(ridge.polygon, (QList<QPointF> {{0, 150}, {0, 150}, {50, 102}, {100, 150}, {100, 150}}));
    EXPECT_EQ(ridge.meanAnchor, QPointF(50, 150));
    EXPECT_EQ(ridge.medianSegment, (DistributionRidgelineLayout::Segment {{50, 150}, {50, 102}}));
    EXPECT_EQ(ridge.rugSegments, (QList<DistributionRidgelineLayout::Segment> {{{50, 150}, {50, 145}}}));

    // No samples: no outline, but the mean, the rug and a median tick of 3 points.
    const DistributionRidgelineLayout::Curve &flat = layout.lanes.at(1).curves.front();
    EXPECT_TRUE(flat.points.isEmpty());
    EXPECT_TRUE(flat.polygon.isEmpty());
    EXPECT_EQ(flat.maximumAmplitude, 0.0);
    EXPECT_EQ(flat.meanAnchor, QPointF(50, 50));
    EXPECT_EQ(flat.medianSegment, (DistributionRidgelineLayout::Segment {{50, 50}, {50, 47}}));
    EXPECT_EQ(flat.rugSegments.size(), 1);

    EXPECT_EQ(layout.referenceLine, (DistributionRidgelineLayout::Segment {{25, 0}, {25, 200}}));
    card.referenceLineValue = 12;
    EXPECT_EQ(DistributionRidgelineLayout::resolve(card, chart, plot, 0).referenceLine, std::nullopt);

    card.ridgelineOrientation = DistributionRidgelineOrientation::vertical;
    card.referenceLineValue = 2.5;
    const DistributionRidgelineLayout vertical = DistributionRidgelineLayout::resolve(card, chart, plot, 0);
    EXPECT_EQ(vertical.horizontalAxisTitle, card.xAxisTitle);
    EXPECT_EQ(vertical.lanes.at(0).baseline, (DistributionRidgelineLayout::Segment {{25, 0}, {25, 200}}));
    EXPECT_EQ(vertical.lanes.at(0).labelFrame, QRectF(0, 204, 50, 24));
    EXPECT_EQ(vertical.referenceLine, (DistributionRidgelineLayout::Segment {{0, 150}, {100, 150}}));
}

TEST(DistributionRidgelineLayout, ValueDomains)
{
    DistributionChartCard card = ridgeCard(0.5, 1);
    PreparedDistributionChart chart = layoutChart(1);
    card.showReferenceLine = true;
    card.referenceLineValue = 14;
    EXPECT_EQ(DistributionRidgelineLayout::valueDomainFor(card, chart), (DistributionValueDomain {0, 10}));
    card.includeReferenceInRange = true;
    EXPECT_EQ(DistributionRidgelineLayout::valueDomainFor(card, chart), (DistributionValueDomain {0, 14}));
    card.displayMode = DistributionDisplayMode::violin;
    EXPECT_EQ(DistributionRidgelineLayout::valueDomainFor(card, chart), (DistributionValueDomain {0, 10}));
    card.valueRangeMode = DistributionValueRangeMode::custom;
    card.valueAxisMinimum = -1;
    card.valueAxisMaximum = 3;
    EXPECT_EQ(DistributionRidgelineLayout::valueDomainFor(card, chart), (DistributionValueDomain {-1, 3}));

    chart.valueDomain.reset();
    card.valueRangeMode = DistributionValueRangeMode::automatic;
    EXPECT_EQ(DistributionRidgelineLayout::valueDomainFor(card, chart), std::nullopt);
    card.displayMode = DistributionDisplayMode::ridgeline;
    const DistributionRidgelineLayout layout = DistributionRidgelineLayout::resolve(card, PreparedDistributionChart {}, {0, 0, 10, 10}, 0);
    EXPECT_EQ(layout.valueDomain, (DistributionValueDomain {0, 1}));
    EXPECT_TRUE(layout.lanes.isEmpty());
}

TEST(DistributionChartPlotLayout, FixedMarginsForAPlainViolinChart)
{
    const korvane::test::FakeTextMeasurer measurer;
    DistributionChartCard card;
    const PreparedDistributionChart chart = layoutChart(2);
    EXPECT_FALSE(DistributionChartPlotLayout::requiresAdaptiveMargins(card, chart, measurer));
    const DistributionChartPlotLayout layout = DistributionChartPlotLayout::resolve(card, chart, {400, 300}, measurer);
    EXPECT_FALSE(layout.usesAdaptiveMargins);
    EXPECT_EQ(layout.plotRect, QRectF(54, 10, 330, 246));
    EXPECT_EQ(layout.groupLabelTop, 270.0);
    EXPECT_EQ(layout.groupLabelBottom, 283.0);
    EXPECT_EQ(layout.horizontalAxisTitleTop, 287.0);
    EXPECT_EQ(layout.horizontalAxisTitleY, 298.0);
    EXPECT_EQ(layout.verticalAxisTitleCenterX, 0.0);

    // A legend band for two split levels: a legend line (ceil 13.75) and 8.
    PreparedDistributionChart split = chart;
    split.splitLevels = {{QStringLiteral("text:F"), QStringLiteral("F")}, {QStringLiteral("text:M"), QStringLiteral("M")}};
    EXPECT_EQ(DistributionChartPlotLayout::resolve(card, split, {400, 300}, measurer).plotRect, QRectF(54, 32, 330, 224));
    card.showLegend = false;
    EXPECT_EQ(DistributionChartPlotLayout::legendBandHeight(card, split, measurer), 0.0);

    // Smaller than its margins: still one point each way.
    EXPECT_EQ(DistributionChartPlotLayout::resolve(card, chart, {20, 20}, measurer).plotRect.size(), QSizeF(1, 1));
}

TEST(DistributionChartPlotLayout, WhatSwitchesToAdaptiveMargins)
{
    korvane::test::FakeTextMeasurer measurer;
    const PreparedDistributionChart chart = layoutChart(2);
    const auto adaptive = [&](const DistributionChartCard &card) {
        return DistributionChartPlotLayout::requiresAdaptiveMargins(card, chart, measurer);
    };
    DistributionChartCard card;
    card.xAxisTitle = QString(24, QLatin1Char('x'));
    EXPECT_FALSE(adaptive(card));
    card.xAxisTitle = QString(25, QLatin1Char('x'));
    EXPECT_TRUE(adaptive(card));
    card = {};
    card.tickGroupFontSize = 10.5;
    EXPECT_TRUE(adaptive(card));
    card = {};
    card.displayMode = DistributionDisplayMode::ridgeline;
    EXPECT_TRUE(adaptive(card));
    card = {};
    card.yAxisTitle = QStringLiteral("$x^2$"); // two lines high
    EXPECT_TRUE(adaptive(card));
    card = {};
    PreparedDistributionChart tex = chart;
    tex.groups[0].label = QStringLiteral("$a_1$");
    EXPECT_TRUE(DistributionChartPlotLayout::requiresAdaptiveMargins(card, tex, measurer));
    // Tick labels wider than 30 points.
    measurer.widthOf = [](const QString &text, const TextFont &font) { return text.size() * font.size * 2.0; };
    EXPECT_TRUE(adaptive(card));
}

TEST(DistributionChartPlotLayout, AdaptiveMarginsFromTheLabels)
{
    const korvane::test::FakeTextMeasurer measurer;
    DistributionChartCard card;
    card.tickGroupFontSize = 12;
    PreparedDistributionChart chart = layoutChart(2);
    chart.groups[1].label = QStringLiteral("BB");
    const DistributionChartPlotLayout layout = DistributionChartPlotLayout::resolve(card, chart, {400, 300}, measurer);
    // Tick column 11.04 ("10" at 11.04 points), titles 13 thick, label row 15.6 high.
    EXPECT_TRUE(layout.usesAdaptiveMargins);
    EXPECT_EQ(layout.plotRect, QRectF(64, 11, 318, 241));
    EXPECT_DOUBLE_EQ(layout.verticalAxisTitleCenterX, 10.5);
    EXPECT_DOUBLE_EQ(layout.verticalAxisTitleTrailingX, 17);
    EXPECT_TRUE(near(layout.leadingLabelMinX, 46.96, 1e-12));
    EXPECT_DOUBLE_EQ(layout.groupLabelTop, 256);
    EXPECT_DOUBLE_EQ(layout.groupLabelBottom, 271.6);
    EXPECT_DOUBLE_EQ(layout.horizontalAxisTitleTop, 277.6);
    EXPECT_DOUBLE_EQ(layout.horizontalAxisTitleY, 284.1);
    EXPECT_DOUBLE_EQ(layout.horizontalLabelLeadingInset, 25);

    // A horizontal ridgeline's lane labels stand left of the plot, capped at 42 % of the width.
    card.displayMode = DistributionDisplayMode::ridgeline;
    chart.groups[1].label = QString(100, QLatin1Char('L'));
    const DistributionChartPlotLayout ridges = DistributionChartPlotLayout::resolve(card, chart, {400, 300}, measurer);
    EXPECT_DOUBLE_EQ(ridges.plotRect.left(), 168);
    EXPECT_DOUBLE_EQ(ridges.leadingLabelMinX, 168 - 6 - 131);
}

TEST(DistributionReferenceLabelLayout, PillTextSizeRoomAndPlace)
{
    const korvane::test::FakeTextMeasurer measurer;
    DistributionChartCard card = ridgeCard(0.5, 1);
    card.showReferenceLine = true;
    card.referenceLineValue = 5;
    card.referenceLineLabel = QStringLiteral("Target");
    const PreparedDistributionChart chart = layoutChart(1);
    EXPECT_EQ(DistributionReferenceLabelLayout::displayText(card, measurer), QStringLiteral("Target"));
    EXPECT_EQ(DistributionReferenceLabelLayout::pillSize(card, measurer), QSizeF(40, 16));
    EXPECT_EQ(DistributionReferenceLabelLayout::reserve(card, chart, measurer), (DistributionReferenceLabelLayout::Reserve {24, 0}));
    const QRectF plot(100, 50, 200, 100);
    EXPECT_EQ(DistributionReferenceLabelLayout::pillRect(card, {{150, 50}, {150, 150}}, plot, measurer), QRectF(130, 30, 40, 16));
    EXPECT_EQ(DistributionReferenceLabelLayout::pillRect(card, {{295, 50}, {295, 150}}, plot, measurer), QRectF(260, 30, 40, 16));
    card.ridgelineOrientation = DistributionRidgelineOrientation::vertical;
    EXPECT_EQ(DistributionReferenceLabelLayout::reserve(card, chart, measurer), (DistributionReferenceLabelLayout::Reserve {0, 48}));
    EXPECT_EQ(DistributionReferenceLabelLayout::pillRect(card, {{100, 52}, {300, 52}}, plot, measurer), QRectF(304, 50, 40, 16));
    EXPECT_EQ(DistributionReferenceLabelLayout::pillRect(card, {{100, 52}, {300, 52}}, QRectF(100, 50, 200, 10), measurer),
        QRectF(304, 50, 40, 16));

    card.referenceLineValue = 11;
    EXPECT_EQ(DistributionReferenceLabelLayout::reserve(card, chart, measurer), (DistributionReferenceLabelLayout::Reserve {}));
    card.referenceLineValue = 5;
    card.referenceLineLabel.clear();
    EXPECT_EQ(DistributionReferenceLabelLayout::reserve(card, chart, measurer), (DistributionReferenceLabelLayout::Reserve {}));
    card.referenceLineLabel = QString(30, QLatin1Char('r')); // 150 points: cut to fit 110
    EXPECT_EQ(DistributionReferenceLabelLayout::displayText(card, measurer), QString(19, QLatin1Char('r')) + QStringLiteral("..."));
}

TEST(DistributionLabelText, FittingShortensByCharacters)
{
    const korvane::test::FakeTextMeasurer measurer;
    const auto fit = [&](const QString &text, double width) {
        return DistributionLabelText::fittedLabelText(text, width, 10, DistributionTextWeight::regular, false, measurer);
    };
    EXPECT_EQ(fit(QStringLiteral("Control"), 35), QStringLiteral("Control"));
    EXPECT_EQ(fit(QStringLiteral("Control"), 34), QStringLiteral("Con..."));
    EXPECT_EQ(fit(QStringLiteral("Control"), 14), QString());
    EXPECT_EQ(fit(QStringLiteral("Control"), 15), QStringLiteral("..."));
    EXPECT_EQ(fit(QStringLiteral("$\\alpha$"), 5), QStringLiteral("$\\alpha$"));
    EXPECT_EQ(fit(QStringLiteral("$\\alpha$ rates"), 34), QStringLiteral("α r..."));
    EXPECT_EQ(fit(QStringLiteral("tex:   "), 100), QStringLiteral("tex:   "));
    // User-perceived characters: an accent stays with its letter.
    EXPECT_EQ(fit(QStringLiteral("e\u0301e\u0301e\u0301e\u0301"), 25), QStringLiteral("e\u0301..."));
    EXPECT_EQ(DistributionLabelText::fontWeight(DistributionTextWeight::medium), TextWeight::semibold);
}

TEST(DistributionChartColors, AutomaticColoursFollowTheForeground)
{
    const struct
    {
        CodableColor (DistributionChartCard::*getter)() const;
        double opacity;
    } derived[] = {
        {&DistributionChartCard::numericTickColor, 0.55},
        {&DistributionChartCard::horizontalAxisTitleColor, 0.66},
        {&DistributionChartCard::verticalAxisTitleColor, 0.66},
        {&DistributionChartCard::referenceLineColor, 0.55},
        {&DistributionChartCard::referenceLabelColor, 0.62},
        {&DistributionChartCard::legendColor, 0.72},
        {&DistributionChartCard::groupLabelColor, 0.78},
    };
    const struct
    {
        std::optional<CodableColor> title;
        CodableColor expected;
        CodableColor filledBoxMedian;
    } schemes[] = {
        {std::nullopt, {0, 0, 0, 1}, {1, 1, 1, 1}},
        {CodableColor {1, 1, 1, 1}, {1, 1, 1, 1}, {0.1, 0.1, 0.11, 1}},
        {CodableColor {0, 0, 0, 0.5}, {0, 0, 0, 0.5}, {1, 1, 1, 1}},
    };
    for (const auto &scheme : schemes) {
        DistributionChartCard card;
        card.titleTextColorData = scheme.title;
        for (const auto &d : derived) {
            CodableColor expected = scheme.expected;
            expected.a *= d.opacity;
            EXPECT_EQ((card.*d.getter)(), expected) << d.opacity;
        }
        card.boxFillOpacity = 0.45;
        EXPECT_EQ(card.violinMedianColor(), scheme.filledBoxMedian);
        card.boxFillOpacity = 0.44;
        EXPECT_EQ(card.violinMedianColor(), scheme.expected);
    }
    DistributionChartCard card;
    card.tickGroupTextColorData = CodableColor {0.2, 0.4, 0.6, 0.3};
    EXPECT_EQ(card.numericTickColor(), (CodableColor {0.2, 0.4, 0.6, 0.3}));
    card.boxColorData = CodableColor {1, 1, 1, 1};
    EXPECT_EQ(card.violinMedianColor(), (CodableColor {1, 1, 1, 1}));
}

TEST(DistributionChartColors, RidgeMarkersDeepenOrPaleInHsb)
{
    const CodableColor ridge = HsbColor {0.6, 0.8, 0.9, 0.4}.toRgb();
    DistributionChartCard card;
    HsbColor marker = HsbColor::fromRgb(card.ridgelineMarkerColor(ridge));
    EXPECT_TRUE(near(marker.hue, 0.6, 1e-12));
    EXPECT_TRUE(near(marker.saturation, 0.84, 1e-12));
    EXPECT_TRUE(near(marker.brightness, 0.54, 1e-12));
    EXPECT_EQ(marker.alpha, 1.0); // the ridge's opacity is not carried over
    card.titleTextColorData = CodableColor {1, 1, 1, 1};
    marker = HsbColor::fromRgb(card.ridgelineMarkerColor(ridge));
    EXPECT_TRUE(near(marker.saturation, 0.4, 1e-12));
    EXPECT_TRUE(near(marker.brightness, 0.97, 1e-12));
    card.medianColorData = CodableColor {0, 1, 0, 0.5};
    EXPECT_EQ(card.ridgelineMarkerColor(ridge), (CodableColor {0, 1, 0, 0.5}));

    const struct
    {
        CodableColor rgb;
        HsbColor hsb;
    } table[] = {
        {{1, 0, 0, 1}, {0, 1, 1, 1}},
        {{0, 1, 0, 1}, {1.0 / 3.0, 1, 1, 1}},
        {{0, 0, 1, 1}, {2.0 / 3.0, 1, 1, 1}},
        {{0.5, 0.5, 0.5, 1}, {0, 0, 0.5, 1}},
        {{1, 0, 1, 1}, {5.0 / 6.0, 1, 1, 1}},
    };
    for (const auto &c : table) {
        const HsbColor hsb = HsbColor::fromRgb(c.rgb);
        EXPECT_TRUE(near(hsb.hue, c.hsb.hue, 1e-12) && hsb.saturation == c.hsb.saturation && hsb.brightness == c.hsb.brightness);
        const CodableColor rgb = c.hsb.toRgb();
        EXPECT_TRUE(near(rgb.r, c.rgb.r, 1e-12) && near(rgb.g, c.rgb.g, 1e-12) && near(rgb.b, c.rgb.b, 1e-12));
    }
}

TEST(DistributionChartAccessibility, SummaryAndDisclosures)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DistributionChartCard card = ridgeCard(0.5, 1);
    card.ridgelineOrientation = DistributionRidgelineOrientation::vertical;
    card.ridgelineMarkerMode = DistributionRidgelineMarkerMode::median;
    PreparedDistributionChart chart;
    PreparedDistributionGroup control {QStringLiteral("long:text:Control"), QStringLiteral("Control"), {}};
    PreparedDistributionSubgroup female;
    female.splitLabel = QStringLiteral("Female");
    female.values = QList<double>(118, 3.0);
    female.summary.median = 3.25;
    female.summary.q1 = 2.8;
    female.summary.q3 = 3.9;
    PreparedDistributionSubgroup male = female;
    male.splitLabel = QStringLiteral("Male");
    male.values = QList<double>(122, 3.0);
    male.summary.median = 3.4;
    male.summary.q1 = 2.95;
    male.summary.q3 = 4.05;
    control.subgroups = {female, male};
    chart.groups = {control};
    chart.totalPointCount = chart.displayedPointCount = 240;
    EXPECT_EQ(DistributionChartAccessibilityPolicy::summary(chart, card),
        QStringLiteral("Ridgeline distribution, vertical orientation, median markers. Control, split Female: 118 "
                       "observations, median 3.25, first quartile 2.8, third quartile 3.9. Control, split Male: 122 "
                       "observations, median 3.4, first quartile 2.95, third quartile 4.05"));
    EXPECT_TRUE(DistributionChartDisclosurePolicy::messages(chart, true).isEmpty());

    chart.warnings = {QStringLiteral("Excluded 2 unaligned rows.")};
    chart.totalPointCount = 5000;
    chart.displayedPointCount = 2000;
    EXPECT_EQ(DistributionChartDisclosurePolicy::messages(chart, true),
        (QStringList {QStringLiteral("Excluded 2 unaligned rows."), QStringLiteral("Showing 2,000 of 5,000 raw points.")}));
    EXPECT_EQ(DistributionChartDisclosurePolicy::messages(chart, false), QStringList {QStringLiteral("Excluded 2 unaligned rows.")});

    card.displayMode = DistributionDisplayMode::violin;
    card.showPoints = false;
    card.showReferenceLine = true;
    card.referenceLineValue = 3.14159;
    EXPECT_TRUE(DistributionChartAccessibilityPolicy::summary(chart, card)
                    .startsWith(QStringLiteral("Violin distribution. Control, split Female: 118 observations")));
    EXPECT_TRUE(DistributionChartAccessibilityPolicy::summary(chart, card).endsWith(QStringLiteral(". Excluded 2 unaligned rows.")));
    card.displayMode = DistributionDisplayMode::ridgeline;
    card.ridgelineMarkerMode = DistributionRidgelineMarkerMode::none;
    card.showRidgelineRug = true;
    EXPECT_TRUE(DistributionChartAccessibilityPolicy::summary(chart, card)
                    .startsWith(QStringLiteral("Ridgeline distribution, vertical orientation, reference at 3.142. Control")));
    card.referenceLineValue = korvane::test::values::notANumber;
    EXPECT_TRUE(DistributionChartAccessibilityPolicy::summary(chart, card)
                    .startsWith(QStringLiteral("Ridgeline distribution, vertical orientation. Control")));
    QLocale::setDefault(previous);
}

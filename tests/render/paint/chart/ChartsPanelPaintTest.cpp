// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartPalette.h"
#include "model/charts/ChartsCategoricalDataResolver.h"
#include "model/charts/DistributionChartDataPreparer.h"
#include "model/charts/DistributionChartPlotLayout.h"
#include "render/chart/ChartsCategoricalPanel.h"
#include "render/chart/ChartsPieDonutBody.h"
#include "render/chart/ChartsStackedBarBody.h"
#include "render/chart/DistributionChartCanvas.h"
#include "render/style/PlatformColor.h"
#include "render/text/QtTextMeasurer.h"

#include "common/TestSupport.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <cmath>
#include <limits>

using namespace korvane;
using namespace korvane::render::chart;

namespace {

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Whether the pixel at (x, y) is within a few steps of @p expected in every channel.
::testing::AssertionResult pixelIs(const QImage &image, double x, double y, const QColor &expected, int allowance = 6)
{
    const QColor actual = image.pixelColor(int(std::floor(x)), int(std::floor(y)));
    if (std::abs(actual.red() - expected.red()) <= allowance && std::abs(actual.green() - expected.green()) <= allowance
        && std::abs(actual.blue() - expected.blue()) <= allowance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << actual.name().toStdString() << ", expected "
                                         << expected.name().toStdString();
}

QList<model::ChartsPreparedPieSlice> twoHalves()
{
    return {{QStringLiteral("A"), 1, 0.5}, {QStringLiteral("B"), 1, 0.5}};
}

const QList<QColor> pieTestColors {QColor(200, 0, 0), QColor(0, 0, 200)};

model::DistributionChartInputSnapshot distributionSnapshot(bool split)
{
    QList<double> values;
    model::DistributionCategoryLabels groups;
    model::DistributionCategoryLabels splits;
    for (int row = 0; row < 400; ++row) {
        // Roughly normal around 10 with spread 2, by a fixed sequence.
        const double a = std::fmod(row * 0.618033988749895, 1.0);
        const double b = std::fmod(row * 0.414213562373095, 1.0);
        const double c = std::fmod(row * 0.732050807568877, 1.0);
        values.append(10.0 + (a + b + c - 1.5) * 4.0);
        groups.append(model::DistributionCategoryValue::text(QStringLiteral("G")));
        splits.append(model::DistributionCategoryValue::text(row % 2 ? QStringLiteral("F") : QStringLiteral("M")));
    }
    model::DistributionChartInputSnapshot snapshot;
    snapshot.cardID = QUuid::createUuid();
    snapshot.payload.payload = model::DistributionChartInputPayload::Long {
        values, groups, split ? std::optional(splits) : std::nullopt};
    snapshot.visibleLayers = {true, true, true, true, false, true};
    return snapshot;
}

model::DistributionChartCard distributionCard()
{
    model::DistributionChartCard card;
    card.firstSplitColorData = {0.8, 0.1, 0.1, 1};
    card.secondSplitColorData = {0.1, 0.1, 0.8, 1};
    card.violinFillOpacity = 1.0;
    card.showPoints = false;
    card.showLegend = false;
    card.showGridLines = false;
    return card;
}

// A canvas of 400 × 300 points painted on white, with the layout it was painted by.
struct PaintedCanvas
{
    QImage image;
    model::DistributionChartPlotLayout layout;
    model::DistributionValueDomain domain;

    double y(double value) const
    {
        return layout.plotRect.bottom()
            - (value - domain.lowerBound) / (domain.upperBound - domain.lowerBound) * layout.plotRect.height();
    }
};

PaintedCanvas paintedCanvas(const model::DistributionChartCard &card, const model::PreparedDistributionChart &prepared)
{
    PaintedCanvas painted {whiteImage(400, 300), {}, *prepared.valueDomain};
    QPainter painter(&painted.image);
    DistributionChartCanvas {card, prepared}.paint(painter, QRectF(0, 0, 400, 300));
    painter.end();
    painted.layout = model::DistributionChartPlotLayout::resolve(
        card, prepared, {400, 300}, render::QtTextMeasurer(&painted.image));
    return painted;
}

} // namespace

TEST(ChartsPiePaint, TwoHalvesWithTheirGap)
{
    QImage image = whiteImage(200, 200);
    QPainter painter(&image);
    model::PieDonutChartCard card;
    card.chartType = model::PieDonutChartType::pie;
    card.showLabels = false;
    ChartsPieDonutBody::paintPlot(painter, QRectF(0, 0, 200, 200), card, twoHalves(), 2, pieTestColors, model::ColorScheme::light);
    painter.end();
    // The first slice runs clockwise from twelve o'clock: the right half.
    EXPECT_TRUE(pixelIs(image, 150, 100, pieTestColors.at(0)));
    EXPECT_TRUE(pixelIs(image, 50, 100, pieTestColors.at(1)));
    // A 1.75-point gap down the vertical diameter shows the background.
    // The gap is centred on x = 100: the pixels either side are each seven eighths in it.
    for (const double x : {99.5, 100.5}) {
        EXPECT_TRUE(pixelIs(image, x, 40, Qt::white, 40));
        EXPECT_TRUE(pixelIs(image, x, 160, Qt::white, 40));
    }
    // Outside the radius of 99.
    EXPECT_TRUE(pixelIs(image, 5, 5, Qt::white));
}

TEST(ChartsPiePaint, DonutHoleAndSingleRing)
{
    model::PieDonutChartCard card;
    card.chartType = model::PieDonutChartType::donut;
    card.showLabels = false;
    for (const bool single : {false, true}) {
        QImage image = whiteImage(200, 200);
        QPainter painter(&image);
        const QList<model::ChartsPreparedPieSlice> slices
            = single ? QList<model::ChartsPreparedPieSlice> {{QStringLiteral("A"), 1, 1.0}} : twoHalves();
        ChartsPieDonutBody::paintPlot(painter, QRectF(0, 0, 200, 200), card, slices, 2, pieTestColors, model::ColorScheme::light);
        painter.end();
        // R 99, hole 57.42: the ring lies between; the hole shows the background (text aside).
        EXPECT_TRUE(pixelIs(image, 180, 100, pieTestColors.at(0))) << single;
        EXPECT_TRUE(pixelIs(image, 100 + 45, 100 - 20, Qt::white)) << single;
        EXPECT_TRUE(pixelIs(image, 100, 140, Qt::white)) << single;
        EXPECT_TRUE(pixelIs(image, 100, 20, single ? pieTestColors.at(0) : Qt::white, 40)) << single;
    }
}

TEST(ChartsStackedBarPaint, SeamsBetweenSegmentsAndRoundedTops)
{
    QImage image = whiteImage(60, 120);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 120, 0);
    painter.fillPath(ChartsStackedBarBody::segmentPath(QRectF(10, 60, 30, 50), 0, 1), ink);
    painter.fillPath(ChartsStackedBarBody::segmentPath(QRectF(10, 20, 30, 40), 3, 0), ink);
    painter.end();
    EXPECT_TRUE(pixelIs(image, 25, 60.5, Qt::white)); // the 1-point seam
    EXPECT_TRUE(pixelIs(image, 25, 59.5, ink));
    EXPECT_TRUE(pixelIs(image, 25, 61.5, ink));
    EXPECT_TRUE(pixelIs(image, 10.2, 20.2, Qt::white, 40)); // a rounded top corner
    EXPECT_TRUE(pixelIs(image, 25, 20.5, ink));
    EXPECT_TRUE(pixelIs(image, 10.5, 109.5, ink)); // square bottom corners
}

TEST(ChartsCategoricalPanelPaint, StackedBarPanelAndPlaceholder)
{
    model::PieDonutChartCard card;
    card.chartType = model::PieDonutChartType::stackedBar;
    card.panelShadowRadius = 0;
    model::ChartsPreparedStackedBarData data;
    data.buckets = {{QStringLiteral("2024-03-01"), QStringLiteral("01 Mar"), 5}, {QStringLiteral("2024-03-02"), QStringLiteral("02 Mar"), 3}};
    data.categories = {QStringLiteral("A"), QStringLiteral("B")};
    data.points = {{QStringLiteral("2024-03-01"), QStringLiteral("01 Mar"), QStringLiteral("A"), 2},
        {QStringLiteral("2024-03-01"), QStringLiteral("01 Mar"), QStringLiteral("B"), 3},
        {QStringLiteral("2024-03-02"), QStringLiteral("02 Mar"), QStringLiteral("A"), 3}};
    data.latestTotal = model::ChartsPreparedStackedBarLatest {QStringLiteral("02 Mar"), 3};
    const QList<model::CodableColor> palette = model::ChartsCategoricalDataResolver::paletteColors(card.palette, 2);

    QImage image(420, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const ChartsCategoricalPanel panel {card, data, false};
    panel.paint(painter, QRectF(10, 10, 400, 300));
    painter.end();
    EXPECT_TRUE(pixelIs(image, 200, 300, Qt::white)); // the surface
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);          // outside the rounded frame
    // Both palette colours appear in the bars.
    int first = 0;
    int second = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            first += pixelIs(image, x, y, render::toQColor(palette.at(0)), 2) ? 1 : 0;
            second += pixelIs(image, x, y, render::toQColor(palette.at(1)), 2) ? 1 : 0;
        }
    }
    EXPECT_GT(first, 200);
    EXPECT_GT(second, 100);

    // Without buckets: the warning list and the placeholder, no bars.
    QImage empty = whiteImage(420, 320);
    QPainter emptyPainter(&empty);
    model::ChartsPreparedStackedBarData none;
    none.warnings = {QStringLiteral("Choose a date / X variable.")};
    ChartsCategoricalPanel {card, none, true}.paint(emptyPainter, QRectF(10, 10, 400, 300));
    emptyPainter.end();
    int orange = 0;
    for (int y = 0; y < empty.height(); ++y) {
        for (int x = 0; x < empty.width(); ++x)
            orange += pixelIs(empty, x, y, QColor(255, 149, 0), 30) ? 1 : 0;
    }
    EXPECT_GT(orange, 10);
    EXPECT_EQ((ChartsCategoricalPanel {card, none, false}.displayTitle()), QStringLiteral("Chart"));
    card.title.clear();
    EXPECT_EQ((ChartsCategoricalPanel {card, none, false}.displayTitle()), QStringLiteral("Untitled Chart"));
    card.title = QStringLiteral(" ");
    EXPECT_EQ((ChartsCategoricalPanel {card, none, false}.displayTitle()), QStringLiteral(" "));
}

TEST(DistributionCanvasPaint, PlainViolinBoxAndMedian)
{
    const model::PreparedDistributionChart prepared
        = *model::DistributionChartDataPreparer::prepareSynchronously(distributionSnapshot(false));
    const model::DistributionChartCard card = distributionCard();
    const PaintedCanvas painted = paintedCanvas(card, prepared);
    const QImage &image = painted.image;
    const auto y = [&](double v) { return painted.y(v); };
    const model::DistributionChartPlotLayout &layout = painted.layout;
    const model::DistributionSummary &summary = prepared.groups.front().subgroups.front().summary;
    const double center = layout.plotRect.center().x();
    const double h = layout.plotRect.width() * 0.38;
    // The violin mirrored about the centre, in the first split colour, both sides alike.
    const QColor violin = render::toQColor(card.firstSplitColorData);
    const double mid = y(summary.q1 + (summary.q3 - summary.q1) * 0.25);
    EXPECT_TRUE(pixelIs(image, center - h * 0.3, mid, violin, 20));
    EXPECT_TRUE(pixelIs(image, center + h * 0.3, mid, violin, 20));
    EXPECT_TRUE(pixelIs(image, center + h * 1.02, mid, Qt::white));
    // The 6-point box, black at 0.75 over the violin, and in it the median line in white.
    const double inBox = y((summary.q1 + summary.median) / 2.0);
    EXPECT_TRUE(pixelIs(image, center + 1.5, inBox, QColor(51, 6, 6), 20));
    EXPECT_TRUE(pixelIs(image, center + 4.5, inBox, violin, 20));
    // The box is nearly black in green; the white median line, smoothed over a row or two, is not.
    int lightest = 0;
    for (double row = y(summary.q3) + 1.0; row < y(summary.q1) - 1.0; row += 1.0)
        lightest = std::max(lightest, image.pixelColor(int(center), int(row)).green());
    EXPECT_GT(lightest, 100);
}

TEST(DistributionCanvasPaint, SplitViolinHalvesOnTheirSides)
{
    const model::PreparedDistributionChart prepared
        = *model::DistributionChartDataPreparer::prepareSynchronously(distributionSnapshot(true));
    ASSERT_EQ(prepared.splitLevels.size(), 2);
    model::DistributionChartCard card = distributionCard();
    card.showBox = false;
    card.showMedian = false;
    card.showLegend = true;
    const PaintedCanvas painted = paintedCanvas(card, prepared);
    const QImage &image = painted.image;
    const double mid = painted.y(prepared.groups.front().subgroups.front().summary.median);
    const double center = painted.layout.plotRect.center().x();
    // "M" comes first in the rows: its half on the left in the first colour.
    EXPECT_TRUE(pixelIs(image, center - 20, mid, render::toQColor(card.firstSplitColorData), 20));
    EXPECT_TRUE(pixelIs(image, center + 20, mid, render::toQColor(card.secondSplitColorData), 20));
    // The legend's two swatches sit in the band above the plot, at the trailing side.
    int swatches[2] = {0, 0};
    for (int y = 0; y < int(painted.layout.plotRect.top()); ++y) {
        for (int x = 200; x < 400; ++x) {
            swatches[0] += pixelIs(image, x, y, render::toQColor(card.firstSplitColorData), 8) ? 1 : 0;
            swatches[1] += pixelIs(image, x, y, render::toQColor(card.secondSplitColorData), 8) ? 1 : 0;
        }
    }
    EXPECT_GT(swatches[0], 20);
    EXPECT_GT(swatches[1], 20);
}

TEST(DistributionCanvasPaint, RidgelinesStandOnTheirLanes)
{
    model::DistributionChartInputSnapshot snapshot = distributionSnapshot(false);
    snapshot.visibleLayers = {true, false, false, false, false, false};
    const model::PreparedDistributionChart prepared = *model::DistributionChartDataPreparer::prepareSynchronously(snapshot);
    model::DistributionChartCard card = distributionCard();
    card.displayMode = model::DistributionDisplayMode::ridgeline;
    card.ridgelineOverlap = 0;
    card.violinOutlineWidth = 0;
    const PaintedCanvas painted = paintedCanvas(card, prepared);
    const QImage &image = painted.image;
    const model::DistributionChartPlotLayout &layout = painted.layout;
    const model::DistributionRidgelineLayout ridges = model::DistributionRidgelineLayout::resolve(
        card, prepared, layout.plotRect, layout.horizontalLabelLeadingInset);
    ASSERT_EQ(ridges.lanes.size(), 1);
    const model::DistributionRidgelineLayout::Curve &curve = ridges.lanes.front().curves.front();
    // The crest: just under it the fill, just above it the background.
    const auto crest = std::min_element(curve.points.cbegin(), curve.points.cend(),
        [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    EXPECT_TRUE(pixelIs(image, crest->x(), crest->y() + 6, render::toQColor(card.firstSplitColorData), 20));
    EXPECT_TRUE(pixelIs(image, crest->x(), crest->y() - 6, Qt::white));
    EXPECT_LT(crest->y(), ridges.lanes.front().baseline.start.y() - 100);
}

TEST(ChartsPanelPdf, APanelPrintsAsVectorPdf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("panel.pdf"));
    {
        QPdfWriter pdf(path);
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(420, 340), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&pdf);
        model::PieDonutChartCard card;
        const model::ChartsPreparedPieData data {twoHalves(), 2, {}};
        ChartsCategoricalPanel {card, data, false}.paint(painter, QRectF(10, 10, 400, 320));
        painter.end();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_GT(bytes.size(), 1500);
}

TEST(DistributionCanvasPaint, StrokeWidthsAndRidgeColours)
{
    const struct
    {
        double stored;
        double outline;
        double reference;
    } widths[] = {
        {0.0, 0.0, 0.5},
        {0.3, 0.5, 0.5},
        {2.0, 1.5, 1.5},
        {4.0, 3.5, 3.5},
        {20.0, 19.5, 7.5},
        {std::numeric_limits<double>::quiet_NaN(), 0.0, 0.5},
    };
    for (const auto &c : widths) {
        EXPECT_EQ(DistributionChartCanvas::strokeWidth(c.stored), c.outline) << c.stored;
        EXPECT_EQ(DistributionChartCanvas::referenceLineWidth(c.stored), c.reference) << c.stored;
    }

    DistributionChartCanvas canvas {distributionCard(), {}};
    canvas.prepared.groups.resize(12);
    model::DistributionRidgelineLayout::Curve curve;
    EXPECT_EQ(canvas.ridgelineColor(3, curve), render::toQColor(canvas.card.firstSplitColorData));
    canvas.card.ridgeColorMode = model::DistributionRidgeColorMode::paletteByGroup;
    const QList<model::CodableColor> palette = model::distributionColors(canvas.card.palette, 12);
    EXPECT_EQ(canvas.ridgelineColor(11, curve), render::toQColor(palette.at(11)));
    EXPECT_EQ(palette.at(10), palette.at(0)); // the palette repeats from its start

    // Two split levels decide whatever the colour mode says.
    canvas.prepared.splitLevels = {{QStringLiteral("text:F"), QStringLiteral("F")}, {QStringLiteral("text:M"), QStringLiteral("M")}};
    curve.splitID = QStringLiteral("text:M");
    EXPECT_EQ(canvas.ridgelineColor(0, curve), render::toQColor(canvas.card.secondSplitColorData));
    curve.splitID = QStringLiteral("text:X");
    EXPECT_EQ(canvas.ridgelineColor(0, curve), render::toQColor(canvas.card.firstSplitColorData));
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "ui/xy/XYPlotTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using ui::FigurePlotView;
using K = model::AnalysisCardKind;
using FK = model::FigureCardKind;

namespace {

QStringList ids(const QList<model::AnalysisCardRef> &refs, const QHash<QUuid, QString> &names)
{
    QStringList result;
    for (const model::AnalysisCardRef &ref : refs)
        result.append(names.value(ref.cardUUID, QStringLiteral("?")));
    return result;
}

} // namespace

TEST(FigurePlotViewDomains, LogDomainsSpanAtLeastADecade)
{
    const struct
    {
        bool canUseLog;
        double min;
        double max;
        QList<double> expected;
    } cases[] = {
        {false, -1, 1, {-1, 1}},
        {false, 5, 5, {5, 5}},
        {false, 10, 0, {10, 0}},
        {true, 0, 5, {1e-9, 5}},
        {true, 2, 3, {2, 20}},
        {true, 1e-12, 5e-10, {1e-9, 1e-8}},
        {true, 1, 1000, {1, 1000}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FigurePlotView::domain(c.canUseLog, c.min, c.max), c.expected) << c.min << " " << c.max;
}

TEST(FigurePlotViewDomains, AnAxisIsLogarithmicOnlyWhenEverythingDrawnOnItIs)
{
    struct Case
    {
        const char *name;
        QList<double> xs;
        QList<double> ys;
        double xMin;
        double yOffset;
        bool extraCDFCard;
        bool logX;
        bool logY;
    } cases[] = {
        {"all positive", {1, 10, 100}, {1, 2, 3}, 1, 0, false, true, true},
        {"x zero drawn", {0, 10, 100}, {1, 2, 3}, 1, 0, false, false, true},
        {"x bound zero", {1, 10, 100}, {1, 2, 3}, 0, 0, false, false, true},
        {"y offset pulls below zero", {1, 10, 100}, {1, 2, 3}, 1, -2, false, true, false},
        {"a CDF card forbids log axes", {1, 10, 100}, {1, 2, 3}, 1, 0, true, false, false},
    };
    for (const Case &c : cases) {
        XYPlotBench bench;
        const QUuid card = bench.addXYCard(bench.addVariable("x", c.xs), bench.addVariable("y", c.ys)).id;
        bench.editXYCard(card, [&](model::XYPlotCard &xy) { xy.yOffset = c.yOffset; });
        if (c.extraCDFCard)
            bench.view->selectedCards.insert({FK::cdf, QUuid::createUuid()});
        bench.appearance.xLogScale = true;
        bench.appearance.yLogScale = true;
        bench.appearance.xMin = c.xMin;
        bench.appearance.xMax = 1000;
        bench.appearance.yMin = 1;
        bench.appearance.yMax = 10;
        bench.view->evaluate();
        EXPECT_EQ(bench.view->canUseLogX(), c.logX) << c.name;
        EXPECT_EQ(bench.view->canUseLogY(), c.logY) << c.name;
        // The domain follows the decision; the switch in the settings stays on.
        EXPECT_EQ(bench.view->xDomain(), FigurePlotView::domain(c.logX, c.xMin, 1000)) << c.name;
        EXPECT_TRUE(bench.appearance.xLogScale);
    }
    // Nothing drawn: never logarithmic.
    XYPlotBench empty;
    empty.appearance.xLogScale = true;
    empty.appearance.xMin = 1;
    empty.view->evaluate();
    EXPECT_FALSE(empty.view->canUseLogX());
}

TEST(FigurePlotViewDomains, TheShownImagesAxesWin)
{
    XYPlotBench bench;
    bench.addXYCard(bench.addVariable("x", {1, 2, 3}), bench.addVariable("y", {1, 2, 3}));
    bench.appearance.useActiveRendering = false;
    bench.view->renderBackgroundImage = [](const render::WorkspaceBackgroundSnapshot &, const QSizeF &) {
        return QImage(4, 4, QImage::Format_ARGB32_Premultiplied);
    };
    bench.view->reportPlotArea(QRectF(0, 0, 200, 100));
    bench.view->evaluate();
    ASSERT_TRUE(bench.view->backgroundSnapshot);
    EXPECT_EQ(bench.view->xDomain(), (QList<double> {0, 100}));

    // Changing the range moves nothing until the image is made again...
    bench.appearance.xMin = 20;
    EXPECT_EQ(bench.view->xDomain(), (QList<double> {0, 100}));
    // ...which the new range itself asks for at the next evaluation.
    bench.view->evaluate();
    EXPECT_EQ(bench.view->xDomain(), (QList<double> {20, 100}));
}

TEST(FigurePlotViewDomains, TheLiveChartPinsItsDomainWithTwoClearCorners)
{
    XYPlotBench bench;
    std::optional<bool> liveMarksOff;
    bench.view->onScientificChartBuild = [&](bool off) { liveMarksOff = off; };
    bench.appearance.xMin = -2;
    bench.appearance.xMax = 8;
    bench.appearance.yMin = 1;
    bench.appearance.yMax = 3;
    QList<ui::FigureChartContentEntry> content = bench.view->chartContent();
    ASSERT_EQ(content.size(), 1);
    EXPECT_EQ(content.first().kind, ui::FigureChartContentEntry::Kind::cornerMarks);
    EXPECT_EQ(content.first().corners, (model::PlotPoints {{-2, 1}, {8, 3}}));
    EXPECT_EQ(liveMarksOff, false);

    // A zero-span or inverted domain pins nothing.
    bench.appearance.xMax = -2;
    EXPECT_TRUE(bench.view->chartContent().isEmpty());
    bench.appearance.xMax = -3;
    EXPECT_TRUE(bench.view->chartContent().isEmpty());
}

TEST(FigurePlotViewDomains, LayersPaintInTheStoredOrderBottomFirst)
{
    XYPlotBench bench;
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const QUuid c = QUuid::createUuid();
    const QUuid unplotted = QUuid::createUuid();
    const QHash<QUuid, QString> names {{a, "A"}, {b, "B"}, {c, "C"}, {unplotted, "X"}};
    // Catalogue order B, C, A; a card of the figure that the view does not plot.
    bench.attach(FK::xy, b);
    bench.attach(FK::histogram, c);
    bench.attach(FK::cdf, a);
    bench.appState.figure().addCardToFigure(bench.figureId, {FK::psd, unplotted});
    const auto order = [&](const std::optional<QList<model::AnalysisCardRef>> &stored) {
        bench.editFigure([&](model::Figure &figure) { figure.layerPresentation.parentOrder = stored; });
        return bench.view->orderedXYParents();
    };
    EXPECT_FALSE(order(std::nullopt));
    EXPECT_FALSE(order(QList<model::AnalysisCardRef> {}));
    EXPECT_EQ(
        ids(*order(QList<model::AnalysisCardRef> {{K::cdf, a}, {K::xy, b}}), names), QStringList({"C", "B", "A"}));
    // A card listed twice ranks by its first place.
    EXPECT_EQ(ids(*order(QList<model::AnalysisCardRef> {{K::xy, b}, {K::cdf, a}, {K::xy, b}}), names),
        QStringList({"C", "A", "B"}));
    // An order naming only cards not plotted ranks every plotted card after it, later
    // catalogue cards lower.
    EXPECT_EQ(ids(*order(QList<model::AnalysisCardRef> {{K::psd, unplotted}}), names), QStringList({"A", "C", "B"}));
}

TEST(FigurePlotViewDomains, ExportsPaintEveryLayerInOrder)
{
    XYPlotBench bench;
    const QUuid x = bench.addVariable("x", {1, 2, 3});
    const QUuid first = bench.addXYCard(x, bench.addVariable("y", {1, 2, 3})).id;
    const QUuid second = bench.addXYCard(x, bench.addVariable("z", {3, 2, 1})).id;
    const QUuid field = QUuid::createUuid();
    bench.attach(FK::xy, field); // no such card: no series, an entry of its own
    bench.view->isExport = true;
    bench.view->evaluate();

    // Without a stored order: the XY series, then each card kind's marks.
    QList<ui::FigureChartContentEntry> content = bench.view->chartContent();
    QList<K> kinds;
    for (const auto &entry : content)
        kinds.append(*entry.builderKind);
    EXPECT_EQ(kinds,
        (QList<K> {K::xy, K::animatedLine, K::histogram, K::analysis, K::auc, K::cdf, K::xminDiagnostic, K::fssCollapse,
            K::esScaling, K::psd, K::peakFit}));
    EXPECT_EQ(content.first().xySeries.size(), 2);
    EXPECT_EQ(bench.diagnostics.liveChartDataMarkSeriesCount, 1);

    // With one: one entry per card, each with the series it owns.
    bench.editFigure([&](model::Figure &figure) {
        figure.layerPresentation.parentOrder = QList<model::AnalysisCardRef> {{K::xy, first}, {K::xy, second}};
    });
    bench.view->evaluate();
    content = bench.view->chartContent();
    ASSERT_EQ(content.size(), 3);
    EXPECT_EQ(content.at(0).card->cardUUID, field);
    EXPECT_TRUE(content.at(0).xySeries.isEmpty());
    EXPECT_EQ(content.at(1).card->cardUUID, second);
    ASSERT_EQ(content.at(1).xySeries.size(), 1);
    EXPECT_EQ(content.at(1).xySeries.first().id, second);
    EXPECT_EQ(content.at(2).card->cardUUID, first);
}

TEST(FigurePlotViewDomains, TheRightAxisShowsTheRightSeriesRange)
{
    XYPlotBench bench;
    const QUuid x = bench.addVariable("x", {1, 2, 3});
    const QUuid card = bench.addXYCard(x, bench.addVariable("left", {1, 2, 3})).id;
    bench.view->evaluate();
    EXPECT_FALSE(bench.view->xyRightBounds());
    EXPECT_FALSE(bench.view->xyRightAxisLabel());

    model::DualAxisSeries right;
    right.xVariableId = x;
    right.yVariableId = bench.addVariable("right", {0, 50, 100});
    right.axisSide = model::TimeSeriesPlotSettings::AxisSide::right;
    bench.editXYCard(card, [&](model::XYPlotCard &xy) {
        xy.additionalSeries.append(right);
        xy.yAxisLabelRight = QStringLiteral("Power");
    });
    std::optional<bool> available;
    bench.view->onRightAxisAvailabilityChange = [&](bool value) { available = value; };
    bench.view->evaluate();
    // The range widened by a tenth of its span on each side.
    EXPECT_EQ(bench.view->xyRightBounds(), (render::XYRightBounds {-10, 110}));
    EXPECT_EQ(bench.view->xyRightAxisLabel(), QStringLiteral("Power"));
    EXPECT_EQ(available, true);
}

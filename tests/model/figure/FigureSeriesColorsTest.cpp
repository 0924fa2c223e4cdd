// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureSeriesColorOwner.h"

#include "model/figure/FigureCatalogFixture.h"

using namespace korvane::model;
using namespace korvane::test;
using K = AnalysisCardKind;
using Key = FigureOutputKey::Kind;
using N = NamedColor;

namespace {

/// The resolved colour's text under the figure, card and output; empty when none is recorded.
QString resolvedHex(const FigureLayerCatalog::ResolvedSeriesColors &colors, const QUuid &figure,
    const AnalysisCardRef &card, const FigureOutputKey &output)
{
    const auto found = colors.constFind({figure, card, output});
    return found == colors.cend() ? QString() : found->toHex();
}

/// A state with one XY figure numbered 1 holding @p cards as primary entries.
FigureCatalogInput xyFigureOf(const QList<FigureCardRef> &cards)
{
    FigureCatalogInput state;
    state.figures = {figureWith(testId(1), cards)};
    return state;
}

CodableColor color(N name)
{
    return namedColor(name);
}

} // namespace

TEST(FigureSeriesColors, PalettesInTheirOrder)
{
    EXPECT_EQ(hexes(FigureLayerCatalog::defaultSeriesPalette()),
        hexes({color(N::blue), color(N::orange), color(N::green), color(N::purple), color(N::red), color(N::cyan),
            color(N::pink), color(N::indigo), color(N::brown)}));
    EXPECT_EQ(hexes(FigureLayerCatalog::defaultFitPalette()),
        hexes({color(N::red), color(N::orange), color(N::green), color(N::purple), color(N::cyan), color(N::pink),
            color(N::indigo), color(N::brown), color(N::blue)}));
}

TEST(FigureSeriesColors, AllocatingOutputsMoveOnWithOneSharedCounter)
{
    // Two overlays and three fits drawn in red, a custom fit in green: the first red stays, the
    // others take the replacements in turn; a taken replacement (red itself) is passed over.
    const CatalogFixture fixture;
    const QUuid figure = fixture.heatMapFigure;
    const auto colors = FigureLayerCatalog::resolvedSeriesColors(figure, fixture.state);
    EXPECT_EQ(colors.size(), 6);
    EXPECT_EQ(resolvedHex(colors, figure, ref(K::heatMap, 21), {Key::heatMapOverlay, testId(211)}), hexOf(N::red));
    EXPECT_EQ(resolvedHex(colors, figure, ref(K::heatMap, 21), {Key::heatMapOverlay, testId(212)}), hexOf(N::orange));
    EXPECT_EQ(resolvedHex(colors, figure, ref(K::heatMapFit, 26), Key::fit), hexOf(N::green));
    EXPECT_EQ(resolvedHex(colors, figure, ref(K::heatMapFit, 27), Key::fit), hexOf(N::purple));
    EXPECT_EQ(resolvedHex(colors, figure, ref(K::heatMapFit, 28), Key::fit), hexOf(N::cyan));
    EXPECT_EQ(resolvedHex(colors, figure, ref(K::heatMapCustomFit, 29), Key::fit), hexOf(N::pink));
    EXPECT_TRUE(resolvedHex(colors, figure, ref(K::heatMap, 21), Key::primary).isEmpty());

    // The layer rows show the resolved colours, and the outputs' own where none is recorded.
    const QList<FigureLayerRow> rows = FigureLayerCatalog::rows(figure, fixture.state);
    QStringList shown;
    for (const FigureLayerRow &row : rows) {
        for (const FigureLayerOutputRow &output : row.outputs)
            shown.push_back(output.color.toHex());
    }
    EXPECT_EQ(shown,
        QStringList({hexOf(N::pink), hexOf(N::cyan), hexOf(N::purple), hexOf(N::green), hexOf(N::blue), hexOf(N::blue),
            hexOf(N::blue), hexOf(N::red), hexOf(N::orange)}));
}

TEST(FigureSeriesColors, ReplacementsContinueWithGeneratedColours)
{
    FigureCatalogInput state;
    state.figures = {figureWith(testId(1), {})};
    state.analysisWorkspaceModes.insert(testId(1), AnalysisWorkspaceMode::heatMap);
    HeatMapWorkspace workspace;
    workspace.id = testId(1);
    for (int n : {10, 20}) {
        HeatMapCard card;
        card.id = testId(n);
        for (int i = 1; i <= 5; ++i) {
            HeatMapOverlaySeries overlay;
            overlay.id = testId(n + i);
            card.overlaySeries.push_back(overlay);
        }
        state.heatMapCards.push_back(card);
        workspace.plotRefs.push_back({HeatMapPlotRef::Kind::staticHeatMap, card.id});
    }
    state.heatMapWorkspaces = {workspace};
    const auto colors = FigureLayerCatalog::resolvedSeriesColors(testId(1), state);
    QStringList shown;
    for (int n : {10, 20}) {
        for (int i = 1; i <= 5; ++i)
            shown.push_back(resolvedHex(colors, testId(1), ref(K::heatMap, n), {Key::heatMapOverlay, testId(n + i)}));
    }
    // Ten red overlays across two heat maps: replacement 3 (red) is consumed while taken,
    // and numbers 8 and 9 are the generated colours of those numbers.
    EXPECT_EQ(shown,
        QStringList({hexOf(N::red), hexOf(N::orange), hexOf(N::green), hexOf(N::purple), hexOf(N::cyan), hexOf(N::pink),
            hexOf(N::indigo), hexOf(N::brown), "#C73C6A", "#3C93C7"}));
}

TEST(FigureSeriesColors, MoreClashingLayersThanColoursKeepAClash)
{
    // 1,200 red overlays exceed the distinct generated colours: the resolution still ends, and
    // every overlay gets a colour.
    FigureCatalogInput state;
    state.figures = {figureWith(testId(1), {})};
    state.analysisWorkspaceModes.insert(testId(1), AnalysisWorkspaceMode::heatMap);
    HeatMapWorkspace workspace;
    workspace.id = testId(1);
    HeatMapCard card;
    card.id = testId(2);
    for (int i = 0; i < 1200; ++i) {
        HeatMapOverlaySeries overlay;
        overlay.id = testId(100 + i);
        card.overlaySeries.push_back(overlay);
    }
    state.heatMapCards.push_back(card);
    workspace.plotRefs.push_back({HeatMapPlotRef::Kind::staticHeatMap, card.id});
    state.heatMapWorkspaces = {workspace};
    const auto colors = FigureLayerCatalog::resolvedSeriesColors(testId(1), state);
    QSet<QString> distinct;
    for (auto it = colors.cbegin(); it != colors.cend(); ++it)
        distinct.insert(it.value().toHex());
    EXPECT_EQ(colors.size(), 1200);
    EXPECT_GT(distinct.size(), 800);
    EXPECT_LT(distinct.size(), 1200);
    // Once every colour is taken, an overlay keeps its own red.
    EXPECT_EQ(
        resolvedHex(colors, testId(1), ref(K::heatMap, 2), {Key::heatMapOverlay, testId(100 + 1199)}), hexOf(N::red));
}

TEST(FigureSeriesColors, ReservingOutputsKeepTheirColour)
{
    // Two XY cards stored in the same blue both show it.
    FigureCatalogInput state = xyFigureOf({{FigureCardKind::xy, testId(2)}, {FigureCardKind::xy, testId(3)}});
    XYPlotCard first;
    first.id = testId(2);
    XYPlotCard second;
    second.id = testId(3);
    state.xyPlotCards = {first, second};
    const auto colors = FigureLayerCatalog::resolvedSeriesColors(testId(1), state);
    EXPECT_EQ(resolvedHex(colors, testId(1), ref(K::xy, 2), Key::primary), hexOf(N::blue));
    EXPECT_EQ(resolvedHex(colors, testId(1), ref(K::xy, 3), Key::primary), hexOf(N::blue));

    // In 3D, two plots showing points in red keep it, and the allocating layers after them move on;
    // a particle plot shows its particle card's resolved colour.
    CatalogFixture fixture;
    for (Plot3DCard &plot : fixture.state.plot3DCards) {
        plot.showSurface = false;
        plot.pointOpacity = 0.5;
        plot.pointColorData = color(N::red);
    }
    fixture.state.plot3DCards[1].sceneContentKind = Plot3DSceneContentKind::surface;
    const QUuid figure = fixture.plot3DFigure;
    const auto resolved = FigureLayerCatalog::resolvedSeriesColors(figure, fixture.state);
    EXPECT_EQ(resolvedHex(resolved, figure, ref(K::plot3D, 31), Key::primary), hexOf(N::red));
    EXPECT_EQ(resolvedHex(resolved, figure, ref(K::plot3D, 32), Key::primary), hexOf(N::red));
    EXPECT_EQ(resolvedHex(resolved, figure, ref(K::plot3DScatter, 33), Key::primary), hexOf(N::orange));
    EXPECT_EQ(resolvedHex(resolved, figure, ref(K::plot3DLine, 34), Key::primary), hexOf(N::green));
    EXPECT_EQ(resolvedHex(resolved, figure, ref(K::plot3DScatter, 36), Key::primary), hexOf(N::purple));
    EXPECT_TRUE(resolvedHex(resolved, figure, ref(K::plot3DScatter, 37), Key::primary).isEmpty());

    fixture.state.plot3DCards[1].sceneContentKind = Plot3DSceneContentKind::animatedParticles;
    const QList<FigureLayerRow> rows = FigureLayerCatalog::rows(figure, fixture.state);
    ASSERT_EQ(rows.front().id.card, ref(K::plot3D, 32));
    EXPECT_EQ(rows.front().outputs.front().color.toHex(), hexOf(N::purple));
}

TEST(FigureSeriesColors, NextDefaultColourSkipsWhatTheFigureShows)
{
    FigureCatalogInput state = xyFigureOf({{FigureCardKind::psd, testId(2)}});
    PSDCard psd; // blue data, red fit
    psd.id = testId(2);
    state.psdCards = {psd};
    state.figures.push_back(figureWith(testId(9), {}));
    const QList<CodableColor> series = FigureLayerCatalog::defaultSeriesPalette();
    const CodableColor blueFaint {0.0, 122.4 / 255.0, 1.0, 0.3};
    struct Case
    {
        QUuid figure;
        QList<CodableColor> excluding;
        QList<CodableColor> preferred;
        std::optional<AnalysisCardRef> ignoring;
        QString expected;
    };
    const Case cases[] = {
        {testId(9), {}, series, std::nullopt, hexOf(N::blue)},
        {testId(9), {color(N::blue)}, series, std::nullopt, hexOf(N::orange)},
        // The same colour by its text: another opacity or less than half a step apart.
        {testId(9), {blueFaint}, series, std::nullopt, hexOf(N::orange)},
        {testId(1), {}, series, std::nullopt, hexOf(N::orange)},
        {testId(1), {}, series, ref(K::psd, 2), hexOf(N::blue)},
        {testId(1), {}, FigureLayerCatalog::defaultFitPalette(), std::nullopt, hexOf(N::orange)},
        // Nothing preferred: generated colour number "distinct taken texts", or the next untaken one.
        {testId(1), {}, {}, std::nullopt, "#8DC73C"},
        {testId(1), {color(N::blue)}, {}, std::nullopt, "#8DC73C"},
        {testId(1), {{0.553, 0.78, 0.235, 1.0}}, {}, std::nullopt, "#C73CB6"},
        {testId(999), {}, {}, std::nullopt, "#C73C3C"},
    };
    for (const Case &c : cases) {
        const CodableColor next
            = FigureLayerCatalog::nextDefaultSeriesColor(c.figure, state, c.excluding, c.preferred, c.ignoring);
        EXPECT_EQ(next.toHex(), c.expected) << c.expected.toStdString();
    }
    // A preferred colour comes back as given, opacity included.
    const CodableColor translucent {0.2, 0.4, 0.6, 0.5};
    EXPECT_EQ(FigureLayerCatalog::nextDefaultSeriesColor(testId(9), state, {}, {translucent}), translucent);
}

TEST(FigureSeriesColors, NewAnalysisCardsTakeUntakenDefaults)
{
    // An empty figure, one with a PSD card (blue data, red fit), and one already holding the
    // histogram card that is coloured (its own colours count as taken).
    FigureCatalogInput state;
    state.figures = {figureWith(testId(1), {}), figureWith(testId(2), {{FigureCardKind::psd, testId(20)}}),
        figureWith(testId(3), {{FigureCardKind::histogram, testId(30)}})};
    PSDCard psd;
    psd.id = testId(20);
    state.psdCards = {psd};
    HistogramCard member;
    member.id = testId(30);
    state.histogramCards = {member};
    const QString listAGreen = QStringLiteral("#1AB333");

    struct Case
    {
        QUuid figure;
        QStringList histogram;
        QString customFit;
        QStringList scaling;
        QStringList xmin;
        QStringList collapse;
    };
    const Case cases[] = {
        {testId(1), {hexOf(N::blue), hexOf(N::red), listAGreen}, listAGreen,
            {hexOf(N::blue), hexOf(N::blue), hexOf(N::red)}, {hexOf(N::purple), hexOf(N::orange)},
            {hexOf(N::blue), hexOf(N::red), hexOf(N::green), "#FFFFFF", "#FFFFFF"}},
        {testId(2), {hexOf(N::orange), hexOf(N::green), listAGreen}, listAGreen,
            {hexOf(N::orange), hexOf(N::orange), hexOf(N::green)}, {hexOf(N::purple), hexOf(N::orange)},
            {hexOf(N::green), hexOf(N::orange), hexOf(N::purple), "#FFFFFF", "#FFFFFF"}},
        {testId(3), {hexOf(N::orange), hexOf(N::green), listAGreen}, listAGreen,
            {hexOf(N::orange), hexOf(N::orange), hexOf(N::green)}, {hexOf(N::purple), hexOf(N::orange)},
            {hexOf(N::green), hexOf(N::orange), hexOf(N::purple), "#FFFFFF", "#FFFFFF"}},
    };
    for (const Case &c : cases) {
        HistogramCard histogram;
        FigureLayerCatalog::applyDefaultColors(histogram, c.figure, state);
        EXPECT_EQ(
            hexes({histogram.barColorData, histogram.gaussianFitColorData, histogram.customFitColorData}), c.histogram);
        HistogramCustomFitCard custom;
        custom.customFitColorData = color(N::blue);
        FigureLayerCatalog::applyDefaultColors(custom, c.figure, state);
        EXPECT_EQ(custom.customFitColorData.toHex(), c.customFit);
        ESFitCard scaling;
        FigureLayerCatalog::applyDefaultColors(scaling, c.figure, state);
        EXPECT_EQ(hexes({scaling.colorData, scaling.binnedColorData, scaling.fitLineColorData}), c.scaling);
        XminDiagnosticCard xmin;
        FigureLayerCatalog::applyDefaultColors(xmin, c.figure, state);
        EXPECT_EQ(hexes({xmin.lineColorData(), xmin.markerColorData}), c.xmin);
        FSSCollapseCard collapse;
        for (FSSCollapseDatasetRow &row : collapse.rows)
            row.colorData = color(N::brown);
        collapse.masterCurveSymbolColorData = color(N::pink);
        FigureLayerCatalog::applyDefaultColors(collapse, c.figure, state);
        ASSERT_EQ(collapse.rows.size(), 3);
        EXPECT_EQ(hexes({collapse.rows[0].colorData, collapse.rows[1].colorData, collapse.rows[2].colorData,
                      collapse.masterCurveLineColorData(), collapse.masterCurveSymbolColorData}),
            c.collapse);
    }
}

TEST(FigureSeriesColors, CardsVisitTheirColoursAndCompanionsFollow)
{
    XYPlotCard xy;
    xy.id = testId(1);
    xy.symbolColorData = color(N::blue);
    DualAxisSeries apart;
    apart.id = testId(2);
    apart.symbolColorData = color(N::green);
    xy.additionalSeries = {apart};
    XYFunctionOverlay overlay;
    overlay.id = testId(3);
    xy.functionOverlays = {overlay};
    XYDataOperation operation;
    operation.id = testId(4);
    xy.dataOperations = {operation};
    const CodableColor trend = xy.trendColorData();

    QStringList visited;
    const CodableColor pink = color(N::pink);
    const SeriesColorVisitor repaint = [&](const FigureOutputKey &key, CodableColor &shown) {
        visited.push_back(key.stableKey().section(QLatin1Char(':'), 0, 0));
        shown = pink;
    };
    XYPlotCard hidden = xy;
    resolveSeriesColors(hidden, repaint);
    EXPECT_EQ(visited, QStringList({"primary", "series", "function", "operation"}));
    EXPECT_EQ(hidden.symbolColorData, pink);
    EXPECT_EQ(hidden.additionalSeries[0].colorData(), pink);
    EXPECT_EQ(hidden.additionalSeries[0].symbolColorData, color(N::green));
    // Without the trend overlay shown its colours stay as stored.
    EXPECT_EQ(hidden.trendColorData(), trend);
    EXPECT_EQ(hidden.trendSymbolColorData, trend);

    visited.clear();
    XYPlotCard shown = xy;
    shown.showTrendOverlay = true;
    resolveSeriesColors(shown, repaint);
    EXPECT_EQ(visited, QStringList({"primary", "series", "function", "runningAverage", "operation"}));
    EXPECT_EQ(shown.trendSymbolColorData, pink);

    // A heat-map overlay drawn with a line is re-coloured by its line; its markers follow only
    // when they matched it.
    HeatMapCard heat;
    HeatMapOverlaySeries matching;
    matching.showLine = true;
    HeatMapOverlaySeries markersApart = matching;
    markersApart.colorData = color(N::green);
    HeatMapOverlaySeries markersOnly;
    markersOnly.setLineColorData(color(N::indigo));
    markersOnly.colorData = color(N::red);
    heat.overlaySeries = {matching, markersApart, markersOnly};
    resolveSeriesColors(heat, repaint);
    EXPECT_EQ(hexes({heat.overlaySeries[0].lineColorData(), heat.overlaySeries[0].colorData,
                  heat.overlaySeries[1].lineColorData(), heat.overlaySeries[1].colorData,
                  heat.overlaySeries[2].lineColorData(), heat.overlaySeries[2].colorData}),
        QStringList(
            {hexOf(N::pink), hexOf(N::pink), hexOf(N::pink), hexOf(N::green), hexOf(N::indigo), hexOf(N::pink)}));

    // Companions of the other specified owners.
    AUCCard auc;
    auc.fillColorData = color(N::blue);
    resolveSeriesColors(auc, repaint);
    EXPECT_EQ(auc.fillColorData, pink);
    XminDiagnosticCard xmin;
    resolveSeriesColors(xmin, repaint);
    EXPECT_EQ(xmin.markerColorData, color(N::orange));
    AnimatedLineCard line;
    line.symbolColorData = line.colorData;
    resolveSeriesColors(line, repaint);
    EXPECT_EQ(line.symbolColorData, pink);
}

TEST(FigureSeriesColors, ACopyOfACardTakesItsFiguresResolvedColours)
{
    const CatalogFixture fixture;
    const auto resolved = FigureLayerCatalog::resolvedSeriesColors(fixture.heatMapFigure, fixture.state);
    HeatMapCard copy = fixture.state.heatMapCards.front();
    resolveSeriesColors(copy, resolvedColorVisitor(resolved, fixture.heatMapFigure, ref(K::heatMap, 21)));
    EXPECT_EQ(copy.overlaySeries[0].colorData.toHex(), hexOf(N::red));
    EXPECT_EQ(copy.overlaySeries[1].lineColorData().toHex(), hexOf(N::orange));
    EXPECT_EQ(copy.overlaySeries[1].colorData.toHex(), hexOf(N::orange));

    // Only a different text replaces a colour: the stored opacity survives a matching one.
    HeatMapFitCard fit = fixture.state.heatMapFitCards[1];
    fit.overlayColorData = {namedColor(N::purple).r, namedColor(N::purple).g, namedColor(N::purple).b, 0.4};
    resolveSeriesColors(fit, resolvedColorVisitor(resolved, fixture.heatMapFigure, ref(K::heatMapFit, 27)));
    EXPECT_EQ(fit.overlayColorData.a, 0.4);
    // Outputs of another figure or card are not touched.
    HeatMapFitCard other = fixture.state.heatMapFitCards[1];
    resolveSeriesColors(other, resolvedColorVisitor(resolved, testId(999), ref(K::heatMapFit, 27)));
    EXPECT_EQ(other.overlayColorData, fixture.state.heatMapFitCards[1].overlayColorData);
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureLayerCatalog.h"

#include "model/figure/FigureCatalogFixture.h"

using namespace korvane::model;
using namespace korvane::test;
using K = AnalysisCardKind;

namespace {

QList<AnalysisCardRef> refsOf(const QList<AnalysisFigureCardEntry> &entries)
{
    QList<AnalysisCardRef> refs;
    for (const AnalysisFigureCardEntry &entry : entries)
        refs.push_back(entry.ref);
    return refs;
}

QList<AnalysisCardRef> refsOf(const QList<FigureLayerRow> &rows)
{
    QList<AnalysisCardRef> refs;
    for (const FigureLayerRow &row : rows)
        refs.push_back(row.id.card);
    return refs;
}

QStringList titlesOf(const QList<FigureLayerRow> &rows)
{
    QStringList titles;
    for (const FigureLayerRow &row : rows)
        titles.push_back(row.title);
    return titles;
}

const FigureLayerRow &rowOf(const QList<FigureLayerRow> &rows, int card)
{
    for (const FigureLayerRow &row : rows) {
        if (row.id.card.cardUUID == testId(card))
            return row;
    }
    static const FigureLayerRow none;
    return none;
}

} // namespace

TEST(FigureLayerCatalog, MembersFollowTheWorkspaceMode)
{
    const CatalogFixture fixture;
    struct Case
    {
        QUuid figure;
        const char *members;
    };
    const Case cases[] = {
        {fixture.xyFigure, "11 12 13 14 16 17"},
        {fixture.heatMapFigure, "21 22 24 25 26 27 28 29"},
        {fixture.plot3DFigure, "31 32 33 34 36 37 40"},
        {fixture.correlationsFigure, "41"},
        {fixture.chartsFigure, "51 52 53 54"},
        {testId(999), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(numbers(refsOf(FigureLayerCatalog::members(c.figure, fixture.state))), QString::fromUtf8(c.members))
            << c.members;

    const QList<AnalysisFigureCardEntry> heat = FigureLayerCatalog::members(fixture.heatMapFigure, fixture.state);
    const QList<AnalysisCardRef> heatRefs = refsOf(heat);
    EXPECT_EQ(heatRefs[1], ref(K::animatedField, 22));
    EXPECT_EQ(heatRefs[4], ref(K::heatMapFit, 26));
    EXPECT_EQ(heatRefs[7], ref(K::heatMapCustomFit, 29));
    // The first card of an id decides a fit's visibility; a fit without a card is visible.
    QList<bool> visible;
    for (const AnalysisFigureCardEntry &member : heat)
        visible.push_back(member.isVisible);
    EXPECT_EQ(visible, (QList {true, true, true, true, false, true, true, true}));

    // Primary entries become members with a new id on every call; other entries keep theirs.
    const QList<AnalysisFigureCardEntry> again = FigureLayerCatalog::members(fixture.heatMapFigure, fixture.state);
    EXPECT_EQ(refsOf(again), heatRefs);
    EXPECT_NE(again[0].id, heat[0].id);
    const auto plot3D = FigureLayerCatalog::members(fixture.plot3DFigure, fixture.state);
    EXPECT_NE(plot3D[0].id, FigureLayerCatalog::members(fixture.plot3DFigure, fixture.state)[0].id);
    EXPECT_EQ(plot3D[2].id, fixture.state.figure(fixture.plot3DFigure)->supplementalCardEntries->front().id);
    const auto correlations = FigureLayerCatalog::members(fixture.correlationsFigure, fixture.state);
    EXPECT_EQ(
        correlations[0].id, fixture.state.figure(fixture.correlationsFigure)->supplementalCardEntries->front().id);
}

TEST(FigureLayerCatalog, MembersOfFiguresWithoutTheirMode)
{
    CatalogFixture fixture;
    // An XY figure of 3D plots only has no members, whatever else it stores.
    fixture.state.analysisWorkspaceModes.remove(fixture.plot3DFigure);
    EXPECT_TRUE(FigureLayerCatalog::members(fixture.plot3DFigure, fixture.state).isEmpty());
    // A heat-map figure without a workspace has none either.
    fixture.state.heatMapWorkspaces.clear();
    EXPECT_TRUE(FigureLayerCatalog::members(fixture.heatMapFigure, fixture.state).isEmpty());
    // Absent supplemental entries read as none.
    fixture.figure(fixture.chartsFigure).supplementalCardEntries.reset();
    EXPECT_TRUE(FigureLayerCatalog::members(fixture.chartsFigure, fixture.state).isEmpty());
}

TEST(FigureLayerCatalog, LiveLegendByModeAndMembers)
{
    CatalogFixture fixture;
    FigureCatalogInput &state = fixture.state;
    EXPECT_TRUE(FigureLayerCatalog::offersLiveLegend(fixture.xyFigure, state));
    EXPECT_TRUE(FigureLayerCatalog::offersLiveLegend(testId(999), state));
    EXPECT_FALSE(FigureLayerCatalog::offersLiveLegend(fixture.plot3DFigure, state));
    EXPECT_FALSE(FigureLayerCatalog::offersLiveLegend(fixture.correlationsFigure, state));
    EXPECT_TRUE(FigureLayerCatalog::offersLiveLegend(fixture.heatMapFigure, state));
    EXPECT_TRUE(FigureLayerCatalog::offersLiveLegend(fixture.chartsFigure, state));

    // Heat maps: only while a member heat map has an overlay.
    state.heatMapCards[0].overlaySeries.clear();
    EXPECT_FALSE(FigureLayerCatalog::offersLiveLegend(fixture.heatMapFigure, state));

    // Charts: a pie chart member always, a distribution chart only with a split.
    struct Case
    {
        QList<int> members;
        bool offers;
    };
    const Case cases[] = {{{52}, false}, {{52, 53}, true}, {{54}, true}, {{}, false}};
    for (const Case &c : cases) {
        QList<AnalysisFigureCardEntry> entries;
        for (const int n : c.members)
            entries.push_back(AnalysisFigureCardEntry(ref(n == 54 ? K::pieDonutChart : K::distributionChart, n)));
        fixture.figure(fixture.chartsFigure).supplementalCardEntries = entries;
        EXPECT_EQ(FigureLayerCatalog::offersLiveLegend(fixture.chartsFigure, state), c.offers) << c.members.size();
    }
}

TEST(FigureLayerCatalog, RowsAreOrderedByPaintPositionWithoutAStoredOrder)
{
    CatalogFixture fixture;
    struct Case
    {
        QUuid figure;
        const char *rows;
    };
    // XY: peak fit, PSD, the card-less histogram, the xy cards in reverse state order, then
    // the unranked dual axis. Heat maps and 3D: reverse member order, 3D grouped under its
    // plots (without the particle card). Charts: by stacking value, then kind rank.
    const Case cases[] = {
        {fixture.xyFigure, "13 16 17 11 12 14"},
        {fixture.heatMapFigure, "29 28 27 26 25 24 22 21"},
        {fixture.plot3DFigure, "32 37 31 40 34 33"},
        {fixture.correlationsFigure, "41"},
        {fixture.chartsFigure, "53 52 51 54"},
        {testId(999), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(numbers(refsOf(FigureLayerCatalog::rows(c.figure, fixture.state))), QString::fromUtf8(c.rows));

    // A new figure stores an empty order, which orders like none at all.
    fixture.figure(fixture.xyFigure).layerPresentation.parentOrder = QList<AnalysisCardRef> {};
    EXPECT_EQ(numbers(refsOf(FigureLayerCatalog::rows(fixture.xyFigure, fixture.state))), "13 16 17 11 12 14");
    // Charts of equal stacking: the distribution chart stands above the pie.
    fixture.state.distributionChartCards[1].zIndex = 1.0;
    EXPECT_EQ(numbers(refsOf(FigureLayerCatalog::rows(fixture.chartsFigure, fixture.state))), "53 52 51 54");
    fixture.state.pieDonutChartCards[0].zIndex = 9.0;
    EXPECT_EQ(numbers(refsOf(FigureLayerCatalog::rows(fixture.chartsFigure, fixture.state))), "51 53 52 54");
    // A stacking value that is no number (a document can hold one) stands below every number.
    fixture.state.pieDonutChartCards[0].zIndex = qQNaN();
    EXPECT_EQ(numbers(refsOf(FigureLayerCatalog::rows(fixture.chartsFigure, fixture.state))), "53 52 54 51");
}

TEST(FigureLayerCatalog, AStoredOrderDecidesAndTheRestFollowInMemberOrder)
{
    CatalogFixture fixture;
    // A card listed twice stands at its first place; a listed card that is no member changes nothing.
    fixture.figure(fixture.xyFigure).layerPresentation.parentOrder
        = QList {ref(K::psd, 16), ref(K::xy, 12), ref(K::cdf, 99), ref(K::psd, 16)};
    EXPECT_EQ(numbers(refsOf(FigureLayerCatalog::rows(fixture.xyFigure, fixture.state))), "16 12 11 13 14 17");
    fixture.figure(fixture.heatMapFigure).layerPresentation.parentOrder = QList {ref(K::heatMap, 21)};
    EXPECT_EQ(
        numbers(refsOf(FigureLayerCatalog::rows(fixture.heatMapFigure, fixture.state))), "21 22 24 25 26 27 28 29");
    // With the store, a new figure lists its cards newest first.
    Figure fresh = Figure::newFigure(QStringLiteral("New"), {});
    fresh.cardEntries = {{QUuid::createUuid(), {FigureCardKind::xy, testId(11)}, true},
        {QUuid::createUuid(), {FigureCardKind::peakFit, testId(13)}, true}};
    fresh.layerPresentation.parentOrder = QList {ref(K::xy, 11)};
    fixture.state.figures.push_back(fresh);
    EXPECT_EQ(numbers(refsOf(FigureLayerCatalog::rows(fresh.id, fixture.state))), "11 13");
}

TEST(FigureLayerCatalog, RowTitlesAndHierarchy)
{
    const CatalogFixture fixture;
    EXPECT_EQ(titlesOf(FigureLayerCatalog::rows(fixture.xyFigure, fixture.state)),
        QStringList({"Unassigned Peak Deconvolution", "Unassigned PSD", "Histogram", "Signal", "Reference",
            "Legacy Dual Axis"}));
    EXPECT_EQ(titlesOf(FigureLayerCatalog::rows(fixture.heatMapFigure, fixture.state)),
        QStringList({"Custom Density Fit", "Heat map fit", "2D Gaussian Surface Fit", "2D Density Fit", "Spectrogram",
            "Heat map", "Heat map", "Heat map"}));
    EXPECT_EQ(titlesOf(FigureLayerCatalog::rows(fixture.plot3DFigure, fixture.state)),
        QStringList({"Particles", "Scatter 37", "Surface of Z", "3D plot fit", "Path", "Scatter 33"}));
    EXPECT_EQ(titlesOf(FigureLayerCatalog::rows(fixture.chartsFigure, fixture.state)),
        QStringList({"Distribution Chart", "", "Share", "Chart"}));
    EXPECT_EQ(titlesOf(FigureLayerCatalog::rows(fixture.correlationsFigure, fixture.state)),
        QStringList({"Correlation matrix"}));

    const QList<FigureLayerRow> rows = FigureLayerCatalog::rows(fixture.plot3DFigure, fixture.state);
    const FigureLayerRow &child = rowOf(rows, 37);
    EXPECT_EQ(child.parentCard, ref(K::plot3D, 32));
    EXPECT_EQ(child.parentTitle, QStringLiteral("Particles"));
    EXPECT_EQ(child.hierarchyDepth, 1);
    EXPECT_EQ(child.kind, K::plot3DScatter);
    EXPECT_EQ(rowOf(rows, 40).parentTitle, QStringLiteral("Surface of Z"));
    const FigureLayerRow &plot = rowOf(rows, 31);
    EXPECT_FALSE(plot.parentCard);
    EXPECT_FALSE(plot.parentTitle);
    EXPECT_EQ(plot.hierarchyDepth, 0);
    for (const QUuid &figure : {fixture.xyFigure, fixture.heatMapFigure, fixture.plot3DFigure, fixture.chartsFigure}) {
        for (const FigureLayerRow &row : FigureLayerCatalog::rows(figure, fixture.state)) {
            EXPECT_FALSE(row.provenance);
            EXPECT_EQ(row.id, (FigureLayerID {figure, row.id.card, std::nullopt}));
        }
    }
}

TEST(FigureLayerCatalog, HeatMapFitTitlesAreNumberedPerTitle)
{
    FigureCatalogInput state;
    const QUuid figure = testId(1);
    state.figures = {figureWith(figure, {})};
    state.analysisWorkspaceModes.insert(figure, AnalysisWorkspaceMode::heatMap);
    const auto fitCard = [](int n, HeatMapFitDomain domain) {
        HeatMapFitCard card;
        card.id = testId(n);
        card.fitDomain = domain;
        return card;
    };
    HeatMapCustomFitCard custom;
    custom.id = testId(3);
    custom.fitDomain = HeatMapFitDomain::density;
    state.heatMapFitCards = {fitCard(2, HeatMapFitDomain::density), fitCard(4, HeatMapFitDomain::density),
        fitCard(5, HeatMapFitDomain::surface), fitCard(6, HeatMapFitDomain::density)};
    state.heatMapCustomFitCards = {custom};
    HeatMapWorkspace workspace;
    workspace.id = figure;
    workspace.fitCardIds = {testId(2), testId(5), testId(4), testId(6), testId(6)};
    workspace.customFitCardIds = {testId(3)};
    state.heatMapWorkspaces = {workspace};

    // Counting runs over fits and custom fits in member order; a card listed twice keeps its
    // later title.
    const QList<FigureLayerRow> rows = FigureLayerCatalog::rows(figure, state);
    EXPECT_EQ(titlesOf(rows),
        QStringList({"Custom Density Fit", "2D Density Fit 4", "2D Density Fit 4", "2D Density Fit 2",
            "2D Gaussian Surface Fit", "2D Density Fit"}));
}

TEST(FigureLayerCatalog, RowVisibilityCombinesTheCardAndItsOutputs)
{
    CatalogFixture fixture;
    Figure &xy = fixture.figure(fixture.xyFigure);
    xy.layerPresentation.setParentVisibility(false, ref(K::peakFit, 13));
    xy.layerPresentation.setVisibility(false, ref(K::peakFit, 13), FigureOutputKey::Kind::data);
    xy.layerPresentation.outputs.push_back({ref(K::peakFit, 13), FigureOutputKey::Kind::data, true});
    xy.cardEntries[5].isVisible = false; // PSD 16: no parent entry, so the entry decides
    fixture.state.peakFitCards[0].showComponents = false;

    const QList<FigureLayerRow> rows = FigureLayerCatalog::rows(fixture.xyFigure, fixture.state);
    const FigureLayerRow &peak = rowOf(rows, 13);
    EXPECT_FALSE(peak.isVisible);
    QList<bool> drawn;
    QList<bool> preferred;
    for (const FigureLayerOutputRow &output : peak.outputs) {
        drawn.push_back(output.isVisible);
        preferred.push_back(output.preferredVisibility);
        EXPECT_EQ(output.visibilityID, output.id);
    }
    EXPECT_EQ(drawn, (QList {false, false, false, false}));
    // fit (legacy), data (stored, first entry), components (legacy: hidden), markers (legacy).
    EXPECT_EQ(preferred, (QList {true, false, false, true}));
    EXPECT_FALSE(rowOf(rows, 16).isVisible);
    EXPECT_TRUE(rowOf(rows, 11).isVisible);

    // A heat map's main output follows the card layer, whatever its own entry says; its
    // overlays keep their own entries.
    Figure &heat = fixture.figure(fixture.heatMapFigure);
    heat.layerPresentation.setVisibility(false, ref(K::heatMap, 21), FigureOutputKey::Kind::primary);
    heat.layerPresentation.setVisibility(
        false, ref(K::heatMap, 21), {FigureOutputKey::Kind::heatMapOverlay, testId(211)});
    const FigureLayerRow heatRow = rowOf(FigureLayerCatalog::rows(fixture.heatMapFigure, fixture.state), 21);
    ASSERT_EQ(heatRow.outputs.size(), 3);
    const FigureLayerOutputRow &main = heatRow.outputs[0];
    EXPECT_EQ(main.visibilityID, heatRow.id);
    EXPECT_TRUE(main.isVisible);
    EXPECT_TRUE(main.preferredVisibility);
    EXPECT_FALSE(heatRow.outputs[1].isVisible);
    EXPECT_EQ(heatRow.outputs[1].visibilityID, heatRow.outputs[1].id);
    EXPECT_TRUE(heatRow.outputs[2].isVisible);
    heat.layerPresentation.setParentVisibility(false, ref(K::heatMap, 21));
    const FigureLayerRow hidden = rowOf(FigureLayerCatalog::rows(fixture.heatMapFigure, fixture.state), 21);
    EXPECT_FALSE(hidden.outputs[0].isVisible);
    EXPECT_FALSE(hidden.outputs[0].preferredVisibility);
    EXPECT_FALSE(hidden.outputs[2].isVisible);
    EXPECT_TRUE(hidden.outputs[2].preferredVisibility);
}

TEST(FigureLayerCatalog, OutputRowsCarryTheOutputsFlags)
{
    CatalogFixture fixture;
    const QList<FigureLayerRow> rows = FigureLayerCatalog::rows(fixture.heatMapFigure, fixture.state);
    const FigureLayerRow &field = rowOf(rows, 21);
    QStringList described;
    for (const FigureLayerOutputRow &output : field.outputs)
        described.push_back(QStringLiteral("%1|%2|%3|%4|%5|%6")
                                .arg(output.title, output.editorSection)
                                .arg(output.hierarchyDepth)
                                .arg(output.isReady)
                                .arg(output.contributesToAutoRange)
                                .arg(output.hasDrawableStyle));
    EXPECT_EQ(described, QStringList({"Heat map|Mark|0|1|1|1", "Overlay 1|Mark|1|1|1|1", "Peak track|Mark|1|0|0|1"}));
    // A spectrogram without its inputs neither draws nor counts for the range.
    const FigureLayerRow &spectrogram = rowOf(rows, 25);
    EXPECT_FALSE(spectrogram.outputs[0].isReady);
    EXPECT_FALSE(spectrogram.outputs[0].contributesToAutoRange);
    // An output without a range rule counts exactly when it is ready.
    const QList<FigureLayerRow> xyRows = FigureLayerCatalog::rows(fixture.xyFigure, fixture.state);
    for (const FigureLayerOutputRow &output : rowOf(xyRows, 11).outputs)
        EXPECT_EQ(output.contributesToAutoRange, output.isReady);
    EXPECT_TRUE(rowOf(xyRows, 17).outputs.isEmpty());
}

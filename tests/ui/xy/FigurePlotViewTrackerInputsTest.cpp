// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "ui/xy/XYPlotTestSupport.h"

#include <cmath>

using namespace korvane;
using namespace korvane::test;
using Kind = model::FigureCardKind;

TEST(FigurePlotViewTrackerInputs, ResultsEnterAsSummariesOfVisibleCards)
{
    XYPlotBench bench;
    state::AppState &state = bench.appState;
    ui::FigurePlotView &view = *bench.view;
    const QUuid fitCard = QUuid::createUuid();
    const QUuid cdfCard = QUuid::createUuid();
    const QUuid fssCard = QUuid::createUuid();
    const QUuid hiddenHistogram = QUuid::createUuid();
    const QUuid emptyPSD = QUuid::createUuid();
    bench.attach(Kind::analysis, fitCard);
    bench.attach(Kind::fssCollapse, fssCard);
    bench.attach(Kind::histogram, hiddenHistogram);
    bench.attach(Kind::psd, emptyPSD);
    // Selected without an entry in the figure: visible.
    view.selectedCards.insert({Kind::cdf, cdfCard});
    bench.editFigure([&](model::Figure &figure) {
        for (model::FigureCardEntry &entry : figure.cardEntries) {
            if (entry.ref.cardUUID == hiddenHistogram)
                entry.isVisible = false;
        }
    });

    model::FitResult fit;
    fit.centers = {1, 2, 3};
    fit.A = 2;
    fit.alpha = 1.5;
    state.analysisFitResults.edit([&](auto &results) { results.insert(fitCard, fit); });
    model::TruncatedFitResult truncated;
    state.analysisTruncatedResults.edit([&](auto &results) { results.insert(fitCard, truncated); });
    model::BinFitCustomResult custom;
    custom.fitX = {1, 2};
    state.binFitCustomResults.edit([&](auto &results) { results.insert(fitCard, custom); });
    model::CDFFitResult cdf;
    cdf.id = QUuid::createUuid();
    cdf.xValues = {1, 2, 3, 4};
    cdf.alpha = 2;
    state.cdfFitResults.edit([&](auto &results) { results.insert(cdfCard, cdf); });
    model::FSSCollapseResult collapse;
    collapse.id = QUuid::createUuid();
    for (int i = 0; i < 3; ++i) {
        model::FSSCollapsedSeries series;
        series.rowId = QUuid::createUuid();
        series.logX = {0, 1};
        collapse.series.append(series);
    }
    state.fssCollapseResults.edit([&](auto &results) { results.insert(fssCard, collapse); });
    model::HistogramBinnedData bins;
    bins.allCenters = {1, 2};
    state.histogramBinnedData.edit([&](auto &results) { results.insert(hiddenHistogram, bins); });

    const ui::AnalysisTrackerInputs inputs = view.analysisTrackerInputs();
    // "analysis:" < "cdf:" < "fss:"; the hidden histogram and the PSD card without a result add nothing.
    ASSERT_EQ(inputs.results.size(), 8);
    EXPECT_EQ(inputs.results[0].id, fit.id);
    EXPECT_EQ(inputs.results[0].primaryCount, 3);
    EXPECT_EQ(inputs.results[0].parameters, (QList<std::optional<double>> {2, 1.5, 0, 0}));
    EXPECT_EQ(inputs.results[1].id, truncated.id);
    EXPECT_EQ(inputs.results[1].parameters.size(), 5);
    EXPECT_EQ(inputs.results[2].id, custom.id);
    EXPECT_EQ(inputs.results[2].secondaryCount, 2);
    EXPECT_EQ(inputs.results[3].id, cdf.id);
    EXPECT_EQ(inputs.results[3].secondaryCount, 0);
    EXPECT_EQ(inputs.results[3].parameters,
        (QList<std::optional<double>> {2, 0, 0, std::nullopt, std::nullopt}));
    EXPECT_EQ(inputs.results[3].model, QStringLiteral("Power Law"));
    EXPECT_EQ(inputs.results[4].id, collapse.id);
    EXPECT_EQ(inputs.results[5].id, collapse.series[0].rowId);
    EXPECT_EQ(inputs.results[5].primaryCount, 2);
    EXPECT_TRUE(inputs.results[5].color);
    EXPECT_FALSE(inputs.results[4].color);

    // A fitted number, the fit mode or a collapsed series' colour each change the key.
    cdf.fitMode = model::CDFCard::FitMode::logNormal;
    state.cdfFitResults.edit([&](auto &results) { results.insert(cdfCard, cdf); });
    const ui::AnalysisTrackerInputs refitted = view.analysisTrackerInputs();
    EXPECT_NE(refitted, inputs);
    collapse.series[1].colorData = model::CodableColor {0.1, 0.2, 0.3, 1};
    state.fssCollapseResults.edit([&](auto &results) { results.insert(fssCard, collapse); });
    EXPECT_NE(view.analysisTrackerInputs(), refitted);
}

TEST(FigurePlotViewTrackerInputs, AnalysisLayersBecomeTrackerSeries)
{
    XYPlotBench bench;
    ui::FigurePlotView &view = *bench.view;
    model::PSDCard psd;
    psd.displaySpace = model::PSDDisplaySpace::linear;
    bench.appState.psdCards.edit([&](auto &cards) { cards.append(psd); });
    bench.attach(Kind::psd, psd.id);
    model::PSDResult spectrum;
    spectrum.frequencies = {1, 2};
    spectrum.power = {10, 20};
    spectrum.log10Frequencies = {0, std::log10(2)};
    spectrum.log10Power = {1, std::log10(20)};
    spectrum.alpha = 1;
    spectrum.log10A = 1;
    spectrum.fitFrequencies = {1, 2};
    spectrum.fitPower = {9, 19};
    bench.appState.psdResults.edit([&](auto &results) { results.insert(psd.id, spectrum); });

    model::AUCCard auc;
    auc.showCurve = true;
    auc.lineWidth = 3;
    bench.appState.aucCards.edit([&](auto &cards) { cards.append(auc); });
    bench.attach(Kind::auc, auc.id);
    model::AUCResult area;
    area.xmin = 1;
    area.xmax = 3;
    area.lineX = {1, 2, 3};
    area.lineY = {1, 2, 1};
    bench.appState.aucResults.edit([&](auto &results) { results.insert(auc.id, area); });

    const auto find = [&](model::AnalysisCardKind kind, const QUuid &card, model::FigureOutputKey::Kind output) {
        QList<ui::AnalysisTrackerSeries> found;
        for (const ui::AnalysisTrackerSeries &series : view.makeAnalysisTrackerSeries()) {
            if (series.id == model::FigureLayerID {bench.figureId, {kind, card}, output})
                found.append(series);
        }
        return found;
    };
    using Output = model::FigureOutputKey::Kind;
    const auto psdData = find(model::AnalysisCardKind::psd, psd.id, Output::data);
    ASSERT_EQ(psdData.size(), 1);
    EXPECT_EQ(psdData.first().data, (model::PlotPoints {{1, 10}, {2, 20}}));
    EXPECT_FALSE(psdData.first().symbol);
    EXPECT_EQ(find(model::AnalysisCardKind::psd, psd.id, Output::fit).size(), 1);

    // A solid line of width w is tracked at max(w - 0.5, 0.5); a line of no width not at all.
    const struct
    {
        double width;
        std::optional<double> tracked;
    } widths[] = {{3, 2.5}, {0.8, 0.5}, {0, std::nullopt}};
    for (const auto &w : widths) {
        bench.appState.aucCards.edit([&](auto &cards) { cards.first().lineWidth = w.width; });
        const auto curve = find(model::AnalysisCardKind::auc, auc.id, Output::primary);
        ASSERT_EQ(curve.size(), w.tracked ? 1 : 0) << w.width;
        if (w.tracked) {
            EXPECT_EQ(curve.first().lineWidth, *w.tracked);
        }
    }
}

TEST(FigurePlotViewTrackerInputs, HistogramsFollowTheirDrawnBars)
{
    XYPlotBench bench;
    ui::FigurePlotView &view = *bench.view;
    ASSERT_TRUE(view.showLiveMarks());
    model::HistogramCard card;
    card.vizStyle = model::HistogramVizStyle::bars;
    card.fitType = model::HistogramFitType::gaussian;
    card.showGaussianFit = true;
    bench.appState.histogramCards.edit([&](auto &cards) { cards.append(card); });
    bench.attach(Kind::histogram, card.id);
    model::GaussianFitResult fit;
    fit.fitX = {1, 2, 3};
    fit.fitY = {0.1, -1, NAN};
    bench.appState.histogramGaussianResults.edit([&](auto &results) { results.insert(card.id, fit); });
    const auto storeBins = [&](QList<double> centers, QList<double> densities, QList<double> edges) {
        model::HistogramBinnedData bins;
        bins.allCenters = centers;
        bins.allDensities = densities;
        bins.edges = edges;
        bench.appState.histogramBinnedData.edit([&](auto &results) { results.insert(card.id, bins); });
    };
    using Output = model::FigureOutputKey::Kind;
    const auto entries = [&](Output output) {
        QList<ui::AnalysisTrackerSeries> found;
        for (const ui::AnalysisTrackerSeries &series : view.makeAnalysisTrackerSeries()) {
            if (series.id.output == output)
                found.append(series);
        }
        return found;
    };

    // Edges that do not match the bins: one bar per sample, 0.9 of the spacing wide.
    storeBins({1, 2}, {0.5, 1}, {0, 1});
    auto bars = entries(Output::data);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[1].binEdges, (QList<double> {1.55, 2.45}));
    EXPECT_TRUE(bars[1].bars);
    storeBins({1}, {0.5}, {});
    bars = entries(Output::data);
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars[0].binEdges, (QList<double> {0.995, 1.005}));
    // Matching edges: one entry over all bins.
    storeBins({1, 2}, {0.5, 1}, {0.5, 1.5, 2.5});
    bars = entries(Output::data);
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars[0].binEdges, (QList<double> {0.5, 1.5, 2.5}));

    // The fit keeps only its drawn (non-negative) densities, also without bars.
    const auto fits = entries(Output::fit);
    ASSERT_EQ(fits.size(), 1);
    EXPECT_EQ(fits[0].data, (model::PlotPoints {{1, 0.1}}));
    EXPECT_EQ(fits[0].lineWidth, 1.5);
    bench.appState.histogramCards.edit([](auto &cards) { cards.first().barOpacity = 0; });
    EXPECT_TRUE(entries(Output::data).isEmpty());
    EXPECT_EQ(entries(Output::fit).size(), 1);
}

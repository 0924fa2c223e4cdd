// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/XYLegendItems.h"

#include "render/style/PlatformColor.h"

#include "common/TestSupport.h"

using namespace korvane;
using namespace korvane::ui;
using render::chart::LegendItem;
using Style = model::XYPlotSeriesStyle;

namespace {

XYLegendSources everythingShown()
{
    XYLegendSources sources;
    sources.isShown = [](const model::FigureCardRef &) { return true; };
    sources.outputIsVisible = [](const model::AnalysisCardRef &, const model::FigureOutputKey &) { return true; };
    return sources;
}

QString upper(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QStringList labels(const QList<LegendItem> &items)
{
    QStringList result;
    for (const LegendItem &item : items)
        result.append(item.label);
    return result;
}

model::Variable named(const char *name)
{
    model::Variable variable;
    variable.name = QString::fromUtf8(name);
    return variable;
}

} // namespace

TEST(XYLegendItems, XYSeriesShowTheSwatchOfTheirStyle)
{
    const struct
    {
        Style style;
        bool showLine;
        bool showSymbol;
        bool listed;
        bool box;
        bool line;
        bool marker;
    } cases[] = {
        {Style::bars, true, false, true, true, false, false},
        {Style::area, true, false, true, true, true, false},
        {Style::ribbon, false, false, true, true, false, false},
        {Style::stem, false, true, false, false, false, false},
        {Style::stem, true, false, true, false, true, false},
        {Style::line, false, true, true, false, false, true},
        {Style::lollipop, true, true, true, false, true, true},
        {Style::line, false, false, false, false, false, false},
    };
    for (const auto &c : cases) {
        XYLegendSources sources = everythingShown();
        render::WorkspaceXYSeries series;
        series.id = QUuid::createUuid();
        series.label = QStringLiteral("Signal");
        series.color = QColor::fromRgbF(0, 0, 1, 1);
        series.fillOpacity = 0.25;
        series.seriesStyle = c.style;
        series.showLine = c.showLine;
        series.showSymbol = c.showSymbol;
        sources.xySeries = {series};
        const QList<LegendItem> items = xyLegendItems(sources);
        ASSERT_EQ(items.size(), c.listed ? 1 : 0) << static_cast<int>(c.style);
        if (!c.listed)
            continue;
        const LegendItem &item = items.first();
        EXPECT_EQ(item.id, QStringLiteral("xy:") + upper(series.id));
        EXPECT_EQ(item.boxColor.has_value(), c.box);
        EXPECT_EQ(item.lineColor.has_value(), c.line);
        EXPECT_EQ(item.symbolColor.has_value(), c.marker);
        if (c.box) {
            EXPECT_TRUE(test::near(item.boxColor->alphaF(), 0.25, 1e-4));
        }
    }
    // Not in the legend: no row.
    XYLegendSources sources = everythingShown();
    render::WorkspaceXYSeries hidden;
    hidden.showInLegend = false;
    sources.xySeries = {hidden};
    EXPECT_TRUE(xyLegendItems(sources).isEmpty());
}

TEST(XYLegendItems, DefaultLabelsAreExact)
{
    XYLegendSources sources = everythingShown();
    model::AUCCard auc;
    model::FitCard fit;
    model::CDFCard cdf;
    model::ESFitCard es;
    es.showCloud = true;
    model::PSDCard psd;
    model::PSDResult psdResult;
    model::AnimatedLineCard animated(QStringLiteral("Trajectory"));
    animated.dataLabel = QStringLiteral("   ");
    sources.animatedLineCards = {animated};
    sources.aucCards = {auc};
    sources.aucResultIDs = {auc.id};
    sources.fitCards = {fit};
    sources.cdfCards = {cdf};
    sources.esCards = {es};
    sources.psdCards = {psd};
    sources.psdResults = {{psd.id, psdResult}};
    render::WorkspaceLineSeries fss;
    fss.id = QUuid(QStringLiteral("3F2A0000-0000-0000-0000-000000000001"));
    sources.fssCollapseSeries = {fss};
    render::WorkspaceLineSeries master;
    sources.fssMasterSeries = {master};

    const QList<LegendItem> items = xyLegendItems(sources);
    // Literal bytes: a non-breaking hyphen (E2 80 91), an em dash, an arrow and an alpha.
    const QStringList expected {
        QStringLiteral("Trajectory"),
        QString::fromUtf8("AUC - Area Under Curve"),
        QString::fromUtf8("Log\xE2\x80\x91"
                          "Binned Data"),
        QStringLiteral("Log-Space PDF Fit"),
        QStringLiteral("CCDF Data"),
        QStringLiteral("CCDF Fit"),
        QStringLiteral("FSS 3F2A"),
        QStringLiteral("FSS master curve"),
        QString::fromUtf8("s\xE2\x86\x92"
                          "E Data"),
        QString::fromUtf8("s\xE2\x86\x92"
                          "E Fit"),
        QStringLiteral("PSD"),
    };
    EXPECT_EQ(labels(items), expected);
    EXPECT_EQ(items.at(6).symbolSize, 15.75);
    EXPECT_EQ(items.at(6).symbolType, model::PlotSymbolType::circle);
    QStringList ids;
    for (const LegendItem &item : items)
        ids.append(item.id.section(QLatin1Char(':'), 0, 0));
    EXPECT_EQ(ids,
        QStringList({"animatedLine", "auc", "analysis_data", "analysis_fit", "cdf_data", "cdf_fit", "fss", "fss_master",
            "es_data", "es_fit", "psd_data"}));
}

TEST(XYLegendItems, VariableNamesMakeTheLabels)
{
    XYLegendSources sources = everythingShown();
    const model::Variable energy = named("Energy");
    const model::Variable size = named("Size");
    const model::Variable power = named("Power");
    sources.variables = {energy, size, power};
    model::AUCCard auc;
    auc.yVariableId = energy.id;
    model::FitCard fit;
    fit.variableId = energy.id;
    model::ESFitCard es;
    es.showCloud = true;
    es.sVariableId = size.id;
    es.eVariableId = energy.id;
    model::PSDCard psd;
    psd.variableId = power.id;
    model::PSDResult validFit;
    validFit.alpha = 1.2;
    validFit.log10A = -3;
    validFit.fitFrequencies = {1, 2};
    validFit.fitPower = {0.1, 0.05};
    sources.aucCards = {auc};
    sources.aucResultIDs = {auc.id};
    sources.fitCards = {fit};
    sources.esCards = {es};
    sources.psdCards = {psd};
    sources.psdResults = {{psd.id, validFit}};
    const QList<LegendItem> items = xyLegendItems(sources);
    QStringList expected {
        QString::fromUtf8("AUC - Area Under Curve \xE2\x80\x94 Energy"),
        QStringLiteral("Energy"),
        QStringLiteral("Energy Fit"),
        QString::fromUtf8("Size\xE2\x86\x92"
                          "Energy Data"),
        QString::fromUtf8("Size\xE2\x86\x92"
                          "Energy Fit"),
        QStringLiteral("Power"),
        QString::fromUtf8("Power 1/f^\xCE\xB1 Fit"),
    };
    EXPECT_EQ(labels(items), expected);
    // The card's own labels win, untrimmed.
    sources.fitCards.first().dataLabel = QStringLiteral(" Raw ");
    EXPECT_EQ(xyLegendItems(sources).at(1).label, QStringLiteral(" Raw "));
}

TEST(XYLegendItems, HistogramsAndCustomFits)
{
    XYLegendSources sources = everythingShown();
    model::HistogramCard gaussian;
    model::HistogramCard custom;
    custom.fitType = model::HistogramFitType::custom;
    sources.histogramCards = {gaussian, custom};
    model::HistogramCustomFitCard stepped;
    stepped.vizStyle = model::HistogramVizStyle::step;
    stepped.showCustomFit = false;
    model::HistogramCustomFitCard bars;
    sources.histogramCustomFitCards = {stepped, bars};

    // The Gaussian fit's row appears once its result exists; a stepped custom fit with its fit
    // hidden shows nothing and is dropped.
    QList<LegendItem> items = xyLegendItems(sources);
    EXPECT_EQ(labels(items), QStringList({"Histogram", "Histogram", "Custom Fit"}));
    EXPECT_TRUE(items.at(0).boxColor && !items.at(0).lineColor);
    EXPECT_TRUE(items.at(1).boxColor && items.at(1).lineColor);
    sources.histogramGaussianResultIDs = {gaussian.id};
    items = xyLegendItems(sources);
    EXPECT_EQ(labels(items), QStringList({"Histogram", "Gaussian Fit", "Histogram", "Custom Fit"}));
    EXPECT_EQ(items.at(1).id, QStringLiteral("histGauss:") + upper(gaussian.id));
}

TEST(XYLegendItems, PeakFitRowsNeedTheirResult)
{
    XYLegendSources sources = everythingShown();
    model::Variable x = named("t");
    model::Variable y = named("Counts");
    x.setData({0, 1, 2});
    y.setData({1, 5, 1});
    sources.variables = {x, y};
    model::PeakFitCard card;
    card.xVariableId = x.id;
    card.yVariableId = y.id;
    card.showResiduals = true;
    sources.peakFitCards = {card};
    QStringList withoutResult = labels(xyLegendItems(sources));
    ASSERT_FALSE(withoutResult.isEmpty());
    EXPECT_EQ(withoutResult.first(), QStringLiteral("Counts"));
    EXPECT_FALSE(withoutResult.contains(QStringLiteral("Counts Total Fit")));

    model::PeakDeconvolutionResult result;
    result.baselineMode = model::PeakBaselineMode::none;
    model::PeakComponentCurve first;
    first.peakIndex = 3;
    first.label = QStringLiteral("Peak 3");
    model::PeakComponentCurve second;
    second.peakIndex = 7;
    second.label = QStringLiteral("Peak 3"); // equal labels stay two rows
    result.componentCurves = {first, second};
    sources.peakDeconvolutionResults = {{card.id, result}};
    const QList<LegendItem> items = xyLegendItems(sources);
    QStringList rows = labels(items);
    rows.removeAll(QStringLiteral("Counts Peaks"));
    EXPECT_EQ(rows, QStringList({"Counts", "Counts Total Fit", "Peak 3", "Peak 3", "Counts Residuals"}));
    EXPECT_EQ(items.at(2).id, QStringLiteral("peak_comp_3:") + upper(card.id));
    EXPECT_EQ(items.at(3).id, QStringLiteral("peak_comp_7:") + upper(card.id));
    EXPECT_EQ(items.at(2).lineColor, render::toQColor(card.componentColor(0)));
    EXPECT_EQ(items.at(3).lineColor, render::toQColor(card.componentColor(1)));
    EXPECT_TRUE(test::near(items.at(4).lineColor->alphaF(), 0.9 * card.residualColorData.a, 1e-4));
}

TEST(XYLegendItems, HiddenOutputsAndCardsDropTheirRows)
{
    XYLegendSources sources = everythingShown();
    model::CDFCard cdf;
    model::AUCCard auc;
    sources.cdfCards = {cdf};
    sources.aucCards = {auc};
    sources.aucResultIDs = {auc.id};
    sources.outputIsVisible = [](const model::AnalysisCardRef &, const model::FigureOutputKey &output) {
        return output.kind != model::FigureOutputKey::Kind::data
            && output.kind != model::FigureOutputKey::Kind::primary;
    };
    // The CDF data row goes; the AUC row stays, since its card is shown.
    EXPECT_EQ(labels(xyLegendItems(sources)), QStringList({"AUC - Area Under Curve", "CCDF Fit"}));
    sources.isShown = [&](const model::FigureCardRef &ref) { return ref.kind != model::FigureCardKind::auc; };
    EXPECT_EQ(labels(xyLegendItems(sources)), QStringList({"CCDF Fit"}));
}

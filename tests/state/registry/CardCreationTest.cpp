// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

#include "model/figure/FigureState.h"
#include "model/style/NamedColor.h"

using namespace korvane;
using namespace korvane::test;
using model::CodableColor;
using model::FigureCardKind;
using model::NamedColor;

namespace {

CodableColor named(NamedColor name)
{
    return model::namedColor(name);
}

QString eventKind(const state::AppAnalyticsEvent &event)
{
    return std::get<QString>(event.parameters.value(QStringLiteral("figure_kind")));
}

} // namespace

class CardCreationTest : public AppStateTest
{
protected:
    QUuid first() const { return figures.figures().first().id; }
    model::Figure figure() const { return *figures.figure(first()); }

    /// Puts XY cards of these line colours into the first figure.
    void showColors(const QList<CodableColor> &colors)
    {
        for (const CodableColor &color : colors) {
            const model::XYPlotCard card(std::nullopt, std::nullopt, color, color);
            appState.xyPlotCards.edit([&](auto &cards) { cards.append(card); });
            appState.addCardToFigure(first(), {FigureCardKind::xy, card.id});
        }
    }

    /// The number of cards in every list a new card can go to.
    QList<qsizetype> listSizes() const
    {
        return {appState.xyPlotCards().size(), appState.animatedLineCards().size(), appState.histogramCards().size(),
            appState.histogramCustomFitCards().size(), appState.analysisFitCards().size(), appState.aucCards().size(),
            appState.cdfCards().size(), appState.xminDiagnosticCards().size(), appState.fssCollapseCards().size(),
            appState.esScalingFitCards().size(), appState.psdCards().size(), appState.peakFitCards().size(),
            appState.dualAxisCards().size(), appState.plot3DCards().size()};
    }
};

TEST_F(CardCreationTest, EachKindMakesOneCardInItsListAttachesItAndReportsIt)
{
    struct Case
    {
        FigureCardKind kind;
        int list; // index into listSizes()
        FigureCardKind refKind;
        const char *reported;
    };
    const Case cases[] = {
        {FigureCardKind::xy, 0, FigureCardKind::xy, "xy"},
        {FigureCardKind::animatedLine, 1, FigureCardKind::animatedLine, "animated_line"},
        {FigureCardKind::histogram, 2, FigureCardKind::histogram, "histogram"},
        {FigureCardKind::histogramCustomFit, 3, FigureCardKind::histogramCustomFit, "histogram_custom_fit"},
        {FigureCardKind::analysis, 4, FigureCardKind::analysis, "analysis"},
        {FigureCardKind::auc, 5, FigureCardKind::auc, "auc"},
        {FigureCardKind::cdf, 6, FigureCardKind::cdf, "cdf"},
        {FigureCardKind::xminDiagnostic, 7, FigureCardKind::xminDiagnostic, "xmin_diagnostic"},
        {FigureCardKind::fssCollapse, 8, FigureCardKind::fssCollapse, "fss_collapse"},
        {FigureCardKind::esScaling, 9, FigureCardKind::esScaling, "es_scaling"},
        {FigureCardKind::psd, 10, FigureCardKind::psd, "psd"},
        {FigureCardKind::peakFit, 11, FigureCardKind::peakFit, "peak_fit"},
        // A dual-axis request adds an XY plot card and leaves the dual-axis list alone.
        {FigureCardKind::dualAxis, 0, FigureCardKind::xy, "dual_axis"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const QList<qsizetype> before = listSizes();
        const qsizetype events = harness.analytics.events().size();

        const std::optional<model::FigureCardRef> made = appState.createAndAttachXYCard(c.kind, first());

        ASSERT_TRUE(made);
        EXPECT_EQ(made->kind, c.refKind);
        QList<qsizetype> expected = before;
        ++expected[c.list];
        EXPECT_EQ(listSizes(), expected);
        EXPECT_EQ(figure().cardEntries.last().ref, *made);
        EXPECT_TRUE(figure().cardEntries.last().isVisible);
        ASSERT_EQ(harness.analytics.events().size(), events + 1);
        EXPECT_EQ(eventKind(harness.analytics.events().last()), QString::fromLatin1(c.reported));
    }
    EXPECT_EQ(appState.xyPlotCards().last().id, figure().cardEntries.last().ref.cardUUID);
}

TEST_F(CardCreationTest, CallingTwiceAddsTwoCardsWithNewIds)
{
    const auto a = appState.createAndAttachXYCard(FigureCardKind::xy, first());
    const auto b = appState.createAndAttachXYCard(FigureCardKind::xy, first());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->cardUUID, b->cardUUID);
    EXPECT_EQ(appState.xyPlotCards().size(), 2);
    EXPECT_EQ(figure().cardEntries.size(), 2);
}

TEST_F(CardCreationTest, A3DRequestAndAFigureThatDoesNotExistMakeNothing)
{
    const QList<qsizetype> before = listSizes();
    EXPECT_FALSE(appState.createAndAttachXYCard(FigureCardKind::plot3d, first()));
    // No orphan card, saved with the project in no figure.
    for (FigureCardKind kind : {FigureCardKind::xy, FigureCardKind::psd, FigureCardKind::dualAxis})
        EXPECT_FALSE(appState.createAndAttachXYCard(kind, QUuid::createUuid()));
    EXPECT_EQ(listSizes(), before);
    EXPECT_TRUE(figure().cardEntries.isEmpty());
    EXPECT_TRUE(harness.analytics.events().isEmpty());
}

TEST_F(CardCreationTest, SeriesCardsTakeTheNextFreeSeriesColourForLineAndSymbols)
{
    appState.createAndAttachXYCard(FigureCardKind::xy, first());
    appState.createAndAttachXYCard(FigureCardKind::animatedLine, first());
    appState.createAndAttachXYCard(FigureCardKind::auc, first());

    const model::XYPlotCard &xy = appState.xyPlotCards().first();
    EXPECT_EQ(xy.colorData(), named(NamedColor::blue));
    EXPECT_EQ(xy.symbolColorData, named(NamedColor::blue));
    const model::AnimatedLineCard &line = appState.animatedLineCards().first();
    EXPECT_EQ(line.colorData, named(NamedColor::orange));
    EXPECT_EQ(line.symbolColorData, named(NamedColor::orange));
    const model::AUCCard &auc = appState.aucCards().first();
    EXPECT_EQ(auc.lineColorData, named(NamedColor::green));
    EXPECT_EQ(auc.fillColorData, named(NamedColor::green));
}

TEST_F(CardCreationTest, TheFitColourLeavesOutTheSeriesColour)
{
    // The figure shows the first four series colours, so the next one is red, the fit
    // palette's first; orange, green and purple are taken as well, which leaves cyan.
    showColors(
        {named(NamedColor::blue), named(NamedColor::orange), named(NamedColor::green), named(NamedColor::purple)});
    const CodableColor red = named(NamedColor::red);
    const CodableColor cyan = named(NamedColor::cyan);

    appState.createAndAttachXYCard(FigureCardKind::analysis, first());
    EXPECT_EQ(appState.analysisFitCards().first().colorData, red);
    EXPECT_EQ(appState.analysisFitCards().first().fitLineColorData, cyan);

    // Each new card is a figure layer too; remove it to ask again from the same figure.
    for (FigureCardKind kind : {FigureCardKind::cdf, FigureCardKind::psd, FigureCardKind::peakFit}) {
        appState.removeCardFromFigure(first(), figure().cardEntries.last().ref);
        appState.createAndAttachXYCard(kind, first());
    }
    EXPECT_EQ(appState.cdfCards().first().colorData, red);
    EXPECT_EQ(appState.cdfCards().first().fitLineColorData, cyan);
    EXPECT_EQ(appState.psdCards().first().colorData, red);
    EXPECT_EQ(appState.psdCards().first().fitLineColorData, cyan);
    const model::PeakFitCard &peak = appState.peakFitCards().first();
    EXPECT_EQ(peak.colorData, red);
    EXPECT_EQ(peak.fitLineColorData, cyan);
    // Not the listed (0.85, 0.35, 0.1): the marker takes the fit colour.
    EXPECT_EQ(peak.markerColorData, cyan);
}

TEST_F(CardCreationTest, NewCardsStartWithTheirDefaults)
{
    for (FigureCardKind kind : {FigureCardKind::xy, FigureCardKind::animatedLine, FigureCardKind::histogram,
             FigureCardKind::auc, FigureCardKind::cdf, FigureCardKind::fssCollapse, FigureCardKind::esScaling,
             FigureCardKind::psd, FigureCardKind::peakFit})
        appState.createAndAttachXYCard(kind, first());

    const model::XYPlotCard &xy = appState.xyPlotCards().first();
    EXPECT_FALSE(xy.xVariableId);
    EXPECT_FALSE(xy.yVariableId);
    EXPECT_EQ(xy.symbolSize, 16.875);
    EXPECT_EQ(xy.maxPoints, 2000);
    EXPECT_EQ(xy.yAxisLabelRight, QStringLiteral("Y (right)"));
    EXPECT_EQ(xy.trendLabel, QStringLiteral("Running Average"));
    const model::AnimatedLineCard &line = appState.animatedLineCards().first();
    EXPECT_EQ(line.title, QStringLiteral("Animated Line"));
    EXPECT_EQ(line.defaultFPS, 20.0);
    ASSERT_TRUE(line.timeAnnotation);
    EXPECT_EQ(line.timeAnnotation->prefix, QStringLiteral("t ="));
    EXPECT_EQ(line.timeAnnotation->precision, 4);
    EXPECT_EQ(appState.histogramCards().first().nBins, 50);
    EXPECT_FALSE(appState.histogramCards().first().variableId);
    EXPECT_EQ(appState.aucCards().first().baselineValue, QStringLiteral("0"));
    EXPECT_EQ(appState.cdfCards().first().symbolSize, 4.5);
    EXPECT_EQ(appState.fssCollapseCards().first().rows.size(), 3);
    EXPECT_EQ(appState.fssCollapseCards().first().defaultBins, QStringLiteral("30"));
    EXPECT_EQ(appState.esScalingFitCards().first().nBins, 20);
    EXPECT_EQ(appState.psdCards().first().samplingRateText, QStringLiteral("1.0"));
    EXPECT_EQ(appState.psdCards().first().logBinCount, 30);
    EXPECT_EQ(appState.peakFitCards().first().maxPeaks, 12);
    EXPECT_EQ(appState.peakFitCards().first().markerSize, 36.0);
}

TEST_F(CardCreationTest, AFirstSpectrumRetitlesOnlyTheDefaultAxisTitles)
{
    struct Case
    {
        const char *x;
        const char *y;
        bool hasCard;
        const char *expectedX;
        const char *expectedY;
    };
    const Case cases[] = {
        {"x", "y", false, "log10(Frequency)", "log10(PSD)"},
        {"Time", "y", false, "Time", "log10(PSD)"},
        {"x", "y", true, "x", "y"},
    };
    for (const Case &c : cases) {
        // A new figure, made active, for each case.
        appState.addFigure(std::nullopt);
        const QUuid id = figures.figures().last().id;
        appState.setFigureUI(model::ChartAppearanceSettings(QString::fromUtf8(c.x), QString::fromUtf8(c.y)), id);
        if (c.hasCard)
            appState.createAndAttachXYCard(FigureCardKind::xy, id);

        appState.createAndAttachXYCard(FigureCardKind::psd, id);

        const model::ChartAppearanceSettings ui = figures.figure(id)->ui;
        EXPECT_EQ(ui.xAxisLabel, QString::fromUtf8(c.expectedX));
        EXPECT_EQ(ui.yAxisLabel, QString::fromUtf8(c.expectedY));
        EXPECT_EQ(appState.figureUI().xAxisLabel, QString::fromUtf8(c.expectedX));
    }
}

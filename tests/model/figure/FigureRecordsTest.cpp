// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/coding/Json.h"
#include "model/figure/Figure.h"
#include "model/figure/FigurePanelLayout.h"
#include "model/figure/PlotSizeControl.h"
#include "model/workspace/AnalysisWorkspaceMode.h"

#include "model/figure/FigureTestSupport.h"

#include <QtCore/QLocale>
#include <QtCore/QSet>

using namespace korvane::model;
using namespace korvane::test;

namespace {

const QUuid cardId = testId(7);
const QString cardText = QStringLiteral("00000000-0000-4000-8000-000000000007");

Json figureFixture(int index)
{
    return jsonFixture(QStringLiteral("figure/figures.json"))["figures"][static_cast<std::size_t>(index)];
}

} // namespace

TEST(FigureCardRef, KindsAreStoredByNameAndIdentifiedByPrefix)
{
    struct Case
    {
        FigureCardKind kind;
        const char *stored;
        const char *prefix;
    };
    using F = FigureCardKind;
    const Case cases[] = {{F::xy, "xy", "xy:"}, {F::animatedLine, "animatedLine", "animatedLine:"},
        {F::histogram, "histogram", "hist:"}, {F::histogramCustomFit, "histogramCustomFit", "histCF:"},
        {F::analysis, "analysis", "analysis:"}, {F::auc, "auc", "auc:"}, {F::cdf, "cdf", "cdf:"},
        {F::xminDiagnostic, "xminDiagnostic", "xmin:"}, {F::fssCollapse, "fssCollapse", "fss:"},
        {F::esScaling, "esScaling", "es:"}, {F::psd, "psd", "psd:"}, {F::peakFit, "peakFit", "peakFit:"},
        {F::dualAxis, "dualAxis", "dualAxis:"}, {F::plot3d, "plot3d", "plot3d:"}};
    ASSERT_EQ(storedCases<FigureCardKind>().size(), std::size(cases));
    QSet<FigureCardRef> refs;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        EXPECT_EQ(storedCases<FigureCardKind>()[i], c.kind);
        const FigureCardRef ref {c.kind, cardId};
        EXPECT_EQ(ref.id(), QString::fromUtf8(c.prefix) + cardText);
        EXPECT_EQ(
            compact(toJson(ref)), QStringLiteral(R"({"kind":"%1","cardId":"%2"})").arg(c.stored, cardText).toUtf8());
        EXPECT_EQ(fromJson<FigureCardRef>(toJson(ref)), ref);
        refs.insert(ref);
    }
    // One UUID under fourteen kinds: fourteen different references.
    EXPECT_EQ(refs.size(), 14);
    EXPECT_NE((FigureCardRef {F::histogram, cardId}), (FigureCardRef {F::histogramCustomFit, cardId}));
    EXPECT_TRUE(
        failsToRead<FigureCardRef>(json(R"({"kind":"plot3D","cardId":"00000000-0000-4000-8000-000000000007"})")));
}

TEST(Figure, AFigureHoldingOnlyItsNameTakesTheDefaults)
{
    const Json stored = figureFixture(1);
    const Figure first = fromJson<Figure>(stored);
    const Figure second = fromJson<Figure>(stored);
    EXPECT_FALSE(first.id.isNull());
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.name, QStringLiteral("Older figure"));
    EXPECT_TRUE(first.cardEntries.isEmpty());
    EXPECT_EQ(first.variablesPanelScope, VariablesPanelScope::all);
    EXPECT_FALSE(first.supplementalCardEntries);
    EXPECT_EQ(first.layerPresentation, FigureLayerPresentation());
    EXPECT_FALSE(first.layerPresentation.parentOrder);
    EXPECT_EQ(first.layerPresentation.version, 1);
    EXPECT_FALSE(first.focusedLayer);
    EXPECT_EQ(first.inspectorPinnedWidth, 320.0);
    EXPECT_EQ(first.ui, ChartAppearanceSettings());
    EXPECT_FALSE(first.showsLiveLegend);

    const Json written = toJson(first);
    EXPECT_EQ(keysOf(written),
        words("id name cardEntries layerPresentation variablesPanelScope inspectorPinnedWidth ui showsLiveLegend"));
    EXPECT_EQ(compact(written["layerPresentation"]), QByteArray(R"({"version":1,"parents":[],"outputs":[]})"));
    EXPECT_EQ(written["variablesPanelScope"], "all");
    EXPECT_EQ(throughText(first), first);
}

TEST(Figure, AStoredFigureReadsBackAsWritten)
{
    const Json stored = figureFixture(0);
    const Figure figure = fromJson<Figure>(stored);
    EXPECT_EQ(uuidText(figure.id), QStringLiteral("F1000000-0000-4000-8000-000000000001"));
    ASSERT_EQ(figure.cardEntries.size(), 2);
    EXPECT_EQ(figure.cardEntries[1].ref, (FigureCardRef {FigureCardKind::psd, figure.cardEntries[1].ref.cardUUID}));
    EXPECT_FALSE(figure.cardEntries[1].isVisible);
    ASSERT_TRUE(figure.supplementalCardEntries);
    EXPECT_EQ(figure.supplementalCardEntries->front().ref.kind, AnalysisCardKind::heatMap);
    EXPECT_EQ(figure.layerPresentation.version, 3);
    ASSERT_TRUE(figure.layerPresentation.parentOrder);
    EXPECT_EQ(figure.layerPresentation.parentOrder->size(), 3);
    ASSERT_TRUE(figure.focusedLayer);
    EXPECT_EQ(figure.focusedLayer->output->kind, FigureOutputKey::Kind::additionalSeries);
    EXPECT_EQ(figure.variablesPanelScope, VariablesPanelScope::figureOnly);
    EXPECT_EQ(figure.inspectorPinnedWidth, 288.5);
    EXPECT_EQ(figure.ui.xAxisLabel, QStringLiteral("Frequency"));
    EXPECT_TRUE(figure.showsLiveLegend);

    // Everything the fixture stores is written back as it stands, in the same key order.
    const Json written = toJson(figure);
    EXPECT_EQ(keysOf(written),
        words("id name cardEntries supplementalCardEntries layerPresentation focusedLayer variablesPanelScope "
              "inspectorPinnedWidth ui showsLiveLegend"));
    for (const char *key : {"id", "name", "cardEntries", "supplementalCardEntries", "focusedLayer",
             "variablesPanelScope", "inspectorPinnedWidth", "showsLiveLegend"})
        EXPECT_EQ(compact(written[key]), compact(stored[key])) << key;
    EXPECT_EQ(keysOf(written["layerPresentation"]), words("version parentOrder parents outputs"));
    for (const char *key : {"version", "parentOrder", "parents", "outputs"})
        EXPECT_EQ(compact(written["layerPresentation"][key]), compact(stored["layerPresentation"][key])) << key;
    EXPECT_EQ(throughText(figure), figure);
}

TEST(Figure, ReadingFailsOnlyWhereNoDefaultApplies)
{
    const Json stored = figureFixture(0);
    struct Case
    {
        const char *key;
        const char *value;
        bool fails;
    };
    const Case cases[] = {
        {"name", "null", true},
        {"variablesPanelScope", R"("FigureOnly")", true},
        {"variablesPanelScope", R"("figureOnly")", false},
        {"variablesPanelScope", R"("all")", false},
        {"inspectorPinnedWidth", "null", false},
        {"inspectorPinnedWidth", R"("wide")", true},
        {"showsLiveLegend", "1", true},
        {"supplementalCardEntries", "null", false},
        {"layerPresentation", "[]", true},
        {"focusedLayer", R"({"card":{"kind":"xy","cardId":"A0000000-0000-4000-8000-000000000001"}})", true},
        {"cardEntries",
            R"([{"id":"E0000000-0000-4000-8000-000000000001","ref":{"kind":"xy","cardId":"A0000000-0000-4000-8000-000000000001"}}])",
            true},
    };
    for (const Case &c : cases) {
        Json changed = stored;
        changed[c.key] = json(c.value);
        EXPECT_EQ(failsToRead<Figure>(changed), c.fails) << c.key << " = " << c.value;
    }
    EXPECT_TRUE(failsToRead<Figure>(without(stored, {"name"})));
    Json nullWidth = stored;
    nullWidth["inspectorPinnedWidth"] = nullptr;
    EXPECT_EQ(fromJson<Figure>(nullWidth).inspectorPinnedWidth, 320.0);
    // An output visibility entry naming no known output makes the whole figure unreadable.
    Json unknownOutput = stored;
    unknownOutput["layerPresentation"]["outputs"][0]["output"] = json(R"({"legend":{}})");
    EXPECT_TRUE(failsToRead<Figure>(unknownOutput));
}

TEST(Figure, NewFiguresStoreAnEmptyOrderAndEmptySupplementalEntries)
{
    ChartAppearanceSettings ui(QStringLiteral("t"), QStringLiteral("u"));
    const Figure figure = Figure::newFigure(QStringLiteral("Figure 2"), ui);
    const Figure other = Figure::newFigure(QStringLiteral("Figure 2"), ui);
    EXPECT_NE(figure.id, other.id);
    EXPECT_EQ(figure.name, QStringLiteral("Figure 2"));
    EXPECT_EQ(figure.ui, ui);
    EXPECT_TRUE(figure.cardEntries.isEmpty());
    EXPECT_EQ(figure.supplementalCardEntries, QList<AnalysisFigureCardEntry> {});
    EXPECT_EQ(figure.layerPresentation.parentOrder, QList<AnalysisCardRef> {});
    EXPECT_EQ(figure.inspectorPinnedWidth, 320.0);
    const Json written = toJson(figure);
    EXPECT_EQ(compact(written["supplementalCardEntries"]), QByteArray("[]"));
    EXPECT_EQ(compact(written["layerPresentation"]),
        QByteArray(R"({"version":1,"parentOrder":[],"parents":[],"outputs":[]})"));
    // The two empty forms stay apart through a save.
    EXPECT_EQ(throughText(figure), figure);
    EXPECT_NE(throughText(figure).layerPresentation, FigureLayerPresentation());
}

TEST(FigurePanelLayout, KeepsFractionsAndRequiresEveryKey)
{
    const FigurePanelLayout layout {40.0, 80.5, 1200.0, 780.0, 3.5, true};
    const Json written = toJson(layout);
    EXPECT_EQ(compact(written),
        QByteArray(R"({"x":40.0,"y":80.5,"width":1200.0,"height":780.0,"zIndex":3.5,"isMinimized":true})"));
    EXPECT_EQ(throughText(layout), layout);
    EXPECT_TRUE(requiresEveryKeyBut<FigurePanelLayout>(written, {}));
    EXPECT_NE(qHash(layout), qHash(FigurePanelLayout {40.0, 80.5, 1200.0, 780.0, 4.5, true}));
}

TEST(FigureRecords, StoredEnumerationTexts)
{
    EXPECT_EQ(storedText(VariablesPanelScope::all), QStringLiteral("all"));
    EXPECT_EQ(storedText(VariablesPanelScope::figureOnly), QStringLiteral("figureOnly"));
    const char *sections[] = {"importedData", "userData", "derivedData", "derivedFunctions", "textCategories"};
    ASSERT_EQ(storedCases<VariablesPanelSectionID>().size(), std::size(sections));
    for (std::size_t i = 0; i < std::size(sections); ++i)
        EXPECT_EQ(storedText(storedCases<VariablesPanelSectionID>()[i]), QString::fromUtf8(sections[i]));
    EXPECT_TRUE(failsToRead<VariablesPanelSectionID>(json(R"("ImportedData")")));

    struct Mode
    {
        AnalysisWorkspaceMode mode;
        const char *stored;
        bool liveLegend;
    };
    const Mode modes[] = {{AnalysisWorkspaceMode::xy, "xy", true}, {AnalysisWorkspaceMode::heatMap, "heatMap", true},
        {AnalysisWorkspaceMode::plot3D, "plot3D", false}, {AnalysisWorkspaceMode::correlations, "correlations", false},
        {AnalysisWorkspaceMode::charts, "charts", true}};
    ASSERT_EQ(storedCases<AnalysisWorkspaceMode>().size(), std::size(modes));
    for (std::size_t i = 0; i < std::size(modes); ++i) {
        EXPECT_EQ(storedCases<AnalysisWorkspaceMode>()[i], modes[i].mode);
        EXPECT_EQ(storedText(modes[i].mode), QString::fromUtf8(modes[i].stored));
        EXPECT_EQ(offersLiveLegend(modes[i].mode), modes[i].liveLegend) << modes[i].stored;
    }
}

TEST(PlotSizeControl, ReadoutsFollowTheLocale)
{
    using R = PlotSizeControl::Readout;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case
    {
        R readout;
        double value;
        const QLocale &locale;
        const char *text;
    };
    const Case cases[] = {
        {R::width, 0.0, english, "0.00"},
        {R::width, 1.5, english, "1.50"},
        {R::width, 1234.5, english, "1,234.50"},
        {R::width, 1234.5, german, "1.234,50"},
        {R::width, 1234.5, QLocale::c(), "1,234.50"},
        {R::size, 3.0, english, "3"},
        {R::size, 2.25, english, "2.25"},
        {R::size, 1000.0, english, "1000"},
        {R::size, 12345.5, german, "12345,5"},
        {R::size, 0.123456, english, "0.1235"},
        {R::size, 0.123456, german, "0,1235"},
        {R::size, 0.00001, english, "0"},
        {R::size, 10.0, english, "10"},
    };
    for (const Case &c : cases) {
        const PlotSizeControl control {0.5, 20.0, 0.5, c.readout};
        EXPECT_EQ(control.text(c.value, c.locale), QString::fromUtf8(c.text)) << c.value;
    }
    EXPECT_NE((PlotSizeControl {0.5, 20.0, 0.5, R::size}), (PlotSizeControl {0.5, 20.0, 0.25, R::size}));
}

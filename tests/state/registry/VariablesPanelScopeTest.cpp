// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::FigureCardKind;
using model::VariablesPanelScope;

namespace {

QUuid id(int n)
{
    return QUuid(quint32(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

} // namespace

class VariablesPanelScopeTest : public AppStateTest
{
protected:
    QUuid figureId() const { return figures.figures().first().id; }
    model::Figure figure() const { return figures.figures().first(); }
    void hold(FigureCardKind kind, const QUuid &card) { figures.addCardToFigure(figureId(), ref(kind, card)); }
    QSet<QUuid> referenced() const { return appState.variableIDsReferencedByFigure(figure()); }
};

TEST_F(VariablesPanelScopeTest, EachKindAddsTheVariablesItsCardUses)
{
    model::XYPlotCard xy(id(1), id(2));
    xy.yLowerVariableId = id(3);
    xy.yUpperVariableId = id(4);
    xy.yErrorVariableId = id(5);
    xy.yFunctionId = id(90);
    model::DualAxisSeries extra;
    extra.xVariableId = id(6);
    extra.yVariableId = id(7);
    extra.yFunctionId = id(91);
    xy.additionalSeries = {extra};

    model::HistogramCard histogram(id(10));
    histogram.yVariableId = id(11);
    model::HistogramCustomFitCard customFit;
    customFit.variableId = id(12);
    customFit.preBinned = true;
    customFit.yVariableId = id(13);
    model::FitCard fit;
    fit.variableId = id(14);
    fit.yVariableId = id(15);
    model::AUCCard auc;
    auc.xVariableId = id(16);
    auc.yVariableId = id(17);
    model::CDFCard cdf;
    cdf.variableId = id(18);
    model::XminDiagnosticCard xmin;
    xmin.variableId = id(19);
    model::FSSCollapseCard fss;
    fss.rows[0].variableId = id(20);
    fss.rows[2].variableId = id(21);
    model::ESFitCard es;
    es.sVariableId = id(22);
    es.eVariableId = id(23);
    model::PSDCard psd;
    psd.variableId = id(24);
    psd.timeVariableId = id(25);
    model::PeakFitCard peaks;
    peaks.xVariableId = id(26);
    peaks.yVariableId = id(27);
    model::DualAxisCard dual;
    dual.series = {extra};
    dual.series[0].xVariableId = id(28);

    model::AnimatedLineCard fromVariables;
    fromVariables.source = model::AnimatedLineSource(model::AnimatedLineSource::Variables {
        id(29), {model::VariableFrameReference {QUuid::createUuid(), 0.0, id(30), std::nullopt}}});
    model::AnimatedLineCard fromColumns;
    fromColumns.source = model::AnimatedLineSource(model::AnimatedLineSource::LoadedFileColumns {});

    model::Plot3DCard scene(id(31), id(32), id(33));
    model::Plot3DScatterCard scatter;
    scatter.sourcePlot3DCardId = scene.id;
    scatter.xVariableId = id(34);
    scatter.colorVariableId = id(92);
    model::Plot3DLineCard line;
    line.sourcePlot3DCardId = scene.id;
    line.zVariableId = id(35);
    model::Plot3DScatterCard elsewhere;
    elsewhere.xVariableId = id(93);

    struct Case
    {
        const char *name;
        FigureCardKind kind;
        QUuid card;
        QSet<QUuid> expected;
    };
    const Case cases[] = {
        {"xy without functions", FigureCardKind::xy, xy.id, {id(1), id(2), id(3), id(4), id(5), id(6), id(7)}},
        {"histogram not pre-binned", FigureCardKind::histogram, histogram.id, {id(10)}},
        {"pre-binned custom fit", FigureCardKind::histogramCustomFit, customFit.id, {id(12), id(13)}},
        {"density fit not pre-binned", FigureCardKind::analysis, fit.id, {id(14)}},
        {"auc", FigureCardKind::auc, auc.id, {id(16), id(17)}},
        {"cdf", FigureCardKind::cdf, cdf.id, {id(18)}},
        {"xmin", FigureCardKind::xminDiagnostic, xmin.id, {id(19)}},
        {"fss rows", FigureCardKind::fssCollapse, fss.id, {id(20), id(21)}},
        {"es scaling", FigureCardKind::esScaling, es.id, {id(22), id(23)}},
        {"psd", FigureCardKind::psd, psd.id, {id(24), id(25)}},
        {"peak fit", FigureCardKind::peakFit, peaks.id, {id(26), id(27)}},
        {"dual axis series", FigureCardKind::dualAxis, dual.id, {id(28), id(7)}},
        {"animated line of variables", FigureCardKind::animatedLine, fromVariables.id, {id(29), id(30)}},
        {"animated line of file columns", FigureCardKind::animatedLine, fromColumns.id, {}},
        {"scene with its scatter and line layers", FigureCardKind::plot3d, scene.id,
            {id(31), id(32), id(33), id(34), id(35)}},
        {"missing card", FigureCardKind::xy, QUuid::createUuid(), {}},
    };

    appState.xyPlotCards.set({xy});
    appState.histogramCards.set({histogram});
    appState.histogramCustomFitCards.set({customFit});
    appState.analysisFitCards.set({fit});
    appState.aucCards.set({auc});
    appState.cdfCards.set({cdf});
    appState.xminDiagnosticCards.set({xmin});
    appState.fssCollapseCards.set({fss});
    appState.esScalingFitCards.set({es});
    appState.psdCards.set({psd});
    appState.peakFitCards.set({peaks});
    appState.dualAxisCards.set({dual});
    appState.animatedLineCards.set({fromVariables, fromColumns});
    appState.plot3DCards.set({scene});
    appState.plot3DScatterCards.set({scatter, elsewhere});
    appState.plot3DLineCards.set({line});

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        figures.setFigures({model::Figure::newFigure(QStringLiteral("F"), {})});
        hold(c.kind, c.card);
        EXPECT_EQ(referenced(), c.expected);
    }

    // Without its scene in the state, a layer adds nothing; a hidden entry counts.
    figures.setFigures({model::Figure::newFigure(QStringLiteral("F"), {})});
    hold(FigureCardKind::plot3d, scene.id);
    figures.setCardVisibility(figureId(), ref(FigureCardKind::plot3d, scene.id), false);
    EXPECT_EQ(referenced().size(), 5);
    appState.plot3DCards.set({});
    EXPECT_TRUE(referenced().isEmpty());
}

TEST_F(VariablesPanelScopeTest, ScopeFollowsOnlyTheChangeBetweenNoneAndSomeVariables)
{
    const model::XYPlotCard layer;
    appState.xyPlotCards.set({layer});
    hold(FigureCardKind::xy, layer.id);
    const auto setX = [&](std::optional<QUuid> x) {
        appState.reconcileVariablesPanelScopeAroundCardMutation(ref(FigureCardKind::xy, layer.id),
            [&] { appState.xyPlotCards.edit([&](auto &cards) { cards[0].xVariableId = x; }); });
    };

    setX(id(1));
    EXPECT_EQ(figure().variablesPanelScope, VariablesPanelScope::figureOnly);
    setX(id(2));
    EXPECT_EQ(figure().variablesPanelScope, VariablesPanelScope::figureOnly);
    setX(std::nullopt);
    EXPECT_EQ(figure().variablesPanelScope, VariablesPanelScope::all);

    // The user's choice of all stays while the figure keeps using variables.
    setX(id(1));
    figures.updateActiveFigure([](model::Figure &changed) { changed.variablesPanelScope = VariablesPanelScope::all; });
    model::CDFCard cdf;
    cdf.variableId = id(3);
    appState.cdfCards.set({cdf});
    appState.addCardToFigure(figureId(), ref(FigureCardKind::cdf, cdf.id));
    EXPECT_EQ(figure().variablesPanelScope, VariablesPanelScope::all);

    appState.reconcileVariablesPanelScope(QUuid::createUuid(), {});
}

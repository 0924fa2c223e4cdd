// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// One project state with a figure in each workspace mode and a few cards each, numbered so
// that the expected lists read as card numbers:
//   XY figure 1000:       xy 11, xy 12, peak fit 13, dual axis 14, 3D plot 15 (not an XY
//                         layer), PSD 16, histogram 17 (no card); a correlation matrix 18 among
//                         its other entries.
//   heat-map figure 2000: heat maps 21, 23 (owned by an analysis card), 24 (no card) and 25
//                         (spectrogram), animated field 22; fits 26 (density, hidden), 27
//                         (surface), 28 (no card); custom fit 29 (density).
//   3D figure 3000:       3D plots 31 and 32 (particles); scatter 33, line 34, particle scatter
//                         36 and scalar-coloured scatter 37 of them; scatter 35 of a plot outside
//                         the figure; a fit 40 of plot 31; a correlation matrix 38.
//   correlations 4000:    correlation matrix 41; a pie chart 42 among its entries.
//   charts figure 5000:   pie chart 51, distribution charts 52 and 53 (split), pie chart 54 (no card).
// Variables 901 "Signal", 902 "Y", 903 "Z".

#include "model/figure/FigureTestSupport.h"

namespace korvane::test {

struct CatalogFixture
{
    const QUuid xyFigure = testId(1000);
    const QUuid heatMapFigure = testId(2000);
    const QUuid plot3DFigure = testId(3000);
    const QUuid correlationsFigure = testId(4000);
    const QUuid chartsFigure = testId(5000);

    model::FigureCatalogInput state;

    CatalogFixture()
    {
        using namespace model;
        using F = FigureCardKind;
        using K = AnalysisCardKind;
        state.variables = {variable(901, QStringLiteral("Signal")), variable(902, QStringLiteral("Y")),
            variable(903, QStringLiteral("Z"))};

        // ---- XY
        XYPlotCard first(testId(900), testId(901));
        first.id = testId(11);
        first.isPlotted = true;
        XYPlotCard second(testId(900), testId(902));
        second.id = testId(12);
        second.dataLabel = QStringLiteral("Reference");
        // Listed in the state in the other order than in the figure.
        state.xyPlotCards = {second, first};
        PeakFitCard peak;
        peak.id = testId(13);
        state.peakFitCards = {peak};
        DualAxisCard dual;
        dual.id = testId(14);
        state.dualAxisCards = {dual};
        PSDCard psd;
        psd.id = testId(16);
        state.psdCards = {psd};
        state.figures.push_back(figureWith(xyFigure,
            {{F::xy, testId(11)}, {F::xy, testId(12)}, {F::peakFit, testId(13)}, {F::dualAxis, testId(14)},
                {F::plot3d, testId(15)}, {F::psd, testId(16)}, {F::histogram, testId(17)}},
            {ref(K::correlationMatrix, 18)}));

        // ---- heat map
        HeatMapCard field(testId(901), testId(902), testId(903), std::nullopt, HeatMapCardPurpose::scalarField);
        field.id = testId(21);
        HeatMapOverlaySeries unlabelled;
        unlabelled.id = testId(211);
        unlabelled.label.clear();
        unlabelled.xVariableId = testId(901);
        unlabelled.yVariableId = testId(902);
        HeatMapOverlaySeries track;
        track.id = testId(212);
        track.label = QStringLiteral("Peak track");
        track.showLine = true;
        field.overlaySeries = {unlabelled, track};
        HeatMapCard owned;
        owned.id = testId(23);
        owned.ownedByAnalysisCardId = testId(13);
        HeatMapCard spectrogram;
        spectrogram.id = testId(25);
        spectrogram.purpose = HeatMapCardPurpose::spectrogram;
        state.heatMapCards = {field, owned, spectrogram};
        HeatMapFitCard density;
        density.id = testId(26);
        density.fitDomain = HeatMapFitDomain::density;
        density.isVisible = false;
        HeatMapFitCard surface;
        surface.id = testId(27);
        surface.fitDomain = HeatMapFitDomain::surface;
        // A later card with a repeated id decides nothing.
        HeatMapFitCard repeated = density;
        repeated.isVisible = true;
        state.heatMapFitCards = {density, surface, repeated};
        HeatMapCustomFitCard custom;
        custom.id = testId(29);
        custom.fitDomain = HeatMapFitDomain::density;
        state.heatMapCustomFitCards = {custom};
        AnimatedFieldCard animated;
        animated.id = testId(22);
        state.animatedFieldCards = {animated};
        HeatMapWorkspace workspace;
        workspace.id = heatMapFigure;
        using P = HeatMapPlotRef::Kind;
        workspace.plotRefs = {{P::staticHeatMap, testId(21)}, {P::animatedField, testId(22)},
            {P::staticHeatMap, testId(23)}, {P::staticHeatMap, testId(24)}, {P::staticHeatMap, testId(25)}};
        workspace.fitCardIds = {testId(26), testId(27), testId(28)};
        workspace.customFitCardIds = {testId(29)};
        state.heatMapWorkspaces = {workspace};
        // The figure's own entries play no part in this mode.
        state.figures.push_back(figureWith(heatMapFigure, {{F::xy, testId(11)}}));
        state.analysisWorkspaceModes.insert(heatMapFigure, AnalysisWorkspaceMode::heatMap);

        // ---- 3D
        Plot3DCard plot;
        plot.id = testId(31);
        plot.title = QStringLiteral("Surface of Z");
        Plot3DCard particles;
        particles.id = testId(32);
        particles.title = QStringLiteral("Particles");
        particles.sceneContentKind = Plot3DSceneContentKind::animatedParticles;
        state.plot3DCards = {plot, particles};
        const auto scatter = [](int n, int source, const CodableColor &color) {
            Plot3DScatterCard card(testId(source), QStringLiteral("Scatter %1").arg(n));
            card.id = testId(n);
            card.colorData = color;
            return card;
        };
        const CodableColor red = namedColor(NamedColor::red);
        Plot3DScatterCard particleCard = scatter(36, 32, red);
        particleCard.isAnimatedParticleCard = true;
        Plot3DScatterCard scalar = scatter(37, 32, red);
        scalar.usesScalarColor = true;
        state.plot3DScatterCards = {scatter(33, 31, red), scatter(35, 39, red), particleCard, scalar};
        Plot3DLineCard line(testId(31), QStringLiteral("Path"));
        line.id = testId(34);
        line.lineColorData = red;
        state.plot3DLineCards = {line};
        Plot3DFitCard fit;
        fit.id = testId(40);
        fit.sourcePlot3DCardId = testId(31);
        state.plot3DFitCards = {fit};
        state.figures.push_back(figureWith(plot3DFigure, {{F::plot3d, testId(31)}, {F::plot3d, testId(32)}},
            {ref(K::plot3DScatter, 33), ref(K::plot3DLine, 34), ref(K::plot3DScatter, 35), ref(K::plot3DScatter, 36),
                ref(K::plot3DScatter, 37), ref(K::correlationMatrix, 38), ref(K::plot3DFit, 40)}));
        state.analysisWorkspaceModes.insert(plot3DFigure, AnalysisWorkspaceMode::plot3D);

        // ---- correlations
        state.figures.push_back(
            figureWith(correlationsFigure, {}, {ref(K::correlationMatrix, 41), ref(K::pieDonutChart, 42)}));
        state.analysisWorkspaceModes.insert(correlationsFigure, AnalysisWorkspaceMode::correlations);

        // ---- charts
        PieDonutChartCard pie;
        pie.id = testId(51);
        pie.title = QStringLiteral("Share");
        pie.zIndex = 1.0;
        state.pieDonutChartCards = {pie};
        DistributionChartCard plain;
        plain.id = testId(52);
        plain.title.clear();
        plain.zIndex = 1.0;
        DistributionChartCard split;
        split.id = testId(53);
        split.zIndex = 5.0;
        split.splitSource = DistributionGroupSource {DistributionGroupSource::Kind::categorical, testId(904)};
        state.distributionChartCards = {plain, split};
        state.figures.push_back(figureWith(chartsFigure, {},
            {ref(K::pieDonutChart, 51), ref(K::distributionChart, 52), ref(K::distributionChart, 53),
                ref(K::pieDonutChart, 54)}));
        state.analysisWorkspaceModes.insert(chartsFigure, AnalysisWorkspaceMode::charts);
    }

    /// The state's figure with @p id, to change it before a call.
    model::Figure &figure(const QUuid &id)
    {
        for (model::Figure &figure : state.figures) {
            if (figure.id == id)
                return figure;
        }
        return state.figures.front();
    }
};

/// The card numbers of @p refs, in order ("11 12 13"), for comparing with the fixture's lists.
inline QString numbers(const QList<model::AnalysisCardRef> &refs)
{
    QStringList texts;
    for (const model::AnalysisCardRef &card : refs)
        texts.push_back(QString::number(card.cardUUID.toString(QUuid::WithoutBraces).right(12).toLongLong()));
    return texts.join(QLatin1Char(' '));
}

} // namespace korvane::test

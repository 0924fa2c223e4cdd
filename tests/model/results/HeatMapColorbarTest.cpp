// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapColorbarLayout.h"
#include "model/results/HeatMapColorbarPolicy.h"

#include "ResultsTestSupport.h"

#include <limits>

using namespace korvane::model;
using korvane::test::compact;
using korvane::test::near;

namespace {

// A heat map with an x variable over x 0...10, y 0...10, values 2...8.
struct Scene
{
    HeatMapCard card;
    HeatMapData grid;
    QList<HeatMapFitCard> fits;
    QList<HeatMapCustomFitCard> customFits;
    QMap<QUuid, HeatMapGaussian2DFitResult> gaussians;
    QMap<QUuid, HeatMapGaussianMixture2DFitResult> mixtures;
    QMap<QUuid, HeatMapCustomFitResult> customResults;
    QMap<QUuid, HeatMapColorbarRange> customRanges;
    bool showColorbars = true;
    std::optional<QList<AnalysisCardRef>> parentOrder;

    Scene()
    {
        card.xVariableId = QUuid::createUuid();
        card.legendTitle = QString();
        grid.cells = {{0.5, 0.5, 3, 0, 0, {}}};
        grid.xMin = 0;
        grid.xMax = 10;
        grid.yMin = 0;
        grid.yMax = 10;
        grid.zMin = 2;
        grid.zMax = 8;
    }

    // A visible Gaussian fit with a surface and a result peaking at 5 over an offset of 1.
    HeatMapFitCard &addGaussianFit()
    {
        HeatMapFitCard fit;
        HeatMapGaussian2DFitResult result;
        result.amplitude = 4;
        result.x0 = 5;
        result.y0 = 5;
        result.sigmaX = 2;
        result.sigmaY = 1;
        result.offset = 1;
        gaussians.insert(fit.id, result);
        fits.push_back(fit);
        return fits.last();
    }

    HeatMapCustomFitCard &addCustomFit(HeatMapColorbarRange range = {0, 3})
    {
        HeatMapCustomFitCard fit;
        customResults.insert(fit.id, HeatMapCustomFitResult {});
        customRanges.insert(fit.id, range);
        customFits.push_back(fit);
        return customFits.last();
    }

    QList<HeatMapColorbarDescriptor> bars() const
    {
        return HeatMapColorbarPolicy::descriptors(
            card, grid, fits, customFits, gaussians, mixtures, customResults, customRanges, showColorbars, parentOrder);
    }
};

HeatMapColorbarSource sourceOf(const HeatMapFitCard &fit)
{
    return HeatMapColorbarSource::gaussianFit(fit.id);
}

} // namespace

TEST(HeatMapColorbarPolicy, BaseBarAloneWithoutFits)
{
    Scene scene;
    scene.card.legendTitle = QStringLiteral("  Intensity ");
    QList<HeatMapColorbarDescriptor> bars = scene.bars();
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first(),
        (HeatMapColorbarDescriptor {HeatMapColorbarSource::baseHeatMap(scene.card.id), QStringLiteral("  Intensity "),
            QStringLiteral("viridis"), {2, 8}, {0.84, 0.18}, false}));
    EXPECT_EQ(bars.first().id(), QStringLiteral("base-") + uuidText(scene.card.id));

    scene.card.colorScaleMultiplier = 2;
    EXPECT_EQ(scene.bars().first().valueRange, (HeatMapColorbarRange {4, 16}));
    scene.card.useManualColorScale = true;
    EXPECT_EQ(scene.bars().first().valueRange, (HeatMapColorbarRange {0, 2}));
    scene.card.colorScaleMultiplier = -1;
    EXPECT_TRUE(scene.bars().isEmpty()) << "a negative multiplier turns the range around";
    scene.card.colorScaleMultiplier = 1;
    scene.card.manualVMax = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(scene.bars().isEmpty());
    scene.card.useManualColorScale = false;
    scene.card.showLegend = false;
    EXPECT_TRUE(scene.bars().isEmpty());
    scene.card.showLegend = true;
    scene.showColorbars = false;
    EXPECT_TRUE(scene.bars().isEmpty());
}

TEST(HeatMapColorbarPolicy, CardsWithoutAnXVariableNeedASpectrogramGrid)
{
    Scene scene;
    scene.card.xVariableId.reset();
    EXPECT_TRUE(scene.bars().isEmpty());
    scene.card.purpose = HeatMapCardPurpose::spectrogram;
    EXPECT_EQ(scene.bars().size(), 1);
    scene.grid.cells.clear();
    EXPECT_TRUE(scene.bars().isEmpty());
}

TEST(HeatMapColorbarPolicy, FitBarsReplaceTheBaseBar)
{
    Scene scene;
    HeatMapFitCard &fit = scene.addGaussianFit();
    fit.surfaceColorScheme = QStringLiteral("magma");
    QList<HeatMapColorbarDescriptor> bars = scene.bars();
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first().source, sourceOf(scene.fits.first()));
    EXPECT_EQ(bars.first().title, QStringLiteral("Gaussian fit"));
    EXPECT_EQ(bars.first().colorSchemeName, QStringLiteral("magma"));
    EXPECT_EQ(bars.first().placement, (HeatMapColorbarPlacement {0.84, 0.5}));
    // The 96 x 96 samples step by 10/95 and miss the centre, so the maximum stays just below
    // offset + amplitude.
    EXPECT_TRUE(near(bars.first().valueRange.min, 1.0, 1e-6));
    EXPECT_GT(bars.first().valueRange.max, 4.9);
    EXPECT_LE(bars.first().valueRange.max, 5.0);

    // A fit that hides its bar still hides the heat map's own bar.
    scene.fits.first().showColorbar = false;
    EXPECT_TRUE(scene.bars().isEmpty());
    // A flat surface gets no bar either.
    scene.fits.first().showColorbar = true;
    scene.gaussians[scene.fits.first().id].amplitude = 0;
    EXPECT_TRUE(scene.bars().isEmpty());
    // A fit that draws no surface leaves the heat map's bar.
    scene.fits.first().showSurface = false;
    ASSERT_EQ(scene.bars().size(), 1);
    EXPECT_EQ(scene.bars().first().source.kind, HeatMapColorbarSource::Kind::baseHeatMap);
}

TEST(HeatMapColorbarPolicy, TitlesByLegendCardAndDefault)
{
    Scene scene;
    HeatMapFitCard &gaussian = scene.addGaussianFit();
    gaussian.fitDomain = HeatMapFitDomain::density;
    gaussian.peakCount = 3;
    gaussian.pinColorbar = true;
    HeatMapCustomFitCard &custom = scene.addCustomFit();
    custom.pinColorbar = true;
    QList<HeatMapColorbarDescriptor> bars = scene.bars();
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[0].title, QStringLiteral("Density mixture"));
    EXPECT_EQ(bars[1].title, QStringLiteral("Custom surface fit"));

    scene.fits.first().colorbarTitle = QStringLiteral(" Fit \n");
    scene.customFits.first().fitDomain = HeatMapFitDomain::density;
    bars = scene.bars();
    EXPECT_EQ(bars[0].title, QStringLiteral("Fit"));
    EXPECT_EQ(bars[1].title, QStringLiteral("Custom density fit"));

    scene.card.legendTitle = QStringLiteral("  Intensity ");
    bars = scene.bars();
    EXPECT_EQ(bars[0].title, QStringLiteral("Intensity"));
    EXPECT_EQ(bars[1].title, QStringLiteral("Intensity"));
    EXPECT_EQ(bars[1].id(), QStringLiteral("custom-") + uuidText(scene.customFits.first().id));
    EXPECT_EQ(bars[1].source.composeStableKey(), QStringLiteral("customFit:") + uuidText(scene.customFits.first().id));
}

TEST(HeatMapColorbarPolicy, PinnedBarsThenTheFrontMostFit)
{
    Scene scene;
    scene.addGaussianFit();
    scene.addGaussianFit();
    const HeatMapColorbarSource back = sourceOf(scene.fits[0]);
    const HeatMapColorbarSource front = sourceOf(scene.fits[1]);
    QList<HeatMapColorbarDescriptor> bars = scene.bars();
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first().source, front);

    scene.fits[0].pinColorbar = true;
    bars = scene.bars();
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[0].source, back);
    EXPECT_EQ(bars[1].source, front);

    // The stored layer order (front first) decides which fit is in front.
    scene.fits[0].pinColorbar = false;
    scene.parentOrder = QList<AnalysisCardRef> {{AnalysisCardKind::heatMapFit, scene.fits[0].id}};
    bars = scene.bars();
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first().source, back);

    // The front-most pinned bar is not repeated.
    scene.fits[0].pinColorbar = true;
    bars = scene.bars();
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first().source, back);
}

TEST(HeatMapColorbarPolicy, ResultsAndRangesDecideTheFitBars)
{
    Scene scene;
    HeatMapFitCard &fit = scene.addGaussianFit();
    const QUuid id = fit.id;
    // A mixture result counts when the card has no single-Gaussian result.
    HeatMapGaussianMixture2DFitResult mixture;
    mixture.offset = 10;
    mixture.components = {{QUuid::createUuid(), 1, {}, 5, {}, 5, {}, 1, {}, 1, {}, 0, {}}};
    scene.mixtures.insert(id, mixture);
    EXPECT_LT(scene.bars().first().valueRange.max, 6) << "the single Gaussian wins";
    scene.gaussians.remove(id);
    EXPECT_GT(scene.bars().first().valueRange.min, 9.99);

    // Custom fits need a result and a usable range.
    Scene custom;
    custom.addCustomFit({1, 1});
    EXPECT_TRUE(custom.bars().isEmpty());
    custom.customRanges.clear();
    EXPECT_TRUE(custom.bars().isEmpty()) << "its surface still hides the base bar";
    custom.customResults.clear();
    EXPECT_EQ(custom.bars().size(), 1);
}

TEST(HeatMapColorbarPolicy, MixtureRangeSamplesAtLeastEightPointsPerAxis)
{
    // A needle at (1, 1): on an 8 x 8 grid over 0...7 it is sampled, on 3 x 3 it would not be.
    HeatMapGaussianMixture2DFitResult mixture;
    mixture.components = {{QUuid::createUuid(), 1, {}, 1, {}, 1, {}, 0.01, {}, 0.01, {}, 0, {}}};
    const auto range = HeatMapColorbarPolicy::gaussianMixtureSurfaceRange(mixture, 0, 7, 0, 7, 3);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->max, 1.0);
    EXPECT_EQ(range->min, 0.0);
    EXPECT_EQ(range, HeatMapColorbarPolicy::gaussianMixtureSurfaceRange(mixture, 0, 7, 0, 7, 8));
    EXPECT_TRUE(near(HeatMapColorbarPolicy::gaussianMixtureSurfaceRange(mixture, 7, 0, 7, 0, 8)->max, 1.0))
        << "negative spans are allowed";
    EXPECT_FALSE(HeatMapColorbarPolicy::gaussianMixtureSurfaceRange(mixture, 3, 3, 0, 7, 96).has_value());
    EXPECT_FALSE(HeatMapColorbarPolicy::gaussianMixtureSurfaceRange(
        mixture, 0, 7, 0, std::numeric_limits<double>::infinity(), 96));
    mixture.components.clear();
    EXPECT_FALSE(HeatMapColorbarPolicy::gaussianMixtureSurfaceRange(mixture, 0, 7, 0, 7, 96).has_value());
}

TEST(HeatMapColorbarLayout, MetricsAndPositions)
{
    const HeatMapColorbarResolvedGeometry geometry {1, 14, 180, 11, 6};
    const HeatMapColorbarMetrics vertical = geometry.metrics(true);
    EXPECT_EQ(vertical.width, 96);
    EXPECT_EQ(vertical.height, 256);
    EXPECT_EQ(vertical.outsideAllowance, 220);
    const HeatMapColorbarMetrics horizontal = geometry.metrics(false);
    EXPECT_EQ(horizontal.width, 304);
    EXPECT_EQ(horizontal.height, 79);
    EXPECT_EQ(horizontal.padding, 6);

    struct Case
    {
        HeatMapColorbarPlacement placement;
        QSizeF plot;
        QPointF centre;
    };
    const Case cases[] = {
        {{1.5, 0.5}, {400, 300}, {600, 150}},
        {{3, 0.5}, {400, 300}, {620, 150}},
        {{-3, 2}, {400, 300}, {-220, 520}},
        {{3, -3}, {100, 100}, {200, -100}},
        {{3, -3}, {0, 300}, {1, 0}},
        {{0.5, 0.25}, {-50, -50}, {0.5, 0.25}},
    };
    for (const Case &c : cases) {
        const QPointF centre = HeatMapColorbarLayout::position(c.placement, c.plot, vertical);
        EXPECT_TRUE(near(centre.x(), c.centre.x()) && near(centre.y(), c.centre.y()))
            << c.placement.x << "," << c.placement.y << " -> " << centre.x() << "," << centre.y();
    }
    EXPECT_EQ(HeatMapColorbarLayout::centerBounds({400, 300}, vertical), QRectF(-220, -220, 840, 740));
    EXPECT_EQ(HeatMapColorbarLayout::centerBounds({0, 0}, vertical), QRectF(0, 0, 1, 1));
    HeatMapColorbarMetrics inside = vertical;
    inside.outsideAllowance = -5;
    EXPECT_EQ(HeatMapColorbarLayout::centerBounds({400, 300}, inside), QRectF(0, 0, 400, 300));
}

TEST(HeatMapOverlayLegendLayout, StoredCentreIsClampedAndScaled)
{
    EXPECT_EQ(HeatMapOverlayLegendLayout::center({500, -20}, {400, 300}, {200, 150}), QPointF(200, 0));
    EXPECT_EQ(HeatMapOverlayLegendLayout::center({100, 150}, {400, 300}, {800, 600}), QPointF(200, 300));
    EXPECT_EQ(HeatMapOverlayLegendLayout::center({100, 150}, {0, -10}, {800, 600}), QPointF(0, 0));
}

TEST(HeatMapColorbarPlacement, StoredFormsNeedBothKeys)
{
    const ComposeHeatMapColorbarPlacement compose {QStringLiteral("base:ABC"), {0.25, -0.5}};
    const Json json = toJson(compose);
    EXPECT_EQ(compact(json), QByteArray(R"({"sourceKey":"base:ABC","placement":{"x":0.25,"y":-0.5}})"));
    EXPECT_EQ(fromJson<ComposeHeatMapColorbarPlacement>(json), compose);
    EXPECT_THROW(fromJson<ComposeHeatMapColorbarPlacement>(parseJson(R"({"sourceKey":"k"})")), CodingError);
    EXPECT_THROW(fromJson<HeatMapColorbarPlacement>(parseJson(R"({"x":1})")), CodingError);
    EXPECT_THROW(fromJson<HeatMapOverlayLegendPosition>(parseJson(R"({"x":1,"y":null})")), CodingError);
    EXPECT_EQ(
        fromJson<HeatMapOverlayLegendPosition>(parseJson(R"({"y":2,"x":1})")), (HeatMapOverlayLegendPosition {1, 2}));

    EXPECT_EQ(qHash(HeatMapColorbarPlacement {0.0, 1}), qHash(HeatMapColorbarPlacement {-0.0, 1}));
    EXPECT_EQ(HeatMapColorbarSource::baseHeatMap(QUuid(QStringLiteral("{6f1e2d3c-0000-4000-8000-00000000000a}")))
                  .composeStableKey(),
        QStringLiteral("base:6F1E2D3C-0000-4000-8000-00000000000A"));
    const QUuid id = QUuid::createUuid();
    EXPECT_NE(qHash(HeatMapColorbarSource::gaussianFit(id)), qHash(HeatMapColorbarSource::customFit(id)));
}

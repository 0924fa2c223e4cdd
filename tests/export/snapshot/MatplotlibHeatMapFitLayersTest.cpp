// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibHeatMapFitLayers.h"
#include "export/snapshot/MatplotlibHeatMapSnapshotBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace korvane;
using namespace korvane::exporting::MatplotlibHeatMapFitLayers;
using exporting::MatplotlibFigureExportError;
using Mode = model::HeatMapFitContourMode;

namespace {

QList<double> heatMapExpLevels(double base, double scale, int count)
{
    QList<double> levels;
    for (int k = count; k >= 1; --k)
        levels.append(base + scale * std::exp(-double(k * k) / 2.0));
    return levels;
}

void expectLevels(const QList<double> &actual, const QList<double> &expected, const char *what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (qsizetype i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << what << " level " << i;
}

} // namespace

TEST(MatplotlibHeatMapFitLayersTest, GaussianContourLevelsFollowTheirMode)
{
    const struct
    {
        const char *what;
        Mode mode;
        const char *text;
        qint64 sigmaMax;
        double offset, peakScale, peakSum;
        QList<double> expected;
    } cases[] = {
        {"sigma ignores the text", Mode::sigma, "5", 3, 1, 2, 2, heatMapExpLevels(1, 2, 3)},
        {"sigma with no multiple gives one level", Mode::sigma, "", 0, 1, 2, 2, {1 + 2 * std::exp(-0.5)}},
        {"fractions only inside 0...1", Mode::fraction, "0, 0.5, 1, 2", 3, 1, 2, 2, {2}},
        {"nine default fractions", Mode::fraction, "", 3, 0, 10, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"values without repeats, ascending", Mode::value, "3 3\n1", 3, 0, 1, 1, {1, 3}},
        {"tabs separate nothing", Mode::value, "1\t2", 3, 0, 1, 0, {}},
        {"eight defaults below a negative sum", Mode::value, "", 3, 1, -9, -9, {-7, -6, -5, -4, -3, -2, -1, 0}},
        {"no defaults without a sum", Mode::value, "", 3, 1, 0, 0, {}},
        {"no defaults for a NaN sum", Mode::value, "x, inf", 3, 1, 1, std::nan(""), {}},
        {"repeated fractions once", Mode::fraction, "0.5 0.5,0.2", 3, 0, 10, 10, {2, 5}},
        {"a flat peak gives one sigma level", Mode::sigma, "", 3, 1, 0, 0, {1}},
        {"a negative peak still ascends", Mode::sigma, "", 2, 0, -1, -1, {-std::exp(-0.5), -std::exp(-2.0)}},
    };
    for (const auto &c : cases) {
        expectLevels(fitContourLevels(c.mode, QString::fromUtf8(c.text), c.sigmaMax, c.offset, c.peakScale, c.peakSum),
            c.expected, c.what);
    }
}

TEST(MatplotlibHeatMapFitLayersTest, CustomContourLevelsSpanTheColourRange)
{
    expectLevels(customFitContourLevels(Mode::sigma, {}, 2, 10, 20), heatMapExpLevels(10, 10, 2), "sigma");
    expectLevels(
        customFitContourLevels(Mode::fraction, QStringLiteral("0.75,0.25"), 3, 10, 20), {12.5, 17.5}, "fractions");
    expectLevels(customFitContourLevels(Mode::fraction, {}, 3, 0, 1).mid(0, 2), {0.1, 0.2}, "default fractions");
    expectLevels(customFitContourLevels(Mode::value, {}, 3, 0, 1), {}, "no default values");
    expectLevels(customFitContourLevels(Mode::value, QStringLiteral("4,2,4"), 3, 0, 1), {2, 4}, "values");
    expectLevels(customFitContourLevels(Mode::fraction, QStringLiteral("0.3,0.3"), 3, 0, 1), {0.3}, "repeats");
}

TEST(MatplotlibHeatMapFitLayersTest, SigmaLevelsStopAtSixtyFour)
{
    // A stored multiple of 2^62 used to loop on the main thread; the far levels all round to
    // the offset and are drawn once.
    for (const qint64 sigmaMax : {qint64(64), qint64(1) << 62, std::numeric_limits<qint64>::max()}) {
        const QList<double> levels = fitContourLevels(Mode::sigma, {}, sigmaMax, 1, 2, 2);
        ASSERT_FALSE(levels.isEmpty());
        EXPECT_LE(levels.size(), 64) << sigmaMax;
        EXPECT_TRUE(std::is_sorted(levels.cbegin(), levels.cend()));
        EXPECT_EQ(std::adjacent_find(levels.cbegin(), levels.cend()), levels.cend());
        EXPECT_DOUBLE_EQ(levels.last(), 1 + 2 * std::exp(-0.5));
        const QList<double> spanned = customFitContourLevels(Mode::sigma, {}, sigmaMax, 0, 1);
        EXPECT_LE(spanned.size(), 64) << sigmaMax;
        EXPECT_TRUE(std::is_sorted(spanned.cbegin(), spanned.cend()));
    }
}

TEST(MatplotlibHeatMapFitLayersTest, GridAxesAndSurfaces)
{
    EXPECT_EQ(fitGridAxis(0, 1, 5), (QList<double> {0, 0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(fitGridAxis(3, 9, 1), QList<double> {3});

    model::HeatMapGaussian2DFitResult gaussian;
    gaussian.amplitude = 2;
    gaussian.x0 = 1;
    gaussian.sigmaX = 1;
    gaussian.sigmaY = 0;
    gaussian.offset = 0.5;
    const QList<double> z = gaussianGrid(gaussian, {0, 1, 2}, {0, 1});
    ASSERT_EQ(z.size(), 6);
    // X varies fastest; off the centre line a zero sigma (floored) leaves only the offset.
    EXPECT_DOUBLE_EQ(z[1], 2.5);
    EXPECT_DOUBLE_EQ(z[0], 0.5 + 2 * std::exp(-0.5));
    EXPECT_DOUBLE_EQ(z[4], 0.5);
    EXPECT_TRUE(gaussianGrid(gaussian, {0, 1}, {}).isEmpty());

    model::HeatMapGaussianMixture2DFitResult mixture;
    mixture.offset = 1;
    mixture.components.resize(2);
    mixture.components[0].amplitude = 3;
    mixture.components[1].amplitude = -1;
    mixture.components[1].x0 = 5;
    for (auto &component : mixture.components)
        component.sigmaX = component.sigmaY = 1;
    EXPECT_DOUBLE_EQ(gaussianMixtureGrid(mixture, {0}, {0}).first(), 1 + 3 - std::exp(-12.5));
}

TEST(MatplotlibHeatMapFitLayersTest, AFitRangeNeedsFiniteVariation)
{
    const QString name = QStringLiteral("Gaussian Heat Map fit");
    EXPECT_EQ(finiteFitRange({std::nan(""), 2, -1, INFINITY}, name), (exporting::MatplotlibClosedRange {-1, 2}));
    for (const QList<double> &flat : {QList<double> {3, 3}, QList<double> {std::nan(""), std::nan("")}, {}}) {
        try {
            finiteFitRange(flat, name);
            ADD_FAILURE() << "a flat surface passed";
        } catch (const MatplotlibFigureExportError &error) {
            EXPECT_EQ(error,
                MatplotlibFigureExportError::missingData(QStringLiteral("The Gaussian Heat Map fit produced no "
                                                                        "finite varying surface. Run the fit again "
                                                                        "before exporting.")));
        }
    }
}

TEST(MatplotlibHeatMapFitLayersTest, ColourBarTitlesFallBackByDomainAndPeaks)
{
    model::HeatMapFitCard fit;
    const struct
    {
        model::HeatMapFitDomain domain;
        qint64 peaks;
        const char *title;
    } cases[] = {
        {model::HeatMapFitDomain::density, 1, "Density fit"},
        {model::HeatMapFitDomain::density, 2, "Density mixture"},
        {model::HeatMapFitDomain::surface, 1, "Gaussian fit"},
        {model::HeatMapFitDomain::surface, 3, "Gaussian mixture"},
    };
    for (const auto &c : cases) {
        fit.fitDomain = c.domain;
        fit.peakCount = c.peaks;
        EXPECT_EQ(resolvedFitColorbarTitle(fit), QString::fromUtf8(c.title));
    }
    fit.colorbarTitle = QStringLiteral("  Peak \n");
    EXPECT_EQ(resolvedFitColorbarTitle(fit), QStringLiteral("Peak"));

    model::HeatMapCustomFitCard custom;
    custom.fitDomain = model::HeatMapFitDomain::density;
    EXPECT_EQ(resolvedCustomColorbarTitle(custom), QStringLiteral("Custom density fit"));
    custom.fitDomain = model::HeatMapFitDomain::surface;
    EXPECT_EQ(resolvedCustomColorbarTitle(custom), QStringLiteral("Custom surface fit"));
    EXPECT_EQ(resolvedSharedColorbarTitle(QStringLiteral(" \n"), QStringLiteral("Own")), QStringLiteral("Own"));
    EXPECT_EQ(resolvedSharedColorbarTitle(QStringLiteral(" Z "), QStringLiteral("Own")), QStringLiteral("Z"));
}

TEST(MatplotlibHeatMapFitLayersTest, AFitBelongsByOwnerByNameOrBySameVariables)
{
    const QUuid x = QUuid::createUuid(), y = QUuid::createUuid(), z = QUuid::createUuid();
    model::HeatMapCard map(x, y, z, std::nullopt, model::HeatMapCardPurpose::scalarField);
    model::HeatMapFitCard fit;
    fit.xVariableId = x;
    fit.yVariableId = y;
    fit.zVariableId = z;
    EXPECT_TRUE(heatMapFit(fit, map)) << "same variables";

    model::HeatMapFitCard other = fit;
    other.zVariableId = QUuid::createUuid();
    EXPECT_FALSE(heatMapFit(other, map)) << "another z";
    other = fit;
    other.xVariableId.reset();
    EXPECT_FALSE(heatMapFit(other, map)) << "absent x against a present one";

    model::HeatMapFitCard named = fit;
    named.sourceHeatMapCardId = QUuid::createUuid();
    EXPECT_FALSE(heatMapFit(named, map)) << "names another heat map";
    named.overlayHeatMapCardId = map.id;
    EXPECT_TRUE(heatMapFit(named, map)) << "the overlay target comes first";

    model::HeatMapCard owned = map;
    owned.ownedByAnalysisCardId = named.id;
    named.overlayHeatMapCardId = QUuid::createUuid();
    EXPECT_TRUE(heatMapFit(named, owned)) << "the owner wins over the names";

    model::HeatMapCard byFunction = map;
    byFunction.zFunctionId = QUuid::createUuid();
    EXPECT_FALSE(heatMapFit(fit, byFunction)) << "a z function never matches by variables";
}

TEST(MatplotlibHeatMapFitLayersTest, TheTopSurfaceTakesTheColourBarAndAStoredOrderSpreadsZOrders)
{
    const auto candidate = [](bool surface, bool colorbar, bool pinned) {
        Candidate made;
        made.ref = {model::AnalysisCardKind::heatMapFit, QUuid::createUuid()};
        made.layer.showsSurface = surface;
        made.layer.surfaceZOrder = 1;
        made.layer.contourZOrder = 3;
        made.layer.centerZOrder = 4;
        made.showColorbar = colorbar;
        made.pinColorbar = pinned;
        return made;
    };
    const QList<Candidate> layers {
        candidate(true, true, true), candidate(false, true, true), candidate(true, false, false)};

    const Stage unordered = arranged(layers, std::nullopt);
    ASSERT_EQ(unordered.layers.size(), 3);
    EXPECT_TRUE(unordered.showsSurface);
    QList<bool> colorbars;
    for (const auto &layer : unordered.layers) {
        colorbars.append(layer.showsColorbar);
        EXPECT_EQ(std::tuple(layer.surfaceZOrder, layer.contourZOrder, layer.centerZOrder), std::tuple(1, 3, 4));
    }
    // The top surface has its bar off; the pinned lower one keeps its own; a pinned layer
    // without a surface has no bar to show.
    EXPECT_EQ(colorbars, (QList<bool> {true, false, false}));

    // The stored order names the front first.
    const Stage ordered = arranged(layers, QList {layers[0].ref, layers[2].ref, layers[1].ref});
    QList<double> surfaces;
    for (const auto &layer : ordered.layers)
        surfaces.append(layer.surfaceZOrder);
    EXPECT_EQ(surfaces, (QList<double> {1.125, 1.25, 1.375}));
    EXPECT_EQ(ordered.layers.first().showsSurface, false);
    EXPECT_EQ(ordered.layers.last().contourZOrder, 11);
    EXPECT_EQ(ordered.layers.last().centerZOrder, 14);
    EXPECT_TRUE(ordered.layers.last().showsColorbar);

    EXPECT_FALSE(arranged({candidate(false, true, true)}, std::nullopt).showsSurface);
    EXPECT_FALSE(arranged({candidate(false, true, true)}, std::nullopt).layers.first().showsColorbar);
}

TEST(MatplotlibHeatMapSnapshotBuilderTest, ColourMapsLevelsAndColourRange)
{
    using namespace exporting::MatplotlibHeatMapSnapshotBuilder;
    const std::pair<const char *, const char *> maps[] = {
        {"viridis", "viridis"},
        {"plasma", "plasma"},
        {"inferno", "inferno"},
        {"magma", "magma"},
        {"cividis", "cividis"},
        {"turbo", "turbo"},
        {"coolWarm", "coolwarm"},
        {"Cool-Warm", "coolwarm"},
        {"redYellowBlue", "RdYlBu"},
        {"redYellowBlueReversed", "RdYlBu_r"},
        {"spectral", "Spectral"},
        {"grayscale", "gray"},
        {"no such map", "viridis"},
    };
    for (const auto &[stored, matplotlib] : maps)
        EXPECT_EQ(matplotlibColorMap(QString::fromUtf8(stored)), QString::fromUtf8(matplotlib)) << stored;

    EXPECT_EQ(contourLevels(QStringLiteral(" 2, x,,1\n, 2 ,nan")), (QList<double> {1, 2}));
    EXPECT_EQ(contourLevels(QStringLiteral(" 3, 1, , x, 3 ")), (QList<double> {1, 3}));
    EXPECT_EQ(contourLevels(QStringLiteral("3, 1, 1")), (QList<double> {1, 3}));
    EXPECT_EQ(contourLevels(QStringLiteral("0, inf, -5, 0")), (QList<double> {-5, 0}));

    model::HeatMapCard card;
    model::HeatMapData grid;
    grid.zMin = 1;
    grid.zMax = 3;
    card.colorScaleMultiplier = -2;
    EXPECT_EQ(colorRange(card, grid), (exporting::MatplotlibClosedRange {-6, -2}));
    card.useManualColorScale = true;
    card.manualVMin = card.manualVMax = 20;
    card.colorScaleMultiplier = 1;
    EXPECT_EQ(colorRange(card, grid), (exporting::MatplotlibClosedRange {20, 21}));
    card.manualVMin = card.manualVMax = 0;
    EXPECT_EQ(colorRange(card, grid), (exporting::MatplotlibClosedRange {0, 0.5}));
}

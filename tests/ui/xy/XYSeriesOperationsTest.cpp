// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/xy/XYSeriesOperations.h"

#include "ui/xy/FigurePlotView.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace korvane;
using namespace korvane::render;
namespace Ops = korvane::render::XYSeriesOperations;

namespace {

model::PlotPoints pointRamp(int count, double slope = 1)
{
    model::PlotPoints points;
    for (int i = 0; i < count; ++i)
        points.append({static_cast<double>(i), slope * i});
    return points;
}

QList<double> xValuesOf(const model::PlotPoints &points)
{
    QList<double> xs;
    for (const model::PlotPoint &point : points)
        xs.append(point.x);
    return xs;
}

QByteArray uuidBytes(const QUuid &id)
{
    return id.toRfc4122();
}

} // namespace

TEST(DerivedSeriesID, AppliesEachRoleToItsBytes)
{
    const QUuid source(QStringLiteral("{12345678-9ABC-DEF0-1122-334455667788}"));
    struct Case
    {
        DerivedSeriesRole role;
        int index;
        int byte;
        quint8 expected;
    };
    const Case cases[] = {
        {DerivedSeriesRole::runningAverage, 0, 15, 0x54},
        {DerivedSeriesRole::ensembleBand, 0, 15, 0xB0},
        {DerivedSeriesRole::xminBestPoint, 0, 15, 0xD1},
        {DerivedSeriesRole::aucArea, 0, 15, 0xA0},
        {DerivedSeriesRole::aucCurve, 0, 15, 0xA1},
        {DerivedSeriesRole::aucBaseline, 0, 15, 0xA2},
        {DerivedSeriesRole::psdData, 0, 14, 0x77 ^ 0x5D},
        {DerivedSeriesRole::esBinned, 0, 14, 0x77 ^ 0xE5},
        {DerivedSeriesRole::peakData, 0, 14, 0x77 ^ 0x5E},
        {DerivedSeriesRole::peakBaseline, 0, 14, 0x77 ^ 0x61},
        {DerivedSeriesRole::peakResidual, 0, 14, 0x77 ^ 0x62},
        {DerivedSeriesRole::peakMarkers, 0, 14, 0x77 ^ 0x63},
        {DerivedSeriesRole::peakComponent, 2, 14, 0x77 ^ 3},
    };
    for (const Case &c : cases) {
        const QByteArray derived = uuidBytes(derivedSeriesID(source, c.role, c.index));
        QByteArray expected = uuidBytes(source);
        expected[c.byte] = static_cast<char>(c.expected);
        if (c.role == DerivedSeriesRole::peakComponent)
            expected[13] = static_cast<char>(0x66 ^ 0x64);
        EXPECT_EQ(derived, expected) << static_cast<int>(c.role);
    }
}

TEST(DerivedSeriesID, NeverGivesTheSourceBackWhenItsByteHoldsTheTag)
{
    struct Case
    {
        const char *source;
        DerivedSeriesRole role;
    };
    const Case cases[] = {
        {"{12345678-9ABC-DEF0-1122-334455667754}", DerivedSeriesRole::runningAverage},
        {"{12345678-9ABC-DEF0-1122-3344556677B0}", DerivedSeriesRole::ensembleBand},
        {"{12345678-9ABC-DEF0-1122-3344556677D1}", DerivedSeriesRole::xminBestPoint},
        {"{12345678-9ABC-DEF0-1122-3344556677A0}", DerivedSeriesRole::aucArea},
        {"{12345678-9ABC-DEF0-1122-3344556677A1}", DerivedSeriesRole::aucCurve},
        {"{12345678-9ABC-DEF0-1122-3344556677A2}", DerivedSeriesRole::aucBaseline},
    };
    for (const Case &c : cases) {
        const QUuid source(QString::fromLatin1(c.source));
        const QUuid derived = derivedSeriesID(source, c.role);
        EXPECT_NE(derived, source) << c.source;
        EXPECT_FALSE(derived.isNull()) << c.source;
        // Stable, so the renderers and the layer lookup find the same id again.
        EXPECT_EQ(derivedSeriesID(source, c.role), derived) << c.source;
    }
    // The AUC layers of one card stay apart when one of them falls back.
    const QUuid auc(QStringLiteral("{12345678-9ABC-DEF0-1122-3344556677A1}"));
    const QSet<QUuid> ids {auc, derivedSeriesID(auc, DerivedSeriesRole::aucArea),
        derivedSeriesID(auc, DerivedSeriesRole::aucCurve), derivedSeriesID(auc, DerivedSeriesRole::aucBaseline)};
    EXPECT_EQ(ids.size(), 4);
}

TEST(DerivedSeriesID, TrendOfACardEndingInItsTagMapsToTheTrendOutput)
{
    model::XYPlotCard card;
    card.id = QUuid(QStringLiteral("{12345678-9ABC-DEF0-1122-334455667754}"));
    model::XYDataOperation operation(model::XYDataOperationKind::ensembleSummary);
    operation.id = QUuid(QStringLiteral("{AAAAAAAA-9ABC-DEF0-1122-3344556677B0}"));
    card.dataOperations = {operation};
    using Kind = model::FigureOutputKey::Kind;
    EXPECT_EQ(ui::FigurePlotView::xyOutputKey(card.id, card), model::FigureOutputKey(Kind::primary));
    EXPECT_EQ(ui::FigurePlotView::xyOutputKey(derivedSeriesID(card.id, DerivedSeriesRole::runningAverage), card),
        model::FigureOutputKey(Kind::runningAverage));
    const model::FigureOutputKey operationOutput(Kind::operation, operation.id);
    EXPECT_EQ(ui::FigurePlotView::xyOutputKey(operation.id, card), operationOutput);
    EXPECT_EQ(
        ui::FigurePlotView::xyOutputKey(derivedSeriesID(operation.id, DerivedSeriesRole::ensembleBand), card),
        operationOutput);
    EXPECT_EQ(ui::FigurePlotView::xyOutputKey(QUuid::createUuid(), card), std::nullopt);
}

TEST(XYSeriesOperations, MovingAverageAndOperationCurves)
{
    const model::PlotPoints five = pointRamp(5);
    EXPECT_EQ(Ops::movingAverage(five, 5), (model::PlotPoints {{2, 2}}));
    EXPECT_EQ(Ops::movingAverage(five, 6), five);
    EXPECT_EQ(Ops::movingAverage(five, 1), five);

    struct Case
    {
        model::XYDataOperationKind kind;
        int window;
        int points;
        qsizetype expected;
    };
    using Kind = model::XYDataOperationKind;
    const Case cases[] = {
        {Kind::runningAverage, 1, 10, 9}, // window 2
        {Kind::runningAverage, 4, 10, 7},
        {Kind::smoothing, 3, 10, 7}, // windows 3 and 2
        {Kind::smoothing, 8, 20, 10}, // windows 8 and 4
        {Kind::smoothing, 1, 5, 3}, // windows 2 and 2
        {Kind::smoothing, 8, 5, 5}, // fewer points than the window: unchanged
        {Kind::linearTrend, 0, 10, 2},
        {Kind::errorBars, 3, 10, 0},
        {Kind::ensembleSummary, 3, 10, 0},
    };
    for (const Case &c : cases) {
        model::XYDataOperation operation(c.kind);
        operation.window = c.window;
        operation.polynomialDegree = 1;
        EXPECT_EQ(Ops::operationSeriesData(operation, pointRamp(c.points, 2)).size(), c.expected)
            << static_cast<int>(c.kind) << " window " << c.window;
    }
    // A degree-1 request on a parabola is still fitted with degree 2: the curve is the parabola.
    model::PlotPoints parabola;
    for (int i = 0; i < 6; ++i)
        parabola.append({static_cast<double>(i), static_cast<double>(i * i)});
    model::XYDataOperation polynomial(Kind::polynomialTrend);
    polynomial.polynomialDegree = 1;
    const model::PlotPoints fitted = Ops::operationSeriesData(polynomial, parabola);
    ASSERT_GE(fitted.size(), 6);
    for (const model::PlotPoint &point : fitted)
        EXPECT_NEAR(point.y, point.x * point.x, 1e-9);
}

TEST(XYSeriesOperations, EnsembleSummaryBins)
{
    // Two series that share no x range: each bin has one contributor and no spread.
    const model::PlotPoints left {{0, 1}, {1, 1}, {2, 1}};
    const model::PlotPoints right {{8, 3}, {9, 3}, {10, 3}};
    const auto apart = Ops::ensembleSummary({left, right}, 10);
    ASSERT_TRUE(apart);
    for (const XYBandPoint &band : apart->band)
        EXPECT_EQ(band.y0, band.y1);
    // The point at the largest x falls in the last bin (centre 9.5).
    EXPECT_EQ(apart->meanPoints.last(), (model::PlotPoint {9.5, 3}));

    model::PlotPoints dense;
    model::PlotPoints denser;
    for (int i = 0; i <= 5000; ++i) {
        dense.append({i / 5000.0, 0});
        denser.append({i / 5000.0, 2});
    }
    const auto many = Ops::ensembleSummary({dense, denser}, 1000);
    ASSERT_TRUE(many);
    EXPECT_EQ(many->meanPoints.size(), 500);
    EXPECT_DOUBLE_EQ(many->band.first().y0, 1 - std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(many->meanPoints.first().y, 1);

    EXPECT_FALSE(Ops::ensembleSummary({left}, 10));
    EXPECT_FALSE(Ops::ensembleSummary({model::PlotPoints {{1, 1}}, model::PlotPoints {{1, 2}}}, 10)); // no x range
    EXPECT_FALSE(Ops::ensembleSummary({left, model::PlotPoints {{NAN, 1}}}, 10)); // one source left
}

TEST(XYSeriesOperations, ErrorBarsFollowTheFirstMatchingOperation)
{
    const QUuid errorVariable = QUuid::createUuid();
    const QList<double> errors {0.5, -2, NAN};
    const Ops::VariableLookup lookup = [&](const QUuid &id) { return id == errorVariable ? &errors : nullptr; };
    const model::PlotPoints raw {{0, 10}, {1, 20}, {2, 30}, {3, 40}};

    model::XYPlotCard card;
    card.showErrorBars = true;
    card.errorBarConstant = -0.5;
    card.errorBarCapWidth = -1;
    const auto always = [](const QUuid &) { return true; };
    // Legacy bars: |constant| and no caps for a negative width.
    const auto legacy = Ops::errorBars(card, card.id, raw, true, lookup, always);
    ASSERT_EQ(legacy.size(), 4);
    EXPECT_EQ(legacy.first(), (WorkspaceXYErrorBarPoint {0, 9.5, 10.5, 0}));
    EXPECT_TRUE(Ops::errorBars(card, card.id, raw, false, lookup, always).isEmpty());
    EXPECT_TRUE(Ops::errorBars(card, QUuid::createUuid(), raw, true, lookup, always).isEmpty());

    // An operation aimed at another series draws nothing on the primary one; the legacy bars stay.
    const QUuid other = QUuid::createUuid();
    model::XYDataOperation elsewhere(model::XYDataOperationKind::errorBars, other);
    elsewhere.errorBarMode = model::XYPlotErrorBarMode::variable;
    elsewhere.yErrorVariableId = errorVariable;
    elsewhere.errorBarCapWidth = 0.2;
    card.dataOperations = {elsewhere};
    EXPECT_EQ(Ops::errorBars(card, card.id, raw, true, lookup, always), legacy);
    // On its target: the variable's absolute values, as far as both reach, non-finite skipped.
    EXPECT_EQ(Ops::errorBars(card, other, raw, true, lookup, always),
        (QList<WorkspaceXYErrorBarPoint> {{0, 9.5, 10.5, 0.2}, {1, 18, 22, 0.2}}));

    // An untargeted operation takes the primary series, and its hidden layer removes the bars.
    model::XYDataOperation own(model::XYDataOperationKind::errorBars);
    own.errorBarConstant = 1;
    card.dataOperations = {own};
    EXPECT_EQ(Ops::errorBars(card, card.id, raw, true, lookup, always).first(),
        (WorkspaceXYErrorBarPoint {0, 9, 11, 0}));
    EXPECT_TRUE(Ops::errorBars(card, card.id, raw, true, lookup, [](const QUuid &) { return false; }).isEmpty());
    // A disabled operation matches nothing: the legacy bars come back.
    card.dataOperations.first().isEnabled = false;
    EXPECT_EQ(Ops::errorBars(card, card.id, raw, true, lookup, always), legacy);
}

TEST(XYSeriesOperations, Thinning)
{
    EXPECT_EQ(xValuesOf(Ops::downsamplePreservingOrder(pointRamp(10), 4)), (QList<double> {0, 3, 6, 9}));
    EXPECT_EQ(xValuesOf(Ops::downsamplePreservingOrder(pointRamp(10), 3)), (QList<double> {0, 5, 9}));
    EXPECT_EQ(Ops::downsamplePreservingOrder(pointRamp(10), 1), pointRamp(10));
    EXPECT_EQ(Ops::downsamplePreservingOrder(pointRamp(10), 10), pointRamp(10));

    QList<XYBandPoint> band;
    for (int i = 0; i < 1000; ++i)
        band.append({static_cast<double>(i), 0, 1});
    const QList<XYBandPoint> strided = Ops::strideBand(band, 300);
    EXPECT_EQ(strided.size(), 334);
    EXPECT_EQ(strided.at(1).x, 3);
}

TEST(XYSeriesOperations, FunctionSamples)
{
    model::DerivedFunction law;
    law.kind = model::DerivedFunction::Kind::powerLaw;
    law.parameters = {{QUuid::createUuid(), QStringLiteral("A"), 1, {}},
        {QUuid::createUuid(), QStringLiteral("alpha"), 1, {}}};
    law.xMin = 0;
    law.xMax = 2;
    law.xSpace = model::DerivedFunction::CoordinateSpace::log10;
    const model::PlotPoints sampled = Ops::functionData(law, nullptr, 5);
    ASSERT_EQ(sampled.size(), 20);
    EXPECT_DOUBLE_EQ(sampled.first().x, 1);
    EXPECT_DOUBLE_EQ(sampled.last().x, 100);
    EXPECT_DOUBLE_EQ(sampled.last().y, 0.01);
    // At the x variable's values: all of them, undefined ones left out.
    const QList<double> xs {-1, 2, NAN, 4};
    EXPECT_EQ(Ops::functionData(law, &xs, 5), (model::PlotPoints {{2, 0.5}, {4, 0.25}}));

    model::XYFunctionOverlay overlay;
    overlay.useFunctionDomain = true;
    overlay.sampleCount = 5;
    EXPECT_EQ(Ops::functionOverlayData(overlay, law).size(), 20);
    overlay.sampleCount = 10000;
    EXPECT_EQ(Ops::functionOverlayData(overlay, law).size(), 2000);

    // A custom formula in log10 x space has no value at x <= 0, and reads its y space back.
    model::DerivedFunction custom;
    custom.kind = model::DerivedFunction::Kind::customFormula;
    custom.xSpace = model::DerivedFunction::CoordinateSpace::log10;
    custom.ySpace = model::DerivedFunction::CoordinateSpace::log10;
    custom.sampledX = {0, 1};
    custom.sampledY = {0, 2};
    EXPECT_FALSE(Ops::functionValue(custom, 0));
    EXPECT_FALSE(Ops::functionValue(custom, -3));
    EXPECT_DOUBLE_EQ(*Ops::functionValue(custom, 10), 100);

    // An overlay's own domain, given backwards, clips the stored samples to 1 ... 5.
    model::DerivedFunction stored;
    stored.sampledX = {0, 1, 3, 5, 7};
    stored.sampledY = {0, 1, 9, 25, 49};
    overlay.useFunctionDomain = false;
    overlay.xMin = 5;
    overlay.xMax = 1;
    EXPECT_EQ(xValuesOf(Ops::functionOverlayData(overlay, stored)), (QList<double> {1, 3, 5}));
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibFigureExportSnapshot.h"

#include <gtest/gtest.h>

#include <limits>

using namespace korvane::exporting;

namespace {

MatplotlibStaticXYSnapshot sampleXYSnapshot()
{
    MatplotlibSeriesSnapshot band;
    band.label = QStringLiteral("band");
    band.x = {1.0, 2.0};
    band.y = {0.0, 0.5};
    band.y2 = QList<double> {1.0, 1.5};
    band.kind = MatplotlibStaticSeriesKind::area;
    band.colorHex = QStringLiteral("#FF0000");
    band.lineStyle = QStringLiteral("-");
    MatplotlibStaticXYSnapshot snapshot;
    snapshot.series = {band};
    snapshot.manualXRange = MatplotlibClosedRange {0.0, 3.0};
    snapshot.annotations = {MatplotlibAnnotationSnapshot {}};
    return snapshot;
}

} // namespace

TEST(MatplotlibPayloadRecordsTest, XYEqualityIsMemberwiseAndNaNNeverEqual)
{
    const MatplotlibStaticXYSnapshot base = sampleXYSnapshot();
    EXPECT_EQ(base, sampleXYSnapshot());

    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    MatplotlibStaticXYSnapshot scalarNaN = base;
    scalarNaN.series[0].lineWidth = nan;
    EXPECT_NE(scalarNaN, scalarNaN);
    // A shared list holding a NaN is still unequal to itself.
    MatplotlibStaticXYSnapshot listNaN = base;
    listNaN.series[0].y2->append(nan);
    listNaN.series[0].x.append(3.0);
    const MatplotlibStaticXYSnapshot copy = listNaN;
    EXPECT_NE(copy, listNaN);

    MatplotlibStaticXYSnapshot noSecond = base;
    noSecond.series[0].y2.reset();
    EXPECT_NE(noSecond, base);
    MatplotlibStaticXYSnapshot otherAnnotation = base;
    otherAnnotation.annotations[0].rotation = 45.0;
    EXPECT_NE(otherAnnotation, base);
    MatplotlibStaticXYSnapshot otherRange = base;
    otherRange.manualXRange->upper = 4.0;
    EXPECT_NE(otherRange, base);
}

TEST(MatplotlibPayloadRecordsTest, HeatMapEqualityReachesNestedRecords)
{
    MatplotlibHeatMapFitLayerSnapshot layer;
    layer.z = {1.0, 2.0};
    layer.centers = {{0.5, 0.5}};
    MatplotlibStaticHeatMapSnapshot base;
    base.cells = {{0.0, 0.0, 1.0, 1.0, 3.0, MatplotlibHeatMapCellShape::hexagon}};
    base.fitLayers = {layer};
    base.overlays = {MatplotlibHeatMapOverlaySnapshot {}};
    EXPECT_EQ(base, base);

    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    MatplotlibStaticHeatMapSnapshot emptyCell = base;
    emptyCell.cells[0].value = nan;
    EXPECT_NE(emptyCell, emptyCell);
    MatplotlibStaticHeatMapSnapshot nanSurface = base;
    nanSurface.fitLayers[0].z[1] = nan;
    EXPECT_NE(nanSurface, nanSurface);
    MatplotlibStaticHeatMapSnapshot otherCenter = base;
    otherCenter.fitLayers[0].centers[0].y = 0.25;
    EXPECT_NE(otherCenter, base);
    MatplotlibStaticHeatMapSnapshot interpolated = base;
    interpolated.overlays[0].interpolatesLine = true;
    EXPECT_NE(interpolated, base);
}

TEST(MatplotlibPayloadRecordsTest, PayloadsOfDifferentCasesDiffer)
{
    EXPECT_NE(MatplotlibFigurePayload(MatplotlibStaticXYSnapshot {}),
        MatplotlibFigurePayload(MatplotlibStaticHeatMapSnapshot {}));
    EXPECT_EQ(MatplotlibFigurePayload(MatplotlibStaticXYSnapshot {}).index(), 0U);
}

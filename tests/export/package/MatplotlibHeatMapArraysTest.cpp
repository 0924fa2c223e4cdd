// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The archive arrays of a heat map and the payloads they refuse.
#include "MatplotlibPackageTestSupport.h"

#include <cmath>

namespace korvane::test {
namespace {

using exporting::MatplotlibFigureExportError;
using exporting::MatplotlibStaticHeatMapSnapshot;
using Writer = exporting::MatplotlibFigureExportPackageWriter;

exporting::MatplotlibExportOutcome<exporting::MatplotlibArchiveArrays> heatMapArraysOf(
    const MatplotlibStaticHeatMapSnapshot &map)
{
    return Writer::arrays({QStringLiteral("Field"), map});
}

TEST(MatplotlibHeatMapArraysTest, CellsOverlaysAndFitLayersByName)
{
    const auto outcome = heatMapArraysOf(heatMapOfFourCells());
    ASSERT_TRUE(outcome.isSuccess()) << outcome.failure().description.toStdString();
    const exporting::MatplotlibArchiveArrays &arrays = outcome.value();
    EXPECT_EQ(arrays.keys(),
        (QStringList {"cell_height", "cell_shape", "cell_width", "cell_x", "cell_y", "cell_z", "fit_center_x_0",
            "fit_center_y_0", "fit_x_0", "fit_y_0", "fit_z_0", "overlay_x_0", "overlay_y_0"}));
    EXPECT_EQ(arrays.value("cell_shape"), (python::NumPyArchiveArray {{0, 0, 1, 0}, {4}}));
    EXPECT_EQ(arrays.value("cell_width").values, (QList<double> {5, 5, 2.5, 5}));
    EXPECT_TRUE(std::isnan(arrays.value("cell_z").values[3]));
    EXPECT_EQ(arrays.value("fit_z_0"), (python::NumPyArchiveArray {{0, 1, 0, 0.5, 2, 0.5}, {2, 3}}));
    EXPECT_EQ(arrays.value("fit_x_0").shape, QList<qint64> {3});
    EXPECT_EQ(arrays.value("fit_center_y_0").values, QList<double> {1});
    EXPECT_EQ(arrays.value("overlay_y_0").values, (QList<double> {0.5, 1.5, 0.5}));

    MatplotlibStaticHeatMapSnapshot withoutCenters = heatMapOfFourCells();
    withoutCenters.fitLayers.first().centers.clear();
    EXPECT_FALSE(heatMapArraysOf(withoutCenters).value().contains("fit_center_x_0"));
}

TEST(MatplotlibHeatMapArraysTest, InconsistentPayloadsAreRefusedWithTheirMessage)
{
    const char *const cells = "Static Heat Map cells require finite geometry and at least one finite value.";
    const char *const overlays = "Every Heat Map overlay requires matching non-empty X and Y arrays.";
    const char *const layers = "Every Heat Map fit layer requires a finite X-by-Y surface grid.";
    const double nan = std::nan("");
    const struct
    {
        const char *what;
        std::function<void(MatplotlibStaticHeatMapSnapshot &)> change;
        const char *detail;
    } cases[] = {
        {"no cells", [](auto &m) { m.cells.clear(); }, cells},
        {"no finite value",
            [&](auto &m) {
                for (auto &c : m.cells)
                    c.value = INFINITY;
            },
            cells},
        {"NaN centre", [&](auto &m) { m.cells[0].y = nan; }, cells},
        {"zero width", [](auto &m) { m.cells[1].width = 0; }, cells},
        {"infinite height", [](auto &m) { m.cells[1].height = INFINITY; }, cells},
        {"empty overlay",
            [](auto &m) {
                m.overlays[0].x.clear();
                m.overlays[0].y.clear();
            },
            overlays},
        {"overlay of two lengths", [](auto &m) { m.overlays[0].y.removeLast(); }, overlays},
        {"empty x axis", [](auto &m) { m.fitLayers[0].xAxis.clear(); }, layers},
        {"NaN on the y axis", [&](auto &m) { m.fitLayers[0].yAxis[1] = nan; }, layers},
        {"z of another size", [](auto &m) { m.fitLayers[0].z.removeLast(); }, layers},
        {"no finite z", [&](auto &m) { m.fitLayers[0].z.fill(nan); }, layers},
        {"empty colour range",
            [](auto &m) {
                m.fitLayers[0].colorRange = {2, 2};
            },
            layers},
        {"infinite colour bound", [](auto &m) { m.fitLayers[0].colorRange.upper = INFINITY; }, layers},
        {"NaN centre of a fit", [&](auto &m) { m.fitLayers[0].centers[0].x = nan; }, layers},
        {"colour bar without surface", [](auto &m) { m.fitLayers[0].showsSurface = false; }, layers},
    };
    for (const auto &c : cases) {
        MatplotlibStaticHeatMapSnapshot map = heatMapOfFourCells();
        c.change(map);
        const auto outcome = heatMapArraysOf(map);
        ASSERT_FALSE(outcome.isSuccess()) << c.what;
        EXPECT_EQ(*outcome.failure().exportError, MatplotlibFigureExportError::inconsistentData(utf8(c.detail)))
            << c.what;
    }
}

} // namespace
} // namespace korvane::test

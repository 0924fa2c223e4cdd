// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/xy/XYExportLegendPolicy.h"

#include "common/TestSupport.h"

using namespace korvane::render;

TEST(XYExportLegendPolicy, KeepsTheLegendInsideItsContainer)
{
    const QRectF container(0, 0, 200, 100);
    EXPECT_EQ(XYExportLegendPolicy::containedCenter({5, 5}, QSizeF(40, 20), container), QPointF(20, 10));
    EXPECT_EQ(XYExportLegendPolicy::containedCenter({500, 500}, QSizeF(40, 20), container), QPointF(180, 90));
    // A legend wider than its container hugs the left edge.
    EXPECT_EQ(XYExportLegendPolicy::containedCenter({150, 50}, QSizeF(300, 20), container), QPointF(150, 50));
    EXPECT_EQ(XYExportLegendPolicy::containedCenter({500, 50}, QSizeF(300, 20), container).x(), 150);
    // Without a usable size nothing moves.
    EXPECT_EQ(XYExportLegendPolicy::containedCenter({500, 500}, std::nullopt, container), QPointF(500, 500));
    EXPECT_EQ(XYExportLegendPolicy::containedCenter({500, 500}, QSizeF(0, 20), container), QPointF(500, 500));
}

TEST(XYExportLegendPolicy, DragBoundsAreThePlacementBoundsContained)
{
    const QRectF bounds(10, 10, 300, 200);
    EXPECT_EQ(XYExportLegendPolicy::dragCenterBounds(bounds, std::nullopt, QSizeF(40, 20)), bounds);
    EXPECT_EQ(XYExportLegendPolicy::dragCenterBounds(bounds, QRectF(0, 0, 200, 100), QSizeF(40, 20)),
        QRectF(QPointF(20, 10), QPointF(180, 90)));
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::model {

/// The placement of charts on the charts board.
struct PieDonutChartLayout
{
    /// One occupied frame on the board, in board points.
    struct Item
    {
        double x = 0.0;
        double y = 0.0;
        double width = 0.0;
        double height = 0.0;
        friend bool operator==(const Item &, const Item &) = default;
    };
};

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "render/xy/WorkspaceXYSeries.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::render {

/// The revisions that key the live renderers' caches.
struct FigureLivePayloadRevisions
{
    qint64 xyRevision = 0;

    friend bool operator==(const FigureLivePayloadRevisions &, const FigureLivePayloadRevisions &) = default;
};

/// What the live layer of an XY figure draws in one pass: the series and the axes they are
/// drawn against. So far the XY series, the CDF points and the axes.
struct FigureLiveSeriesPayload
{
    QUuid workspaceId;
    QList<WorkspaceXYSeries> xySeries;
    QList<WorkspacePointSeries> cdfPointSeries;
    QList<double> xDomain;
    QList<double> yDomain;
    bool canUseLogX = false;
    bool canUseLogY = false;
    double leftMin = 0;
    double leftMax = 0;
    std::optional<XYRightBounds> rightBounds;
    FigureLivePayloadRevisions revisions;
};

/// The payload a static plot's background image was rendered from; while the image is shown,
/// the axes read their domains from it so they always match the image.
struct WorkspaceBackgroundSnapshot
{
    FigureLiveSeriesPayload payload;
};

} // namespace korvane::render

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QtGlobal>

namespace korvane::render {

/// Counters of the expensive work of an XY plot view and its renderers, shared by pointer
/// (the owner of a view passes one in, and tests read it). Each counter grows by one each time
/// its work is done, except lastHitIndexSymbolCGPathCount, which is assigned.
struct FigurePlotPerformanceDiagnostics
{
    qint64 liveChartDataMarkSeriesCount = 0;
    qint64 liveCanvasDrawCount = 0;
    qint64 liveHighlightCanvasDrawCount = 0;
    qint64 liveMetalDrawCount = 0;
    qint64 liveHighlightMetalDrawCount = 0;
    qint64 metalBufferUploadCount = 0;
    qint64 hitIndexBuildCount = 0;
    qint64 lastHitIndexSymbolCGPathCount = 0;
    qint64 makeXYSeriesCount = 0;
    qint64 computeRawCDFPointSeriesCount = 0;
    qint64 trackerIndexRebuildCount = 0;
    qint64 backgroundRenderGenerationIncrementCount = 0;
};

} // namespace korvane::render

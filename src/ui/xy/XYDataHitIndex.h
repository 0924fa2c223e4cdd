// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The grid index that tells the value tracker whether the pointer lies on drawn data: built
// once from drawing primitives in view coordinates (y down), queried on every pointer move
// without allocation.

#include "model/cards/XYPlotCard.h"
#include "model/style/LineStyle.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QPainterPath>

#include <limits>
#include <optional>

namespace korvane::ui {

/// One drawn thing the index tests: a filled outline (path set), a stroke from start to end
/// thickened by radius (a dot when both are equal), or a marker at start.
struct XYDataHitPrimitive
{
    QPointF start;
    QPointF end;
    /// Half the stroke width, or the radius of a dot; negative counts as 0.
    double radius = 0;
    std::optional<model::PlotSymbolType> symbolType;
    /// The marker's full side.
    double symbolSide = 0;
    std::optional<QPainterPath> symbolPath;

    friend bool operator==(const XYDataHitPrimitive &, const XYDataHitPrimitive &) = default;
};

/// The vertical extent of what is drawn in one one-point column; empty while minY > maxY.
struct HitColumnBucket
{
    double minY = std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();
};

/// The immutable grid index of the drawn primitives of one plot area and fit scale.
class XYDataHitIndex
{
public:
    /// The empty index of the zero rectangle at scale 1: it never hits.
    XYDataHitIndex();
    XYDataHitIndex(const QList<XYDataHitPrimitive> &primitives, const QRectF &plotArea, double liveScale);

    /// Whether @p point lies on, or within the tolerance of, a drawn primitive.
    bool contains(const QPointF &point) const;

    QRectF plotArea() const { return m_plotArea; }
    double cellSize() const { return m_cellSize; }
    qsizetype pointEntryCount() const { return m_points.size(); }
    qsizetype segmentEntryCount() const { return m_segments.size(); }
    qsizetype customPathEntryCount() const { return m_customPaths.size(); }
    qsizetype cellCount() const { return m_cells.size(); }

private:
    struct PointEntry
    {
        float cx = 0;
        float cy = 0;
        float outerRadiusSq = 0;
        float halfSide = 0;
        float tolerance = 0;
        std::optional<model::PlotSymbolType> symbol;
    };
    struct SegmentEntry
    {
        float sx = 0;
        float sy = 0;
        float dx = 0;
        float dy = 0;
        float invLenSq = 0;
        float radiusSq = 0;
    };
    struct CustomPathEntry
    {
        QPainterPath path;
        std::optional<QPainterPath> strokedPath;
    };
    enum class RefKind : quint8 { point, segment, customPath };
    struct BucketRef
    {
        RefKind kind = RefKind::point;
        qsizetype index = 0;
    };
    struct Cell
    {
        qint64 x = 0;
        qint64 y = 0;
        friend bool operator==(const Cell &, const Cell &) = default;
        friend size_t qHash(const Cell &cell, size_t seed = 0) noexcept { return qHashMulti(seed, cell.x, cell.y); }
    };

    void insert(const QRectF &bounds, BucketRef ref);
    static std::optional<XYDataHitPrimitive> clipped(const XYDataHitPrimitive &primitive, const QRectF &rect);
    bool hits(const BucketRef &ref, float px, float py, const QPointF &point) const;

    QRectF m_plotArea;
    double m_cellSize = 32;
    QList<PointEntry> m_points;
    QList<SegmentEntry> m_segments;
    QList<CustomPathEntry> m_customPaths;
    QHash<Cell, QList<BucketRef>> m_cells;
};

/// The marker shapes as the index tests them.
namespace XYDataHitSymbolGeometry {
/// Whether @p point lies within @p tolerance of the marker of half side @p halfSide at @p center.
bool contains(QPointF point, QPointF center, float halfSide, float tolerance, model::PlotSymbolType symbol);
} // namespace XYDataHitSymbolGeometry

/// The outline of one drawn series as index primitives.
namespace XYDataHitGeometry {
/// The primitives of a series drawn through @p points (a missing point is a gap); @p lineWidth
/// is the stroke radius, half the drawn width; @p baselineY the view y of the series' baseline.
QList<XYDataHitPrimitive> boundaries(const QList<std::optional<QPointF>> &points, model::XYPlotSeriesStyle style,
    model::XYPlotStepPosition step, bool showLine, bool showSymbol, double symbolRadius, double lineWidth,
    std::optional<double> baselineY, bool fillVisible);
} // namespace XYDataHitGeometry

} // namespace korvane::ui

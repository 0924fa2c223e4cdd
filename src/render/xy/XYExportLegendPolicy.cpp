// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/xy/XYExportLegendPolicy.h"

#include "render/tex/TeXLabelView.h"
#include "render/tex/TeXRenderer.h"

#include <QtGui/QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace korvane::render::XYExportLegendPolicy {

namespace {

// The clamp a legend wider than its room resolves to the lower end.
double heldInto(double value, double lower, double upper)
{
    return upper < lower ? lower : std::clamp(value, lower, upper);
}

} // namespace

QPointF containedCenter(const QPointF &proposedCenter, const std::optional<QSizeF> &legendSize, const QRectF &container)
{
    if (!legendSize || !(legendSize->width() > 0) || !(legendSize->height() > 0))
        return proposedCenter;
    const double halfWidth = legendSize->width() / 2;
    const double halfHeight = legendSize->height() / 2;
    return {heldInto(proposedCenter.x(), container.left() + halfWidth, container.right() - halfWidth),
        heldInto(proposedCenter.y(), container.top() + halfHeight, container.bottom() - halfHeight)};
}

QRectF dragCenterBounds(
    const QRectF &placementBounds, const std::optional<QRectF> &containment, const std::optional<QSizeF> &legendSize)
{
    constexpr double far = 1'000'000'000;
    const auto cut = [](double value, double lower, double upper) { return std::clamp(value, lower, upper); };
    const QRectF bounds = placementBounds.normalized();
    QPointF low(cut(-far, bounds.left(), bounds.right()), cut(-far, bounds.top(), bounds.bottom()));
    QPointF high(cut(far, bounds.left(), bounds.right()), cut(far, bounds.top(), bounds.bottom()));
    if (containment) {
        low = containedCenter(low, legendSize, *containment);
        high = containedCenter(high, legendSize, *containment);
    }
    return QRectF(low, high);
}

namespace {

// A label's size in the legend font; a TeX label as laid out, a plain one wrapped to @p width
// (unbounded when it is not a positive number).
QSizeF legendLabelSize(const QString &label, const QFont &font, const LayoutMetrics &metrics, double width)
{
    const QString trimmed = label.trimmed();
    if (trimmed.isEmpty() || !(metrics.fontSize > 0) || !std::isfinite(metrics.fontSize))
        return {};
    if (const std::optional<QString> tex = TeXRenderer::explicitLegendTeXSource(trimmed))
        return TeXRenderer::TeXLabelView(*tex, font, metrics.fontSize, metrics.sampleInkScale).size();
    const bool bounded = width > 0 && std::isfinite(width);
    const QRectF box = QFontMetricsF(font).boundingRect(
        QRectF(0, 0, bounded ? width : 1e9, 1e9), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, trimmed);
    return {box.width(), std::ceil(box.height())};
}

} // namespace

std::optional<double> contentFitLabelWidth(const QStringList &labels, const QFont &font, const LayoutMetrics &metrics)
{
    double widest = 0;
    for (const QString &label : labels)
        widest = std::max(widest, legendLabelSize(label, font, metrics, 0).width());
    if (!(widest > 0))
        return std::nullopt;
    return std::ceil(widest);
}

QSizeF measuredContainerSize(
    const QStringList &labels, double maxLabelWidth, const LayoutMetrics &metrics, const QFont &font)
{
    const double width = 2 * metrics.padding + maxLabelWidth + metrics.sampleColumnWidth + metrics.rowSpacing;
    if (labels.isEmpty())
        return {width, metrics.rowHeightFloor + 2 * metrics.padding};
    double height = 2 * metrics.padding + metrics.rowVerticalSpacing * static_cast<double>(labels.size() - 1);
    for (const QString &label : labels)
        height += std::max(metrics.rowHeightFloor, legendLabelSize(label, font, metrics, maxLabelWidth).height());
    return {width, height};
}

} // namespace korvane::render::XYExportLegendPolicy

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotPainter.h"

#include "render/chart/ChartStroke.h"
#include "render/style/PlatformColor.h"
#include "render/tex/TeXLabelView.h"
#include "render/xy/XYLiveLayerPainter.h"
#include "ui/xy/FigurePlotView.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace korvane::ui::FigurePlotPainter {

namespace {

using Role = model::PlotLiveContrastPolicy::Role;
namespace chart = render::chart;

// Draws an axis title from its TeX-like text, rotated about the centre of its box and moved by
// the dragged offsets.
void paintTitle(QPainter &painter, const FigurePlotView &view, const QString &text, double fontSize, double degrees,
    const QRectF &box, const QPointF &offset, const QColor &color)
{
    if (text.isEmpty())
        return;
    const render::TeXRenderer::FontAtSize fontAtSize = [&view](qreal size) { return view.getAxisTitleFont(size); };
    const render::TeXRenderer::TeXLabelView label(
        text, view.getAxisTitleFont(fontSize), fontSize, 1.0, fontAtSize, true);
    const QSizeF size = label.size();
    painter.save();
    painter.setPen(color);
    painter.translate(box.center() + offset);
    painter.rotate(degrees);
    label.paint(painter, QPointF(-size.width() / 2, -size.height() / 2));
    painter.restore();
}

void paintTimeLabel(
    QPainter &painter, const FigurePlotView &view, const AnimatedLineTimeLabel &label, const QRectF &plate)
{
    QColor background = render::toQColor(view.livePlotBackgroundColorData());
    background.setAlphaF(0.82f);
    QPainterPath rounded;
    rounded.addRoundedRect(plate, 4, 4);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawPath(rounded);
    painter.setFont(view.getChartFont(label.fontSize));
    painter.setPen(render::toQColor(label.color));
    painter.drawText(plate, Qt::AlignCenter, label.label);
    painter.restore();
}

void paintLegend(QPainter &painter, FigurePlotView &view, const FigurePlotLegendPlacement &legend, const QRectF &plot)
{
    if (!legend.isExportForm && legend.settings.show)
        view.publishLegendSnapshot(legend.center, plot);
    if (!(legend.opacity > 0))
        return;
    chart::LegendStyle style;
    style.font = view.getChartFont(legend.metrics.fontSize);
    style.background = render::toQColor(legend.settings.backgroundColor);
    style.border = render::toQColor(legend.settings.borderColor);
    style.text = render::toQColor(legend.settings.textColor);
    style.sampleBorder = render::toQColor(legend.settings.sampleBorderColor);
    chart::paintLegend(painter, legend.items, legend.center, legend.metrics, style, legend.maxLabelWidth,
        legend.containerSize, view.usesExportLayout());
}

} // namespace

FigurePlotChartLayout paint(QPainter &painter, FigurePlotView &view, const QSizeF &chartSize)
{
    view.evaluate();
    view.reportChartSize(chartSize);
    const QList<FigureChartContentEntry> content = view.chartContent();
    const FigurePlotChartLayout layout = view.chartLayout(chartSize);
    const QRectF &plot = layout.plotArea;
    view.reportPlotArea(plot);
    const model::ChartAppearanceSettings appearance = view.ui();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(plot, render::toQColor(appearance.plotBackgroundColorData));
    const chart::ChartPlotFrame frame(plot, view.xDomain(),
        view.canUseLogX() ? chart::ScaleType::log : chart::ScaleType::linear, view.yDomain(),
        view.canUseLogY() ? chart::ScaleType::log : chart::ScaleType::linear);
    chart::drawAxisGrid(painter, frame, layout.axisGroups);

    const QList<FigurePlotOverlayElement> overlay = view.overlayElements(plot, chartSize);
    const auto has = [&](FigurePlotOverlayElementKind kind) {
        return std::any_of(
            overlay.cbegin(), overlay.cend(), [kind](const FigurePlotOverlayElement &one) { return one.kind == kind; });
    };

    // The data, clipped to the plot area.
    painter.save();
    painter.setClipRect(plot);
    painter.translate(plot.topLeft());
    if (!view.isExport && !appearance.useActiveRendering && view.backgroundImage && !view.backgroundImage->isNull())
        painter.drawImage(QRectF(QPointF(0, 0), plot.size()), *view.backgroundImage);
    if (view.isExport) {
        render::FigureLiveSeriesPayload marks = view.makeLiveSeriesPayload();
        marks.xySeries.clear();
        for (const FigureChartContentEntry &entry : content)
            marks.xySeries.append(entry.xySeries);
        render::XYLiveLayerPainter::paint(painter, marks, plot.size());
    } else if (has(FigurePlotOverlayElementKind::liveSeriesLayer)) {
        render::XYLiveLayerPainter::paint(
            painter, view.makeLiveSeriesPayload(), plot.size(), view.performanceDiagnostics);
    }
    painter.restore();

    chart::drawAxisTicksAndLabels(painter, frame, layout.axisGroups);

    const QColor titleColor = render::toQColor(view.structuralColor(Role::text, appearance.tickLabelColorData));
    paintTitle(painter, view, appearance.xAxisLabel, appearance.xAxisLabelFontSize, appearance.xAxisLabelRotation,
        layout.titles.bottomTitle, QPointF(appearance.xAxisLabelXOffset, appearance.xAxisLabelYOffset), titleColor);
    paintTitle(painter, view, appearance.yAxisLabel, appearance.yAxisLabelFontSize, appearance.yAxisLabelRotation,
        layout.titles.leadingTitle, QPointF(appearance.yAxisLabelXOffset, appearance.yAxisLabelYOffset), titleColor);
    if (const std::optional<QString> right = view.xyRightAxisLabel()) {
        paintTitle(painter, view, *right, appearance.yAxisLabelFontSize, appearance.yAxisLabelRightRotation,
            layout.titles.trailingTitle, {}, titleColor);
    }

    // The drawn elements of the overlay, lowest first (equal indexes keep their order).
    QList<FigurePlotOverlayElement> stacked = overlay;
    std::stable_sort(stacked.begin(), stacked.end(),
        [](const FigurePlotOverlayElement &a, const FigurePlotOverlayElement &b) { return a.zIndex < b.zIndex; });
    for (const FigurePlotOverlayElement &element : stacked) {
        switch (element.kind) {
        case FigurePlotOverlayElementKind::plotAreaBorder: {
            QPainterPath border;
            border.addRect(element.frame);
            chart::strokePath(painter, border, view.borderStroke(),
                render::toQColor(view.structuralColor(Role::line, appearance.borderColorData)));
            break;
        }
        case FigurePlotOverlayElementKind::animatedLineTimeLabel:
            if (const std::optional<AnimatedLineTimeLabel> label = view.animatedLineTimeAnnotation())
                paintTimeLabel(painter, view, *label, element.frame);
            break;
        case FigurePlotOverlayElementKind::legend:
            if (const std::optional<FigurePlotLegendPlacement> legend = view.legendPlacement(plot, chartSize))
                paintLegend(painter, view, *legend, plot);
            break;
        default:
            break;
        }
    }
    painter.restore();
    return layout;
}

QImage image(FigurePlotView &view, const QSizeF &chartSize, double scale)
{
    const double pixelScale = scale > 0 && std::isfinite(scale) ? scale : 1.0;
    QImage made(QSize(static_cast<int>(std::ceil(chartSize.width() * pixelScale)),
                    static_cast<int>(std::ceil(chartSize.height() * pixelScale))),
        QImage::Format_ARGB32_Premultiplied);
    made.setDevicePixelRatio(pixelScale);
    made.fill(Qt::transparent);
    QPainter painter(&made);
    paint(painter, view, chartSize);
    return made;
}

} // namespace korvane::ui::FigurePlotPainter

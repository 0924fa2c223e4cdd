// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "model/animation/AnimatedLineCard.h"
#include "model/text/FigureNumeralFormat.h"
#include "render/chart/ChartStroke.h"
#include "render/chart/ChartTicks.h"
#include "render/style/PlatformColor.h"
#include "render/tex/TeXLabelView.h"
#include "render/xy/XYRotatedYAxisTitleLayout.h"
#include "state/core/AppState.h"

#include <QtGui/QFontDatabase>

#include <algorithm>
#include <cmath>

namespace korvane::ui {

namespace {

using Role = model::PlotLiveContrastPolicy::Role;
namespace chart = render::chart;

// The default padding around a chart's axes and titles.
constexpr double chartPadding = 16;
// The room an export leaves between the titles and the plot.
constexpr double exportTitlePadding = 10;

int pixelSize(double size)
{
    return std::isfinite(size) ? std::max(1, static_cast<int>(std::lround(size))) : 1;
}

QFont styled(QFont font, double size, bool isBold, bool isItalic)
{
    font.setPixelSize(pixelSize(size));
    font.setWeight(isBold ? QFont::Bold : QFont::Normal);
    font.setItalic(isItalic);
    return font;
}

QList<double> tickValues(const QList<double> &domain, bool isLog, qint64 desiredCount)
{
    if (domain.size() != 2)
        return {};
    const int count = static_cast<int>(std::clamp<qint64>(desiredCount, 1, chart::ChartTicks::maximumDesiredCount));
    return chart::ChartTicks::values(
        chart::ChartScale(isLog ? chart::ScaleType::log : chart::ScaleType::linear, domain.at(0), domain.at(1), 0, 1),
        count);
}

// The size of an axis title drawn from its TeX-like text.
QSizeF titleSize(const QString &text, const QFont &font, double size, const render::TeXRenderer::FontAtSize &fontAtSize)
{
    if (text.isEmpty())
        return {};
    return render::TeXRenderer::TeXLabelView(text, font, size, 1.0, fontAtSize, true).size();
}

} // namespace

QFont FigurePlotView::getAxisTitleFont(double size) const
{
    const model::ChartAppearanceSettings appearance = ui();
    return styled(QFontDatabase::systemFont(QFontDatabase::FixedFont), size, appearance.isBold, appearance.isItalic);
}

QFont FigurePlotView::getChartFont(double size) const
{
    const model::ChartAppearanceSettings appearance = ui();
    const QFont base = appearance.fontName.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                                                     : QFont(appearance.fontName);
    return styled(base, size, appearance.isBold, appearance.isItalic);
}

QList<chart::AxisMarkGroup> FigurePlotView::axisMarkGroups() const
{
    const model::ChartAppearanceSettings appearance = ui();
    const double inward = appearance.ticksInside ? -1.0 : 1.0;

    chart::AxisGridStyle grid;
    grid.stroke.lineWidth = 0.5;
    grid.stroke.dash = {0.01, 3};
    grid.color = render::toQColor(structuralColor(Role::minorLine, appearance.tickColorData));

    chart::AxisTickStyle major;
    major.length = appearance.tickLength * inward;
    major.stroke = chart::structuralStroke(appearance.tickThickness);
    major.color = render::toQColor(structuralColor(Role::line, appearance.tickColorData));

    chart::AxisTickStyle minor;
    minor.length = appearance.minorTickLength * inward;
    minor.stroke = chart::structuralStroke(appearance.minorTickThickness);
    minor.color = render::toQColor(structuralColor(Role::line, appearance.minorTickColorData));

    chart::AxisLabelStyle label;
    label.font = styled(
        QFontDatabase::systemFont(QFontDatabase::FixedFont), appearance.tickLabelFontSize * 0.92, false, false);
    label.color = render::toQColor(structuralColor(Role::text, appearance.tickLabelColorData));
    label.rotation = appearance.tickLabelRotation;

    const QList<double> x = xDomain();
    const QList<double> y = yDomain();
    const bool logX = canUseLogX();
    const bool logY = canUseLogY();
    const qint64 minorFactor = static_cast<qint64>(appearance.minorTickCount) + 1;

    QList<chart::AxisMarkGroup> groups;
    const auto addAxis = [&](chart::AxisEdge edge, const QList<double> &domain, bool isLog, int tickCount,
                             bool showGrid, bool showTicks) {
        chart::AxisMarkGroup majorGroup;
        majorGroup.edge = edge;
        majorGroup.values = tickValues(domain, isLog, tickCount);
        if (showGrid)
            majorGroup.grid = grid;
        if (showTicks)
            majorGroup.tick = major;
        majorGroup.label = label;
        groups.append(majorGroup);
        if (appearance.minorTickCount >= 1) {
            chart::AxisMarkGroup minorGroup;
            minorGroup.edge = edge;
            minorGroup.values = tickValues(domain, isLog, tickCount * minorFactor);
            minorGroup.tick = minor;
            groups.append(minorGroup);
        }
    };
    addAxis(chart::AxisEdge::bottom, x, logX, appearance.xTickCount, appearance.showGridX, appearance.showTicksX);
    addAxis(chart::AxisEdge::leading, y, logY, appearance.yTickCount, appearance.showGridY, appearance.showTicksY);

    if (xyRightBounds()) {
        chart::AxisMarkGroup right;
        right.edge = chart::AxisEdge::trailing;
        right.values = tickValues(y, logY, appearance.yTickCount);
        right.tick = major;
        right.label = label;
        right.label->rotation = 0;
        right.labelText = [this](double value) { return rightAxisLabelText(value); };
        groups.append(right);
    }
    return groups;
}

QString FigurePlotView::rightAxisLabelText(double value) const
{
    const std::optional<render::XYRightBounds> bounds = xyRightBounds();
    const model::ChartAppearanceSettings appearance = ui();
    const double span = appearance.yMax - appearance.yMin;
    if (!bounds || !(span > 0))
        return {};
    return chart::ChartTicks::text(bounds->min + (bounds->max - bounds->min) * (value - appearance.yMin) / span);
}

FigurePlotChartLayout FigurePlotView::chartLayout(const QSizeF &chartSize) const
{
    const model::ChartAppearanceSettings appearance = ui();
    FigurePlotChartLayout layout;
    layout.axisGroups = axisMarkGroups();

    const render::TeXRenderer::FontAtSize titleFontAtSize = [this](qreal size) { return getAxisTitleFont(size); };
    chart::ChartAxisTitles titles;
    const double padding = usesExportLayout() ? exportTitlePadding : 0.0;
    titles.bottom = titleSize(appearance.xAxisLabel, getAxisTitleFont(appearance.xAxisLabelFontSize),
        appearance.xAxisLabelFontSize, titleFontAtSize);
    titles.bottomPadding = padding;
    titles.leading = render::XYRotatedYAxisTitleLayout {appearance.yAxisLabelRotation}.sizeThatFits(
        titleSize(appearance.yAxisLabel, getAxisTitleFont(appearance.yAxisLabelFontSize), appearance.yAxisLabelFontSize,
            titleFontAtSize));
    titles.leadingPadding = padding;
    if (const std::optional<QString> right = xyRightAxisLabel()) {
        titles.trailing = render::XYRotatedYAxisTitleLayout {appearance.yAxisLabelRightRotation}.sizeThatFits(titleSize(
            *right, getAxisTitleFont(appearance.yAxisLabelFontSize), appearance.yAxisLabelFontSize, titleFontAtSize));
        titles.trailingPadding = padding;
    }
    const QRectF bounds
        = QRectF(QPointF(0, 0), chartSize).adjusted(chartPadding, chartPadding, -chartPadding, -chartPadding);
    layout.titles = chart::layoutChartAxes(bounds, layout.axisGroups, titles);
    layout.plotArea = layout.titles.plotArea;
    return layout;
}

std::optional<QString> FigurePlotView::xyRightAxisLabel() const
{
    const QList<model::XYPlotCard> &cards = appState.xyPlotCards();
    for (const render::WorkspaceXYSeries &series : liveSeriesPassCache.fullSeries) {
        if (series.axisSide != model::TimeSeriesPlotSettings::AxisSide::right)
            continue;
        for (const model::XYPlotCard &card : cards) {
            if (xyOutputKey(series.id, card))
                return card.yAxisLabelRight;
        }
    }
    return std::nullopt;
}

std::optional<AnimatedLineTimeLabel> FigurePlotView::animatedLineTimeAnnotation() const
{
    const model::ChartAppearanceSettings appearance = ui();
    for (const AnimatedLineCardForPlot &entry : animatedLineCardsForPlot()) {
        const model::AnimatedLineTimeAnnotation annotation
            = entry.card.timeAnnotation.value_or(model::AnimatedLineTimeAnnotation {});
        if (!annotation.isVisible)
            continue;
        const double time = synchronizedAnimationTime && std::isfinite(*synchronizedAnimationTime)
            ? *synchronizedAnimationTime
            : entry.state.current.time;
        AnimatedLineTimeLabel label;
        label.label = annotation.label(time, model::FigureNumeralFormat::scientificLocale());
        label.fontSize = annotation.fontSize.value_or(std::max(appearance.tickLabelFontSize, 10.0));
        label.color
            = annotation.colorData ? *annotation.colorData : structuralColor(Role::text, appearance.tickLabelColorData);
        return label;
    }
    return std::nullopt;
}

void FigurePlotView::axisLabelDragChanged(AxisLabelDragAxis axis, const QPointF &translation)
{
    if (isExport)
        return;
    model::ChartAppearanceSettings appearance = ui();
    std::optional<QPointF> &start
        = axis == AxisLabelDragAxis::x ? xAxisLabelDragStartOffsets : yAxisLabelDragStartOffsets;
    double &xOffset = axis == AxisLabelDragAxis::x ? appearance.xAxisLabelXOffset : appearance.yAxisLabelXOffset;
    double &yOffset = axis == AxisLabelDragAxis::x ? appearance.xAxisLabelYOffset : appearance.yAxisLabelYOffset;
    if (!start)
        start = QPointF(xOffset, yOffset);
    const auto held = [](double value) { return std::clamp(value, -180.0, 180.0); };
    // Two writes, x first, as the title's two offsets are two settings.
    xOffset = held(start->x() + translation.x());
    ui.set(appearance);
    yOffset = held(start->y() + translation.y());
    ui.set(appearance);
}

void FigurePlotView::axisLabelDragEnded()
{
    xAxisLabelDragStartOffsets.reset();
    yAxisLabelDragStartOffsets.reset();
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartsStackedBarBody.h"

#include "model/charts/ChartsNiceTicks.h"
#include "model/charts/ChartsNumberFormat.h"
#include "model/charts/ChartsPieGeometry.h"
#include "model/charts/ChartsStackedBarSegments.h"
#include "model/export/ExportArtifactPolicy.h"
#include "model/text/FigureNumeralFormat.h"
#include "render/chart/ChartsPaintText.h"
#include "render/chart/ChartsPieDonutBody.h"
#include "render/style/PlatformColor.h"
#include "render/text/QtTextMeasurer.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace korvane::render::chart::ChartsStackedBarBody {

namespace {

QColor stackedInk(const std::optional<model::CodableColor> &stored, const model::CodableColor &fallback)
{
    return toQColor(stored.value_or(fallback));
}

QColor stackedAtOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

void paintStackedPlot(QPainter &painter, const QRectF &rect, const model::PieDonutChartCard &chart,
    const model::ChartsPreparedStackedBarData &prepared, const QList<QColor> &colors)
{
    const QColor axisInk = stackedInk(chart.subtitleTextColorData, model::ExportArtifactPolicy::paperSecondaryForeground());
    const QList<model::ChartsStackedBarSegments::Segment> segments = model::ChartsStackedBarSegments::make(prepared);

    // The value axis takes in 0 and the tallest stack, up to the next tick.
    double tallest = 0.0;
    for (const model::ChartsPreparedStackedBarBucket &bucket : prepared.buckets)
        tallest = std::max(tallest, bucket.total);
    model::ChartsTickSet ticks = model::ChartsNiceTicks::ticks(0.0, std::max(tallest, 1e-9), 5);
    double top = tallest;
    if (ticks.step > 0.0)
        top = std::ceil(tallest / ticks.step - 1e-9) * ticks.step;
    if (!(top > 0.0))
        top = 1.0;
    ticks = model::ChartsNiceTicks::ticks(0.0, top, 5);

    const QFont valueFont = QtTextMeasurer::qFont({9.2, model::TextWeight::regular, true, true});
    const QFont bucketFont = QtTextMeasurer::qFont({10.0, model::TextWeight::regular, false, true});
    const QFontMetricsF valueMetrics(valueFont, painter.device());
    const QFontMetricsF bucketMetrics(bucketFont, painter.device());
    double labelWidth = 0.0;
    QStringList labels;
    for (const double value : ticks.values) {
        labels.append(model::ChartsValueFormatter::format(value, model::FigureNumeralFormat::scientificLocale()));
        labelWidth = std::max(labelWidth, valueMetrics.horizontalAdvance(labels.back()));
    }
    const QRectF plot(rect.left() + labelWidth + 6.0, rect.top() + valueMetrics.height() / 2.0,
        std::max(rect.width() - labelWidth - 6.0, 1.0), std::max(rect.height() - bucketMetrics.height() - 6.0 - valueMetrics.height() / 2.0, 1.0));
    const auto y = [&](double value) { return plot.bottom() - value / top * plot.height(); };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 0; i < ticks.values.size(); ++i) {
        const double at = y(ticks.values.at(i));
        painter.setPen(QPen(stackedAtOpacity(axisInk, 0.15517241379310345), 0.6));
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        ChartsPaintText::draw(painter, labels.at(i), valueFont, stackedAtOpacity(axisInk, 0.9482758620689656),
            QPointF(plot.left() - 6.0, at), Qt::AlignRight | Qt::AlignVCenter);
    }

    // The baseline rule at 0 first; the bars stand on it.
    QPen baseline(stackedAtOpacity(axisInk, 0.4310344827586207), 0.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(baseline);
    painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));

    const qsizetype bucketCount = prepared.buckets.size();
    const double band = plot.width() / double(std::max<qsizetype>(bucketCount, 1));
    const double barWidth = band * 0.62;
    QHash<QString, qsizetype> bucketIndex;
    QHash<QString, QString> bucketLabels;
    QStringList keys;
    for (qsizetype i = 0; i < bucketCount; ++i) {
        const model::ChartsPreparedStackedBarBucket &bucket = prepared.buckets.at(i);
        if (!bucketIndex.contains(bucket.key)) {
            bucketIndex.insert(bucket.key, i);
            bucketLabels.insert(bucket.key, bucket.label);
        }
        keys.append(bucket.key);
    }
    QHash<QString, double> stacked;
    painter.setPen(Qt::NoPen);
    for (const model::ChartsStackedBarSegments::Segment &segment : segments) {
        const double base = stacked.value(segment.bucketKey, 0.0);
        stacked[segment.bucketKey] = base + segment.value;
        const double center = plot.left() + band * (double(bucketIndex.value(segment.bucketKey)) + 0.5);
        const QRectF bar(center - barWidth / 2.0, y(base + segment.value), barWidth, y(base) - y(base + segment.value));
        const qsizetype category = prepared.categories.indexOf(segment.category);
        painter.setBrush(colors.isEmpty() ? QColor(Qt::gray) : colors.at(std::max<qsizetype>(category, 0) % colors.size()));
        painter.drawPath(segment.isTop ? segmentPath(bar, 3.0, 0.0) : segmentPath(bar, 0.0, 1.0));
    }

    const QtTextMeasurer measurer(painter.device());
    const QStringList shown
        = model::ChartsStackedBarSegments::thinnedKeys(keys, bucketLabels, std::max(rect.width() - 40.0, 1.0), 10.0, measurer);
    for (const QString &key : shown) {
        const double center = plot.left() + band * (double(bucketIndex.value(key)) + 0.5);
        ChartsPaintText::draw(painter, bucketLabels.value(key, key), bucketFont,
            stackedAtOpacity(axisInk, 0.9482758620689656), QPointF(center, plot.bottom() + 4.0),
            Qt::AlignHCenter | Qt::AlignTop);
    }
    painter.restore();
}

void paintStackedLegend(QPainter &painter, const QRectF &rect, const model::PieDonutChartCard &chart,
    const QStringList &categories, const QList<QColor> &colors)
{
    const double f = chart.legendFontSize;
    const QtTextMeasurer measurer(painter.device());
    double names = 0.0;
    for (const QString &category : categories)
        names = std::max(names, measurer.width(category, {f, model::TextWeight::regular, false, true}));
    names = std::ceil(names);
    const double swatch = model::ChartsPieGeometry::legendSwatchSize(f);
    double scale = 1.0;
    if (names > 0.0) {
        const double r = (rect.width() - (swatch + 7.0)) / names;
        scale = r < 0.88 ? 0.88 : std::min(r, 1.0);
    }
    const QFont font = QtTextMeasurer::qFont({f * scale, model::TextWeight::regular, false, false});
    const QFontMetricsF metrics(font, painter.device());
    const double spacing = std::max(0.55 * f, 5.0);
    const double height = double(categories.size()) * metrics.height() + double(std::max<qsizetype>(categories.size() - 1, 0)) * spacing;
    const QColor ink = stackedInk(chart.legendTextColorData, model::ExportArtifactPolicy::paperForeground());
    double top = rect.center().y() - height / 2.0;
    painter.save();
    painter.setFont(font);
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const QColor color = colors.isEmpty() ? QColor(Qt::gray) : colors.at(i % colors.size());
        ChartsPieDonutBody::paintSwatch(
            painter, QRectF(rect.left(), top + metrics.height() / 2.0 - swatch / 2.0, swatch, swatch), color);
        painter.setPen(ink);
        const double left = rect.left() + swatch + 7.0;
        painter.drawText(QPointF(left, top + metrics.ascent()),
            metrics.elidedText(categories.at(i), Qt::ElideRight, std::max(rect.right() - left, 0.0)));
        top += metrics.height() + spacing;
    }
    painter.restore();
}

} // namespace

QPainterPath segmentPath(const QRectF &rect, double topRadius, double topSeam)
{
    const model::ChartsStackedBarSegments::SegmentOutline outline
        = model::ChartsStackedBarSegments::segmentOutline(rect, topRadius, topSeam);
    const QRectF &r = outline.rect;
    const double radius = std::max(outline.topRadius, 0.0);
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + radius);
    if (radius > 0.0)
        path.arcTo(QRectF(r.left(), r.top(), 2.0 * radius, 2.0 * radius), 180.0, -90.0);
    path.lineTo(r.right() - radius, r.top());
    if (radius > 0.0)
        path.arcTo(QRectF(r.right() - 2.0 * radius, r.top(), 2.0 * radius, 2.0 * radius), 90.0, -90.0);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

void paint(QPainter &painter, const QRectF &rect, const model::PieDonutChartCard &chart,
    const model::ChartsPreparedStackedBarData &prepared)
{
    QRectF area = rect;
    if (chart.stackedBarShowTotal && prepared.latestTotal) {
        const QFont valueFont = QtTextMeasurer::qFont({chart.centerValueFontSize, model::TextWeight::semibold, false, true});
        const QFont labelFont = QtTextMeasurer::qFont({chart.centerValueFontSize, model::TextWeight::regular, false, false});
        const QString value
            = model::ChartsValueFormatter::format(prepared.latestTotal->value, model::FigureNumeralFormat::scientificLocale());
        const QRectF drawn = ChartsPaintText::draw(painter, value, valueFont,
            stackedInk(chart.titleTextColorData, model::ExportArtifactPolicy::paperForeground()), rect.topLeft(),
            Qt::AlignLeft | Qt::AlignTop);
        ChartsPaintText::draw(painter, chart.stackedBarTotalLabel, labelFont,
            stackedInk(chart.subtitleTextColorData, model::ExportArtifactPolicy::paperSecondaryForeground()),
            QPointF(drawn.right() + 5.0, rect.top()), Qt::AlignLeft | Qt::AlignTop);
        area.setTop(drawn.bottom() + 12.0);
    }
    QList<QColor> colors;
    for (const model::CodableColor &color :
        model::ChartsCategoricalDataResolver::paletteColors(chart.palette, int(prepared.categories.size())))
        colors.append(toQColor(color));
    QRectF plot = area;
    if (chart.showLegend) {
        const double width = model::ChartsStackedBarSegments::legendWidth(
            chart.legendWidth, prepared.categories, chart.legendFontSize, area.width(), QtTextMeasurer(painter.device()));
        plot.setWidth(std::max(area.width() - width - 16.0, 0.0));
        paintStackedLegend(painter, QRectF(area.right() - width, area.top(), width, area.height()), chart,
            prepared.categories, colors);
    }
    paintStackedPlot(painter, plot, chart, prepared, colors);
}

} // namespace korvane::render::chart::ChartsStackedBarBody

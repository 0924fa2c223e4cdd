// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartsPieDonutBody.h"

#include "model/charts/ChartsNumberFormat.h"
#include "model/charts/ChartsPieGeometry.h"
#include "model/charts/ChartsPieText.h"
#include "model/charts/ChartsTextMeasure.h"
#include "model/export/ExportArtifactPolicy.h"
#include "model/text/FigureNumeralFormat.h"
#include "render/chart/ChartsPaintText.h"
#include "render/chart/ChartsPanelChrome.h"
#include "render/style/PlatformColor.h"
#include "render/text/QtTextMeasurer.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace korvane::render::chart::ChartsPieDonutBody {

namespace {

QColor pieInk(const std::optional<model::CodableColor> &stored, const model::CodableColor &fallback)
{
    return toQColor(stored.value_or(fallback));
}

QList<double> pieShares(const QList<model::ChartsPreparedPieSlice> &slices)
{
    QList<double> shares;
    for (const model::ChartsPreparedPieSlice &slice : slices)
        shares.append(slice.share);
    return shares;
}

QPainterPath pieCircle(const QPointF &center, double radius)
{
    QPainterPath circle;
    circle.addEllipse(center, radius, radius);
    return circle;
}

} // namespace

QPainterPath sectorPath(
    const QPointF &center, double outerRadius, double innerRadius, int index, const QList<double> &shares)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QList<model::ChartsPieGeometry::Sector> sectors = model::ChartsPieGeometry::sectors(shares);
    if (index < 0 || index >= sectors.size())
        return path;
    const std::optional<model::ChartsPieGeometry::SectorShape> shape = model::ChartsPieGeometry::sectorShape(
        center, outerRadius, innerRadius, sectors.at(index), int(sectors.size()));
    if (!shape)
        return path;
    for (qsizetype i = 0; i < shape->circles.size(); ++i) {
        const QPainterPath circle = pieCircle(center, shape->circles.at(i));
        // Under the non-zero rule a hole is a ring traced the other way round.
        path.addPath(i == 0 ? circle : circle.toReversed());
    }
    if (!shape->polygon.isEmpty()) {
        path.addPolygon(QPolygonF(shape->polygon));
        path.closeSubpath();
    }
    return path;
}

void paintSwatch(QPainter &painter, const QRectF &square, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(chartsRoundedRect(square, 0.28 * square.width()));
    painter.restore();
}

void paintPlot(QPainter &painter, const QRectF &rect, const model::PieDonutChartCard &chart,
    const QList<model::ChartsPreparedPieSlice> &slices, double total, const QList<QColor> &colors,
    model::ColorScheme colorScheme)
{
    const QPointF center = rect.center();
    const double R = model::ChartsPieGeometry::outerRadius(rect.width(), rect.height());
    const bool donut = chart.chartType == model::PieDonutChartType::donut;
    const double r = donut ? R * chart.holeRatio : 0.0;
    const QList<double> shares = pieShares(slices);
    const QList<model::ChartsPieGeometry::Sector> sectors = model::ChartsPieGeometry::sectors(shares);
    const auto colorAt = [&](int index) {
        return colors.isEmpty() ? QColor(Qt::gray) : colors.at(index % std::max<qsizetype>(colors.size(), 1));
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const model::ChartsPieGeometry::Sector &sector : sectors) {
        painter.setBrush(colorAt(sector.index));
        painter.drawPath(sectorPath(center, R, r, sector.index, shares));
    }

    if (chart.showLabels && chart.sliceLabelMode != model::PieSliceLabelMode::none) {
        const model::TextFont labelFont {chart.sliceLabelFontSize, model::TextWeight::medium, false, true};
        const QtTextMeasurer measurer(painter.device());
        const model::CodableColor panel = chart.panelBackgroundColorData.value_or(model::ExportArtifactPolicy::paperBackground());
        for (const model::ChartsPieGeometry::Sector &sector : sectors) {
            const QString text = model::ChartsPieText::sliceLabel(slices.at(sector.index), chart.sliceLabelMode);
            if (text.isEmpty())
                continue;
            const QSizeF size = model::ChartsTextMeasure::size(text, labelFont.size, labelFont.weight, measurer);
            if (!model::ChartsPieGeometry::labelFits(size, sector, R, r))
                continue;
            QColor ink;
            if (chart.sliceLabelTextColorData) {
                ink = toQColor(*chart.sliceLabelTextColorData);
            } else {
                const bool light = model::ChartsPieText::prefersLightLabel(codableColor(colorAt(sector.index)), panel, colorScheme);
                ink = light ? QColor(Qt::white) : toQColor(model::ChartsPieText::darkLabelInk());
            }
            const double middle = (sector.startAngle + sector.endAngle) / 2.0;
            const QPointF anchor
                = model::ChartsPieGeometry::pointAt(center, model::ChartsPieGeometry::labelRadius(R, r), middle);
            ChartsPaintText::draw(painter, text, QtTextMeasurer::qFont(labelFont), ink, anchor, Qt::AlignCenter);
        }
    }

    if (donut && r > 8.0) {
        const QFont labelFont = QtTextMeasurer::qFont({chart.centerLabelFontSize, model::TextWeight::regular, false, false});
        QFont valueFont = QtTextMeasurer::qFont({chart.centerValueFontSize, model::TextWeight::semibold, false, true});
        const QString value = model::ChartsValueFormatter::format(total, model::FigureNumeralFormat::scientificLocale());
        const double maximumWidth = 1.6 * r;
        // One line, shrinking to half its size before it is cut.
        QFontMetricsF valueMetrics(valueFont, painter.device());
        if (valueMetrics.horizontalAdvance(value) > maximumWidth) {
            const double scale = std::max(maximumWidth / valueMetrics.horizontalAdvance(value), 0.5);
            valueFont.setPixelSize(std::max(1, qRound(chart.centerValueFontSize * scale)));
            valueMetrics = QFontMetricsF(valueFont, painter.device());
        }
        const QString shownValue = valueMetrics.elidedText(value, Qt::ElideRight, maximumWidth);
        const QSizeF labelSize = ChartsPaintText::size(QStringLiteral("Total"), labelFont, painter.device());
        const QSizeF valueSize = ChartsPaintText::size(shownValue, valueFont, painter.device());
        const double top = center.y() - (labelSize.height() + 1.0 + valueSize.height()) / 2.0;
        ChartsPaintText::draw(painter, QStringLiteral("Total"), labelFont,
            pieInk(chart.subtitleTextColorData, model::ExportArtifactPolicy::paperSecondaryForeground()),
            QPointF(center.x(), top), Qt::AlignHCenter | Qt::AlignTop);
        ChartsPaintText::draw(painter, shownValue, valueFont,
            pieInk(chart.titleTextColorData, model::ExportArtifactPolicy::paperForeground()),
            QPointF(center.x(), top + labelSize.height() + 1.0), Qt::AlignHCenter | Qt::AlignTop);
    }
    painter.restore();
}

void paintLegend(QPainter &painter, const QRectF &rect, const model::PieDonutChartCard &chart,
    const QList<model::ChartsPreparedPieSlice> &slices, const QList<QColor> &colors)
{
    const double f = chart.legendFontSize;
    const QtTextMeasurer measurer(painter.device());
    const bool inlineDetail = chart.legendLabelMode == model::PieLegendLabelMode::categoryValue
        || chart.legendLabelMode == model::PieLegendLabelMode::categoryPercentage;
    const bool stackedDetail = chart.legendLabelMode == model::PieLegendLabelMode::categoryValuePercentage;
    double names = 0.0;
    double details = 0.0;
    for (const model::ChartsPreparedPieSlice &slice : slices) {
        names = std::max(names, model::ChartsTextMeasure::size(slice.label, f, model::TextWeight::regular, measurer).width());
        const std::optional<QString> detail = model::ChartsPieText::legendDetail(slice, chart.legendLabelMode);
        if (inlineDetail && detail)
            details
                = std::max(details, model::ChartsTextMeasure::size(*detail, f, model::TextWeight::regular, measurer).width());
    }
    const double swatch = model::ChartsPieGeometry::legendSwatchSize(f);
    const double gap = details > 0.0 ? 6.0 : 0.0;
    const double scale
        = names + details > 0.0 ? std::clamp((rect.width() - (swatch + 7.0 + gap)) / (names + details), 0.88, 1.0) : 1.0;
    const double fs = f * scale;
    const QFont nameFont = QtTextMeasurer::qFont({fs, model::TextWeight::regular, false, false});
    const QFont detailFont = QtTextMeasurer::qFont({stackedDetail ? 0.9 * fs : fs, model::TextWeight::regular, false, true});
    const QFontMetricsF nameMetrics(nameFont, painter.device());
    const QFontMetricsF detailMetrics(detailFont, painter.device());
    const double rowSpacing = std::max(0.55 * f, 5.0);
    const double rowHeight = stackedDetail ? nameMetrics.height() + 1.0 + detailMetrics.height() : nameMetrics.height();
    const double stackHeight = double(slices.size()) * rowHeight + double(std::max<qsizetype>(slices.size() - 1, 0)) * rowSpacing;
    const QColor nameInk = pieInk(chart.legendTextColorData, model::ExportArtifactPolicy::paperForeground());
    const QColor detailInk = pieInk(chart.subtitleTextColorData, model::ExportArtifactPolicy::paperSecondaryForeground());

    painter.save();
    double top = rect.center().y() - stackHeight / 2.0;
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const model::ChartsPreparedPieSlice &slice = slices.at(i);
        const QColor color = colors.isEmpty() ? QColor(Qt::gray) : colors.at(i % colors.size());
        // The swatch sits centred on the first line of text.
        const double firstLineCenter = top + nameMetrics.height() / 2.0;
        paintSwatch(painter, QRectF(rect.left(), firstLineCenter - swatch / 2.0, swatch, swatch), color);
        const double textLeft = rect.left() + swatch + 7.0;
        const std::optional<QString> detail = model::ChartsPieText::legendDetail(slice, chart.legendLabelMode);
        painter.setFont(nameFont);
        painter.setPen(nameInk);
        if (stackedDetail) {
            const QString name = nameMetrics.elidedText(slice.label, Qt::ElideRight, rect.right() - textLeft);
            painter.drawText(QPointF(textLeft, top + nameMetrics.ascent()), name);
            painter.setFont(detailFont);
            painter.setPen(detailInk);
            painter.drawText(QPointF(textLeft, top + nameMetrics.height() + 1.0 + detailMetrics.ascent()),
                detailMetrics.elidedText(detail.value_or(QString()), Qt::ElideRight, rect.right() - textLeft));
        } else {
            const double detailWidth = detail ? detailMetrics.horizontalAdvance(*detail) : 0.0;
            const double nameRoom = rect.right() - textLeft - (detail ? detailWidth + 4.0 : 0.0);
            painter.drawText(QPointF(textLeft, top + nameMetrics.ascent()),
                nameMetrics.elidedText(slice.label, Qt::ElideRight, std::max(nameRoom, 0.0)));
            if (detail) {
                painter.setFont(detailFont);
                painter.setPen(detailInk);
                painter.drawText(QPointF(rect.right() - detailWidth, top + nameMetrics.ascent()), *detail);
            }
        }
        top += rowHeight + rowSpacing;
    }
    painter.restore();
}

void paint(QPainter &painter, const QRectF &rect, const model::PieDonutChartCard &chart,
    const QList<model::ChartsPreparedPieSlice> &slices, double total, model::ColorScheme colorScheme)
{
    QList<QColor> colors;
    for (const model::CodableColor &color :
        model::ChartsCategoricalDataResolver::paletteColors(chart.palette, int(slices.size())))
        colors.append(toQColor(color));
    QRectF plot = rect;
    if (chart.showLegend) {
        const double width = model::ChartsPieGeometry::legendWidth(chart, slices, rect.width(), QtTextMeasurer(painter.device()));
        plot.setWidth(std::max(rect.width() - width - 16.0, 0.0));
        paintLegend(painter, QRectF(rect.right() - width, rect.top(), width, rect.height()), chart, slices, colors);
    }
    paintPlot(painter, plot, chart, slices, total, colors, colorScheme);
}

} // namespace korvane::render::chart::ChartsPieDonutBody

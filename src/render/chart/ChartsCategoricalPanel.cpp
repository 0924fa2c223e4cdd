// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartsCategoricalPanel.h"

#include "model/export/ExportArtifactPolicy.h"
#include "render/chart/ChartsPaintText.h"
#include "render/chart/ChartsPanelChrome.h"
#include "render/chart/ChartsPieDonutBody.h"
#include "render/chart/ChartsStackedBarBody.h"
#include "render/style/PlatformColor.h"
#include "render/text/QtTextMeasurer.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>

#include <algorithm>

namespace korvane::render::chart {

namespace {

QColor categoricalInk(const std::optional<model::CodableColor> &stored, const model::CodableColor &fallback)
{
    return toQColor(stored.value_or(fallback));
}

// The placeholder of an empty chart: a large symbol over its description, centred.
void paintCategoricalPlaceholder(QPainter &painter, const QRectF &rect, bool bars, const QString &description)
{
    const QColor ink = QColor::fromRgbF(0, 0, 0, 0.45f);
    const double side = 28.0;
    const QFont font = QtTextMeasurer::qFont({13.0, model::TextWeight::regular, false, false});
    const double textHeight = QFontMetricsF(font, painter.device()).height();
    const double top = rect.center().y() - (side + 8.0 + textHeight) / 2.0;
    const QRectF symbol(rect.center().x() - side / 2.0, top, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 2.0));
    painter.setBrush(Qt::NoBrush);
    if (bars) {
        painter.drawLine(symbol.bottomLeft(), symbol.bottomRight());
        for (int i = 0; i < 3; ++i) {
            const double height = side * (0.4 + 0.25 * i);
            painter.drawRect(QRectF(symbol.left() + 3.0 + i * 8.5, symbol.bottom() - height, 5.0, height));
        }
    } else {
        painter.drawEllipse(symbol);
        painter.drawLine(symbol.center(), QPointF(symbol.center().x(), symbol.top()));
        painter.drawLine(symbol.center(), QPointF(symbol.right(), symbol.center().y()));
    }
    painter.restore();
    ChartsPaintText::draw(painter, description, font, ink, QPointF(rect.center().x(), symbol.bottom() + 8.0),
        Qt::AlignHCenter | Qt::AlignTop);
}

} // namespace

QString ChartsCategoricalPanel::displayTitle() const
{
    return chart.title.isEmpty() ? QStringLiteral("Untitled Chart") : chart.title;
}

void ChartsCategoricalPanel::paint(QPainter &painter, const QRectF &frame) const
{
    ChartsPanelChrome chrome;
    chrome.background = categoricalInk(chart.panelBackgroundColorData, model::ExportArtifactPolicy::paperBackground());
    chrome.border = categoricalInk(chart.panelBorderColorData, model::ExportArtifactPolicy::paperSubtleStroke());
    chrome.borderWidth = chart.panelBorderWidth;
    chrome.shadowRadius = chart.panelShadowRadius;
    chrome.isSelected = isSelected;
    chrome.selectionOutline = selectionOutline;
    const QRectF column = chrome.paint(painter, frame);

    // Header: the title, then the subtitle in up to two lines, 4 points apart, centred.
    const QFont titleFont = QtTextMeasurer::qFont({chart.titleFontSize, model::TextWeight::semibold, false, false});
    const QFontMetricsF titleMetrics(titleFont, painter.device());
    const QString title = titleMetrics.elidedText(displayTitle(), Qt::ElideRight, column.width());
    double top = ChartsPaintText::draw(painter, title, titleFont,
                     categoricalInk(chart.titleTextColorData, model::ExportArtifactPolicy::paperForeground()),
                     QPointF(column.center().x(), column.top()), Qt::AlignHCenter | Qt::AlignTop)
                     .bottom();
    if (!chart.subtitle.isEmpty()) {
        const QFont subtitleFont = QtTextMeasurer::qFont({chart.subtitleFontSize, model::TextWeight::regular, false, false});
        const QString lines = chartsTwoLineWrapped(chart.subtitle, subtitleFont, column.width()).join(QLatin1Char('\n'));
        top = ChartsPaintText::draw(painter, lines, subtitleFont,
                  categoricalInk(chart.subtitleTextColorData, model::ExportArtifactPolicy::paperSecondaryForeground()),
                  QPointF(column.center().x(), top + 4.0), Qt::AlignHCenter | Qt::AlignTop)
                  .bottom();
    }
    top += chrome.spacing;

    const QStringList &warnings = std::visit([](const auto &data) -> const QStringList & { return data.warnings; }, content);
    if (!warnings.isEmpty()) {
        const double height = ChartsWarningList::paint(painter, QRectF(column.left(), top, column.width(), 0.0), warnings);
        top += height + chrome.spacing;
    }
    const QRectF body(column.left(), top, column.width(), std::max(column.bottom() - top, 0.0));

    painter.save();
    painter.setClipRect(frame);
    if (const auto *bar = std::get_if<model::ChartsPreparedStackedBarData>(&content)) {
        if (bar->buckets.isEmpty())
            paintCategoricalPlaceholder(painter, body, true, QStringLiteral("Assign stacked bar variables"));
        else
            ChartsStackedBarBody::paint(painter, body, chart, *bar);
    } else if (const auto *pie = std::get_if<model::ChartsPreparedPieData>(&content)) {
        if (pie->slices.isEmpty())
            paintCategoricalPlaceholder(painter, body, false, QStringLiteral("Assign variables"));
        else
            ChartsPieDonutBody::paint(painter, body, chart, pie->slices, pie->total, colorScheme);
    }
    painter.restore();
}

} // namespace korvane::render::chart

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/ChartsCategoricalDataResolver.h"
#include "model/charts/PieDonutChartCard.h"
#include "model/export/ExportAppearanceResolver.h"

#include <QtCore/QRectF>
#include <QtGui/QColor>

class QPainter;

namespace korvane::render::chart {

/// The panel of one pie, donut or stacked-bar card: the chrome, the title and subtitle, the
/// preparation's warnings and the body, or a placeholder when there is nothing to draw. Callers
/// pass the display card whose unset colours the appearance in force has filled.
struct ChartsCategoricalPanel
{
    model::PieDonutChartCard chart;
    model::ChartsCategoricalContent content;
    bool isSelected = false;
    model::ColorScheme colorScheme = model::ColorScheme::light;
    QColor selectionOutline = QColor::fromRgbF(0.0f, 0.4f, 0.85f);

    /// The title shown: the card's, or "Untitled Chart" when it is empty.
    QString displayTitle() const;
    void paint(QPainter &painter, const QRectF &frame) const;
};

} // namespace korvane::render::chart

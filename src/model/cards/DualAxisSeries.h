// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/cards/TimeSeriesPlotSettings.h"
#include "model/coding/JsonFwd.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"
#include "model/style/NamedColor.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// One plotted series with its own data and value axis: an additional series of an XY plot
/// card, and the element of the older dual-axis card. Read strictly but for the three ids.
struct DualAxisSeries
{
    QUuid id = QUuid::createUuid();
    /// Absent: the series uses the x variable of the XY plot card that holds it.
    std::optional<QUuid> xVariableId;
    std::optional<QUuid> yVariableId;
    std::optional<QUuid> yFunctionId;
    TimeSeriesPlotSettings::AxisSide axisSide = TimeSeriesPlotSettings::AxisSide::left;
    /// Follows colorData() (see setColorData()).
    CodableColor symbolColorData = namedColor(NamedColor::blue);
    bool showLine = true;
    bool showSymbol = false;
    double lineWidth = 1.5;
    LineStyle lineStyle = LineStyle::solid;
    PlotSymbolType symbolType = PlotSymbolType::circle;
    double symbolSize = 16.875;
    QString dataLabel;
    bool downsample = true;
    int maxPoints = 2000;

    /// The line colour; set through setColorData().
    const CodableColor &colorData() const { return m_colorData; }
    /// Sets the line colour; the symbol colour follows when it matched the old line colour.
    void setColorData(const CodableColor &color);

    friend bool operator==(const DualAxisSeries &, const DualAxisSeries &) = default;
    /// Reading sets the line colour as stored, without the follow rule.
    friend void decode(const Json &in, DualAxisSeries &value);

private:
    // Behind its setter, so no assignment skips the follow rule.
    CodableColor m_colorData = namedColor(NamedColor::blue);
};

void encode(Json &out, const DualAxisSeries &value);
void decode(const Json &in, DualAxisSeries &value);

} // namespace korvane::model

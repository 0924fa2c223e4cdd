// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"
#include "model/style/NamedColor.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// An x-y series drawn over a heat map, with its label in the overlay legend. A new series has
/// the values of an added overlay: red circles, no line, visible.
struct HeatMapOverlaySeries
{
    QUuid id = QUuid::createUuid();
    std::optional<QUuid> xVariableId;
    std::optional<QUuid> yVariableId;
    QString label = QStringLiteral("Overlay");
    /// Marker colour.
    CodableColor colorData = namedColor(NamedColor::red);
    PlotSymbolType symbolType = PlotSymbolType::circle;
    double symbolSize = 22.5;
    bool showSymbols = true;
    bool showLine = false;
    double lineWidth = 1.5;
    /// Draws the line as a curve through the points instead of straight segments.
    bool interpolate = false;
    bool isVisible = true;
    CodableColor labelColorData = namedColor(NamedColor::primary);
    LineStyle lineStyle = LineStyle::solid;

    /// The colour of the connecting line; see setLineColorData().
    const CodableColor &lineColorData() const { return m_lineColorData; }
    /// Sets the line colour; the markers follow when their colour matched the old line colour.
    void setLineColorData(const CodableColor &color);

private:
    // Reading a series takes the stored colours as they are, without the follow rule.
    friend void decode(const Json &in, HeatMapOverlaySeries &value);

    CodableColor m_lineColorData = namedColor(NamedColor::red);
};

/// Every key but the two variable ids is required.
void encode(Json &out, const HeatMapOverlaySeries &value);
void decode(const Json &in, HeatMapOverlaySeries &value);

} // namespace korvane::model

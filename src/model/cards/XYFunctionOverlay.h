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

/// A derived function sampled and drawn over an XY plot card. Read strictly: every field
/// that is not optional must be stored.
struct XYFunctionOverlay
{
    QUuid id = QUuid::createUuid();
    std::optional<QUuid> functionId;
    bool isEnabled = true;
    TimeSeriesPlotSettings::AxisSide axisSide = TimeSeriesPlotSettings::AxisSide::left;
    /// Sample over the function's own domain rather than over `xMin`...`xMax`.
    bool useFunctionDomain = true;
    std::optional<double> xMin;
    std::optional<double> xMax;
    int sampleCount = 200;
    CodableColor colorData = namedColor(NamedColor::orange);
    double lineWidth = 1.5;
    LineStyle lineStyle = LineStyle::solid;
    bool showInLegend = true;
    QString label;

    friend bool operator==(const XYFunctionOverlay &, const XYFunctionOverlay &) = default;
};

void encode(Json &out, const XYFunctionOverlay &value);
void decode(const Json &in, XYFunctionOverlay &value);

} // namespace korvane::model

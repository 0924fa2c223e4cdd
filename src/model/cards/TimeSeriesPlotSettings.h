// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"
#include "model/style/NamedColor.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>

namespace korvane::model {

/// The appearance of one y variable in a time-series plot.
struct TimeSeriesPlotSettings
{
    /// The value axis a series is drawn against; used by every XY series, not only here.
    enum class AxisSide { left, right };

    QUuid id = QUuid::createUuid();
    AxisSide axisSide = AxisSide::left;
    bool showLine = true;
    bool showSymbol = false;
    CodableColor colorData = namedColor(NamedColor::blue);
    PlotSymbolType symbolType = PlotSymbolType::circle;
    double symbolSize = 16.875;
    bool isVisible = true;
    double lineWidth = 1.5;
    LineStyle lineStyle = LineStyle::solid;

    friend bool operator==(const TimeSeriesPlotSettings &, const TimeSeriesPlotSettings &) = default;
};

inline constexpr std::array<TimeSeriesPlotSettings::AxisSide, 2> allAxisSides {
    TimeSeriesPlotSettings::AxisSide::left, TimeSeriesPlotSettings::AxisSide::right};

template <> struct StoredEnum<TimeSeriesPlotSettings::AxisSide>
{
    static constexpr const char *name = "TimeSeriesPlotSettings.AxisSide";
    static constexpr EnumText<TimeSeriesPlotSettings::AxisSide> texts[] = {
        {TimeSeriesPlotSettings::AxisSide::left, "Left"},
        {TimeSeriesPlotSettings::AxisSide::right, "Right"},
    };
};

/// The hash of the stored text.
size_t qHash(TimeSeriesPlotSettings::AxisSide side, size_t seed = 0) noexcept;
/// Covers all ten fields in order (enumerations by their stored texts).
size_t qHash(const TimeSeriesPlotSettings &settings, size_t seed = 0) noexcept;

void encode(Json &out, const TimeSeriesPlotSettings &value);
void decode(const Json &in, TimeSeriesPlotSettings &value);

} // namespace korvane::model

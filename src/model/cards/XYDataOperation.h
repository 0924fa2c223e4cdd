// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>

namespace korvane::model {

/// Where the error of an error bar comes from (on the XY plot card and its error-bar operations).
enum class XYPlotErrorBarMode { constant, variable };

inline constexpr std::array<XYPlotErrorBarMode, 2> allXYPlotErrorBarModes {
    XYPlotErrorBarMode::constant, XYPlotErrorBarMode::variable};

template <> struct StoredEnum<XYPlotErrorBarMode>
{
    static constexpr const char *name = "XYPlotErrorBarMode";
    static constexpr EnumText<XYPlotErrorBarMode> texts[] = {
        {XYPlotErrorBarMode::constant, "Constant"},
        {XYPlotErrorBarMode::variable, "Variable"},
    };
};

/// What a data operation computes from its series.
enum class XYDataOperationKind { errorBars, runningAverage, smoothing, linearTrend, polynomialTrend, ensembleSummary };

inline constexpr std::array<XYDataOperationKind, 6> allXYDataOperationKinds {XYDataOperationKind::errorBars,
    XYDataOperationKind::runningAverage, XYDataOperationKind::smoothing, XYDataOperationKind::linearTrend,
    XYDataOperationKind::polynomialTrend, XYDataOperationKind::ensembleSummary};

template <> struct StoredEnum<XYDataOperationKind>
{
    static constexpr const char *name = "XYDataOperationKind";
    static constexpr EnumText<XYDataOperationKind> texts[] = {
        {XYDataOperationKind::errorBars, "Error Bars"},
        {XYDataOperationKind::runningAverage, "Running Average"},
        {XYDataOperationKind::smoothing, "Smoothing"},
        {XYDataOperationKind::linearTrend, "Linear Trend"},
        {XYDataOperationKind::polynomialTrend, "Polynomial Trend"},
        {XYDataOperationKind::ensembleSummary, "Ensemble Summary"},
    };
};

/// The line colour a new operation of @p kind gets.
CodableColor defaultColor(XYDataOperationKind kind);

/// A derived layer of an XY plot card computed from one of its series (or all of them).
struct XYDataOperation
{
    /// A new operation of @p kind: a fresh id, the kind's colour and label, every other
    /// field its default.
    explicit XYDataOperation(
        XYDataOperationKind kind = XYDataOperationKind::errorBars, std::optional<QUuid> targetSeriesId = std::nullopt);

    QUuid id;
    XYDataOperationKind kind;
    /// The series it is computed from (the card's `id` for the card's own series).
    std::optional<QUuid> targetSeriesId;
    /// Absent, false and true are three distinct stored states.
    std::optional<bool> targetAllSeries;
    bool isEnabled = true;
    int window = 25;
    int polynomialDegree = 2;
    /// X bins of an ensemble summary; the series builder uses 50 when absent.
    std::optional<int> binCount;
    std::optional<double> intervalXMin;
    std::optional<double> intervalXMax;
    CodableColor colorData;
    double lineWidth = 1.5;
    LineStyle lineStyle = LineStyle::solid;
    bool showInLegend = true;
    QString label;
    XYPlotErrorBarMode errorBarMode = XYPlotErrorBarMode::constant;
    std::optional<QUuid> yErrorVariableId;
    double errorBarConstant = 1.0;
    double errorBarCapWidth = 0.0;

    friend bool operator==(const XYDataOperation &, const XYDataOperation &) = default;
};

void encode(Json &out, const XYDataOperation &value);
void decode(const Json &in, XYDataOperation &value);

} // namespace korvane::model

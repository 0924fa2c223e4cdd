// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"
#include "model/style/NamedColor.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>

namespace korvane::model {

struct ESScalingResult;

/// What the error bars of the binned means show.
enum class ESErrorBarMode { standardDeviation, standardError };

inline constexpr std::array<ESErrorBarMode, 2> allESErrorBarModes {
    ESErrorBarMode::standardDeviation, ESErrorBarMode::standardError};

template <> struct StoredEnum<ESErrorBarMode>
{
    static constexpr const char *name = "ESErrorBarMode";
    static constexpr EnumText<ESErrorBarMode> texts[] = {
        {ESErrorBarMode::standardDeviation, "SD"},
        {ESErrorBarMode::standardError, "SEM"},
    };
};

/// The marker of a card's data: symbol, size and colour.
struct DataMarkerStyle
{
    PlotSymbolType symbol = PlotSymbolType::circle;
    double size = 0.0;
    CodableColor color;

    friend bool operator==(const DataMarkerStyle &, const DataMarkerStyle &) = default;
};

/// Settings of one energy-size scaling analysis: E ∼ S^γ fitted in log-log space over a typed
/// range of S (base-10 exponents kept as typed), with the cloud, the binned means and the line.
struct ESFitCard
{
    QUuid id = QUuid::createUuid();
    std::optional<QUuid> sVariableId;
    std::optional<QUuid> eVariableId;
    QString sMin;
    QString sMax;
    bool doBinning = false;
    int nBins = 20;
    CodableColor colorData = namedColor(NamedColor::blue);
    bool showFit = true;
    bool showCloud = false;
    PlotSymbolType symbolType = PlotSymbolType::circle;
    double symbolSize = 16.875;
    CodableColor fitLineColorData = namedColor(NamedColor::red);
    LineStyle lineStyle = LineStyle::dashed;
    double lineWidth = 1.5;
    std::optional<QUuid> parentId;
    bool showBinnedPoints = true;
    QString dataLabel;
    QString fitLabel;
    double yOffset = 0.0;
    bool showDataInLegend = true;
    bool showFitInLegend = true;
    bool isExpanded = true;
    bool extrapolateFit = false;
    QString extrapolateXmin;
    QString extrapolateXmax;
    PlotSymbolType binnedSymbolType = PlotSymbolType::circle;
    double binnedSymbolSize = 16.875;
    CodableColor binnedColorData = namedColor(NamedColor::blue);
    bool showErrorBars = false;
    ESErrorBarMode errorBarMode = ESErrorBarMode::standardDeviation;
    double errorBarCapFraction = 0.35;
    std::optional<QUuid> derivedFunctionId;
    std::optional<QUuid> exportedSLogVarId;
    std::optional<QUuid> exportedEMeanLogVarId;
    std::optional<QUuid> exportedEStdLogVarId;
    std::optional<QUuid> exportedFitXVarId;
    std::optional<QUuid> exportedFitYVarId;

    /// `symbolType` when the cloud is shown, else none.
    std::optional<PlotSymbolType> cloudMarker() const;
    /// `binnedSymbolType` when the binned means are shown, else none.
    std::optional<PlotSymbolType> binnedMarker() const;
    /// The binned marker when binning is on and the binned means are shown, else the cloud's.
    DataMarkerStyle dataMarkerStyle() const;
    /// The marker of the data's legend entry given the card's result (null for none): the
    /// binned marker when binned points are shown and exist, the cloud's when the cloud is
    /// shown and holds a point with S and E both positive, else none.
    std::optional<DataMarkerStyle> resolvedDataLegendMarker(const ESScalingResult *result) const;

    friend bool operator==(const ESFitCard &, const ESFitCard &) = default;
};

void encode(Json &out, const ESFitCard &value);
void decode(const Json &in, ESFitCard &value);

} // namespace korvane::model

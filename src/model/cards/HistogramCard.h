// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/cards/FitCard.h"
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

/// How the bins of a histogram are drawn.
enum class HistogramVizStyle { bars, step, line, scatter };
/// Which fit a histogram card runs.
enum class HistogramFitType { gaussian, custom };

inline constexpr std::array<HistogramVizStyle, 4> allHistogramVizStyles {
    HistogramVizStyle::bars, HistogramVizStyle::step, HistogramVizStyle::line, HistogramVizStyle::scatter};
inline constexpr std::array<HistogramFitType, 2> allHistogramFitTypes {
    HistogramFitType::gaussian, HistogramFitType::custom};

template <> struct StoredEnum<HistogramVizStyle>
{
    static constexpr const char *name = "HistogramVizStyle";
    static constexpr EnumText<HistogramVizStyle> texts[] = {
        {HistogramVizStyle::bars, "Bars"},
        {HistogramVizStyle::step, "Step"},
        {HistogramVizStyle::line, "Line"},
        {HistogramVizStyle::scatter, "Scatter"},
    };
};

template <> struct StoredEnum<HistogramFitType>
{
    static constexpr const char *name = "HistogramFitType";
    static constexpr EnumText<HistogramFitType> texts[] = {
        {HistogramFitType::gaussian, "Gaussian Fit"},
        {HistogramFitType::custom, "Custom Fit"},
    };
};

/// Settings of one histogram of a variable (or of data already binned) with its Gaussian or
/// custom fit. Every key is optional on reading; range texts stay as typed.
struct HistogramCard
{
    /// A new card for @p variableId with every other field its default.
    explicit HistogramCard(std::optional<QUuid> variableId = std::nullopt);

    QUuid id;
    /// The binned variable; with `preBinned`, the variable of bin centres.
    std::optional<QUuid> variableId;
    QString xmin;
    QString xmax;
    int nBins = 50;
    HistogramVizStyle vizStyle = HistogramVizStyle::bars;
    HistogramFitType fitType = HistogramFitType::gaussian;
    int gaussianComponents = 1;
    bool showGaussianFit = true;
    bool showCustomFit = true;
    CustomFitMode customFitMode = CustomFitMode::predefined;
    PredefinedDist predefinedDistribution = PredefinedDist::gaussian;
    QString customFormula;
    QString initialGuesses;
    CodableColor barColorData = namedColor(NamedColor::blue);
    CodableColor gaussianFitColorData = namedColor(NamedColor::red);
    CodableColor customFitColorData {0.1, 0.7, 0.2, 1.0};
    CodableColor errorBarColorData = namedColor(NamedColor::secondary);
    double barOpacity = 0.6;
    double lineWidth = 1.5;
    LineStyle lineStyle = LineStyle::dashed;
    double scatterSymbolSize = 22.5;
    bool showErrorBars = false;
    double errorBarCapFraction = 0.35;
    QString dataLabel;
    QString fitLabel;
    bool preBinned = false;
    /// The densities of pre-binned data.
    std::optional<QUuid> yVariableId;
    std::optional<QUuid> derivedFunctionId;

    /// The histogram's legend text: the trimmed `dataLabel`, else the trimmed variable name,
    /// else "Histogram".
    QString histogramLegendLabel(const std::optional<QString> &variableName) const;
    /// The Gaussian fit's legend text: the trimmed `fitLabel`, else "Gaussian Fit" after the
    /// histogram's label (alone when that label is "Histogram").
    QString gaussianFitLegendLabel(const std::optional<QString> &variableName) const;

    friend bool operator==(const HistogramCard &, const HistogramCard &) = default;
};

void encode(Json &out, const HistogramCard &value);
void decode(const Json &in, HistogramCard &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/results/PlotPoint.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"
#include "model/style/NamedColor.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>
#include <utility>

namespace korvane::model {

/// Settings of one fit to the tail of a variable's complementary cumulative distribution.
/// Typed bounds are base-10 exponents kept as typed; the run passes 10 raised to them.
struct CDFCard
{
    /// The fitted tail model.
    enum class FitMode { powerLaw, truncated, logNormal, stretchedExponential };

    QUuid id = QUuid::createUuid();
    std::optional<QUuid> variableId;
    QString xmin;
    QString xmax;
    FitMode fitType = FitMode::powerLaw;
    CodableColor colorData = namedColor(NamedColor::blue);
    bool showFit = true;
    PlotSymbolType symbolType = PlotSymbolType::circle;
    double symbolSize = 4.5;
    CodableColor fitLineColorData = namedColor(NamedColor::red);
    LineStyle lineStyle = LineStyle::solid;
    double lineWidth = 1.5;
    bool showDataPoints = true;
    QString dataLabel;
    QString fitLabel;
    bool autoEstimateXmin = false;
    std::optional<double> estimatedXmin;
    std::optional<double> estimatedAlpha;
    std::optional<double> estimatedSigma;
    std::optional<double> estimatedLambda;
    std::optional<QString> bestDistribution;
    QString xminRangeMin;
    QString xminRangeMax;
    double yOffset = 0.0;
    bool showDataInLegend = true;
    bool showFitInLegend = true;
    bool extrapolateFit = false;
    QString extrapolateXmin;
    QString extrapolateXmax;

    friend bool operator==(const CDFCard &, const CDFCard &) = default;
};

inline constexpr std::array<CDFCard::FitMode, 4> allCDFFitModes {CDFCard::FitMode::powerLaw,
    CDFCard::FitMode::truncated, CDFCard::FitMode::logNormal, CDFCard::FitMode::stretchedExponential};

template <> struct StoredEnum<CDFCard::FitMode>
{
    static constexpr const char *name = "CDFCard.FitMode";
    static constexpr EnumText<CDFCard::FitMode> texts[] = {
        {CDFCard::FitMode::powerLaw, "Power Law"},
        {CDFCard::FitMode::truncated, "Truncated PL"},
        {CDFCard::FitMode::logNormal, "Log-Normal"},
        {CDFCard::FitMode::stretchedExponential, "Stretched Exponential"},
    };
};

/// The outcome of one CDF tail fit, with the texts of the card's result block and the fit line.
struct CDFFitResult
{
    QUuid id;
    CDFCard::FitMode fitMode = CDFCard::FitMode::powerLaw;
    /// α (power laws), μ (log-normal) or β (stretched exponential).
    double alpha = 0.0;
    double xmin = 0.0;
    double xmax = 0.0;
    /// The KS distance D.
    double sigma = 0.0;
    /// λ (truncated power law, stretched exponential) or σ (log-normal).
    std::optional<double> lambda;
    std::optional<double> normalizationFactor;
    QString variableName;
    QUuid variableId;
    QList<double> xValues;
    QList<double> cdfValues;
    std::optional<QList<double>> fitX;
    std::optional<QList<double>> fitY;
    std::optional<int> nTail;

    /// The named parameter values of the model, formatted for display.
    QList<std::pair<QString, QString>> modelParameters() const;
    /// The parameters as "name=value" joined by spaces.
    QString parameterSummary() const;
    /// The result block's lines, joined by line feeds.
    QString resultText() const;
    /// The fitted curve: the engine's own when present and no bound is overridden, else
    /// @p points samples spaced evenly in log10 x; clamped to 0...1.
    PlotPoints fitLine(int points, std::optional<double> overrideXmin = std::nullopt,
        std::optional<double> overrideXmax = std::nullopt) const;

    /// Every field compared, numbers as numbers (a NaN equals nothing, 0.0 equals -0.0).
    friend bool operator==(const CDFFitResult &a, const CDFFitResult &b);
};

void encode(Json &out, const CDFCard &value);
void decode(const Json &in, CDFCard &value);
void encode(Json &out, const CDFFitResult &value);
void decode(const Json &in, CDFFitResult &value);

} // namespace korvane::model

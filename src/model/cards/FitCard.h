// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/results/FitResult.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"
#include "model/style/NamedColor.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>

namespace korvane::model {

/// A predefined shape of a custom histogram fit.
enum class PredefinedDist { gaussian, bimodalGaussian, lorentzian, exponential, uniform };
/// Whether a custom fit uses a predefined shape or a typed formula.
enum class CustomFitMode { predefined, formula };

inline constexpr std::array<PredefinedDist, 5> allPredefinedDists {PredefinedDist::gaussian,
    PredefinedDist::bimodalGaussian, PredefinedDist::lorentzian, PredefinedDist::exponential, PredefinedDist::uniform};
inline constexpr std::array<CustomFitMode, 2> allCustomFitModes {CustomFitMode::predefined, CustomFitMode::formula};

template <> struct StoredEnum<PredefinedDist>
{
    static constexpr const char *name = "PredefinedDist";
    static constexpr EnumText<PredefinedDist> texts[] = {
        {PredefinedDist::gaussian, "Gaussian"},
        {PredefinedDist::bimodalGaussian, "Bimodal Gaussian"},
        {PredefinedDist::lorentzian, "Lorentzian"},
        {PredefinedDist::exponential, "Exponential"},
        {PredefinedDist::uniform, "Uniform"},
    };
};

template <> struct StoredEnum<CustomFitMode>
{
    static constexpr const char *name = "CustomFitMode";
    static constexpr EnumText<CustomFitMode> texts[] = {
        {CustomFitMode::predefined, "Predefined"},
        {CustomFitMode::formula, "Formula"},
    };
};

/// Settings of one probability-density fit of a variable on logarithmic axes. Typed bounds
/// are base-10 exponents kept as typed; the formula and its start values are data, passed to
/// the engine as typed.
struct FitCard
{
    /// The fitted model.
    enum class FitMode { powerLaw, truncated, customFormula };

    QUuid id = QUuid::createUuid();
    /// The fitted variable; with `preBinned`, the variable of bin centres.
    std::optional<QUuid> variableId;
    QString xmin;
    QString xmax;
    FitMode fitType = FitMode::powerLaw;
    CodableColor colorData = namedColor(NamedColor::blue);
    bool showFit = true;
    PlotSymbolType symbolType = PlotSymbolType::circle;
    double symbolSize = 16.875;
    int nBins = 50;
    BinningType binningType = BinningType::logarithmic;
    CodableColor fitLineColorData = namedColor(NamedColor::red);
    LineStyle lineStyle = LineStyle::dashed;
    double lineWidth = 1.5;
    std::optional<QUuid> parentId;
    bool showDataPoints = true;
    bool showErrorBars = false;
    double errorBarCapFraction = 0.35;
    QString dataLabel;
    QString fitLabel;
    bool autoEstimateXmin = false;
    std::optional<double> estimatedXmin;
    std::optional<QString> bestDistribution;
    QString xminRangeMin;
    QString xminRangeMax;
    double yOffset = 0.0;
    bool showDataInLegend = true;
    bool showFitInLegend = true;
    bool extrapolateFit = false;
    QString extrapolateXmin;
    QString extrapolateXmax;
    QString initialGuesses;
    bool fssEnabled = false;
    QString systemSize;
    bool preBinned = false;
    /// The variable of densities of pre-binned input.
    std::optional<QUuid> yVariableId;
    std::optional<QUuid> sVarId;
    std::optional<QUuid> psVarId;
    std::optional<QUuid> fitXVarId;
    std::optional<QUuid> fitYVarId;
    std::optional<QUuid> dxVarId;
    std::optional<QUuid> derivedFunctionId;
    /// Bin edges recorded when the density variables were exported.
    QList<double> edges;
    QString customFormula;

    /// Every field compared, numbers as numbers (a NaN equals nothing, 0.0 equals -0.0).
    friend bool operator==(const FitCard &a, const FitCard &b);
};

inline constexpr std::array<FitCard::FitMode, 3> allFitCardFitModes {
    FitCard::FitMode::powerLaw, FitCard::FitMode::truncated, FitCard::FitMode::customFormula};

template <> struct StoredEnum<FitCard::FitMode>
{
    static constexpr const char *name = "FitCard.FitMode";
    static constexpr EnumText<FitCard::FitMode> texts[] = {
        {FitCard::FitMode::powerLaw, "Power Law"},
        {FitCard::FitMode::truncated, "Truncated PL"},
        {FitCard::FitMode::customFormula, "Custom Formula"},
    };
};

void encode(Json &out, const FitCard &value);
void decode(const Json &in, FitCard &value);

} // namespace korvane::model

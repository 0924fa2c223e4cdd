// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/cards/FitCard.h"
#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/heatmap/HeatMapFitCard.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::model {

/// The predefined surfaces of a custom heat-map fit.
enum class HeatMapPredefinedDist2D { gaussian, lorentzian, mexicanHat, doubleGaussian, tripleGaussian };

template <> struct StoredEnum<HeatMapPredefinedDist2D>
{
    static constexpr const char *name = "HeatMapPredefinedDist2D";
    static constexpr EnumText<HeatMapPredefinedDist2D> texts[] = {
        {HeatMapPredefinedDist2D::gaussian, "Gaussian Peak"},
        {HeatMapPredefinedDist2D::lorentzian, "Lorentzian Peak"},
        {HeatMapPredefinedDist2D::mexicanHat, "Mexican Hat"},
        {HeatMapPredefinedDist2D::doubleGaussian, "Double Gaussian Peaks"},
        {HeatMapPredefinedDist2D::tripleGaussian, "Triple Gaussian Peaks"},
    };
};

/// The formula z(x, y) of a predefined surface; its names other than x and y are the fit
/// parameters.
QString predefinedFormula(HeatMapPredefinedDist2D distribution);

/// A fit of a formula in x and y drawn over a heat map: one of the predefined surfaces or the
/// user's own formula. Formulas and starting values are kept as typed; the fit reads them.
struct HeatMapCustomFitCard : HeatMapFitCardCommon
{
    /// Which joint-density value a density fit is made to.
    JointDensityValueMode densityValueMode = JointDensityValueMode::density;
    bool isVisible = true;
    QString dataLabel;
    CustomFitMode customFitMode = CustomFitMode::predefined;
    HeatMapPredefinedDist2D predefinedDistribution = HeatMapPredefinedDist2D::gaussian;
    /// The user's formula, fitted in `formula` mode; kept while a predefined surface is used.
    QString customFormula = predefinedFormula(HeatMapPredefinedDist2D::gaussian);
    /// Parameter starting values as name=value pairs separated by commas.
    QString initialGuesses;
    bool useROI = false;
    double roiXMin = -1.0;
    double roiXMax = 1.0;
    double roiYMin = -1.0;
    double roiYMax = 1.0;
    /// Draws the fitted function over the heat map at all.
    bool showCustomFit = true;
    CodableColor customFitColorData = namedColor(NamedColor::green);
    double lineWidth = 1.5;
    LineStyle lineStyle = LineStyle::solid;
    bool showSurface = true;
    double surfaceOpacity = 0.28;
    /// A heat-map colour scheme name.
    QString surfaceColorScheme = QStringLiteral("viridis");
    bool showColorbar = true;
    bool pinColorbar = false;
    double colorbarX = 0.84;
    double colorbarY = 0.5;
    QString colorbarTitle;
    bool showCenter = true;
    double centerSymbolSize = 24.0;
    bool showContours = true;
    qint64 contourSigmaMax = 3;
    HeatMapFitContourMode contourMode = HeatMapFitContourMode::sigma;
    QString contourLevelsText;
    qint64 contourGridResolution = 256;
    bool showContourValues = false;
    std::optional<QUuid> exportedZVariableId;
    std::optional<QUuid> exportedSurfaceXVariableId;
    std::optional<QUuid> exportedSurfaceYVariableId;
    std::optional<QUuid> exportedSurfaceZVariableId;
    std::optional<QUuid> derivedFunctionId;

    /// The formula that is fitted and drawn: customFormula in `formula` mode, else the
    /// predefined surface's.
    QString fittedFormula() const;
};

/// Every key is optional on reading; a missing overlay card is the source card; a stored
/// "Count" aggregation reads as "Sample Count".
void encode(Json &out, const HeatMapCustomFitCard &value);
void decode(const Json &in, HeatMapCustomFitCard &value);

} // namespace korvane::model

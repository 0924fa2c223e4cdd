// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/heatmap/HeatMapCard.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"
#include "model/style/NamedColor.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// Whether a heat-map fit is made to the joint density of x and y or to a z variable.
enum class HeatMapFitDomain { density, surface };

/// The model of a heat-map Gaussian fit.
enum class HeatMapFitModel { gaussian2D, gaussian2DMixture };

/// How the contour levels of a heat-map fit are chosen.
enum class HeatMapFitContourMode { sigma, fraction, value };

template <> struct StoredEnum<HeatMapFitDomain>
{
    static constexpr const char *name = "HeatMapFitDomain";
    static constexpr EnumText<HeatMapFitDomain> texts[] = {
        {HeatMapFitDomain::density, "Density"},
        {HeatMapFitDomain::surface, "Surface"},
    };
};

template <> struct StoredEnum<HeatMapFitModel>
{
    static constexpr const char *name = "HeatMapFitModel";
    static constexpr EnumText<HeatMapFitModel> texts[] = {
        {HeatMapFitModel::gaussian2D, "2D Gaussian"},
        {HeatMapFitModel::gaussian2DMixture, "2D Gaussian (Multi-Peak)"},
    };
};

template <> struct StoredEnum<HeatMapFitContourMode>
{
    static constexpr const char *name = "HeatMapFitContourMode";
    static constexpr EnumText<HeatMapFitContourMode> texts[] = {
        {HeatMapFitContourMode::sigma, "Sigma (1\u03c3,2\u03c3,...)"},
        {HeatMapFitContourMode::fraction, "Fraction of Peak"},
        {HeatMapFitContourMode::value, "Z Value"},
    };
};

/// The fields both kinds of heat-map fit card begin with: which heat map, which variables and
/// which binning overrides.
struct HeatMapFitCardCommon
{
    QUuid id = QUuid::createUuid();
    /// The heat-map card whose data are fitted.
    std::optional<QUuid> sourceHeatMapCardId;
    /// The heat-map card the fit is drawn on; older documents name only the source.
    std::optional<QUuid> overlayHeatMapCardId;
    HeatMapFitDomain fitDomain = HeatMapFitDomain::surface;
    std::optional<QUuid> xVariableId;
    std::optional<QUuid> yVariableId;
    std::optional<QUuid> zVariableId;
    /// The binning overrides of the fit; absent: the heat map's own binning.
    std::optional<HeatMapBinShape> analysisBinShape;
    std::optional<qint64> analysisBinsX;
    std::optional<qint64> analysisBinsY;
    std::optional<qint64> analysisHexDensity;
    bool analysisAutoBinResolution = true;
    std::optional<HeatMapAggregationMode> analysisAggregationMode;
};

/// A fit of one 2-D Gaussian or a Gaussian mixture drawn over a heat map: contour lines, a
/// translucent surface with its colour bar and markers at the centres. Values are stored as
/// given: a region minimum above its maximum stays.
struct HeatMapFitCard : HeatMapFitCardCommon
{
    HeatMapFitModel model = HeatMapFitModel::gaussian2D;
    /// Gaussian components of a mixture.
    qint64 peakCount = 1;
    /// Fits only the points inside the region of interest, in data units.
    bool useROI = false;
    double roiXMin = -1.0;
    double roiXMax = 1.0;
    double roiYMin = -1.0;
    double roiYMax = 1.0;
    bool isVisible = true;
    /// Draws the fitted function over the heat map at all.
    bool showOverlay = true;
    CodableColor overlayColorData = namedColor(NamedColor::red);
    double lineWidth = 1.5;
    LineStyle lineStyle = LineStyle::solid;
    bool showSurface = true;
    double surfaceOpacity = 0.35;
    /// A heat-map colour scheme name.
    QString surfaceColorScheme = QStringLiteral("turbo");
    bool showColorbar = true;
    /// Keeps the colour bar at colorbarX, colorbarY (fractions of the plot size).
    bool pinColorbar = false;
    double colorbarX = 0.84;
    double colorbarY = 0.5;
    /// Blank: the drawing chooses a title.
    QString colorbarTitle;
    bool showCenter = true;
    double centerSymbolSize = 36.0;
    bool showContours = true;
    /// Highest multiple of sigma drawn in sigma mode.
    qint64 contourSigmaMax = 3;
    HeatMapFitContourMode contourMode = HeatMapFitContourMode::sigma;
    /// Levels of the fraction and value modes, separated by commas, blanks or line breaks.
    QString contourLevelsText;
    /// Grid points per axis at which the fit is sampled for contouring.
    qint64 contourGridResolution = 256;
    bool showContourValues = false;
    QString dataLabel;
    std::optional<QUuid> exportedZVariableId;
    std::optional<QUuid> exportedSurfaceXVariableId;
    std::optional<QUuid> exportedSurfaceYVariableId;
    std::optional<QUuid> exportedSurfaceZVariableId;
    /// The derived function last exported from the fit.
    std::optional<QUuid> derivedFunctionId;
};

/// Every key is optional on reading; a missing overlay card is the source card, a missing
/// peak count 2 for a mixture, else 1; a stored "Count" aggregation reads as "Sample Count".
void encode(Json &out, const HeatMapFitCard &value);
void decode(const Json &in, HeatMapFitCard &value);

} // namespace korvane::model

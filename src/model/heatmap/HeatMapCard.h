// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/annotation/PlotAnnotation.h"
#include "model/cards/SpectrogramConfig.h"
#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/heatmap/HeatMapOverlaySeries.h"
#include "model/style/CodableColor.h"
#include "model/style/NamedColor.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>

namespace korvane::model {

struct DerivedFunction;
class Variable;
struct SpectrogramResult;

/// What a heat-map card shows.
enum class HeatMapCardPurpose { scalarField, jointDensity, spectrogram };
/// A flat heat map or a 3-D surface.
enum class HeatMapDisplayMode { heatMap2D, surface3D };
/// Raw points or a 2-D histogram grid.
enum class HeatMapGridMode { rawPoints, histogram2D };
/// The cell shape of the binning.
enum class HeatMapBinShape { rectangular, hexagonal };

/// How the z values that fall into one heat-map cell are combined. `count` is only read from
/// old documents; the cards read it as `sampleCount`.
enum class HeatMapAggregationMode { count, mean, median, sum, min, max, standardDeviation, sampleCount };

/// The modes pickers offer: every one but the legacy `count`.
inline constexpr std::array<HeatMapAggregationMode, 7> allHeatMapAggregationModes {HeatMapAggregationMode::mean,
    HeatMapAggregationMode::median, HeatMapAggregationMode::sum, HeatMapAggregationMode::min,
    HeatMapAggregationMode::max, HeatMapAggregationMode::standardDeviation, HeatMapAggregationMode::sampleCount};

/// What a joint-density cell reports.
enum class JointDensityValueMode { density, probability, count };

template <> struct StoredEnum<HeatMapCardPurpose>
{
    static constexpr const char *name = "HeatMapCardPurpose";
    static constexpr EnumText<HeatMapCardPurpose> texts[] = {
        {HeatMapCardPurpose::scalarField, "Scalar Field"},
        {HeatMapCardPurpose::jointDensity, "Joint Density"},
        {HeatMapCardPurpose::spectrogram, "Spectrogram"},
    };
};

template <> struct StoredEnum<HeatMapDisplayMode>
{
    static constexpr const char *name = "HeatMapDisplayMode";
    static constexpr EnumText<HeatMapDisplayMode> texts[] = {
        {HeatMapDisplayMode::heatMap2D, "2D Heat Map"},
        {HeatMapDisplayMode::surface3D, "3D Surface"},
    };
};

template <> struct StoredEnum<HeatMapGridMode>
{
    static constexpr const char *name = "HeatMapGridMode";
    static constexpr EnumText<HeatMapGridMode> texts[] = {
        {HeatMapGridMode::rawPoints, "Raw Points"},
        {HeatMapGridMode::histogram2D, "Histogram 2D"},
    };
};

template <> struct StoredEnum<HeatMapBinShape>
{
    static constexpr const char *name = "HeatMapBinShape";
    static constexpr EnumText<HeatMapBinShape> texts[] = {
        {HeatMapBinShape::rectangular, "Rectangular"},
        {HeatMapBinShape::hexagonal, "Hexagonal"},
    };
};

template <> struct StoredEnum<HeatMapAggregationMode>
{
    static constexpr const char *name = "HeatMapAggregationMode";
    static constexpr EnumText<HeatMapAggregationMode> texts[] = {
        {HeatMapAggregationMode::count, "Count"},
        {HeatMapAggregationMode::mean, "Mean"},
        {HeatMapAggregationMode::median, "Median"},
        {HeatMapAggregationMode::sum, "Sum"},
        {HeatMapAggregationMode::min, "Min"},
        {HeatMapAggregationMode::max, "Max"},
        {HeatMapAggregationMode::standardDeviation, "Std Dev"},
        {HeatMapAggregationMode::sampleCount, "Sample Count"},
    };
};

template <> struct StoredEnum<JointDensityValueMode>
{
    static constexpr const char *name = "JointDensityValueMode";
    static constexpr EnumText<JointDensityValueMode> texts[] = {
        {JointDensityValueMode::density, "Density"},
        {JointDensityValueMode::probability, "Probability"},
        {JointDensityValueMode::count, "Count"},
    };
};

/// Reads "3D Surface" as `surface3D` and anything else, text or not, as `heatMap2D`.
void decode(const Json &in, HeatMapDisplayMode &value);

/// The saved record of one heat-map plot: a scalar field, a joint density or a spectrogram,
/// with its binning, colour scale, geometry, texts, colours, contours and overlay series.
/// Sizes and positions are in points.
struct HeatMapCard
{
    /// A new scalar-field card.
    HeatMapCard() = default;
    /// A new card for @p purpose: a z function clears the z variable, a joint density drops
    /// both z inputs, and a spectrogram drops all four ids for default spectrogram settings.
    HeatMapCard(std::optional<QUuid> xVariableId, std::optional<QUuid> yVariableId, std::optional<QUuid> zVariableId,
        std::optional<QUuid> zFunctionId, HeatMapCardPurpose purpose);

    QUuid id = QUuid::createUuid();
    HeatMapCardPurpose purpose = HeatMapCardPurpose::scalarField;
    /// The heat-map fit card this card was made to display, if any.
    std::optional<QUuid> ownedByAnalysisCardId;
    std::optional<QUuid> xVariableId;
    std::optional<QUuid> yVariableId;
    std::optional<QUuid> zVariableId;
    /// A surface function used as z in place of a variable.
    std::optional<QUuid> zFunctionId;
    /// Always present on a spectrogram card.
    std::optional<SpectrogramConfig> spectrogramConfig;
    HeatMapDisplayMode displayMode = HeatMapDisplayMode::heatMap2D;
    HeatMapGridMode gridMode = HeatMapGridMode::histogram2D;
    HeatMapBinShape binShape = HeatMapBinShape::rectangular;
    /// The grid resolution follows the point count instead of binsX, binsY and hexDensity.
    bool autoBinResolution = true;
    qint64 binsX = 160;
    qint64 binsY = 160;
    qint64 hexDensity = 140;
    HeatMapAggregationMode aggregationMode = HeatMapAggregationMode::mean;
    JointDensityValueMode densityValueMode = JointDensityValueMode::density;
    /// A heat-map colour scheme name, resolved with namedHeatMapColorScheme().
    QString colorScheme = QStringLiteral("viridis");
    /// Fewest samples a cell needs for a value, 1...100.
    qint64 minimumSamplesPerBin = 1;
    /// Gaussian blur of the binned surface; 0 draws the raw cells.
    double smoothingRadius = 0.0;
    bool showHeatmap = true;
    /// Shows the colour bar.
    bool showLegend = true;
    bool legendInside = false;
    double legendX = 350.0;
    double legendY = 50.0;
    /// The colour bar's centre as fractions of the plot width and height.
    double colorbarX = 0.84;
    double colorbarY = 0.18;
    /// Degrees; a multiple of 180 means a vertical bar.
    double legendRotation = 0.0;
    /// Colour-bar thickness.
    double legendWidth = 28.0;
    /// Colour-bar length.
    double legendHeight = 200.0;
    double plotWidth = 460.0;
    double plotHeight = 460.0;
    bool plotAspectLocked = true;
    QString xAxisLabel = QStringLiteral("X");
    QString yAxisLabel = QStringLiteral("Y");
    double xAxisLabelFontSize = 14.0;
    double yAxisLabelFontSize = 14.0;
    double xAxisLabelXOffset = 0.0;
    double xAxisLabelYOffset = 0.0;
    double yAxisLabelXOffset = 0.0;
    double yAxisLabelYOffset = 0.0;
    CodableColor xAxisLabelColor = namedColor(NamedColor::primary);
    CodableColor yAxisLabelColor = namedColor(NamedColor::primary);
    /// Colour-bar title.
    QString legendTitle = QStringLiteral("Z");
    double legendFontSize = 12.0;
    CodableColor legendTextColorData = namedColor(NamedColor::black);
    bool isVisible = true;
    bool useManualColorScale = false;
    double manualVMin = 0.0;
    double manualVMax = 1.0;
    double colorScaleMultiplier = 1.0;
    /// The card's analysis has run for its current settings.
    bool hasRun = true;
    bool useManualXYRange = false;
    double manualXMin = -1.0;
    double manualXMax = 1.0;
    double manualYMin = -1.0;
    double manualYMax = 1.0;
    QList<HeatMapOverlaySeries> overlaySeries;
    double overlayLegendX = 230.0;
    double overlayLegendY = 90.0;
    /// Annotations older documents kept on the card (key "annotations"): read, never written;
    /// project loading moves them into the annotation store.
    QList<PlotAnnotation> _legacyAnnotations;
    bool useActiveRendering = false;
    /// Identity of the record's current state, never saved: fresh on making and on reading.
    QUuid runToken = QUuid::createUuid();
    std::optional<QUuid> exportedBinnedXVariableId;
    std::optional<QUuid> exportedBinnedYVariableId;
    std::optional<QUuid> exportedBinnedZVariableId;
    double surface3DHeightScale = 1.0;
    /// Degrees.
    double surface3DCameraAzimuth = 45.0;
    /// Degrees.
    double surface3DCameraInclination = 35.0;
    bool showGridContours = false;
    bool showGridContourValues = false;
    qint64 gridContourLevelCount = 5;
    /// Typed contour levels; empty means automatic levels.
    QString gridContourLevelsText;
    CodableColor gridContourColor = namedColor(NamedColor::white);
    CodableColor gridContourValueColorData = namedColor(NamedColor::white);
    double gridContourLineWidth = 1.5;
    CodableColor backgroundColorData = namedColor(NamedColor::clear);
    bool showBorder = true;
    CodableColor borderColorData = namedColor(NamedColor::primary);
    double borderThickness = 0.75;
    bool showTicks = true;
    qint64 xTickCount = 5;
    qint64 yTickCount = 5;
    bool showGridX = false;
    bool showGridY = false;
    CodableColor tickColorData = namedColor(NamedColor::primary);

    /// Whether the inputs the purpose needs exist among @p variables (and, for a z function,
    /// among the surface functions of @p derivedFunctions). False without any variables.
    bool hasValidInputs(const QList<Variable> &variables, const QList<DerivedFunction> &derivedFunctions) const;
    /// Whether binned variables can be exported: a spectrogram's valid inputs, else existing
    /// x and y variables.
    bool hasExportVariables(const QList<Variable> &variables, const QList<DerivedFunction> &derivedFunctions) const;
    /// Valid inputs, and for a joint density a run, for a spectrogram a run and a result with
    /// time centres, frequencies and values.
    bool isReadyToDisplay(const QList<Variable> &variables, const QList<DerivedFunction> &derivedFunctions,
        const SpectrogramResult *spectrogramResult) const;
    /// The variables the card reads, without repeats: a spectrogram's signal and time variable,
    /// else x, y and z.
    QList<QUuid> referencedVariableIDs() const;
    /// The stem of export file names: "Spectrogram_<signal>" or "HeatMap_<x>_<y>_<z>".
    QString exportFilenameBase(const QList<Variable> &variables) const;
};

/// Every key is optional on reading: a missing key takes the value a stored card without it
/// has (a manual 60-cell grid, the purpose's legend title and run state). A stored "Count"
/// aggregation reads as "Sample Count" and the minimum samples per bin is clamped to 1...100.
void encode(Json &out, const HeatMapCard &value);
void decode(const Json &in, HeatMapCard &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/results/PlotPoint.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>

namespace korvane::model {

class Variable;
struct PeakDeconvolutionResult;

/// Whether a peak fit looks for peaks or for dips.
enum class PeakPolarity { positive, negative };
/// The baseline model of a peak fit.
enum class PeakBaselineMode { none, constant, linear };
/// The peak shape model of a peak fit; `mixed` takes each seed's own shape.
enum class PeakShapeMode { gaussian, lorentzian, voigt, mixed };
/// The shape of one fitted peak.
enum class PeakComponentShape { gaussian, lorentzian, voigt };

inline constexpr std::array<PeakPolarity, 2> allPeakPolarities {PeakPolarity::positive, PeakPolarity::negative};
inline constexpr std::array<PeakBaselineMode, 3> allPeakBaselineModes {
    PeakBaselineMode::none, PeakBaselineMode::constant, PeakBaselineMode::linear};
inline constexpr std::array<PeakShapeMode, 4> allPeakShapeModes {
    PeakShapeMode::gaussian, PeakShapeMode::lorentzian, PeakShapeMode::voigt, PeakShapeMode::mixed};
inline constexpr std::array<PeakComponentShape, 3> allPeakComponentShapes {
    PeakComponentShape::gaussian, PeakComponentShape::lorentzian, PeakComponentShape::voigt};

template <> struct StoredEnum<PeakPolarity>
{
    static constexpr const char *name = "PeakPolarity";
    static constexpr EnumText<PeakPolarity> texts[] = {
        {PeakPolarity::positive, "Positive Peaks"},
        {PeakPolarity::negative, "Negative Dips"},
    };
};

template <> struct StoredEnum<PeakBaselineMode>
{
    static constexpr const char *name = "PeakBaselineMode";
    static constexpr EnumText<PeakBaselineMode> texts[] = {
        {PeakBaselineMode::none, "None (0)"},
        {PeakBaselineMode::constant, "Constant"},
        {PeakBaselineMode::linear, "Linear"},
    };
};

template <> struct StoredEnum<PeakShapeMode>
{
    static constexpr const char *name = "PeakShapeMode";
    static constexpr EnumText<PeakShapeMode> texts[] = {
        {PeakShapeMode::gaussian, "Gaussian"},
        {PeakShapeMode::lorentzian, "Lorentzian"},
        {PeakShapeMode::voigt, "Voigt"},
        {PeakShapeMode::mixed, "Mixed (Per Peak)"},
    };
};

template <> struct StoredEnum<PeakComponentShape>
{
    static constexpr const char *name = "PeakComponentShape";
    static constexpr EnumText<PeakComponentShape> texts[] = {
        {PeakComponentShape::gaussian, "Gaussian"},
        {PeakComponentShape::lorentzian, "Lorentzian"},
        {PeakComponentShape::voigt, "Voigt"},
    };
};

/// One user-placed starting guess for a peak.
struct PeakSeed
{
    QUuid id = QUuid::createUuid();
    QString label = QStringLiteral("Peak");
    PeakComponentShape shape = PeakComponentShape::gaussian;
    double center = 0.0;
    /// Guessed height above the peak's foot.
    std::optional<double> amplitude;
    /// Guessed full width at half maximum.
    std::optional<double> fwhmGuess;
    bool lockCenter = false;
    /// Half width of the interval around `center` allowed for the fitted centre.
    std::optional<double> centerBoundsHalfWidth;
    bool isEnabled = true;

    friend bool operator==(const PeakSeed &, const PeakSeed &) = default;
};

/// Covers every field in order, the shape by its stored text.
size_t qHash(const PeakSeed &seed, size_t hashSeed = 0) noexcept;

/// A vertical segment marking one peak, from `yStart` up (or down) to `yEnd` at `x`.
struct PeakDropPin
{
    QString id;
    double x = 0.0;
    double yStart = 0.0;
    double yEnd = 0.0;
    QString label;

    friend bool operator==(const PeakDropPin &, const PeakDropPin &) = default;
};

/// Settings of one peak analysis of an XY curve: detection thresholds as typed, the baseline
/// and shape models, the user's seeds, and how the fit's parts are drawn and listed.
struct PeakFitCard
{
    /// A typed number read by `parseOptionalDouble`: a value, an error, or neither (empty).
    struct ParsedOptionalDouble
    {
        std::optional<double> value;
        std::optional<QString> error;

        friend bool operator==(const ParsedOptionalDouble &, const ParsedOptionalDouble &) = default;
    };

    QUuid id = QUuid::createUuid();
    /// Absent: the point index is x.
    std::optional<QUuid> xVariableId;
    std::optional<QUuid> yVariableId;
    QString xMinText;
    QString xMaxText;
    PeakPolarity polarity = PeakPolarity::positive;
    PeakBaselineMode baselineMode = PeakBaselineMode::linear;
    PeakShapeMode shapeMode = PeakShapeMode::gaussian;
    QString prominenceText;
    QString minWidthText;
    QString maxWidthText;
    QString minDistanceText;
    QString heightThresholdText;
    int maxPeaks = 12;
    QList<PeakSeed> seeds;
    bool showDataLine = true;
    std::optional<PlotSymbolType> dataMarker;
    double symbolSize = 24.0;
    double dataLineWidth = 1.5;
    LineStyle dataLineStyle = LineStyle::solid;
    CodableColor colorData {0.12, 0.44, 0.76, 1.0};
    bool showTotalFit = true;
    CodableColor fitLineColorData {0.84, 0.19, 0.18, 1.0};
    double fitLineWidth = 2.0;
    LineStyle fitLineStyle = LineStyle::solid;
    bool showBaseline = true;
    CodableColor baselineColorData {0.45, 0.45, 0.48, 1.0};
    double baselineLineWidth = 1.25;
    LineStyle baselineLineStyle = LineStyle::dashed;
    bool showComponents = true;
    bool showComponentWithBaseline = true;
    double componentLineWidth = 1.25;
    LineStyle componentLineStyle = LineStyle::dotted;
    QList<CodableColor> componentPaletteColors = defaultComponentPalette();
    bool showPeakMarkers = true;
    CodableColor markerColorData {0.85, 0.35, 0.1, 1.0};
    PlotSymbolType markerSymbol = PlotSymbolType::triangle;
    double markerSize = 36.0;
    bool showResiduals = false;
    CodableColor residualColorData {0.75, 0.52, 0.99, 1.0};
    double residualLineWidth = 1.5;
    LineStyle residualLineStyle = LineStyle::dotted;
    double yOffset = 0.0;
    QString dataLabel;
    QString fitLabel;
    QString baselineLabel;
    QString peakMarkersLabel;
    QString residualsLabel;
    bool showDataInLegend = true;
    bool showFitInLegend = true;
    /// On in a new card; off when a stored card lacks the key.
    bool showComponentsInLegend = true;
    bool showBaselineInLegend = true;
    bool showPeakMarkersInLegend = true;
    bool showResidualsInLegend = true;
    std::optional<QUuid> exportedPeakCenterVarId;
    std::optional<QUuid> exportedPeakHeightVarId;
    std::optional<QUuid> exportedPeakFWHMVarId;
    std::optional<QUuid> exportedPeakAreaVarId;
    std::optional<QUuid> exportedCurveXVarId;
    std::optional<QUuid> exportedTotalFitYVarId;
    std::optional<QUuid> exportedBaselineYVarId;
    /// Per component index, the variable exported with that component's curve.
    QMap<int, QUuid> exportedComponentVarIds;
    std::optional<QUuid> parentId;
    bool isExpanded = true;

    /// The eight colours components get when the card has no palette of its own.
    static QList<CodableColor> defaultComponentPalette();
    /// The highest component index `setComponentColor` grows the palette to.
    static constexpr int maxComponentIndex = 4095;

    /// Whether the data are drawn at all: as a line or with markers.
    bool drawsData() const;
    /// The colour of component @p index; any index wraps around the palette.
    CodableColor componentColor(int index) const;
    /// Sets the colour of component @p index, growing the palette with default colours as
    /// needed; a negative index, or one above `maxComponentIndex`, changes nothing.
    void setComponentColor(const CodableColor &color, int index);

    /// The plotted input: the y variable's values plus `yOffset` against the x variable's
    /// values (or the index), finite points only, in data order; empty when a variable is
    /// missing or the two differ in length. The x window is not applied.
    PlotPoints resolvedInputPoints(const QList<Variable> &variables) const;
    /// One pin per fitted peak of @p result, from the fitted baseline up to the peak; without
    /// a result (null), one per usable enabled seed, ending at the data nearest its centre.
    QList<PeakDropPin> resolvedDropPins(const QList<Variable> &variables, const PeakDeconvolutionResult *result) const;

    /// Reads an optional typed number: empty text gives neither value nor error; a decimal
    /// comma is accepted. Errors start with @p fieldName.
    static ParsedOptionalDouble parseOptionalDouble(
        const QString &text, const QString &fieldName, bool mustBePositive = false, bool allowZero = false);

    friend bool operator==(const PeakFitCard &, const PeakFitCard &) = default;
};

void encode(Json &out, const PeakSeed &value);
void decode(const Json &in, PeakSeed &value);
void encode(Json &out, const PeakFitCard &value);
void decode(const Json &in, PeakFitCard &value);

} // namespace korvane::model

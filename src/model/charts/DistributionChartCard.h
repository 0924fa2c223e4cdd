// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/ChartPalette.h"
#include "model/charts/DistributionChartSettings.h"
#include "model/coding/JsonFwd.h"
#include "model/style/CodableColor.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

class Variable;
struct CategoricalVariable;

/// The grouping variable of a long-form distribution chart: a numeric or a categorical
/// variable whose value at an observation's row names its group.
struct DistributionGroupSource
{
    enum class Kind { numeric, categorical };

    Kind kind = Kind::numeric;
    /// The id of the Variable or CategoricalVariable.
    QUuid variableId;

    friend bool operator==(const DistributionGroupSource &, const DistributionGroupSource &) = default;
};

/// Hashes the kind, then the UUID.
size_t qHash(const DistributionGroupSource &source, size_t seed = 0) noexcept;

/// `{"<case>": {"_0": "<UUID>"}}`; exactly one of the two case keys.
void encode(Json &out, const DistributionGroupSource &value);
void decode(const Json &in, DistributionGroupSource &value);

/// A closed range of values, both ends included.
struct DistributionValueDomain
{
    double lowerBound = 0.0;
    double upperBound = 0.0;

    friend bool operator==(const DistributionValueDomain &, const DistributionValueDomain &) = default;
};

/// The saved record of one distribution chart on the charts board: violins or ridges of a
/// value variable cut into groups (long form) or of several variables (wide form). It holds
/// the settings of both forms and both displays; nothing is checked or clamped, the chart
/// preparation judges the values. Sizes and positions are in points.
struct DistributionChartCard
{
    DistributionChartCard();

    QUuid id = QUuid::createUuid();
    QString title = QStringLiteral("Distribution Chart");
    QString subtitle;
    DistributionDataMode dataMode = DistributionDataMode::long_;
    /// Long form: the numeric variable whose values are distributed.
    std::optional<QUuid> valueVariableId;
    /// Long form: assigns each observation to a group; without it the chart has no data.
    std::optional<DistributionGroupSource> groupSource;
    /// Long form: splits every group into two levels, drawn in the two split colours.
    std::optional<DistributionGroupSource> splitSource;
    /// Wide form: one series per numeric variable, in display order.
    QList<QUuid> wideVariableIds;
    /// Wide form: series labels; a blank label falls back to the variable's name.
    QMap<QUuid, QString> wideVariableDisplayLabels;
    /// The layers of the violin display; the ridgeline display ignores them.
    bool showViolin = true;
    bool showBox = true;
    bool showMedian = true;
    bool showPoints = false;
    bool showOutliers = true;
    DistributionDisplayMode displayMode = DistributionDisplayMode::violin;
    DistributionRidgelineOrientation ridgelineOrientation = DistributionRidgelineOrientation::horizontal;
    /// How far neighbouring ridges overlap, 0...1.
    double ridgelineOverlap = 0.55;
    DistributionDensityNormalization densityNormalization = DistributionDensityNormalization::perGroup;
    DistributionRidgeFillMode ridgeFillMode = DistributionRidgeFillMode::solid;
    DistributionRidgeColorMode ridgeColorMode = DistributionRidgeColorMode::single;
    DistributionRidgelineMarkerMode ridgelineMarkerMode = DistributionRidgelineMarkerMode::none;
    /// The ridgeline display's points layer.
    bool showRidgelineRug = false;
    bool showReferenceLine = false;
    /// In value units.
    std::optional<double> referenceLineValue;
    QString referenceLineLabel;
    /// Absent: the chart chooses a colour.
    std::optional<CodableColor> referenceLineColorData;
    double referenceLineWidth = 1.0;
    DistributionReferenceLineStyle referenceLineStyle = DistributionReferenceLineStyle::dashed;
    /// Widens the value range so the reference line lies inside it.
    bool includeReferenceInRange = false;
    DistributionValueRangeMode valueRangeMode = DistributionValueRangeMode::automatic;
    std::optional<double> valueAxisMinimum;
    std::optional<double> valueAxisMaximum;
    DistributionBandwidthMode bandwidthMode = DistributionBandwidthMode::automatic;
    /// Kernel bandwidth in value units, used in `custom` mode.
    double customBandwidth = 1.0;
    /// Each density spans only its group's observed range (else three bandwidths beyond).
    bool trimDensity = true;
    DistributionWidthScale widthScale = DistributionWidthScale::equalWidth;
    DistributionGroupOrder groupOrder = DistributionGroupOrder::input;
    double violinFillOpacity = 0.32;
    double violinOutlineWidth = 1.5;
    double boxFillOpacity = 0.75;
    double boxOutlineWidth = 1.0;
    double medianLineWidth = 1.5;
    double pointSize = 2.0625;
    double pointOpacity = 0.55;
    /// Sideways spread of the points as a fraction of a group's space.
    double jitterWidth = 0.75;
    ChartPalette palette = ChartPalette::modern;
    /// A new card takes the first two modern distribution colours.
    CodableColor firstSplitColorData;
    CodableColor secondSplitColorData;
    /// The colours below are automatic, or the appearance's default, when absent.
    std::optional<CodableColor> boxColorData;
    std::optional<CodableColor> medianColorData;
    std::optional<CodableColor> pointColorData;
    std::optional<CodableColor> panelBackgroundColorData;
    std::optional<CodableColor> panelBorderColorData;
    std::optional<CodableColor> titleTextColorData;
    std::optional<CodableColor> subtitleTextColorData;
    QString xAxisTitle = QStringLiteral("Group");
    QString yAxisTitle = QStringLiteral("Value");
    bool showGridLines = true;
    bool showLegend = true;
    double panelBorderWidth = 1.0;
    double panelShadowRadius = 12.0;
    double titleFontSize = 16.0;
    double subtitleFontSize = 12.0;
    double legendFontSize = 11.0;
    DistributionTextWeight titleTextWeight = DistributionTextWeight::medium;
    DistributionTextWeight subtitleTextWeight = DistributionTextWeight::regular;
    double horizontalAxisTitleFontSize = 10.0;
    DistributionTextWeight horizontalAxisTitleTextWeight = DistributionTextWeight::medium;
    double verticalAxisTitleFontSize = 10.0;
    DistributionTextWeight verticalAxisTitleTextWeight = DistributionTextWeight::medium;
    double tickGroupFontSize = 10.0;
    DistributionTextWeight tickGroupTextWeight = DistributionTextWeight::regular;
    DistributionTextWeight legendTextWeight = DistributionTextWeight::regular;
    std::optional<CodableColor> horizontalAxisTitleTextColorData;
    std::optional<CodableColor> verticalAxisTitleTextColorData;
    std::optional<CodableColor> tickGroupTextColorData;
    std::optional<CodableColor> legendTextColorData;
    /// The card's frame on the charts board.
    double canvasX = 40.0;
    double canvasY = 40.0;
    double canvasWidth = 420.0;
    double canvasHeight = 340.0;
    double zIndex = 1.0;
    bool isVisible = true;

    /// Whether anything is drawn: always for ridges; for violins when the violin, box, median
    /// or points layer is on (outliers alone do not count).
    bool hasVisibleLayer() const;
    /// The user's fixed value range in `custom` mode, when both bounds are finite, the minimum
    /// is below the maximum and their span is finite.
    std::optional<DistributionValueDomain> resolvedCustomValueDomain() const;

    /// The derived colours of the drawing; the title colour they start from is
    /// `titleTextColorData`, else the paper foreground.
    CodableColor violinMedianColor() const;
    CodableColor ridgelineMarkerColor(const CodableColor &hue) const;
    CodableColor numericTickColor() const;
    CodableColor horizontalAxisTitleColor() const;
    CodableColor verticalAxisTitleColor() const;
    CodableColor referenceLineColor() const;
    CodableColor legendColor() const;
    /// Reference label text: `referenceLineColorData`, else the foreground at 0.62.
    CodableColor referenceLabelColor() const;
    /// Group and lane labels: `tickGroupTextColorData`, else the foreground at 0.78.
    CodableColor groupLabelColor() const;
    /// The colour every automatic colour derives from: the title colour, else paper black.
    CodableColor foregroundColor() const;
    /// Whether the foreground's luminance (weights on the encoded components) is above 0.5.
    bool hasLightForeground() const;

    friend bool operator==(const DistributionChartCard &, const DistributionChartCard &) = default;
};

/// Every key is required but those of the optional fields; nothing is defaulted or repaired.
/// The display labels are stored as an array alternating variable id and label.
void encode(Json &out, const DistributionChartCard &value);
void decode(const Json &in, DistributionChartCard &value);

/// A loaded card cleaned against the loaded variables: a value variable, group or split
/// source naming no variable of its kind becomes absent, and the wide variables and labels
/// keep only numeric variables.
DistributionChartCard sanitizedDistributionChartCard(DistributionChartCard card, const QList<Variable> &variables,
    const QList<CategoricalVariable> &categoricalVariables);

} // namespace korvane::model

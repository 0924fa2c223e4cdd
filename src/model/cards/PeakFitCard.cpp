// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/PeakFitCard.h"

#include "model/cards/TypedNumber.h"
#include "model/coding/Json.h"
#include "model/data/Variable.h"
#include "model/results/PeakDeconvolutionResult.h"

#include <algorithm>
#include <cmath>

#include <iterator>
#include <limits>

namespace korvane::model {

namespace {

constexpr CodableColor defaultPalette[] = {
    {0.9, 0.49, 0.13, 1.0},
    {0.15, 0.68, 0.38, 1.0},
    {0.56, 0.27, 0.68, 1.0},
    {0.09, 0.63, 0.52, 1.0},
    {0.75, 0.22, 0.17, 1.0},
    {0.16, 0.5, 0.73, 1.0},
    {0.5, 0.55, 0.18, 1.0},
    {0.55, 0.43, 0.39, 1.0},
};
constexpr int defaultPaletteSize = int(std::size(defaultPalette));

} // namespace

// ---- PeakSeed -------------------------------------------------------------------------------

size_t qHash(const PeakSeed &seed, size_t hashSeed) noexcept
{
    // Absent optionals hash like NaN; equality still tells them apart.
    const double none = std::numeric_limits<double>::quiet_NaN();
    return qHashMulti(hashSeed, seed.id, seed.label, storedText(seed.shape), seed.center, seed.amplitude.value_or(none),
        seed.fwhmGuess.value_or(none), seed.lockCenter, seed.centerBoundsHalfWidth.value_or(none), seed.isEnabled);
}

void encode(Json &out, const PeakSeed &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("label", value.label);
    e.put("shape", value.shape);
    e.put("center", value.center);
    e.putIfPresent("amplitude", value.amplitude);
    e.putIfPresent("fwhmGuess", value.fwhmGuess);
    e.put("lockCenter", value.lockCenter);
    e.putIfPresent("centerBoundsHalfWidth", value.centerBoundsHalfWidth);
    e.put("isEnabled", value.isEnabled);
    out = e.take();
}

void decode(const Json &in, PeakSeed &value)
{
    const KeyedDecoder d(in, "PeakSeed");
    PeakSeed seed;
    d.read("id", seed.id);
    d.read("label", seed.label);
    d.read("shape", seed.shape);
    seed.center = d.required<double>("center");
    seed.amplitude = d.optional<double>("amplitude");
    seed.fwhmGuess = d.optional<double>("fwhmGuess");
    d.read("lockCenter", seed.lockCenter);
    seed.centerBoundsHalfWidth = d.optional<double>("centerBoundsHalfWidth");
    d.read("isEnabled", seed.isEnabled);
    value = std::move(seed);
}

// ---- PeakFitCard ----------------------------------------------------------------------------

QList<CodableColor> PeakFitCard::defaultComponentPalette()
{
    return QList<CodableColor>(std::begin(defaultPalette), std::end(defaultPalette));
}

bool PeakFitCard::drawsData() const
{
    return showDataLine || dataMarker.has_value();
}

CodableColor PeakFitCard::componentColor(int index) const
{
    const qsizetype size = componentPaletteColors.isEmpty() ? defaultPaletteSize : componentPaletteColors.size();
    const qsizetype position = ((index % size) + size) % size;
    return componentPaletteColors.isEmpty() ? defaultPalette[position] : componentPaletteColors[position];
}

void PeakFitCard::setComponentColor(const CodableColor &color, int index)
{
    // The upper limit keeps a stray index from growing the stored palette without bound.
    if (index < 0 || index > maxComponentIndex)
        return;
    QList<CodableColor> palette = componentPaletteColors.isEmpty() ? defaultComponentPalette() : componentPaletteColors;
    palette.reserve(index + 1);
    while (palette.size() <= index)
        palette.push_back(defaultPalette[palette.size() % defaultPaletteSize]);
    palette[index] = color;
    componentPaletteColors = std::move(palette);
}

namespace {

const Variable *findVariable(const QList<Variable> &variables, const QUuid &id)
{
    const auto it = std::find_if(variables.cbegin(), variables.cend(), [&](const Variable &v) { return v.id == id; });
    return it == variables.cend() ? nullptr : &*it;
}

} // namespace

PlotPoints PeakFitCard::resolvedInputPoints(const QList<Variable> &variables) const
{
    if (!yVariableId)
        return {};
    const Variable *yVariable = findVariable(variables, *yVariableId);
    if (!yVariable || yVariable->data().isEmpty())
        return {};
    const QList<double> &ys = yVariable->data();
    const QList<double> *xs = nullptr;
    if (xVariableId) {
        const Variable *xVariable = findVariable(variables, *xVariableId);
        if (!xVariable || xVariable->data().size() != ys.size())
            return {};
        xs = &xVariable->data();
    }
    PlotPoints points;
    points.reserve(ys.size());
    for (qsizetype k = 0; k < ys.size(); ++k) {
        const PlotPoint p {xs ? xs->at(k) : double(k), ys[k] + yOffset};
        if (std::isfinite(p.x) && std::isfinite(p.y))
            points.push_back(p);
    }
    return points;
}

QList<PeakDropPin> PeakFitCard::resolvedDropPins(
    const QList<Variable> &variables, const PeakDeconvolutionResult *result) const
{
    QList<PeakDropPin> pins;
    if (result) {
        // A fit replaces the seeds: each fitted peak stands on the fitted baseline.
        for (const DeconvolvedPeakRow &row : result->peaks) {
            const double x = row.center;
            const double yStart = result->baselineIntercept + result->baselineSlope * x + yOffset;
            const double yEnd = yStart + row.height;
            if (!std::isfinite(x) || !std::isfinite(yStart) || !std::isfinite(yEnd))
                continue;
            pins.push_back({QStringLiteral("fit_") + QString::number(row.peakIndex) + QLatin1Char('_') + row.label, x,
                yStart, yEnd, row.label});
        }
        return pins;
    }

    if (std::none_of(seeds.cbegin(), seeds.cend(), [](const PeakSeed &seed) { return seed.isEnabled; }))
        return pins;
    const PlotPoints points = resolvedInputPoints(variables);
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const PlotPoint &p : points) {
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    qsizetype enabledIndex = -1;
    for (const PeakSeed &seed : seeds) {
        if (!seed.isEnabled)
            continue;
        ++enabledIndex;
        if (!std::isfinite(seed.center))
            continue;
        double yEnd = seed.amplitude.value_or(0.0) + yOffset;
        if (!points.isEmpty()) {
            const PlotPoint *nearest = &points.front();
            for (const PlotPoint &p : points) {
                if (std::fabs(p.x - seed.center) < std::fabs(nearest->x - seed.center))
                    nearest = &p;
            }
            yEnd = nearest->y;
        }
        double yStart = yOffset;
        if (seed.amplitude && std::isfinite(*seed.amplitude))
            yStart = yEnd - *seed.amplitude;
        else if (!points.isEmpty())
            yStart = polarity == PeakPolarity::positive ? lowest : highest;
        if (!std::isfinite(yStart) || !std::isfinite(yEnd))
            continue;
        pins.push_back({QStringLiteral("seed_") + QString::number(enabledIndex) + QLatin1Char('_') + uuidText(seed.id),
            seed.center, yStart, yEnd, seed.label});
    }
    return pins;
}

PeakFitCard::ParsedOptionalDouble PeakFitCard::parseOptionalDouble(
    const QString &text, const QString &fieldName, bool mustBePositive, bool allowZero)
{
    const QStringView trimmed = trimmedTypedText(text);
    if (trimmed.isEmpty())
        return {};
    const std::optional<double> number = finiteNumber(trimmed, DecimalComma::accepted);
    if (!number)
        return {std::nullopt, fieldName + QStringLiteral(" must be a finite number.")};
    if (!mustBePositive || *number > 0.0 || (*number == 0.0 && allowZero))
        return {number, std::nullopt};
    return {std::nullopt,
        fieldName + (allowZero ? QStringLiteral(" must be non-negative.") : QStringLiteral(" must be positive."))};
}

void encode(Json &out, const PeakFitCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("xVariableId", value.xVariableId);
    e.putIfPresent("yVariableId", value.yVariableId);
    e.put("xMinText", value.xMinText);
    e.put("xMaxText", value.xMaxText);
    e.put("polarity", value.polarity);
    e.put("baselineMode", value.baselineMode);
    e.put("shapeMode", value.shapeMode);
    e.put("prominenceText", value.prominenceText);
    e.put("minWidthText", value.minWidthText);
    e.put("maxWidthText", value.maxWidthText);
    e.put("minDistanceText", value.minDistanceText);
    e.put("heightThresholdText", value.heightThresholdText);
    e.put("maxPeaks", value.maxPeaks);
    e.put("seeds", value.seeds);
    e.put("showDataLine", value.showDataLine);
    e.putIfPresent("dataMarker", value.dataMarker);
    e.put("symbolSize", value.symbolSize);
    e.put("dataLineWidth", value.dataLineWidth);
    e.put("dataLineStyle", value.dataLineStyle);
    e.put("colorData", value.colorData);
    e.put("showTotalFit", value.showTotalFit);
    e.put("fitLineColorData", value.fitLineColorData);
    e.put("fitLineWidth", value.fitLineWidth);
    e.put("fitLineStyle", value.fitLineStyle);
    e.put("showBaseline", value.showBaseline);
    e.put("baselineColorData", value.baselineColorData);
    e.put("baselineLineWidth", value.baselineLineWidth);
    e.put("baselineLineStyle", value.baselineLineStyle);
    e.put("showComponents", value.showComponents);
    e.put("showComponentWithBaseline", value.showComponentWithBaseline);
    e.put("componentLineWidth", value.componentLineWidth);
    e.put("componentLineStyle", value.componentLineStyle);
    e.put("componentPaletteColors", value.componentPaletteColors);
    e.put("showPeakMarkers", value.showPeakMarkers);
    e.put("markerColorData", value.markerColorData);
    e.put("markerSymbol", value.markerSymbol);
    e.put("markerSize", value.markerSize);
    e.put("showResiduals", value.showResiduals);
    e.put("residualColorData", value.residualColorData);
    e.put("residualLineWidth", value.residualLineWidth);
    e.put("residualLineStyle", value.residualLineStyle);
    e.put("yOffset", value.yOffset);
    e.put("dataLabel", value.dataLabel);
    e.put("fitLabel", value.fitLabel);
    e.put("baselineLabel", value.baselineLabel);
    e.put("peakMarkersLabel", value.peakMarkersLabel);
    e.put("residualsLabel", value.residualsLabel);
    e.put("showDataInLegend", value.showDataInLegend);
    e.put("showFitInLegend", value.showFitInLegend);
    e.put("showComponentsInLegend", value.showComponentsInLegend);
    e.put("showBaselineInLegend", value.showBaselineInLegend);
    e.put("showPeakMarkersInLegend", value.showPeakMarkersInLegend);
    e.put("showResidualsInLegend", value.showResidualsInLegend);
    e.putIfPresent("exportedPeakCenterVarId", value.exportedPeakCenterVarId);
    e.putIfPresent("exportedPeakHeightVarId", value.exportedPeakHeightVarId);
    e.putIfPresent("exportedPeakFWHMVarId", value.exportedPeakFWHMVarId);
    e.putIfPresent("exportedPeakAreaVarId", value.exportedPeakAreaVarId);
    e.putIfPresent("exportedCurveXVarId", value.exportedCurveXVarId);
    e.putIfPresent("exportedTotalFitYVarId", value.exportedTotalFitYVarId);
    e.putIfPresent("exportedBaselineYVarId", value.exportedBaselineYVarId);
    e.put("exportedComponentVarIds", value.exportedComponentVarIds);
    e.putIfPresent("parentId", value.parentId);
    e.put("isExpanded", value.isExpanded);
    out = e.take();
}

void decode(const Json &in, PeakFitCard &value)
{
    const KeyedDecoder d(in, "PeakFitCard");
    PeakFitCard card;
    d.read("id", card.id);
    card.xVariableId = d.optional<QUuid>("xVariableId");
    card.yVariableId = d.optional<QUuid>("yVariableId");
    d.read("xMinText", card.xMinText);
    d.read("xMaxText", card.xMaxText);
    d.read("polarity", card.polarity);
    d.read("baselineMode", card.baselineMode);
    d.read("shapeMode", card.shapeMode);
    d.read("prominenceText", card.prominenceText);
    d.read("minWidthText", card.minWidthText);
    d.read("maxWidthText", card.maxWidthText);
    d.read("minDistanceText", card.minDistanceText);
    d.read("heightThresholdText", card.heightThresholdText);
    d.read("maxPeaks", card.maxPeaks);
    d.read("seeds", card.seeds);
    d.read("showDataLine", card.showDataLine);
    card.dataMarker = d.optional<PlotSymbolType>("dataMarker");
    d.read("symbolSize", card.symbolSize);
    d.read("dataLineWidth", card.dataLineWidth);
    d.read("dataLineStyle", card.dataLineStyle);
    d.read("colorData", card.colorData);
    d.read("showTotalFit", card.showTotalFit);
    d.read("fitLineColorData", card.fitLineColorData);
    d.read("fitLineWidth", card.fitLineWidth);
    d.read("fitLineStyle", card.fitLineStyle);
    d.read("showBaseline", card.showBaseline);
    d.read("baselineColorData", card.baselineColorData);
    d.read("baselineLineWidth", card.baselineLineWidth);
    d.read("baselineLineStyle", card.baselineLineStyle);
    d.read("showComponents", card.showComponents);
    d.read("showComponentWithBaseline", card.showComponentWithBaseline);
    d.read("componentLineWidth", card.componentLineWidth);
    d.read("componentLineStyle", card.componentLineStyle);
    d.read("componentPaletteColors", card.componentPaletteColors);
    if (card.componentPaletteColors.isEmpty())
        card.componentPaletteColors = PeakFitCard::defaultComponentPalette();
    d.read("showPeakMarkers", card.showPeakMarkers);
    d.read("markerColorData", card.markerColorData);
    d.read("markerSymbol", card.markerSymbol);
    d.read("markerSize", card.markerSize);
    d.read("showResiduals", card.showResiduals);
    d.read("residualColorData", card.residualColorData);
    d.read("residualLineWidth", card.residualLineWidth);
    d.read("residualLineStyle", card.residualLineStyle);
    d.read("yOffset", card.yOffset);
    d.read("dataLabel", card.dataLabel);
    d.read("fitLabel", card.fitLabel);
    d.read("baselineLabel", card.baselineLabel);
    d.read("peakMarkersLabel", card.peakMarkersLabel);
    d.read("residualsLabel", card.residualsLabel);
    d.read("showDataInLegend", card.showDataInLegend);
    d.read("showFitInLegend", card.showFitInLegend);
    // Cards saved before these four legend switches existed listed none of those parts.
    card.showComponentsInLegend = d.value("showComponentsInLegend", false);
    card.showBaselineInLegend = d.value("showBaselineInLegend", false);
    card.showPeakMarkersInLegend = d.value("showPeakMarkersInLegend", false);
    card.showResidualsInLegend = d.value("showResidualsInLegend", false);
    card.exportedPeakCenterVarId = d.optional<QUuid>("exportedPeakCenterVarId");
    card.exportedPeakHeightVarId = d.optional<QUuid>("exportedPeakHeightVarId");
    card.exportedPeakFWHMVarId = d.optional<QUuid>("exportedPeakFWHMVarId");
    card.exportedPeakAreaVarId = d.optional<QUuid>("exportedPeakAreaVarId");
    card.exportedCurveXVarId = d.optional<QUuid>("exportedCurveXVarId");
    card.exportedTotalFitYVarId = d.optional<QUuid>("exportedTotalFitYVarId");
    card.exportedBaselineYVarId = d.optional<QUuid>("exportedBaselineYVarId");
    d.read("exportedComponentVarIds", card.exportedComponentVarIds);
    card.parentId = d.optional<QUuid>("parentId");
    d.read("isExpanded", card.isExpanded);
    value = std::move(card);
}

} // namespace korvane::model

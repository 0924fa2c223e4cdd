// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureCatalogInput.h"
#include "model/figure/FigureLayerCatalog.h"
#include "model/style/NamedColor.h"

#include <QtCore/QSet>

#include <cmath>

namespace korvane::model {

namespace {

using K = AnalysisCardKind;
using N = NamedColor;
using Allocation = FigureLayerCatalog::SeriesColorAllocation;

QList<CodableColor> named(std::initializer_list<N> names)
{
    QList<CodableColor> colors;
    for (const N name : names)
        colors.push_back(namedColor(name));
    return colors;
}

// The sRGB colour of hue, saturation and brightness in 0...1, fully opaque.
CodableColor fromHsb(double hue, double saturation, double brightness)
{
    const double sector = hue * 6.0;
    const double whole = std::floor(sector);
    const double f = sector - whole;
    const double p = brightness * (1.0 - saturation);
    const double q = brightness * (1.0 - saturation * f);
    const double t = brightness * (1.0 - saturation * (1.0 - f));
    switch (static_cast<int>(whole) % 6) {
    case 0:
        return {brightness, t, p, 1.0};
    case 1:
        return {q, brightness, p, 1.0};
    case 2:
        return {p, brightness, t, 1.0};
    case 3:
        return {p, q, brightness, 1.0};
    case 4:
        return {t, p, brightness, 1.0};
    default:
        return {brightness, p, q, 1.0};
    }
}

// The generated colours have 834 distinct "#RRGGBB" keys, and each of them turns up within any
// 1,597 consecutive numbers. A walk of this many replacements that finds every one taken has
// therefore seen them all, and no later replacement can be free.
constexpr int replacementCycle = 4096;

// Colour number n steps around the hue circle by the golden ratio.
CodableColor generatedColor(qint64 n)
{
    const double turns = static_cast<double>(n) * 0.61803398875;
    return fromHsb(turns - std::floor(turns), 0.7, 0.78);
}

// The colours that move an allocating output off a taken colour: the series palette without
// its first colour, then the generated colours from number 8 on.
CodableColor replacementColor(qint64 k)
{
    static const QList<CodableColor> replacements
        = named({N::orange, N::green, N::purple, N::red, N::cyan, N::pink, N::indigo, N::brown});
    return k < replacements.size() ? replacements[k] : generatedColor(k);
}

bool takesPartInColors(K kind)
{
    switch (kind) {
    case K::animatedField:
    case K::dualAxis:
    case K::plot3DFit:
    case K::plot3DCustomFit:
    case K::correlationMatrix:
    case K::pieDonutChart:
    case K::distributionChart:
        return false;
    default:
        return true;
    }
}

/// The first untaken colour of @p preferred in the figure, as the new cards of these kinds
/// ask for it (no ignored card).
struct NextColor
{
    const QUuid &figureID;
    const FigureCatalogInput &state;

    CodableColor operator()(const QList<CodableColor> &excluding, const QList<CodableColor> &preferred) const
    {
        return FigureLayerCatalog::nextDefaultSeriesColor(figureID, state, excluding, preferred);
    }
};

const QList<CodableColor> &listA()
{
    static const QList<CodableColor> colors = QList<CodableColor> {{0.1, 0.7, 0.2, 1.0}}
        + named({N::green, N::mint, N::teal, N::indigo, N::pink, N::orange, N::purple, N::cyan, N::brown});
    return colors;
}

} // namespace

const QList<CodableColor> &FigureLayerCatalog::defaultSeriesPalette()
{
    static const QList<CodableColor> palette
        = named({N::blue, N::orange, N::green, N::purple, N::red, N::cyan, N::pink, N::indigo, N::brown});
    return palette;
}

const QList<CodableColor> &FigureLayerCatalog::defaultFitPalette()
{
    static const QList<CodableColor> palette
        = named({N::red, N::orange, N::green, N::purple, N::cyan, N::pink, N::indigo, N::brown, N::blue});
    return palette;
}

FigureLayerCatalog::ResolvedSeriesColors FigureLayerCatalog::resolvedSeriesColors(
    const QUuid &figureID, const FigureCatalogInput &state)
{
    ResolvedSeriesColors resolved;
    QSet<QString> taken;
    // Shared by every output of the figure and never reset: a taken replacement consumes its number.
    qint64 replacement = 0;
    // Set once a walk of the whole cycle found no free colour: every later clash is kept as it is.
    bool replacementsUsedUp = false;
    for (const AnalysisFigureCardEntry &member : members(figureID, state)) {
        if (!takesPartInColors(member.ref.kind))
            continue;
        for (const Output &output : outputs(member.ref, state)) {
            if (output.allocation == SeriesColorAllocation::none)
                continue;
            CodableColor color = output.color;
            if (output.allocation == SeriesColorAllocation::allocate && !replacementsUsedUp) {
                // A figure with more clashing layers than there are colours keeps a clash
                // instead of looping: the output keeps its own colour.
                for (int tries = 0; taken.contains(color.toHex()); ++tries) {
                    if (tries == replacementCycle) {
                        replacementsUsedUp = true;
                        color = output.color;
                        break;
                    }
                    color = replacementColor(replacement++);
                }
            }
            taken.insert(color.toHex());
            resolved.insert({figureID, member.ref, output.key}, color);
        }
    }
    return resolved;
}

CodableColor FigureLayerCatalog::nextDefaultSeriesColor(const QUuid &figureID, const FigureCatalogInput &state,
    const QList<CodableColor> &excluding, const QList<CodableColor> &preferred,
    const std::optional<AnalysisCardRef> &ignoringCard)
{
    QSet<QString> taken;
    const ResolvedSeriesColors resolved = resolvedSeriesColors(figureID, state);
    for (auto it = resolved.cbegin(); it != resolved.cend(); ++it) {
        if (it.key().card != ignoringCard)
            taken.insert(it.value().toHex());
    }
    for (const CodableColor &color : excluding)
        taken.insert(color.toHex());
    for (const CodableColor &color : preferred) {
        if (!taken.contains(color.toHex()))
            return color;
    }
    const qint64 distinct = taken.size();
    for (qint64 j = 0; j < 1024; ++j) {
        const CodableColor candidate = generatedColor(distinct + j);
        if (!taken.contains(candidate.toHex()))
            return candidate;
    }
    return generatedColor(distinct);
}

void FigureLayerCatalog::applyDefaultColors(HistogramCard &card, const QUuid &figureID, const FigureCatalogInput &state)
{
    const NextColor next {figureID, state};
    const CodableColor bars = next({}, defaultSeriesPalette());
    const CodableColor gaussian = next({bars}, defaultFitPalette());
    const CodableColor custom = next({bars, gaussian}, listA());
    card.barColorData = bars;
    card.gaussianFitColorData = gaussian;
    card.customFitColorData = custom;
}

void FigureLayerCatalog::applyDefaultColors(
    HistogramCustomFitCard &card, const QUuid &figureID, const FigureCatalogInput &state)
{
    card.customFitColorData = NextColor {figureID, state}({}, listA() + named({N::blue, N::red}));
}

void FigureLayerCatalog::applyDefaultColors(ESFitCard &card, const QUuid &figureID, const FigureCatalogInput &state)
{
    const NextColor next {figureID, state};
    const CodableColor data = next({}, defaultSeriesPalette());
    card.colorData = data;
    card.binnedColorData = data;
    card.fitLineColorData = next({data}, defaultFitPalette());
}

void FigureLayerCatalog::applyDefaultColors(
    XminDiagnosticCard &card, const QUuid &figureID, const FigureCatalogInput &state)
{
    const NextColor next {figureID, state};
    const CodableColor line
        = next({}, named({N::purple, N::blue, N::orange, N::green, N::red, N::cyan, N::pink, N::indigo, N::brown}));
    const CodableColor marker
        = next({line}, named({N::orange, N::green, N::blue, N::red, N::purple, N::cyan, N::pink, N::indigo, N::brown}));
    card.setLineColorData(line);
    card.markerColorData = marker;
}

void FigureLayerCatalog::applyDefaultColors(
    FSSCollapseCard &card, const QUuid &figureID, const FigureCatalogInput &state)
{
    const NextColor next {figureID, state};
    const QList<CodableColor> rowPalette
        = named({N::blue, N::red, N::green, N::orange, N::purple, N::cyan, N::pink, N::indigo, N::brown});
    QList<CodableColor> rowColors;
    for (FSSCollapseDatasetRow &row : card.rows) {
        row.colorData = next(rowColors, rowPalette);
        rowColors.push_back(row.colorData);
    }
    const CodableColor master = next(rowColors,
        named({N::white, N::orange, N::purple, N::cyan, N::pink, N::indigo, N::brown, N::blue, N::red, N::green}));
    card.setMasterCurveLineColorData(master);
    card.masterCurveSymbolColorData = master;
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureLayerID.h"
#include "model/figure/FigureLayerRow.h"
#include "model/figure/FigureOutputKey.h"
#include "model/style/CodableColor.h"
#include "model/workspace/AnalysisCardRef.h"
#include "model/workspace/AnalysisFigureCardEntry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

struct ESFitCard;
struct FSSCollapseCard;
struct FigureCatalogInput;
struct HistogramCard;
struct HistogramCustomFitCard;
struct XminDiagnosticCard;

/// The layers of figures as the application state implies them: members per workspace mode,
/// the outputs of each card, titles, default series colours and the layer rows. Every call
/// derives its result afresh; nothing is cached and nothing fails.
namespace FigureLayerCatalog {

/// How an output takes part in its figure's default series colours.
enum class SeriesColorAllocation {
    allocate, ///< moved on to an untaken colour when an earlier output shows its colour
    reserve, ///< keeps its colour, which then counts as taken
    none, ///< takes no part
};

/// One output layer of a card.
struct Output
{
    FigureOutputKey key {};
    QString title {};
    CodableColor color {};
    SeriesColorAllocation allocation = SeriesColorAllocation::reserve;
    /// The visibility the card's own show setting gives, used where the figure stores none.
    bool legacyVisible = true;
    /// Whether the output has something to draw: its inputs are set or its result exists.
    bool ready = false;
    /// Whether it counts for the automatic axis range; absent means as `ready`.
    std::optional<bool> rangeReady {};
    /// Whether its style draws anything at all.
    bool drawable = true;
    bool legend = true;
    /// The card-editor section that holds the output's style.
    QString section {};
    int hierarchyDepth = 0;
};

/// Each allocating or reserving output's colour after clashes are resolved, keyed by the
/// figure, the card and the output.
using ResolvedSeriesColors = QHash<FigureLayerID, CodableColor>;

/// The figure's member cards for its workspace mode, in order. Members made from primary
/// entries and heat-map workspaces get a fresh entry id on every call.
QList<AnalysisFigureCardEntry> members(const QUuid &figureID, const FigureCatalogInput &state);
/// Whether the figure's workspace can show a live legend.
bool offersLiveLegend(const QUuid &figureID, const FigureCatalogInput &state);

/// The outputs of one card in drawing and listing order.
QList<Output> outputs(const AnalysisCardRef &card, const FigureCatalogInput &state);

/// The title of a card layer, possibly empty.
QString title(const AnalysisCardRef &card, const FigureCatalogInput &state);

/// Blue, orange, green, purple, red, cyan, pink, indigo, brown.
const QList<CodableColor> &defaultSeriesPalette();
/// Red, orange, green, purple, cyan, pink, indigo, brown, blue.
const QList<CodableColor> &defaultFitPalette();

/// The colour each allocating or reserving output of the figure shows: the first output to
/// show a colour keeps it and later allocating outputs are moved on.
ResolvedSeriesColors resolvedSeriesColors(const QUuid &figureID, const FigureCatalogInput &state);
/// The first colour of @p preferred the figure does not show (outside @p ignoringCard's own
/// layers) and that is not in @p excluding; else an untaken generated colour.
CodableColor nextDefaultSeriesColor(const QUuid &figureID, const FigureCatalogInput &state,
    const QList<CodableColor> &excluding, const QList<CodableColor> &preferred,
    const std::optional<AnalysisCardRef> &ignoringCard = std::nullopt);

/// The initial colours of a new card of these kinds in the figure.
void applyDefaultColors(HistogramCard &card, const QUuid &figureID, const FigureCatalogInput &state);
void applyDefaultColors(HistogramCustomFitCard &card, const QUuid &figureID, const FigureCatalogInput &state);
void applyDefaultColors(ESFitCard &card, const QUuid &figureID, const FigureCatalogInput &state);
void applyDefaultColors(XminDiagnosticCard &card, const QUuid &figureID, const FigureCatalogInput &state);
void applyDefaultColors(FSSCollapseCard &card, const QUuid &figureID, const FigureCatalogInput &state);

/// The figure's layer list: one row per card layer in stacking order, each with its outputs.
QList<FigureLayerRow> rows(const QUuid &figureID, const FigureCatalogInput &state);

} // namespace FigureLayerCatalog

} // namespace korvane::model

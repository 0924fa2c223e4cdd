// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "model/cards/PSDCard.h"
#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureState.h"
#include "state/core/AppState.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace korvane::ui {

namespace {

// Whether a selected card lets the axes be logarithmic.
bool cardAllowsLogAxes(const model::FigureCardRef &ref, const QList<model::PSDCard> &psdCards)
{
    switch (ref.kind) {
    case model::FigureCardKind::xy:
    case model::FigureCardKind::histogram:
    case model::FigureCardKind::histogramCustomFit:
    case model::FigureCardKind::auc:
    case model::FigureCardKind::peakFit:
        return true;
    case model::FigureCardKind::psd: {
        const auto card = std::find_if(
            psdCards.cbegin(), psdCards.cend(), [&](const model::PSDCard &psd) { return psd.id == ref.cardUUID; });
        return card != psdCards.cend() && card->displaySpace == model::PSDDisplaySpace::linear;
    }
    default:
        return false;
    }
}

// Whether every selected card lets the axes be logarithmic.
bool selectionAllowsLogAxes(const QSet<model::FigureCardRef> &selected, const QList<model::PSDCard> &psdCards)
{
    return std::all_of(selected.cbegin(), selected.cend(),
        [&](const model::FigureCardRef &ref) { return cardAllowsLogAxes(ref, psdCards); });
}

// Whether a value can be shown on a logarithmic axis; counts the values seen.
struct PositiveScan
{
    bool allPositive = true;
    qsizetype count = 0;

    void take(double value)
    {
        ++count;
        allPositive = allPositive && std::isfinite(value) && value > 0;
    }
    bool result() const { return count > 0 && allPositive; }
};

bool positiveBounds(double lower, double upper)
{
    return std::isfinite(lower) && std::isfinite(upper) && lower > 0 && upper > 0;
}

bool isAscendingPair(const QList<double> &domain)
{
    return domain.size() == 2 && domain.at(0) < domain.at(1);
}

} // namespace

// ---- Chart content ---------------------------------------------------------------------------

QList<FigureChartContentEntry> FigurePlotView::chartContent()
{
    if (onScientificChartBuild)
        onScientificChartBuild(!showLiveMarks());
    QList<FigureChartContentEntry> content;
    if (!isExport) {
        const QList<double> x = xDomain();
        const QList<double> y = yDomain();
        if (isAscendingPair(x) && isAscendingPair(y)) {
            FigureChartContentEntry corners;
            corners.corners = {{x.at(0), y.at(0)}, {x.at(1), y.at(1)}};
            content.append(corners);
        }
        return content;
    }
    addToDiagnostic(&render::FigurePlotPerformanceDiagnostics::liveChartDataMarkSeriesCount);
    if (const std::optional<QList<model::AnalysisCardRef>> order = orderedXYParents()) {
        for (const model::AnalysisCardRef &card : *order)
            content.append(orderedMarks(card));
        return content;
    }
    // Without a stored order: the XY series, then each builder over every card of its kind.
    FigureChartContentEntry xy;
    xy.kind = FigureChartContentEntry::Kind::cardMarks;
    xy.builderKind = model::AnalysisCardKind::xy;
    xy.xySeries = liveSeriesPassCache.series;
    content.append(xy);
    using Kind = model::AnalysisCardKind;
    for (const Kind kind : {Kind::animatedLine, Kind::histogram, Kind::analysis, Kind::auc, Kind::cdf,
             Kind::xminDiagnostic, Kind::fssCollapse, Kind::esScaling, Kind::psd, Kind::peakFit}) {
        FigureChartContentEntry entry;
        entry.kind = FigureChartContentEntry::Kind::cardMarks;
        entry.builderKind = kind;
        content.append(entry);
    }
    return content;
}

QList<qsizetype> FigurePlotView::paintOrder(const QList<model::AnalysisCardRef> &refs) const
{
    const std::optional<model::Figure> shown = figure();
    QList<model::AnalysisCardRef> stored;
    if (shown && shown->layerPresentation.parentOrder)
        stored = *shown->layerPresentation.parentOrder;
    QHash<model::AnalysisCardRef, qsizetype> rank;
    for (qsizetype i = stored.size() - 1; i >= 0; --i)
        rank.insert(stored.at(i), i);
    QList<qsizetype> keys;
    keys.reserve(refs.size());
    for (qsizetype i = 0; i < refs.size(); ++i)
        keys.append(rank.value(refs.at(i), stored.size() + i));
    QList<qsizetype> positions(refs.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(),
        [&](qsizetype a, qsizetype b) { return keys.at(a) != keys.at(b) ? keys.at(a) > keys.at(b) : a > b; });
    return positions;
}

std::optional<QList<model::AnalysisCardRef>> FigurePlotView::orderedXYParents() const
{
    const std::optional<model::Figure> shown = figure();
    if (!shown || !shown->layerPresentation.parentOrder || shown->layerPresentation.parentOrder->isEmpty())
        return std::nullopt;
    // A stored order that names only cards not plotted leaves the list empty, not absent: the
    // plotted members rank after the stored ones.
    QList<model::AnalysisCardRef> members;
    for (const model::AnalysisFigureCardEntry &entry :
        model::FigureLayerCatalog::members(workspaceId, appState.catalogInput())) {
        const std::optional<model::FigureCardRef> plotted = entry.ref.xyWorkspaceRef();
        if (plotted && selectedCards.contains(*plotted))
            members.append(entry.ref);
    }
    QList<model::AnalysisCardRef> ordered;
    ordered.reserve(members.size());
    for (const qsizetype position : paintOrder(members))
        ordered.append(members.at(position));
    return ordered;
}

FigureChartContentEntry FigurePlotView::orderedMarks(const model::AnalysisCardRef &card) const
{
    FigureChartContentEntry entry;
    entry.kind = FigureChartContentEntry::Kind::cardMarks;
    entry.card = card;
    if (card.kind != model::AnalysisCardKind::xy)
        return entry;
    const QList<model::XYPlotCard> &cards = appState.xyPlotCards();
    const auto owner = std::find_if(
        cards.cbegin(), cards.cend(), [&](const model::XYPlotCard &xy) { return xy.id == card.cardUUID; });
    if (owner == cards.cend())
        return entry;
    for (const render::WorkspaceXYSeries &series : liveSeriesPassCache.series) {
        if (xyOutputKey(series.id, *owner))
            entry.xySeries.append(series);
    }
    return entry;
}

// ---- Domains and log axes --------------------------------------------------------------------

QList<double> FigurePlotView::domain(bool canUseLog, double min, double max)
{
    if (!canUseLog)
        return {min, max};
    const double lower = min <= 1e-9 ? 1e-9 : min;
    const double upper = max <= lower * 10 ? lower * 10 : max;
    return {lower, upper};
}

QList<double> FigurePlotView::xDomain() const
{
    if (isStaticDisplayWithSnapshot())
        return backgroundSnapshot->payload.xDomain;
    const model::ChartAppearanceSettings appearance = ui();
    return domain(canUseLogX(), appearance.xMin, appearance.xMax);
}

QList<double> FigurePlotView::yDomain() const
{
    if (isStaticDisplayWithSnapshot())
        return backgroundSnapshot->payload.yDomain;
    const model::ChartAppearanceSettings appearance = ui();
    return domain(canUseLogY(), appearance.yMin, appearance.yMax);
}

bool FigurePlotView::canUseLogX() const
{
    return isStaticDisplayWithSnapshot() ? backgroundSnapshot->payload.canUseLogX : liveCanUseLogX();
}

bool FigurePlotView::canUseLogY() const
{
    return isStaticDisplayWithSnapshot() ? backgroundSnapshot->payload.canUseLogY : liveCanUseLogY();
}

bool FigurePlotView::xValuesAllowLog(const QList<render::WorkspaceXYSeries> &series)
{
    PositiveScan scan;
    for (const render::WorkspaceXYSeries &one : series) {
        if (one.band) {
            for (const render::XYBandPoint &point : *one.band)
                scan.take(point.x);
        } else {
            for (const model::PlotPoint &point : one.data)
                scan.take(point.x);
        }
        if (!scan.allPositive)
            break;
    }
    return scan.result();
}

bool FigurePlotView::yValuesAllowLog(const QList<render::WorkspaceXYSeries> &series)
{
    // The values as drawn: each series' offset is added, since that is where they are shown.
    PositiveScan scan;
    for (const render::WorkspaceXYSeries &one : series) {
        if (one.axisSide == model::TimeSeriesPlotSettings::AxisSide::right)
            continue;
        const double offset = one.yOffset;
        if (one.band) {
            for (const render::XYBandPoint &point : *one.band) {
                scan.take(point.y0 + offset);
                scan.take(point.y1 + offset);
            }
        } else {
            for (const model::PlotPoint &point : one.data)
                scan.take(point.y + offset);
        }
        for (const render::WorkspaceXYErrorBarPoint &bar : one.errorBars) {
            scan.take(bar.yLow + offset);
            scan.take(bar.yHigh + offset);
        }
        if (!scan.allPositive)
            break;
    }
    return scan.result();
}

const FigurePlotView::SeriesScan &FigurePlotView::fullSeriesScan() const
{
    // Scanned once per content of the cache, however often an evaluation asks.
    if (!m_scan || m_scan->revision != liveSeriesPassCache.fullRevision) {
        const QList<render::WorkspaceXYSeries> &series = liveSeriesPassCache.fullSeries;
        m_scan = SeriesScan {liveSeriesPassCache.fullRevision, xValuesAllowLog(series), yValuesAllowLog(series),
            xyRightBoundsFor(series)};
    }
    return *m_scan;
}

bool FigurePlotView::logAxisAllowed(bool valuesAllow, double min, double max) const
{
    return valuesAllow && positiveBounds(min, max) && selectionAllowsLogAxes(selectedCards, appState.psdCards());
}

bool FigurePlotView::liveCanUseLogX() const
{
    const model::ChartAppearanceSettings appearance = ui();
    return appearance.xLogScale && logAxisAllowed(fullSeriesScan().positiveX, appearance.xMin, appearance.xMax);
}

bool FigurePlotView::liveCanUseLogY() const
{
    const model::ChartAppearanceSettings appearance = ui();
    return appearance.yLogScale && logAxisAllowed(fullSeriesScan().positiveY, appearance.yMin, appearance.yMax);
}

std::optional<render::XYRightBounds> FigurePlotView::xyRightBounds() const
{
    if (isStaticDisplayWithSnapshot())
        return backgroundSnapshot->payload.rightBounds;
    return fullSeriesScan().rightBounds;
}

std::optional<render::XYRightBounds> FigurePlotView::xyRightBoundsFor(const QList<render::WorkspaceXYSeries> &series)
{
    double lower = std::numeric_limits<double>::infinity();
    double upper = -std::numeric_limits<double>::infinity();
    qsizetype count = 0;
    const auto take = [&](double value) {
        if (!std::isfinite(value))
            return;
        lower = std::min(lower, value);
        upper = std::max(upper, value);
        ++count;
    };
    for (const render::WorkspaceXYSeries &one : series) {
        if (one.axisSide != model::TimeSeriesPlotSettings::AxisSide::right)
            continue;
        for (const model::PlotPoint &point : one.data)
            take(point.y);
        if (one.band) {
            for (const render::XYBandPoint &point : *one.band) {
                take(point.y0);
                take(point.y1);
            }
        }
        for (const render::WorkspaceXYErrorBarPoint &bar : one.errorBars) {
            take(bar.yLow);
            take(bar.yHigh);
        }
    }
    if (count < 2 || !(lower < upper))
        return std::nullopt;
    const double margin = 0.1 * (upper - lower);
    if (!std::isfinite(margin))
        return render::XYRightBounds {lower, upper};
    return render::XYRightBounds {lower - margin, upper + margin};
}

} // namespace korvane::ui

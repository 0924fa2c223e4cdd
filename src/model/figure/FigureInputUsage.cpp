// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureInputUsage.h"

#include "model/figure/FigureCatalogInput.h"
#include "model/figure/FigureLayerCatalog.h"

#include <QtCore/QSet>

namespace korvane::model {

namespace {

using K = AnalysisCardKind;
using Key = FigureOutputKey::Kind;
using Input = FigureInputID::Kind;

bool isCategorical(const PieCategorySource &source)
{
    return source.kind == PieCategorySource::Kind::categoricalVariable;
}

bool isCategorical(const DistributionGroupSource &source)
{
    return source.kind == DistributionGroupSource::Kind::categorical;
}

/// Collects the uses of one member card, each targeting one of its outputs.
class MemberUses
{
public:
    MemberUses(QList<FigureInputUse> &uses, const QUuid &figureID, const AnalysisCardRef &card)
        : m_uses(uses)
        , m_figureID(figureID)
        , m_card(card)
    { }

    void add(Input kind, const QUuid &id, const char *role, const FigureOutputKey &output)
    {
        m_uses.push_back({{kind, id}, {m_figureID, m_card, output}, QString::fromUtf8(role)});
    }
    /// A use when @p id is present.
    void add(Input kind, const std::optional<QUuid> &id, const char *role, const FigureOutputKey &output)
    {
        if (id)
            add(kind, *id, role, output);
    }
    void numeric(const std::optional<QUuid> &id, const char *role, const FigureOutputKey &output = Key::primary)
    {
        add(Input::numeric, id, role, output);
    }
    void function(const std::optional<QUuid> &id, const char *role, const FigureOutputKey &output = Key::primary)
    {
        add(Input::function, id, role, output);
    }
    void xyz(const std::optional<QUuid> &x, const std::optional<QUuid> &y, const std::optional<QUuid> &z,
        const FigureOutputKey &output = Key::primary)
    {
        numeric(x, "X", output);
        numeric(y, "Y", output);
        numeric(z, "Z", output);
    }
    void series(const DualAxisSeries &series, const std::optional<QUuid> &fallbackX)
    {
        const FigureOutputKey output {Key::additionalSeries, series.id};
        numeric(series.xVariableId ? series.xVariableId : fallbackX, "X", output);
        numeric(series.yVariableId, "Y", output);
        function(series.yFunctionId, "Y function", output);
    }
    /// A numeric or categorical source, by its case.
    template <typename Source> void source(const std::optional<Source> &source, const char *role)
    {
        if (source)
            add(isCategorical(*source) ? Input::categorical : Input::numeric, source->variableId, role, Key::primary);
    }
    void frames(const QList<VariableFieldFrameReference> &frames, const char *role)
    {
        for (const VariableFieldFrameReference &frame : frames)
            numeric(frame.zVariableId, role);
    }

private:
    QList<FigureInputUse> &m_uses;
    const QUuid &m_figureID;
    const AnalysisCardRef &m_card;
};

template <typename Card, typename List> void usesOf(const QList<Card> &cards, const QUuid &id, List list)
{
    if (const Card *card = firstWithId(cards, id))
        list(*card);
}

void xyUses(MemberUses &add, const XYPlotCard &card)
{
    add.numeric(card.xVariableId, "X");
    add.numeric(card.yVariableId, "Y");
    add.numeric(card.yLowerVariableId, "Lower bound");
    add.numeric(card.yUpperVariableId, "Upper bound");
    add.numeric(card.yErrorVariableId, "Y error");
    add.function(card.yFunctionId, "Y function");
    for (const DualAxisSeries &series : card.additionalSeries)
        add.series(series, card.xVariableId);
    for (const XYFunctionOverlay &overlay : card.functionOverlays)
        add.function(overlay.functionId, "Function", {Key::functionOverlay, overlay.id});
    for (const XYDataOperation &operation : card.dataOperations)
        add.numeric(operation.yErrorVariableId, "Y error", {Key::operation, operation.id});
    for (const EnsembleSourcePair &pair : card.ensembleSourcePairs) {
        add.numeric(pair.xID, "Ensemble X");
        add.numeric(pair.yID, "Ensemble Y");
    }
}

void heatMapUses(MemberUses &add, const HeatMapCard &card)
{
    if (card.purpose == HeatMapCardPurpose::spectrogram) {
        if (card.spectrogramConfig) {
            add.numeric(card.spectrogramConfig->signalVariableId, "Signal");
            add.numeric(card.spectrogramConfig->timeVariableId, "Time");
        }
        return;
    }
    add.xyz(card.xVariableId, card.yVariableId, card.zVariableId);
    add.function(card.zFunctionId, "Z function");
}

void plot3DUses(MemberUses &add, const Plot3DCard &card)
{
    const AnimatedFieldSource *surface
        = card.animatedSurface && card.animatedSurface->source ? &*card.animatedSurface->source : nullptr;
    if (!surface) {
        add.xyz(card.xVariableId, card.yVariableId, card.zVariableId);
        add.function(card.zFunctionId, "Z function");
        return;
    }
    // With a surface source only the source counts; one built on file columns names no variable.
    using Source = AnimatedFieldSource;
    if (const auto *coordinates = surface->as<Source::VariableWideCoordinates>()) {
        add.numeric(coordinates->xVariableId, "Surface X coordinates");
        add.numeric(coordinates->yVariableId, "Surface Y coordinates");
        add.frames(coordinates->frames, "Surface frame Z");
    } else if (const auto *axes = surface->as<Source::VariableWideAxes>()) {
        add.numeric(axes->xAxisVariableId, "Surface X axis");
        add.numeric(axes->yAxisVariableId, "Surface Y axis");
        add.frames(axes->frames, "Surface frame Z");
    } else if (const auto *implicit = surface->as<Source::VariableWideImplicit>()) {
        add.frames(implicit->frames, "Surface frame Z");
    } else if (const auto *table = surface->as<Source::VariableLongTable>()) {
        add.numeric(table->xVariableId, "Surface X coordinates");
        add.numeric(table->yVariableId, "Surface Y coordinates");
        add.numeric(table->valueVariableId, "Surface frame Z");
        add.numeric(table->timeVariableId, "Time");
    }
}

void scatterUses(MemberUses &add, const Plot3DScatterCard &card)
{
    add.xyz(card.xVariableId, card.yVariableId, card.zVariableId);
    if (!card.animatedSource)
        return;
    if (const auto *snapshots = card.animatedSource->as<AnimatedParticleSource::VariableSnapshots>()) {
        for (const VariableParticleSnapshotReference &snapshot : snapshots->snapshots) {
            add.xyz(snapshot.xVariableId, snapshot.yVariableId, snapshot.zVariableId);
            add.numeric(snapshot.idVariableId, "Particle ID");
            add.numeric(snapshot.colorVariableId, "Color");
            add.numeric(snapshot.sizeVariableId, "Size");
        }
    } else if (const auto *table = card.animatedSource->as<AnimatedParticleSource::VariableLongTable>()) {
        add.xyz(table->xVariableId, table->yVariableId, table->zVariableId);
        add.numeric(table->timeVariableId, "Time");
        add.numeric(table->idVariableId, "Particle ID");
        add.numeric(table->colorVariableId, "Color");
        add.numeric(table->sizeVariableId, "Size");
    }
}

/// A 3D fit lists the inputs of the 3D plot card it fits.
template <typename Fit> void plot3DFitUses(MemberUses &add, const Fit &fit, const FigureCatalogInput &state)
{
    if (!fit.sourcePlot3DCardId)
        return;
    if (const Plot3DCard *plot = firstWithId(state.plot3DCards, *fit.sourcePlot3DCardId)) {
        add.xyz(plot->xVariableId, plot->yVariableId, plot->zVariableId);
        add.function(plot->zFunctionId, "Z function");
    }
}

void animatedLineUses(MemberUses &add, const AnimatedLineCard &card)
{
    if (!card.source)
        return;
    if (const auto *variables = card.source->as<AnimatedLineSource::Variables>()) {
        add.numeric(variables->xVariableId, "X");
        for (const VariableFrameReference &frame : variables->frames)
            add.numeric(frame.yVariableId, "Frame Y");
    } else if (const auto *table = card.source->as<AnimatedLineSource::VariableLongTable>()) {
        add.numeric(table->xVariableId, "X");
        add.numeric(table->timeVariableId, "Time");
        add.numeric(table->valueVariableId, "Value");
    }
}

void animatedFieldUses(MemberUses &add, const AnimatedFieldCard &card)
{
    if (!card.source)
        return;
    using Source = AnimatedFieldSource;
    if (const auto *coordinates = card.source->as<Source::VariableWideCoordinates>()) {
        add.numeric(coordinates->xVariableId, "X");
        add.numeric(coordinates->yVariableId, "Y");
        add.frames(coordinates->frames, "Frame Z");
    } else if (const auto *axes = card.source->as<Source::VariableWideAxes>()) {
        add.numeric(axes->xAxisVariableId, "X");
        add.numeric(axes->yAxisVariableId, "Y");
        add.frames(axes->frames, "Frame Z");
    } else if (const auto *implicit = card.source->as<Source::VariableWideImplicit>()) {
        add.frames(implicit->frames, "Frame Z");
    } else if (const auto *table = card.source->as<Source::VariableLongTable>()) {
        add.xyz(table->xVariableId, table->yVariableId, table->valueVariableId);
        add.numeric(table->timeVariableId, "Time");
    }
}

void memberUses(MemberUses &add, const AnalysisCardRef &card, const FigureCatalogInput &state)
{
    const QUuid &id = card.cardUUID;
    switch (card.kind) {
    case K::xy:
        return usesOf(state.xyPlotCards, id, [&](const XYPlotCard &xy) { xyUses(add, xy); });
    case K::dualAxis:
        return usesOf(state.dualAxisCards, id, [&](const DualAxisCard &dual) {
            for (const DualAxisSeries &series : dual.series)
                add.series(series, std::nullopt);
        });
    case K::histogram:
        return usesOf(state.histogramCards, id, [&](const HistogramCard &hist) {
            add.numeric(hist.variableId, "Data", Key::data);
            add.numeric(hist.yVariableId, "Density", Key::data);
        });
    case K::histogramCustomFit:
        return usesOf(state.histogramCustomFitCards, id, [&](const HistogramCustomFitCard &custom) {
            add.numeric(custom.variableId, "Data", Key::fit);
            add.numeric(custom.yVariableId, "Density", Key::fit);
        });
    case K::analysis:
        return usesOf(state.analysisFitCards, id, [&](const FitCard &fit) {
            add.numeric(fit.variableId, "Data", Key::data);
            add.numeric(fit.yVariableId, "Density", Key::data);
        });
    case K::cdf:
        return usesOf(state.cdfCards, id, [&](const CDFCard &cdf) { add.numeric(cdf.variableId, "Data", Key::data); });
    case K::xminDiagnostic:
        return usesOf(state.xminDiagnosticCards, id,
            [&](const XminDiagnosticCard &xmin) { add.numeric(xmin.variableId, "Data"); });
    case K::auc:
        return usesOf(state.aucCards, id, [&](const AUCCard &auc) {
            add.numeric(auc.xVariableId, "X");
            add.numeric(auc.yVariableId, "Y");
        });
    case K::esScaling:
        return usesOf(state.esScalingFitCards, id, [&](const ESFitCard &es) {
            add.numeric(es.sVariableId, "S", Key::data);
            add.numeric(es.eVariableId, "E", Key::data);
        });
    case K::psd:
        return usesOf(state.psdCards, id, [&](const PSDCard &psd) {
            add.numeric(psd.variableId, "Signal", Key::data);
            add.numeric(psd.timeVariableId, "Time", Key::data);
        });
    case K::peakFit:
        return usesOf(state.peakFitCards, id, [&](const PeakFitCard &peak) {
            add.numeric(peak.xVariableId, "X", Key::data);
            add.numeric(peak.yVariableId, "Y", Key::data);
        });
    case K::fssCollapse:
        return usesOf(state.fssCollapseCards, id, [&](const FSSCollapseCard &fss) {
            for (const FSSCollapseDatasetRow &row : fss.rows)
                add.numeric(row.variableId, "Dataset", {Key::fssSeries, row.id});
        });
    case K::heatMap:
        return usesOf(state.heatMapCards, id, [&](const HeatMapCard &heat) { heatMapUses(add, heat); });
    case K::heatMapFit:
        return usesOf(state.heatMapFitCards, id,
            [&](const HeatMapFitCard &fit) { add.xyz(fit.xVariableId, fit.yVariableId, fit.zVariableId, Key::fit); });
    case K::heatMapCustomFit:
        return usesOf(state.heatMapCustomFitCards, id, [&](const HeatMapCustomFitCard &fit) {
            add.xyz(fit.xVariableId, fit.yVariableId, fit.zVariableId, Key::fit);
        });
    case K::plot3D:
        return usesOf(state.plot3DCards, id, [&](const Plot3DCard &plot) { plot3DUses(add, plot); });
    case K::plot3DScatter:
        return usesOf(
            state.plot3DScatterCards, id, [&](const Plot3DScatterCard &scatter) { scatterUses(add, scatter); });
    case K::plot3DLine:
        return usesOf(state.plot3DLineCards, id, [&](const Plot3DLineCard &line) {
            add.xyz(line.xVariableId, line.yVariableId, line.zVariableId);
            add.numeric(line.lineColorVariableId, "Color");
        });
    case K::plot3DFit:
        return usesOf(state.plot3DFitCards, id, [&](const Plot3DFitCard &fit) { plot3DFitUses(add, fit, state); });
    case K::plot3DCustomFit:
        return usesOf(
            state.plot3DCustomFitCards, id, [&](const Plot3DCustomFitCard &fit) { plot3DFitUses(add, fit, state); });
    case K::correlationMatrix:
        return usesOf(state.correlationMatrixCards, id, [&](const CorrelationMatrixCard &matrix) {
            for (const QUuid &variable : matrix.selectedVariableIds)
                add.numeric(variable, "Variable");
        });
    case K::pieDonutChart:
        return usesOf(state.pieDonutChartCards, id, [&](const PieDonutChartCard &pie) {
            add.source(pie.categorySource, "Category");
            add.numeric(pie.valueVariableId, "Value");
            add.source(pie.stackedBarDateSource, "Date");
            add.source(pie.stackedBarCategorySource, "Category");
            for (const QUuid &variable : pie.stackedBarValueVariableIds)
                add.numeric(variable, "Value");
        });
    case K::distributionChart:
        return usesOf(state.distributionChartCards, id, [&](const DistributionChartCard &chart) {
            add.numeric(chart.valueVariableId, "Value");
            add.source(chart.groupSource, "Group");
            add.source(chart.splitSource, "Split");
            for (const QUuid &variable : chart.wideVariableIds)
                add.numeric(variable, "Value");
        });
    case K::animatedLine:
        return usesOf(state.animatedLineCards, id, [&](const AnimatedLineCard &line) { animatedLineUses(add, line); });
    case K::animatedField:
        return usesOf(
            state.animatedFieldCards, id, [&](const AnimatedFieldCard &field) { animatedFieldUses(add, field); });
    }
}

} // namespace

size_t qHash(const FigureInputID &input, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(input.kind), input.id);
}

size_t qHash(const FigureInputUse &use, size_t seed) noexcept
{
    return qHashMulti(seed, use.input, use.target, use.role);
}

QList<FigureInputUse> FigureInputUsage::uses(const QUuid &figureID, const FigureCatalogInput &state)
{
    QList<FigureInputUse> all;
    for (const AnalysisFigureCardEntry &member : FigureLayerCatalog::members(figureID, state)) {
        MemberUses add(all, figureID, member.ref);
        memberUses(add, member.ref, state);
    }
    QSet<FigureInputUse> seen;
    QList<FigureInputUse> result;
    for (const FigureInputUse &use : std::as_const(all)) {
        if (!seen.contains(use)) {
            seen.insert(use);
            result.push_back(use);
        }
    }
    return result;
}

} // namespace korvane::model

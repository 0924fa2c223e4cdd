// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapWorkspace.h"

#include "model/coding/IdCase.h"
#include "model/workspace/AnalysisWorkspace.h"

namespace korvane::model {

namespace {

HeatMapPlotRef staticPlot(const QUuid &id)
{
    return {HeatMapPlotRef::Kind::staticHeatMap, id};
}

const std::initializer_list<std::string_view> plotCases {"staticHeatMap", "animatedField"};

} // namespace

size_t qHash(const HeatMapPlotRef &ref, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(ref.kind), ref.cardUUID);
}

void encode(Json &out, const HeatMapPlotRef &value)
{
    out = encodeIdCase(value.kind, value.cardUUID, plotCases);
}

void decode(const Json &in, HeatMapPlotRef &value)
{
    const auto [kind, id] = decodeIdCase<HeatMapPlotRef::Kind>(in, plotCases, "HeatMapPlotRef");
    value = {kind, id};
}

QList<QUuid> HeatMapWorkspace::cardIds() const
{
    QList<QUuid> ids;
    for (const HeatMapPlotRef &ref : plotRefs) {
        if (ref.kind == HeatMapPlotRef::Kind::staticHeatMap)
            ids.push_back(ref.cardUUID);
    }
    return ids;
}

void HeatMapWorkspace::setCardIds(const QList<QUuid> &ids)
{
    QList<HeatMapPlotRef> result;
    qsizetype next = 0;
    for (const HeatMapPlotRef &ref : plotRefs) {
        if (ref.kind == HeatMapPlotRef::Kind::animatedField)
            result.push_back(ref);
        else if (next < ids.size())
            result.push_back(staticPlot(ids[next++]));
    }
    for (; next < ids.size(); ++next)
        result.push_back(staticPlot(ids[next]));
    plotRefs = std::move(result);
}

AnalysisWorkspace HeatMapWorkspace::analysisWorkspace() const
{
    AnalysisWorkspace workspace;
    workspace.id = id;
    workspace.name = name;
    for (const QUuid &cardId : cardIds())
        workspace.cardEntries.push_back(AnalysisFigureCardEntry({AnalysisCardKind::heatMap, cardId}, true));
    if (activePlotRef && activePlotRef->kind == HeatMapPlotRef::Kind::staticHeatMap)
        workspace.focusedCardRef = AnalysisCardRef {AnalysisCardKind::heatMap, activePlotRef->cardUUID};
    workspace.ui = ChartAppearanceSettings(QStringLiteral("X"), QStringLiteral("Y"));
    return workspace;
}

void encode(Json &out, const HeatMapWorkspace &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("name", value.name);
    encoder.put("plotRefs", value.plotRefs);
    encoder.put("fitCardIds", value.fitCardIds);
    encoder.put("customFitCardIds", value.customFitCardIds);
    encoder.putIfPresent("activePlotRef", value.activePlotRef);
    // Older versions read only these two.
    encoder.put("cardIds", value.cardIds());
    if (value.activePlotRef && value.activePlotRef->kind == HeatMapPlotRef::Kind::staticHeatMap)
        encoder.put("activeCardId", value.activePlotRef->cardUUID);
    out = encoder.take();
}

void decode(const Json &in, HeatMapWorkspace &value)
{
    const KeyedDecoder decoder(in, "HeatMapWorkspace");
    HeatMapWorkspace workspace;
    decoder.read("id", workspace.id);
    workspace.name = decoder.value("name", QStringLiteral("Heatmaps"));
    if (decoder.has("plotRefs")) {
        decoder.read("plotRefs", workspace.plotRefs);
    } else {
        for (const QUuid &id : decoder.value("cardIds", QList<QUuid> {}))
            workspace.plotRefs.push_back(staticPlot(id));
    }
    decoder.read("fitCardIds", workspace.fitCardIds);
    decoder.read("customFitCardIds", workspace.customFitCardIds);
    if (decoder.has("activePlotRef"))
        decoder.read("activePlotRef", workspace.activePlotRef);
    else if (const std::optional<QUuid> active = decoder.optional<QUuid>("activeCardId"))
        workspace.activePlotRef = staticPlot(*active);
    value = std::move(workspace);
}

} // namespace korvane::model

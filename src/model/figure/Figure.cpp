// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/Figure.h"

#include "model/coding/Json.h"
#include "model/workspace/AnalysisWorkspace.h"

namespace korvane::model {

Figure Figure::newFigure(const QString &name, const ChartAppearanceSettings &ui)
{
    Figure figure;
    figure.name = name;
    figure.supplementalCardEntries = QList<AnalysisFigureCardEntry> {};
    // A new figure stores an empty order, so the cards added to it are ordered newest first.
    figure.layerPresentation.parentOrder = QList<AnalysisCardRef> {};
    figure.ui = ui;
    return figure;
}

AnalysisWorkspace Figure::analysisWorkspace() const
{
    AnalysisWorkspace workspace;
    workspace.id = id;
    workspace.name = name;
    workspace.ui = ui;
    workspace.cardEntries.reserve(cardEntries.size());
    for (const FigureCardEntry &entry : cardEntries)
        workspace.cardEntries.push_back(AnalysisFigureCardEntry(entry.ref.analysisRef(), entry.isVisible));
    return workspace;
}

void encode(Json &out, const Figure &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("name", value.name);
    encoder.put("cardEntries", value.cardEntries);
    encoder.putIfPresent("supplementalCardEntries", value.supplementalCardEntries);
    encoder.put("layerPresentation", value.layerPresentation);
    encoder.putIfPresent("focusedLayer", value.focusedLayer);
    encoder.put("variablesPanelScope", value.variablesPanelScope);
    encoder.put("inspectorPinnedWidth", value.inspectorPinnedWidth);
    encoder.put("ui", value.ui);
    encoder.put("showsLiveLegend", value.showsLiveLegend);
    out = encoder.take();
}

void decode(const Json &in, Figure &value)
{
    const KeyedDecoder decoder(in, "Figure");
    Figure result;
    decoder.read("id", result.id);
    result.name = decoder.required<QString>("name");
    decoder.read("cardEntries", result.cardEntries);
    result.supplementalCardEntries = decoder.optional<QList<AnalysisFigureCardEntry>>("supplementalCardEntries");
    decoder.read("layerPresentation", result.layerPresentation);
    result.focusedLayer = decoder.optional<FigureLayerID>("focusedLayer");
    decoder.read("variablesPanelScope", result.variablesPanelScope);
    decoder.read("inspectorPinnedWidth", result.inspectorPinnedWidth);
    decoder.read("ui", result.ui);
    decoder.read("showsLiveLegend", result.showsLiveLegend);
    value = std::move(result);
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/workspace/AnalysisWorkspace.h"

#include "model/coding/Json.h"
#include "model/figure/Figure.h"
#include "model/heatmap/HeatMapWorkspace.h"

namespace korvane::model {

AnalysisWorkspace::AnalysisWorkspace()
    : id(QUuid::createUuid())
{ }

std::optional<AnalysisWorkspace> analysisWorkspaceSnapshot(
    const QList<Figure> &figures, const QList<HeatMapWorkspace> &heatMapWorkspaces, const QUuid &id)
{
    for (const Figure &figure : figures) {
        if (figure.id == id)
            return figure.analysisWorkspace();
    }
    for (const HeatMapWorkspace &workspace : heatMapWorkspaces) {
        if (workspace.id == id)
            return workspace.analysisWorkspace();
    }
    return std::nullopt;
}

void encode(Json &out, const AnalysisWorkspace &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("name", value.name);
    encoder.put("cardEntries", value.cardEntries);
    encoder.putIfPresent("focusedCardRef", value.focusedCardRef);
    encoder.put("ui", value.ui);
    out = encoder.take();
}

void decode(const Json &in, AnalysisWorkspace &value)
{
    const KeyedDecoder decoder(in, "AnalysisWorkspace");
    AnalysisWorkspace result;
    result.id = decoder.required<QUuid>("id");
    result.name = decoder.required<QString>("name");
    result.cardEntries = decoder.required<QList<AnalysisFigureCardEntry>>("cardEntries");
    result.focusedCardRef = decoder.optional<AnalysisCardRef>("focusedCardRef");
    result.ui = decoder.required<ChartAppearanceSettings>("ui");
    value = std::move(result);
}

} // namespace korvane::model

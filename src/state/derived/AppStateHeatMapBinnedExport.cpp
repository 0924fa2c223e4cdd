// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/DerivedOutputLookup_p.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include "model/results/HeatMapChart.h"

namespace korvane::state {

namespace {

using model::HeatMapAggregationMode;
using model::JointDensityValueMode;

QString jointDensityModeName(JointDensityValueMode mode)
{
    switch (mode) {
    case JointDensityValueMode::density:
        return QStringLiteral("Density");
    case JointDensityValueMode::probability:
        return QStringLiteral("Probability");
    case JointDensityValueMode::count:
        return QStringLiteral("Count");
    }
    return {};
}

QString aggregationName(HeatMapAggregationMode mode)
{
    switch (mode) {
    case HeatMapAggregationMode::count:
        return QStringLiteral("Count");
    case HeatMapAggregationMode::mean:
        return QStringLiteral("Mean");
    case HeatMapAggregationMode::median:
        return QStringLiteral("Median");
    case HeatMapAggregationMode::sum:
        return QStringLiteral("Sum");
    case HeatMapAggregationMode::min:
        return QStringLiteral("Min");
    case HeatMapAggregationMode::max:
        return QStringLiteral("Max");
    case HeatMapAggregationMode::standardDeviation:
        return QStringLiteral("Std Dev");
    case HeatMapAggregationMode::sampleCount:
        return QStringLiteral("Sample Count");
    }
    return {};
}

} // namespace

std::optional<XYZVariableNames> AppState::exportHeatMapBinnedVariables(const QUuid &cardId)
{
    const qsizetype index = indexOfId(heatMapCards(), cardId);
    if (index < 0)
        return std::nullopt;
    const model::HeatMapCard card = heatMapCards()[index];
    const bool joint = card.purpose == model::HeatMapCardPurpose::jointDensity;
    if (joint && !card.hasRun) {
        errorMessage.set(QStringLiteral("Run this joint map before exporting binned data."));
        return std::nullopt;
    }
    // Only whether the ids are set matters here; the grid copes with missing variables.
    if (!card.xVariableId || !card.yVariableId || (!joint && !card.zVariableId)) {
        errorMessage.set(joint ? QStringLiteral("Select X and Y variables before exporting binned data.")
                               : QStringLiteral("Select X, Y, and Z variables before exporting binned data."));
        return std::nullopt;
    }
    const model::HeatMapData grid = model::HeatMapChart::generateGridData(card, variables());
    if (grid.cells.isEmpty()) {
        errorMessage.set(QStringLiteral("No binned heat map data is available to export."));
        return std::nullopt;
    }

    QList<double> xs, ys, zs;
    xs.reserve(grid.cells.size());
    ys.reserve(grid.cells.size());
    zs.reserve(grid.cells.size());
    for (const model::HeatMapData::DataPoint &cell : grid.cells) {
        xs.append(grid.xMin + (grid.xMax - grid.xMin) * cell.x);
        ys.append(grid.yMin + (grid.yMax - grid.yMin) * cell.y);
        zs.append(cell.value);
    }

    const QString mode = joint ? jointDensityModeName(card.densityValueMode) : aggregationName(card.aggregationMode);
    const QString label = joint ? QStringLiteral("Joint ") + mode + QStringLiteral(" Map") : QStringLiteral("Heat Map");
    // The stem keeps its blanks: "std dev", "sample count".
    const QString tag = PythonExecutionTraceEntryFactory::shortId(card.id);
    const XYZVariableNames names {QStringLiteral("heatmap_bin_x_") + tag, QStringLiteral("heatmap_bin_y_") + tag,
        (joint ? QStringLiteral("joint_") : QStringLiteral("heatmap_")) + mode.toLower() + QStringLiteral("_z_") + tag};
    const QString source = QStringLiteral("Derived: ") + label;
    const QList<QUuid> inputs = presentIds({card.xVariableId, card.yVariableId, card.zVariableId});
    auto provenance = [&](model::VariableProvenance::OutputKind output) {
        return model::VariableProvenance {model::VariableProvenance::SourceKind::dataOperation, card.id, label, output,
            QStringLiteral("Export binned heat map data"), inputs, false};
    };

    using Output = model::VariableProvenance::OutputKind;
    const QUuid xId
        = upsertFitVariable(card.exportedBinnedXVariableId, names.x, xs, source, provenance(Output::heatMapBinnedX));
    const QUuid yId
        = upsertFitVariable(card.exportedBinnedYVariableId, names.y, ys, source, provenance(Output::heatMapBinnedY));
    const QUuid zId
        = upsertFitVariable(card.exportedBinnedZVariableId, names.z, zs, source, provenance(Output::heatMapBinnedZ));
    // One change of the card list per id, in the order x, y, z.
    storeCardField(heatMapCards, index, &model::HeatMapCard::exportedBinnedXVariableId, xId);
    storeCardField(heatMapCards, index, &model::HeatMapCard::exportedBinnedYVariableId, yId);
    storeCardField(heatMapCards, index, &model::HeatMapCard::exportedBinnedZVariableId, zId);
    return XYZVariableNames {storedName(variables(), xId, names.x), storedName(variables(), yId, names.y),
        storedName(variables(), zId, names.z)};
}

} // namespace korvane::state

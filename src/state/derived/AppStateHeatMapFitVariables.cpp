// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/HeatMapFitOutputs_p.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include "python/PythonEngine.h"

namespace korvane::state {

namespace {

using model::VariableProvenance;
using Output = VariableProvenance::OutputKind;

/// The card's label trimmed, or its default label, followed by " sample Z".
QString sampleZBase(const QString &dataLabel, const QString &defaultLabel)
{
    const QString label = dataLabel.trimmed();
    return (label.isEmpty() ? defaultLabel : label) + QStringLiteral(" sample Z");
}

VariableProvenance heatMapFitProvenance(VariableProvenance::SourceKind kind, const model::HeatMapFitCardCommon &card,
    const QString &defaultLabel, Output output, const QString &operation)
{
    return {kind, card.id, defaultLabel, output, operation, heatMapFitInputIds(card), false};
}

/// The sampling grid of a fit card: its own bin counts unless it bins automatically.
template <typename Card> SurfaceGridAxes fitSurfaceGrid(const Card &card, const FitCoordinates &coordinates)
{
    const bool automatic = card.analysisAutoBinResolution;
    return AppState::surfaceGridAxes(coordinates.x, coordinates.y, automatic ? std::nullopt : card.analysisBinsX,
        automatic ? std::nullopt : card.analysisBinsY, card.contourGridResolution);
}

/// The x, y and z variables of a fit card that exist, for the trace: z only when set and found.
QList<model::Variable> traceInputs(
    const AppState &state, const FitCoordinates &coordinates, const std::optional<QUuid> &zId)
{
    QList<model::Variable> inputs {coordinates.x, coordinates.y};
    if (const std::optional<model::Variable> z = zId ? state.getVariable(*zId) : std::nullopt)
        inputs.append(*z);
    return inputs;
}

/// What a custom export needs before it calls the engine; none after putting up what is
/// missing, the fit before the variables.
struct CustomFitInputs
{
    model::HeatMapCustomFitCard card;
    model::HeatMapCustomFitResult result;
    FitCoordinates coordinates;
};

std::optional<CustomFitInputs> customFitInputs(
    AppState &state, const QUuid &cardId, const QString &noFitMessage, const QString &noVariablesMessage)
{
    const std::optional<model::HeatMapCustomFitCard> card = findById(state.heatMapCustomFitCards(), cardId);
    if (!card)
        return std::nullopt;
    const auto result = state.heatMapCustomResults().constFind(cardId);
    if (result == state.heatMapCustomResults().cend()) {
        state.errorMessage.set(noFitMessage);
        return std::nullopt;
    }
    const std::optional<FitCoordinates> coordinates = fitCoordinates(state, *card);
    if (!coordinates) {
        state.errorMessage.set(noVariablesMessage);
        return std::nullopt;
    }
    return CustomFitInputs {*card, *result, *coordinates};
}

python::PythonCallError engineMissingError()
{
    return python::PythonCallError(python::PythonEngineError::Case::notInitialized);
}

const QString runFitBeforeSurface = QStringLiteral("Run this fit before exporting the fit surface.");
const QString selectVariablesForSurface = QStringLiteral("Select X and Y variables before exporting the fit surface.");
const QString selectVariablesForZ = QStringLiteral("Select X and Y variables before saving the fit as Z.");
const QString noSurfaceGrid = QStringLiteral("Could not build fit surface grid.");

} // namespace

// ---- Z at the data points ------------------------------------------------------------------

std::optional<QString> AppState::exportHeatMapFitZVariable(const QUuid &cardId)
{
    const std::optional<GaussianFitInputs> inputs = gaussianFitInputs(*this, cardId, selectVariablesForZ);
    if (!inputs)
        return std::nullopt;
    const auto &[index, card, coordinates] = *inputs;
    QList<double> z;
    if (const auto single = heatMapGaussianFitResults().constFind(cardId);
        single != heatMapGaussianFitResults().cend()) {
        z = evaluateGaussian2D(*single, coordinates.x.data(), coordinates.y.data());
    } else if (const auto mixture = heatMapGaussianMixtureFitResults().constFind(cardId);
               mixture != heatMapGaussianMixtureFitResults().cend()) {
        z = evaluateGaussianMixture2D(*mixture, coordinates.x.data(), coordinates.y.data());
    } else {
        errorMessage.set(QStringLiteral("Run this fit before saving it as Z."));
        return std::nullopt;
    }

    const QString defaultLabel = heatMapFitDefaultLabel(card);
    // The card's own earlier Z variable does not count as taking the name, so saving again
    // keeps the name instead of moving to "-v2" and back.
    const QString name = getUniqueVariableName(sampleZBase(card.dataLabel, defaultLabel), card.exportedZVariableId);
    const QUuid id = upsertFitVariable(card.exportedZVariableId, name, z,
        QStringLiteral("Derived: ") + defaultLabel + QStringLiteral(" surface"),
        heatMapFitProvenance(VariableProvenance::SourceKind::heatMapFitCard, card, defaultLabel,
            Output::surfaceFitSampleZ, QStringLiteral("Evaluate fitted z=f(x,y)")));
    storeCardField(heatMapFitCards, index, &model::HeatMapFitCard::exportedZVariableId, id);
    const std::optional<model::Variable> stored = getVariable(id);
    return stored ? std::optional(stored->name) : std::nullopt;
}

python::PythonCall AppState::exportHeatMapCustomFitZVariable(
    const QUuid &cardId, std::function<void(std::optional<QString>)> done)
{
    auto finish = [done](std::optional<QString> name) {
        if (done)
            done(std::move(name));
    };
    const std::optional<CustomFitInputs> inputs = customFitInputs(
        *this, cardId, QStringLiteral("Run this custom fit before saving it as Z."), selectVariablesForZ);
    if (!inputs) {
        finish(std::nullopt);
        return {};
    }
    const model::HeatMapCustomFitCard &card = inputs->card;

    const FitCoordinates coordinates = inputs->coordinates;
    auto evaluated = [this, card, coordinates, finish](python::PythonOutcome<QList<double>> outcome) {
        if (!outcome.isSuccess()) {
            errorMessage.set(QStringLiteral("Saving custom fit as Z failed: ") + outcome.error().description());
            finish(std::nullopt);
            return;
        }
        // The card list may have changed meanwhile: the ids go to this card or nowhere.
        const qsizetype position = indexOfId(heatMapCustomFitCards(), card.id);
        if (position < 0) {
            finish(std::nullopt);
            return;
        }
        const std::optional<QUuid> exportedId = heatMapCustomFitCards()[position].exportedZVariableId;
        const QString defaultLabel = heatMapFitDefaultLabel(card);
        const QString base = sampleZBase(card.dataLabel, defaultLabel);
        const QList<double> &z = outcome.value();
        const QUuid id = upsertFitVariable(exportedId, getUniqueVariableName(base, exportedId), z,
            QStringLiteral("Derived: ") + defaultLabel,
            heatMapFitProvenance(VariableProvenance::SourceKind::heatMapCustomFitCard, card, defaultLabel,
                Output::surfaceFitSampleZ, QStringLiteral("Evaluate fitted z=f(x,y)")));
        storeCardField(heatMapCustomFitCards, position, &model::HeatMapCustomFitCard::exportedZVariableId, id);
        const std::optional<model::Variable> stored = getVariable(id);
        const std::optional<QString> name = stored ? std::optional(stored->name) : std::nullopt;

        const qint64 count = z.size();
        recordPythonExecutionTrace(PythonExecutionTraceEntryFactory::heatMapSupportExecution(card.id,
            PythonExecutionTraceKind::heatMapSurface, QStringLiteral("heatmap-custom-sample-z"),
            QStringLiteral("Heat map custom fit sample Z"), QStringLiteral("evaluateCustomSurface2DPoints"),
            traceInputs(*this, coordinates, card.zVariableId), {}, count, count,
            QStringLiteral("Created or updated ") + name.value_or(base) + QStringLiteral(" with ")
                + QString::number(count) + QStringLiteral(" fitted z value(s).")));
        finish(name);
    };
    if (!pythonEngine()) {
        evaluated(engineMissingError());
        return {};
    }
    return pythonEngine()->evaluateCustomSurface2DPoints(inputs->result.formula, inputs->result.paramNames,
        inputs->result.paramValues, coordinates.x.data(), coordinates.y.data(), this, std::move(evaluated));
}

// ---- Surface sampled on a grid -----------------------------------------------------------

std::optional<XYZVariableNames> AppState::exportHeatMapFitSurfaceVariables(const QUuid &cardId)
{
    const std::optional<GaussianFitInputs> inputs = gaussianFitInputs(*this, cardId, selectVariablesForSurface);
    if (!inputs)
        return std::nullopt;
    const auto &[index, card, coordinates] = *inputs;
    const auto single = heatMapGaussianFitResults().constFind(cardId);
    const auto mixture = heatMapGaussianMixtureFitResults().constFind(cardId);
    const bool hasSingle = single != heatMapGaussianFitResults().cend();
    if (!hasSingle && mixture == heatMapGaussianMixtureFitResults().cend()) {
        errorMessage.set(runFitBeforeSurface);
        return std::nullopt;
    }
    const SurfaceGridAxes grid = fitSurfaceGrid(card, coordinates);
    // Without a finite range there is nothing to sample: stop as the custom export does rather
    // than export three empty variables.
    if (!grid.xMin) {
        errorMessage.set(noSurfaceGrid);
        return std::nullopt;
    }
    const QList<double> z
        = hasSingle ? evaluateGaussian2D(*single, grid.x, grid.y) : evaluateGaussianMixture2D(*mixture, grid.x, grid.y);
    if (grid.x.size() != z.size() || grid.y.size() != z.size()) {
        errorMessage.set(noSurfaceGrid);
        return std::nullopt;
    }

    const QString defaultLabel = heatMapFitDefaultLabel(card);
    const XYZVariableNames names = surfaceVariableNames(card.dataLabel, defaultLabel, card.id);
    const QString source = QStringLiteral("Derived: ") + defaultLabel + QStringLiteral(" fit surface");
    auto provenance = [&](Output output) {
        return heatMapFitProvenance(VariableProvenance::SourceKind::heatMapFitCard, card, defaultLabel, output,
            QStringLiteral("Sample fitted z=f(x,y) surface"));
    };
    const QUuid xId
        = upsertFitVariable(card.exportedSurfaceXVariableId, names.x, grid.x, source, provenance(Output::surfaceFitX));
    const QUuid yId
        = upsertFitVariable(card.exportedSurfaceYVariableId, names.y, grid.y, source, provenance(Output::surfaceFitY));
    const QUuid zId
        = upsertFitVariable(card.exportedSurfaceZVariableId, names.z, z, source, provenance(Output::surfaceFitZ));
    storeCardField(heatMapFitCards, index, &model::HeatMapFitCard::exportedSurfaceXVariableId, xId);
    storeCardField(heatMapFitCards, index, &model::HeatMapFitCard::exportedSurfaceYVariableId, yId);
    storeCardField(heatMapFitCards, index, &model::HeatMapFitCard::exportedSurfaceZVariableId, zId);
    return names;
}

python::PythonCall AppState::exportHeatMapCustomFitSurfaceVariables(
    const QUuid &cardId, std::function<void(std::optional<XYZVariableNames>)> done)
{
    auto finish = [done](std::optional<XYZVariableNames> names) {
        if (done)
            done(std::move(names));
    };
    const std::optional<CustomFitInputs> inputs = customFitInputs(*this, cardId,
        QStringLiteral("Run this custom fit before exporting the fit surface."), selectVariablesForSurface);
    if (!inputs) {
        finish(std::nullopt);
        return {};
    }
    const model::HeatMapCustomFitCard &card = inputs->card;
    const SurfaceGridAxes grid = fitSurfaceGrid(card, inputs->coordinates);
    if (!grid.xMin) {
        errorMessage.set(noSurfaceGrid);
        finish(std::nullopt);
        return {};
    }
    const qint64 nx = std::max<qint64>(grid.nx, 2);
    const qint64 ny = std::max<qint64>(grid.ny, 2);

    const FitCoordinates coordinates = inputs->coordinates;
    auto evaluated = [this, card, coordinates, grid, nx, ny, finish](python::PythonOutcome<QList<double>> outcome) {
        if (!outcome.isSuccess()) {
            errorMessage.set(QStringLiteral("Exporting custom fit surface failed: ") + outcome.error().description());
            finish(std::nullopt);
            return;
        }
        const QList<double> &z = outcome.value();
        // The i-th value belongs to the i-th cell centre of the grid.
        if (grid.x.size() != z.size() || grid.y.size() != grid.x.size()) {
            errorMessage.set(QStringLiteral("Could not build custom fit surface grid."));
            finish(std::nullopt);
            return;
        }
        // The card list may have changed meanwhile: the ids go to this card or nowhere.
        const qsizetype position = indexOfId(heatMapCustomFitCards(), card.id);
        if (position < 0) {
            finish(std::nullopt);
            return;
        }
        const model::HeatMapCustomFitCard current = heatMapCustomFitCards()[position];
        const QString defaultLabel = heatMapFitDefaultLabel(card);
        const XYZVariableNames names = surfaceVariableNames(card.dataLabel, defaultLabel, card.id);
        const QString source = QStringLiteral("Derived: ") + defaultLabel + QStringLiteral(" surface");
        auto provenance = [&](Output output) {
            return heatMapFitProvenance(VariableProvenance::SourceKind::heatMapCustomFitCard, card, defaultLabel,
                output, QStringLiteral("Sample fitted z=f(x,y) surface"));
        };
        const QUuid xId = upsertFitVariable(
            current.exportedSurfaceXVariableId, names.x, grid.x, source, provenance(Output::surfaceFitX));
        const QUuid yId = upsertFitVariable(
            current.exportedSurfaceYVariableId, names.y, grid.y, source, provenance(Output::surfaceFitY));
        const QUuid zId = upsertFitVariable(
            current.exportedSurfaceZVariableId, names.z, z, source, provenance(Output::surfaceFitZ));
        storeCardField(heatMapCustomFitCards, position, &model::HeatMapCustomFitCard::exportedSurfaceXVariableId, xId);
        storeCardField(heatMapCustomFitCards, position, &model::HeatMapCustomFitCard::exportedSurfaceYVariableId, yId);
        storeCardField(heatMapCustomFitCards, position, &model::HeatMapCustomFitCard::exportedSurfaceZVariableId, zId);

        const qint64 points = grid.x.size();
        recordPythonExecutionTrace(PythonExecutionTraceEntryFactory::heatMapSupportExecution(card.id,
            PythonExecutionTraceKind::heatMapSurface, QStringLiteral("heatmap-custom-surface-variables"),
            QStringLiteral("Heat map custom fit surface variables"), QStringLiteral("evaluateCustomSurface2DGrid"),
            traceInputs(*this, coordinates, card.zVariableId), {}, std::max(nx, ny), points,
            QStringLiteral("Created or updated surface variables ") + names.x + QStringLiteral(", ") + names.y
                + QStringLiteral(", and ") + names.z + QStringLiteral(" with ") + QString::number(points)
                + QStringLiteral(" grid value(s).")));
        finish(names);
    };
    if (!pythonEngine()) {
        evaluated(engineMissingError());
        return {};
    }
    return pythonEngine()->evaluateCustomSurface2DGrid(inputs->result.formula, inputs->result.paramNames,
        inputs->result.paramValues, *grid.xMin, *grid.xMax, *grid.yMin, *grid.yMax, nx, ny, this, std::move(evaluated));
}

} // namespace korvane::state

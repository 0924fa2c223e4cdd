// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/DerivedOutputLookup_p.h"

#include <cmath>
#include <limits>

namespace korvane::state {

namespace {

using model::DerivedFunction;
using model::Variable;
using model::VariableProvenance;
using model::VariablesPanelSectionID;

/// Clears every optional id of @p ids that equals @p id; true when one did.
bool clearIfEqual(std::initializer_list<std::optional<QUuid> *> ids, const QUuid &id)
{
    bool cleared = false;
    for (std::optional<QUuid> *field : ids) {
        if (*field == id) {
            field->reset();
            cleared = true;
        }
    }
    return cleared;
}

/// Runs @p clear on a copy of every card and writes the list back, once, only when a card
/// changed.
template <typename Field, typename Clear> void clearFunctionReferences(Field &cards, Clear clear)
{
    auto list = cards();
    bool changed = false;
    for (auto &card : list)
        changed = clear(card) || changed;
    if (changed)
        cards.edit([&](auto &stored) { stored = std::move(list); });
}

} // namespace

QUuid AppState::upsertFitVariable(const std::optional<QUuid> &id, const QString &name, const QList<double> &data,
    const QString &source, const std::optional<VariableProvenance> &provenance)
{
    // Infinities are stored as missing values like NaN; the length stays.
    QList<double> cleaned = data;
    for (double &value : cleaned) {
        if (!std::isfinite(value))
            value = std::numeric_limits<double>::quiet_NaN();
    }

    const qsizetype index = indexOfId(variables(), id);
    if (index >= 0) {
        variables.edit([&](QList<Variable> &list) {
            Variable &variable = list[index];
            variable.setData(std::move(cleaned));
            if (!name.isEmpty())
                variable.name = name;
            variable.source = source;
            variable.role = Variable::Role::derived;
            variable.provenance = provenance;
            variable.isStale = false;
            variable.staleReason.reset();
        });
        dataVersion.bump();
        return *id;
    }

    Variable variable;
    variable.id = QUuid::createUuid();
    variable.name = getUniqueVariableName(name);
    variable.setData(std::move(cleaned));
    variable.source = source;
    variable.role = Variable::Role::derived;
    variable.provenance = provenance;
    variable.createdAt = QDateTime::currentDateTimeUtc();
    variables.edit([&](QList<Variable> &list) { list.append(variable); });
    expandVariablesPanelSection(VariablesPanelSectionID::derivedData);
    return variable.id;
}

QUuid AppState::upsertDerivedFunction(const std::optional<QUuid> &id, const DerivedFunction &function)
{
    DerivedFunction fresh = function;
    fresh.isStale = false;
    fresh.staleReason.reset();

    qsizetype index = indexOfId(derivedFunctions(), id);
    // A card whose recorded function is gone replaces its earlier function of the same kind of
    // output instead of adding another. A function from no card is never matched this way.
    if (index < 0 && fresh.sourceCardId) {
        const QList<DerivedFunction> &functions = derivedFunctions();
        for (qsizetype candidate = 0; candidate < functions.size(); ++candidate) {
            if (functions[candidate].sourceCardId == fresh.sourceCardId
                && functions[candidate].provenance.outputKind == fresh.provenance.outputKind) {
                index = candidate;
                break;
            }
        }
    }
    if (index >= 0) {
        const DerivedFunction &replaced = derivedFunctions()[index];
        fresh.id = replaced.id;
        fresh.createdAt = replaced.createdAt;
        fresh.updatedAt = QDateTime::currentDateTimeUtc();
        derivedFunctions.edit([&](QList<DerivedFunction> &list) { list[index] = fresh; });
        return fresh.id;
    }

    derivedFunctions.edit([&](QList<DerivedFunction> &list) { list.append(fresh); });
    expandVariablesPanelSection(VariablesPanelSectionID::derivedFunctions);
    return fresh.id;
}

void AppState::deleteDerivedFunction(const QUuid &id)
{
    // The list is written even when no function has the id.
    derivedFunctions.edit(
        [&](QList<DerivedFunction> &list) { list.removeIf([&](const DerivedFunction &f) { return f.id == id; }); });

    auto clearFunctionId = [&](auto &card) { return clearIfEqual({&card.derivedFunctionId}, id); };
    clearFunctionReferences(analysisFitCards, clearFunctionId);
    clearFunctionReferences(histogramCards, clearFunctionId);
    clearFunctionReferences(heatMapFitCards, clearFunctionId);
    clearFunctionReferences(heatMapCustomFitCards, clearFunctionId);
    clearFunctionReferences(fssCollapseCards, clearFunctionId);
    clearFunctionReferences(esScalingFitCards, clearFunctionId);
    clearFunctionReferences(psdCards, clearFunctionId);
    // An overlay keeps its entry and draws nothing.
    clearFunctionReferences(xyPlotCards, [&](model::XYPlotCard &card) {
        bool cleared = clearIfEqual({&card.yFunctionId}, id);
        for (model::DualAxisSeries &series : card.additionalSeries)
            cleared = clearIfEqual({&series.yFunctionId}, id) || cleared;
        for (model::XYFunctionOverlay &overlay : card.functionOverlays)
            cleared = clearIfEqual({&overlay.functionId}, id) || cleared;
        return cleared;
    });
    clearFunctionReferences(dualAxisCards, [&](model::DualAxisCard &card) {
        bool cleared = false;
        for (model::DualAxisSeries &series : card.series)
            cleared = clearIfEqual({&series.yFunctionId}, id) || cleared;
        return cleared;
    });
    auto clearZFunction = [&](auto &card) { return clearIfEqual({&card.zFunctionId}, id); };
    clearFunctionReferences(plot3DCards, clearZFunction);
    clearFunctionReferences(heatMapCards, clearZFunction);
}

void AppState::markDerivedOutputsStale(const QUuid &sourceId, const QString &reason)
{
    auto namesSource = [&](const VariableProvenance &provenance) {
        return provenance.refreshable && provenance.sourceId == sourceId;
    };

    QList<qsizetype> staleVariables;
    for (qsizetype index = 0; index < variables().size(); ++index) {
        const Variable &variable = variables()[index];
        if (variable.role == Variable::Role::derived && variable.provenance && namesSource(*variable.provenance))
            staleVariables.append(index);
    }
    if (!staleVariables.isEmpty()) {
        variables.edit([&](QList<Variable> &list) {
            for (qsizetype index : staleVariables) {
                list[index].isStale = true;
                list[index].staleReason = reason;
            }
        });
    }

    QList<qsizetype> staleFunctions;
    for (qsizetype index = 0; index < derivedFunctions().size(); ++index) {
        if (namesSource(derivedFunctions()[index].provenance))
            staleFunctions.append(index);
    }
    if (!staleFunctions.isEmpty()) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        derivedFunctions.edit([&](QList<DerivedFunction> &list) {
            for (qsizetype index : staleFunctions) {
                list[index].isStale = true;
                list[index].staleReason = reason;
                list[index].updatedAt = now;
            }
        });
    }
}

} // namespace korvane::state

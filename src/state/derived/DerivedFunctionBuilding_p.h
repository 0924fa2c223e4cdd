// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// What the builders and exports of derived functions share: a new function's common fields,
// its parameters and samples, and storing it for its card.

#include "state/core/AppState.h"
#include "state/derived/DerivedOutputLookup_p.h"

#include <algorithm>
#include <type_traits>

namespace korvane::state {

/// A parameter with a new id.
inline model::DerivedFunctionParameter functionParameter(
    const QString &name, double value, std::optional<double> error = std::nullopt)
{
    return {QUuid::createUuid(), name, value, error};
}

/// A new function of the card @p cardId, made now and fresh: its inputs are those of
/// @p provenance; no range, no samples, linear spaces. The kind-specific fields are the caller's.
inline model::DerivedFunction newDerivedFunction(
    const QUuid &cardId, const QString &name, model::DerivedFunction::Kind kind, model::VariableProvenance provenance)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    model::DerivedFunction function;
    function.id = QUuid::createUuid();
    function.name = name;
    function.kind = kind;
    function.xMin.reset();
    function.xMax.reset();
    function.yMin.reset();
    function.yMax.reset();
    function.xSpace = model::DerivedFunction::CoordinateSpace::linear;
    function.ySpace = model::DerivedFunction::CoordinateSpace::linear;
    function.sourceCardId = cardId;
    function.inputVariableIds = provenance.inputVariableIds;
    function.provenance = std::move(provenance);
    function.createdAt = now;
    function.updatedAt = now;
    function.isStale = false;
    function.staleReason.reset();
    return function;
}

/// The points as the function's samples, and, when @p withRange, the x range they cover (none
/// for no points).
inline void setSamples(model::DerivedFunction &function, const model::PlotPoints &points, bool withRange)
{
    function.sampledX.clear();
    function.sampledY.clear();
    for (const model::PlotPoint &point : points) {
        function.sampledX.append(point.x);
        function.sampledY.append(point.y);
    }
    if (!withRange)
        return;
    if (function.sampledX.isEmpty()) {
        function.xMin.reset();
        function.xMax.reset();
        return;
    }
    const auto [lowest, highest] = std::minmax_element(function.sampledX.cbegin(), function.sampledX.cend());
    function.xMin = *lowest;
    function.xMax = *highest;
}

/// Stores @p function under the id the card at @p index recorded, records the id it got and
/// returns the stored function's name.
template <typename Field>
QString storeCardFunction(AppState &state, Field &cards, qsizetype index, const model::DerivedFunction &function)
{
    using Card = std::remove_cvref_t<decltype(cards()[index])>;
    const QUuid stored = state.upsertDerivedFunction(cards()[index].derivedFunctionId, function);
    storeCardField(cards, index, &Card::derivedFunctionId, stored);
    return storedName(state.derivedFunctions(), stored, function.name);
}

} // namespace korvane::state

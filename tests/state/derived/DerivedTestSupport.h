// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Records of derived outputs and their sources for the tests of the derived-output operations.

#include "state/core/AppStateTestSupport.h"

#include <cmath>
#include <limits>

namespace korvane::test {

using Output = model::VariableProvenance::OutputKind;
using Source = model::VariableProvenance::SourceKind;

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Inf = std::numeric_limits<double>::infinity();

inline model::VariableProvenance provenance(const QUuid &sourceId, bool refreshable = true,
    Output output = Output::fitResult, Source source = Source::analysisCard)
{
    return {source, sourceId, QStringLiteral("source"), output, std::nullopt, {}, refreshable};
}

/// A derived variable of @p sourceId.
inline model::Variable derivedVariable(const char *name, const QUuid &sourceId, bool refreshable = true)
{
    model::Variable made = variable(name, model::Variable::Role::derived);
    made.provenance = provenance(sourceId, refreshable);
    return made;
}

/// A function exported from the card @p sourceCardId as @p output.
inline model::DerivedFunction derivedFunction(const char *name, const std::optional<QUuid> &sourceCardId,
    Output output = Output::fitResult, bool refreshable = true)
{
    model::DerivedFunction made;
    made.name = QString::fromUtf8(name);
    made.sourceCardId = sourceCardId;
    made.provenance = provenance(sourceCardId.value_or(QUuid()), refreshable, output);
    made.provenance.sourceId = sourceCardId;
    return made;
}

/// A variable with the values, made from a column or typed in.
inline model::Variable variableWithData(const char *name, const QList<double> &data)
{
    model::Variable made = variable(name);
    made.setData(data);
    return made;
}

/// The first variable of @p state named @p name (a failure when there is none).
inline model::Variable namedVariable(const state::AppState &state, const QString &name)
{
    for (const model::Variable &variable : state.variables()) {
        if (variable.name == name)
            return variable;
    }
    ADD_FAILURE() << "no variable " << name.toStdString();
    return {};
}

inline QStringList parameterNames(const model::DerivedFunction &function)
{
    QStringList names;
    for (const model::DerivedFunctionParameter &parameter : function.parameters)
        names.append(parameter.name);
    return names;
}

/// True when both lists hold the same values, NaN equal to NaN.
inline ::testing::AssertionResult sameValues(const QList<double> &actual, const QList<double> &expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " values, expected " << expected.size();
    for (qsizetype index = 0; index < actual.size(); ++index) {
        if (!near(actual[index], expected[index], 1e-12))
            return ::testing::AssertionFailure()
                << "value " << index << ": " << actual[index] << ", expected " << expected[index];
    }
    return ::testing::AssertionSuccess();
}

} // namespace korvane::test

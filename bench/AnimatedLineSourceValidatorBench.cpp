// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Validating an animated line of many frames over many variables: every frame's variable is
// looked up by id.
#include "model/animation/AnimatedLineSourceValidator.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"

#include <benchmark/benchmark.h>

#include <QtCore/QUuid>

using namespace korvane::model;

namespace {

void BM_ValidateVariableFrames(benchmark::State &state)
{
    const auto count = static_cast<qsizetype>(state.range(0));
    const QList<double> values(8, 1.0);
    QList<Variable> variables;
    variables.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        Variable variable;
        variable.id = QUuid::createUuid();
        variable.setData(values);
        variables.push_back(std::move(variable));
    }
    // Frames name the variables from the last to the first, so a search in order walks far.
    AnimatedLineSource::Variables frames {variables.front().id, {}};
    frames.frames.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        frames.frames.push_back(
            {QUuid::createUuid(), static_cast<double>(i), variables[count - 1 - i].id, std::nullopt});
    const AnimatedLineSource source {frames};

    for (auto _ : state)
        AnimatedLineSourceValidator::validate(source, variables, {});
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ValidateVariableFrames)->Arg(20'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

} // namespace

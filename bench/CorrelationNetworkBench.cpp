// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The correlation matrix of many variables and the network layout built on it.
#include "model/correlation/CorrelationNetworkGraph.h"
#include "model/correlation/CorrelationSnapshot.h"

#include <benchmark/benchmark.h>

#include <QtCore/QRandomGenerator>

using namespace korvane::model;

namespace {

// Variables sharing a few latent signals, so that the network has strong and weak edges.
QList<Variable> correlatedVariables(qsizetype count, qsizetype rows)
{
    QRandomGenerator random(11);
    QList<QList<double>> latent(4, QList<double>(rows));
    for (QList<double> &signal : latent) {
        for (double &value : signal)
            value = random.generateDouble();
    }
    QList<Variable> variables;
    for (qsizetype v = 0; v < count; ++v) {
        QList<double> data(rows);
        for (qsizetype k = 0; k < rows; ++k)
            data[k] = latent[v % 4][k] + 0.6 * random.generateDouble();
        Variable variable;
        variable.id = QUuid::createUuid();
        variable.name = QStringLiteral("variable_%1").arg(v);
        variable.setData(std::move(data));
        variables.append(std::move(variable));
    }
    return variables;
}

CorrelationMatrixCard selectingAll(const QList<Variable> &variables, CorrelationOrderingMode mode)
{
    CorrelationMatrixCard card;
    card.orderingMode = mode;
    for (const Variable &variable : variables)
        card.selectedVariableIds.append(variable.id);
    return card;
}

void BM_CorrelationSnapshotClustered(benchmark::State &state)
{
    const QList<Variable> variables = correlatedVariables(state.range(0), 1000);
    const CorrelationMatrixCard card = selectingAll(variables, CorrelationOrderingMode::clustered);
    for (auto _ : state)
        benchmark::DoNotOptimize(CorrelationSnapshot(card, variables));
}

// The network canvas of n variables is 64 n points square, at least 620.
void BM_CorrelationNetworkGraph(benchmark::State &state)
{
    const QList<Variable> variables = correlatedVariables(state.range(0), 1000);
    const CorrelationMatrixCard card = selectingAll(variables, CorrelationOrderingMode::original);
    const CorrelationSnapshot snapshot(card, variables);
    const double side = std::max(64.0 * double(state.range(0)), 620.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CorrelationNetworkGraphBuilder::makeGraph(snapshot.variableIDs, snapshot.names,
            snapshot.matrix, {}, 0.5, MatrixColorScheme::balanced, {}, QSizeF(side, side)));
    }
}

} // namespace

BENCHMARK(BM_CorrelationSnapshotClustered)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrelationNetworkGraph)->Arg(100)->Unit(benchmark::kMillisecond);

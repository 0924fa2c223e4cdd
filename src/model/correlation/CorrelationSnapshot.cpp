// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/correlation/CorrelationSnapshot.h"

#include "model/coding/Json.h"
#include "model/coding/StoredEnum.h"
#include "model/text/NumberText.h"

#include <QtCore/QHashFunctions>

#include <algorithm>
#include <cmath>

namespace korvane::model {

namespace {

double correlationDistance(const QList<QList<double>> &matrix, qsizetype p, qsizetype q)
{
    return 1.0 - std::abs(matrix[p][q]);
}

double chainCost(const QList<qsizetype> &chain, const QList<QList<double>> &matrix)
{
    double cost = 0;
    for (qsizetype k = 1; k < chain.size(); ++k)
        cost += correlationDistance(matrix, chain[k - 1], chain[k]);
    return cost;
}

/// The cheapest of A+B, A+reversed B, reversed A+B and both reversed; the first wins ties.
QList<qsizetype> mergedClusters(
    const QList<qsizetype> &a, const QList<qsizetype> &b, const QList<QList<double>> &matrix)
{
    QList<qsizetype> reversedA(a.crbegin(), a.crend());
    QList<qsizetype> reversedB(b.crbegin(), b.crend());
    const QList<QList<qsizetype>> candidates {a + b, a + reversedB, reversedA + b, reversedA + reversedB};
    qsizetype best = 0;
    double bestCost = chainCost(candidates[0], matrix);
    for (qsizetype c = 1; c < candidates.size(); ++c) {
        const double cost = chainCost(candidates[c], matrix);
        if (cost < bestCost) {
            best = c;
            bestCost = cost;
        }
    }
    return candidates[best];
}

} // namespace

CorrelationSnapshot::CorrelationSnapshot(const CorrelationMatrixCard &card, const QList<Variable> &variables)
{
    QList<const Variable *> kept;
    for (const Variable &variable : variables) {
        if (card.selectedVariableIds.contains(variable.id))
            kept.append(&variable);
    }
    const qsizetype n = kept.size();
    if (n < 2)
        return;
    // The coefficient is symmetric in its arguments, so the lower triangle mirrors the upper.
    QList<QList<double>> computed(n, QList<double>(n, 1.0));
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = i + 1; j < n; ++j) {
            computed[i][j] = pearson(kept[i]->data(), kept[j]->data());
            computed[j][i] = computed[i][j];
        }
    }
    QList<qsizetype> order;
    for (qsizetype i = 0; i < n; ++i)
        order.append(i);
    if (card.orderingMode == CorrelationOrderingMode::clustered)
        order = clusteredOrder(computed);
    for (const qsizetype k : order) {
        variableIDs.append(kept[k]->id);
        names.append(kept[k]->name);
        QList<double> row;
        for (const qsizetype l : order)
            row.append(computed[k][l]);
        matrix.append(row);
    }
}

QString CorrelationSnapshot::displayLabel(qsizetype index, const CorrelationMatrixCard &card) const
{
    return correlationDisplayLabel(card, variableIDs[index], names[index]);
}

QString CorrelationSnapshot::helpLabel(qsizetype index, const CorrelationMatrixCard &card) const
{
    const QString label = displayLabel(index, card);
    if (label == names[index])
        return label;
    return label + QStringLiteral(" (") + names[index] + QLatin1Char(')');
}

qsizetype CorrelationSnapshot::strongPairCount(double threshold) const
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < matrix.size(); ++i) {
        for (qsizetype j = i + 1; j < matrix.size(); ++j) {
            if (std::abs(matrix[i][j]) >= threshold)
                ++count;
        }
    }
    return count;
}

CorrelationSnapshotInput::CorrelationSnapshotInput(
    const CorrelationMatrixCard &card, const QList<Variable> &variables)
    : selectedVariableIDs(card.selectedVariableIds)
    , orderingMode(card.orderingMode)
{
    for (const Variable &variable : variables) {
        if (!card.selectedVariableIds.contains(variable.id))
            continue;
        const VariableStats &stats = variable.stats();
        variableVersions.append(QStringList {uuidText(variable.id), variable.name, QString::number(stats.count),
            QString::number(stats.validCount), QString::number(stats.positiveCount), formatShortest(stats.min),
            formatShortest(stats.max), formatShortest(stats.mean)}
                .join(QLatin1Char('|')));
    }
}

size_t qHash(const CorrelationSnapshotInput &input, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, input.selectedVariableIDs);
    seed = combine(seed, storedText(input.orderingMode));
    seed = combine(seed, input.variableVersions.size());
    for (const QString &version : input.variableVersions)
        seed = combine(seed, version);
    return seed;
}

QString correlationDisplayLabel(const CorrelationMatrixCard &card, const QUuid &id, const QString &name)
{
    const auto label = card.displayLabelsByVariableID.constFind(uuidText(id));
    if (label != card.displayLabelsByVariableID.cend()) {
        const QString trimmed = label->trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return name;
}

double CorrelationSnapshot::pearson(const QList<double> &x, const QList<double> &y)
{
    const qsizetype length = std::min(x.size(), y.size());
    const auto kept = [&](qsizetype k) { return !std::isnan(x[k]) && !std::isnan(y[k]); };
    double m = 0, sx = 0, sy = 0;
    bool xConstant = true, yConstant = true;
    double firstX = 0, firstY = 0;
    for (qsizetype k = 0; k < length; ++k) {
        if (!kept(k))
            continue;
        if (m == 0) {
            firstX = x[k];
            firstY = y[k];
        }
        xConstant = xConstant && x[k] == firstX;
        yConstant = yConstant && y[k] == firstY;
        m += 1;
        sx += x[k];
        sy += y[k];
    }
    if (m < 2 || xConstant || yConstant)
        return 0.0;
    const double meanX = sx / m;
    const double meanY = sy / m;
    double sxy = 0, sxx = 0, syy = 0;
    for (qsizetype k = 0; k < length; ++k) {
        if (!kept(k))
            continue;
        const double dx = x[k] - meanX;
        const double dy = y[k] - meanY;
        sxy += dx * dy;
        sxx += dx * dx;
        syy += dy * dy;
    }
    const double d = std::sqrt(sxx * syy);
    if (d == 0)
        return 0.0;
    return sxy / d;
}

QList<qsizetype> CorrelationSnapshot::clusteredOrder(const QList<QList<double>> &matrix)
{
    const qsizetype n = matrix.size();
    QList<QList<qsizetype>> clusters;
    for (qsizetype i = 0; i < n; ++i)
        clusters.append(QList<qsizetype> {i});
    if (n < 3) {
        QList<qsizetype> order;
        for (qsizetype i = 0; i < n; ++i)
            order.append(i);
        return order;
    }
    while (clusters.size() > 1) {
        qsizetype bestA = 0, bestB = 1;
        double bestMean = INFINITY;
        for (qsizetype a = 0; a < clusters.size(); ++a) {
            for (qsizetype b = a + 1; b < clusters.size(); ++b) {
                double sum = 0;
                for (const qsizetype x : clusters[a]) {
                    for (const qsizetype y : clusters[b])
                        sum += correlationDistance(matrix, x, y);
                }
                const double mean = sum / double(clusters[a].size() * clusters[b].size());
                if (mean < bestMean) {
                    bestMean = mean;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        const QList<qsizetype> merged = mergedClusters(clusters[bestA], clusters[bestB], matrix);
        clusters.removeAt(bestB);
        clusters.removeAt(bestA);
        clusters.append(merged);
    }
    return clusters.first();
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/correlation/CorrelationMatrixCard.h"
#include "model/data/Variable.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::model {

/// The Pearson correlations of a card's selected variables, in display order: the order of the
/// variable list, or the clustering of the correlations. Empty (all three lists) with fewer
/// than two variables.
struct CorrelationSnapshot
{
    CorrelationSnapshot(const CorrelationMatrixCard &card, const QList<Variable> &variables);

    QList<QUuid> variableIDs;
    QStringList names;
    /// matrix[i][j] between variables i and j; 1 on the diagonal.
    QList<QList<double>> matrix;

    /// The card's custom label of variable @p index when it has a non-blank one, else its name.
    QString displayLabel(qsizetype index, const CorrelationMatrixCard &card) const;
    /// The display label, followed by the name in parentheses when the two differ.
    QString helpLabel(qsizetype index, const CorrelationMatrixCard &card) const;
    /// The pairs i < j whose |r| reaches @p threshold; a NaN coefficient never counts.
    qsizetype strongPairCount(double threshold) const;

    /// Pearson's coefficient over the pairs where neither value is NaN, from sums centred on
    /// the kept pairs' means so that a large common offset (epoch seconds) does not cancel the
    /// variation away; 0 for fewer than two pairs, a constant series or a zero denominator; NaN
    /// when an infinite value is kept. Symmetric bit for bit in its two arguments.
    static double pearson(const QList<double> &x, const QList<double> &y);
    /// Average-linkage clustering on 1 - |r|, neighbours joined in their cheapest orientation.
    static QList<qsizetype> clusteredOrder(const QList<QList<double>> &matrix);
};

/// What a correlation view's snapshot depends on: when this is unchanged, so is the snapshot.
struct CorrelationSnapshotInput
{
    CorrelationSnapshotInput(const CorrelationMatrixCard &card, const QList<Variable> &variables);

    QList<QUuid> selectedVariableIDs;
    CorrelationOrderingMode orderingMode = CorrelationOrderingMode::clustered;
    /// One per selected variable that exists, in the variable list's order: the id, name and
    /// six statistics joined by "|".
    QStringList variableVersions;

    friend bool operator==(const CorrelationSnapshotInput &, const CorrelationSnapshotInput &) = default;
};

size_t qHash(const CorrelationSnapshotInput &input, size_t seed = 0);

/// The trimmed custom label stored under @p id's text, else @p name.
QString correlationDisplayLabel(const CorrelationMatrixCard &card, const QUuid &id, const QString &name);

} // namespace korvane::model

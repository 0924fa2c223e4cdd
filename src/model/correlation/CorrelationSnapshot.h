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

    /// Pearson's coefficient over the pairs where neither value is NaN; 0 for fewer than two
    /// pairs or a constant series.
    static double pearson(const QList<double> &x, const QList<double> &y);
    /// Average-linkage clustering on 1 - |r|, neighbours joined in their cheapest orientation.
    static QList<qsizetype> clusteredOrder(const QList<QList<double>> &matrix);
};

/// The trimmed custom label stored under @p id's text, else @p name.
QString correlationDisplayLabel(const CorrelationMatrixCard &card, const QUuid &id, const QString &name);

} // namespace korvane::model

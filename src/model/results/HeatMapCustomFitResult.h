// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/results/PlotPoint.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

namespace korvane::model {

/// A formula in x and y fitted to a heat map; its id is the fit card's.
struct HeatMapCustomFitResult
{
    QUuid id = QUuid::createUuid();
    QUuid sourceHeatMapCardId;
    QUuid fitCardId;
    QString formula;
    QStringList paramNames;
    QList<double> paramValues;
    QList<double> paramErrors;
    double r2 = 0.0;
    qint64 nPoints = 0;

    /// r2 as "%.4f".
    QString formattedR2() const;
    /// The centres named by the parameters x0/y0 and x0<suffix>/y0<suffix>, ordered by suffix
    /// text; a centre needs both coordinates, finite.
    PlotPoints detectedCenters() const;
};

void encode(Json &out, const HeatMapCustomFitResult &value);
void decode(const Json &in, HeatMapCustomFitResult &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/results/PlotPoint.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

namespace korvane::model {

/// A formula fitted to the histogram of a variable.
struct CustomFitResult
{
    QUuid id = QUuid::createUuid();
    QString variableName;
    QUuid variableId = QUuid::createUuid();
    QString formula;
    QStringList paramNames;
    QList<double> paramValues;
    QList<double> paramErrors;
    double r2 = 0.0;
    double xmin = 0.0;
    double xmax = 0.0;
    QList<double> centers;
    QList<double> densities;
    QList<double> fitX;
    QList<double> fitY;
    QDateTime createdAt = QDateTime::currentDateTimeUtc();
};

/// A user formula fitted in log-log space to the binned density of a variable (the custom
/// mode of a distribution fit card). fitX and fitY are decimal logarithms.
struct BinFitCustomResult
{
    QUuid id = QUuid::createUuid();
    QString variableName;
    QUuid variableId = QUuid::createUuid();
    QString formula;
    QString logFormulaStr;
    bool isLinear = false;
    QStringList paramNames;
    QList<double> paramValues;
    QList<double> paramErrors;
    double r2 = 0.0;
    double xmin = 0.0;
    double xmax = 0.0;
    QList<double> centers;
    QList<double> densities;
    QList<double> fitX;
    QList<double> fitY;
    /// The curve as the fit first produced it; a stored result without it reads fitX.
    QList<double> originalFitX;
    /// Likewise for fitY.
    QList<double> originalFitY;
    QDateTime createdAt = QDateTime::currentDateTimeUtc();

    /// The stored curve (fitX, fitY) without its non-finite pairs; empty when the lengths differ.
    PlotPoints fitLine() const;
};

void encode(Json &out, const CustomFitResult &value);
void decode(const Json &in, CustomFitResult &value);
void encode(Json &out, const BinFitCustomResult &value);
void decode(const Json &in, BinFitCustomResult &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/cards/XYDataOperation.h"
#include "model/results/PlotPoint.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// The numbers of a trend fitted through one series of an XY card; not stored. Its id is the
/// operation's, so one operation keeps one summary identity across recomputations.
struct XYOperationResultSummary
{
    QUuid id;
    QUuid cardId;
    QUuid operationId;
    XYDataOperationKind operationKind = XYDataOperationKind::linearTrend;
    QString seriesLabel;
    qint64 nPoints = 0;
    std::optional<double> xMin;
    std::optional<double> xMax;
    /// Linear trends only.
    std::optional<double> slope;
    std::optional<double> intercept;
    /// Polynomial trends only: the degree actually fitted.
    std::optional<int> polynomialDegree;
    /// Polynomial trends only: coefficients of the powers of x, constant term first.
    QList<double> polynomialCoefficients;
    /// Absent when undefined (all y equal).
    std::optional<double> r2;
    std::optional<QString> equation;

    /// Every field equal, doubles compared as numbers.
    friend bool operator==(const XYOperationResultSummary &a, const XYOperationResultSummary &b);
};

/// The drawn trend curve and its summary.
struct XYOperationFitOutput
{
    PlotPoints points;
    XYOperationResultSummary summary;

    friend bool operator==(const XYOperationFitOutput &, const XYOperationFitOutput &) = default;
};

/// Linear and polynomial trends through the points of one series, by least squares solved
/// directly. None means that no trend can be drawn for the series.
namespace XYOperationSummaryCalculator {

/// The straight line through the finite points (within the operation's x interval).
std::optional<XYOperationFitOutput> linearRegressionOutput(
    const QUuid &cardId, const XYDataOperation &operation, const QString &seriesLabel, const PlotPoints &points);
/// The polynomial of the requested degree (at least 2, at most 8 and below the point count).
std::optional<XYOperationFitOutput> polynomialRegressionOutput(const QUuid &cardId, const XYDataOperation &operation,
    const QString &seriesLabel, const PlotPoints &points, int degree);
/// The finite points sorted by x (stable), limited to the operation's x interval, ends included.
PlotPoints filteredPoints(const PlotPoints &points, const XYDataOperation *operation);

/// 1 - SSres / SStot; none for fewer than two values, different lengths or constant values.
std::optional<double> coefficientOfDetermination(const QList<double> &actual, const QList<double> &fitted);
/// Gauss-Jordan elimination with partial pivoting; empty when the system is singular or its
/// sizes do not match.
QList<double> solveLinearSystem(QList<QList<double>> matrix, QList<double> rightSide);
/// The least-squares coefficients of the scaled variable u = (x - m) / h (m the middle and h the
/// half width of [minX, maxX]); empty when the normal equations are singular.
QList<double> polynomialCoefficients(const PlotPoints &points, int degree, double minX, double maxX);
/// Scaled coefficients turned into coefficients of the powers of x; empty for minX == maxX.
QList<double> rawPolynomialCoefficients(const QList<double> &scaled, double minX, double maxX);
/// "y = a0 + a1*x + a2*x^2 ...", constant term first; "y = n/a" without coefficients.
QString polynomialEquation(const QList<double> &coefficients);

} // namespace XYOperationSummaryCalculator

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/XYOperationSummaryCalculator.h"

#include "model/text/NumberText.h"
#include "model/results/NumericEquality.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace korvane::model {

bool operator==(const XYOperationResultSummary &a, const XYOperationResultSummary &b)
{
    return a.id == b.id && a.cardId == b.cardId && a.operationId == b.operationId && a.operationKind == b.operationKind
        && a.seriesLabel == b.seriesLabel && a.nPoints == b.nPoints && a.xMin == b.xMin && a.xMax == b.xMax
        && a.slope == b.slope && a.intercept == b.intercept && a.polynomialDegree == b.polynomialDegree
        && numericallyEqual(a.polynomialCoefficients, b.polynomialCoefficients) && a.r2 == b.r2
        && a.equation == b.equation;
}

namespace XYOperationSummaryCalculator {

namespace {

// "%.6g" of a finite number, "nan" for any other.
QString numberText(double value)
{
    return std::isfinite(value) ? formatNumber(value, 'g', 6) : QStringLiteral("nan");
}

// The polynomial with @p coefficients (constant first) at @p x, by Horner's rule.
double evaluate(const QList<double> &coefficients, double x)
{
    double y = 0.0;
    for (auto it = coefficients.crbegin(); it != coefficients.crend(); ++it)
        y = y * x + *it;
    return y;
}

double binomial(int p, int i)
{
    const int r = std::min(i, p - i);
    double value = 1.0;
    for (int t = 1; t <= r; ++t)
        value = value * (p - r + t) / t;
    return value;
}

QList<double> yValues(const PlotPoints &points)
{
    QList<double> ys;
    ys.reserve(points.size());
    for (const PlotPoint &point : points)
        ys.push_back(point.y);
    return ys;
}

XYOperationResultSummary summaryOf(
    const QUuid &cardId, const XYDataOperation &operation, const QString &seriesLabel, const PlotPoints &points)
{
    XYOperationResultSummary summary;
    summary.id = operation.id;
    summary.cardId = cardId;
    summary.operationId = operation.id;
    summary.operationKind = operation.kind;
    summary.seriesLabel = seriesLabel;
    summary.nPoints = points.size();
    summary.xMin = points.first().x;
    summary.xMax = points.last().x;
    return summary;
}

} // namespace

PlotPoints filteredPoints(const PlotPoints &points, const XYDataOperation *operation)
{
    PlotPoints kept;
    kept.reserve(points.size());
    std::copy_if(points.cbegin(), points.cend(), std::back_inserter(kept),
        [](const PlotPoint &point) { return std::isfinite(point.x) && std::isfinite(point.y); });
    const auto before = [](const PlotPoint &a, const PlotPoint &b) { return a.x < b.x; };
    if (!std::is_sorted(kept.cbegin(), kept.cend(), before))
        std::stable_sort(kept.begin(), kept.end(), before);
    if (!operation || (!operation->intervalXMin && !operation->intervalXMax))
        return kept;
    double low = operation->intervalXMin.value_or(-std::numeric_limits<double>::infinity());
    double high = operation->intervalXMax.value_or(std::numeric_limits<double>::infinity());
    if (low > high)
        std::swap(low, high);
    kept.removeIf([low, high](const PlotPoint &point) { return point.x < low || point.x > high; });
    return kept;
}

std::optional<XYOperationFitOutput> linearRegressionOutput(
    const QUuid &cardId, const XYDataOperation &operation, const QString &seriesLabel, const PlotPoints &points)
{
    const PlotPoints used = filteredPoints(points, &operation);
    const auto n = static_cast<double>(used.size());
    if (used.size() < 2 || used.first().x == used.last().x)
        return std::nullopt;
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (const PlotPoint &point : used) {
        sx += point.x;
        sy += point.y;
        sxx += point.x * point.x;
        sxy += point.x * point.y;
    }
    const double d = n * sxx - sx * sx;
    if (std::fabs(d) <= 1e-12)
        return std::nullopt;
    const double slope = (n * sxy - sx * sy) / d;
    const double intercept = (sy - sx * slope) / n;

    QList<double> fitted;
    fitted.reserve(used.size());
    for (const PlotPoint &point : used)
        fitted.push_back(intercept + slope * point.x);

    XYOperationFitOutput output;
    const double first = used.first().x;
    const double last = used.last().x;
    output.points = {{first, first * slope + intercept}, {last, last * slope + intercept}};
    output.summary = summaryOf(cardId, operation, seriesLabel, used);
    output.summary.slope = slope;
    output.summary.intercept = intercept;
    output.summary.r2 = coefficientOfDetermination(yValues(used), fitted);
    output.summary.equation
        = QStringLiteral("y = ") + numberText(slope) + QStringLiteral("*x + ") + numberText(intercept);
    return output;
}

std::optional<XYOperationFitOutput> polynomialRegressionOutput(const QUuid &cardId, const XYDataOperation &operation,
    const QString &seriesLabel, const PlotPoints &points, int degree)
{
    const PlotPoints used = filteredPoints(points, &operation);
    const qsizetype n = used.size();
    if (n < 3 || used.first().x == used.last().x)
        return std::nullopt;
    const int fitted = static_cast<int>(std::min<qsizetype>({n - 1, 8, std::max(degree, 2)}));
    const double first = used.first().x;
    const double last = used.last().x;
    const QList<double> scaled = polynomialCoefficients(used, fitted, first, last);
    if (scaled.isEmpty())
        return std::nullopt;
    const QList<double> raw = rawPolynomialCoefficients(scaled, first, last);

    QList<double> fittedValues;
    fittedValues.reserve(n);
    for (const PlotPoint &point : used)
        fittedValues.push_back(evaluate(raw, point.x));

    XYOperationFitOutput output;
    const double middle = (first + last) / 2.0;
    const double halfWidth = (last - first) / 2.0;
    const auto samples = std::min<qsizetype>(std::max<qsizetype>(n, 80), 240);
    output.points.reserve(samples);
    for (qsizetype j = 0; j < samples; ++j) {
        const double x = first + (last - first) * static_cast<double>(j) / static_cast<double>(samples - 1);
        const double u = halfWidth != 0.0 ? (x - middle) / halfWidth : 0.0;
        output.points.push_back({x, evaluate(scaled, u)});
    }
    output.summary = summaryOf(cardId, operation, seriesLabel, used);
    output.summary.polynomialDegree = fitted;
    output.summary.polynomialCoefficients = raw;
    output.summary.r2 = coefficientOfDetermination(yValues(used), fittedValues);
    output.summary.equation = polynomialEquation(raw);
    return output;
}

std::optional<double> coefficientOfDetermination(const QList<double> &actual, const QList<double> &fitted)
{
    if (actual.size() < 2 || actual.size() != fitted.size())
        return std::nullopt;
    double mean = 0.0;
    for (const double y : actual)
        mean += y;
    mean /= static_cast<double>(actual.size());
    double total = 0.0;
    double residual = 0.0;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        total += (actual[i] - mean) * (actual[i] - mean);
        residual += (actual[i] - fitted[i]) * (actual[i] - fitted[i]);
    }
    if (!(total > 0.0))
        return std::nullopt;
    return 1.0 - residual / total;
}

QList<double> solveLinearSystem(QList<QList<double>> a, QList<double> b)
{
    const qsizetype size = a.size();
    if (b.size() != size
        || std::any_of(a.cbegin(), a.cend(), [size](const QList<double> &row) { return row.size() != size; }))
        return {};
    for (qsizetype j = 0; j < size; ++j) {
        qsizetype pivotRow = j;
        for (qsizetype row = j + 1; row < size; ++row) {
            if (std::fabs(a[row][j]) > std::fabs(a[pivotRow][j]))
                pivotRow = row;
        }
        if (!(std::fabs(a[pivotRow][j]) > 1e-12))
            return {};
        a.swapItemsAt(j, pivotRow);
        b.swapItemsAt(j, pivotRow);
        const double pivot = a[j][j];
        for (qsizetype k = j; k < size; ++k)
            a[j][k] /= pivot;
        b[j] /= pivot;
        for (qsizetype l = 0; l < size; ++l) {
            const double f = a[l][j];
            if (l == j || f == 0.0)
                continue;
            for (qsizetype k = j; k < size; ++k)
                a[l][k] -= f * a[j][k];
            b[l] -= f * b[j];
        }
    }
    return b;
}

QList<double> polynomialCoefficients(const PlotPoints &points, int degree, double minX, double maxX)
{
    const double middle = (minX + maxX) / 2.0;
    const double halfWidth = (maxX - minX) / 2.0;
    const qsizetype terms = degree + 1;
    QList<QList<double>> a(terms, QList<double>(terms, 0.0));
    QList<double> b(terms, 0.0);
    QList<double> powers(2 * terms - 1);
    for (const PlotPoint &point : points) {
        const double u = halfWidth != 0.0 ? (point.x - middle) / halfWidth : 0.0;
        powers[0] = 1.0;
        for (qsizetype p = 1; p < powers.size(); ++p)
            powers[p] = powers[p - 1] * u;
        for (qsizetype j = 0; j < terms; ++j) {
            for (qsizetype k = 0; k < terms; ++k)
                a[j][k] += powers[j + k];
            b[j] += point.y * powers[j];
        }
    }
    return solveLinearSystem(std::move(a), std::move(b));
}

QList<double> rawPolynomialCoefficients(const QList<double> &scaled, double minX, double maxX)
{
    const double middle = (minX + maxX) / 2.0;
    const double halfWidth = (maxX - minX) / 2.0;
    if (halfWidth == 0.0)
        return {};
    QList<double> raw(scaled.size(), 0.0);
    for (int p = 0; p < scaled.size(); ++p) {
        const double factor = scaled[p] / std::pow(halfWidth, p);
        for (int i = 0; i <= p; ++i)
            raw[i] += factor * binomial(p, i) * std::pow(-middle, p - i);
    }
    return raw;
}

QString polynomialEquation(const QList<double> &coefficients)
{
    if (coefficients.isEmpty())
        return QStringLiteral("y = n/a");
    QStringList terms;
    for (qsizetype i = 0; i < coefficients.size(); ++i) {
        QString term = numberText(coefficients[i]);
        if (i == 1)
            term += QStringLiteral("*x");
        else if (i > 1)
            term += QStringLiteral("*x^") + QString::number(i);
        terms.push_back(term);
    }
    return QStringLiteral("y = ") + terms.join(QStringLiteral(" + "));
}

} // namespace XYOperationSummaryCalculator

} // namespace korvane::model

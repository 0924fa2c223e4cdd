// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::state {

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// One rotated Gaussian without offset, its angle's sine and cosine taken once.
struct RotatedGaussian
{
    double amplitude;
    double x0;
    double y0;
    double sigmaX;
    double sigmaY;
    double cosine;
    double sine;

    template <typename Fit>
    explicit RotatedGaussian(const Fit &fit)
        : amplitude(fit.amplitude)
        , x0(fit.x0)
        , y0(fit.y0)
        , sigmaX(fit.sigmaX)
        , sigmaY(fit.sigmaY)
        , cosine(std::cos(fit.theta))
        , sine(std::sin(fit.theta))
    { }

    /// NaN for a coordinate that is not finite, a zero width or a term that is not finite.
    double term(double x, double y) const
    {
        if (!std::isfinite(x) || !std::isfinite(y) || sigmaX == 0.0 || sigmaY == 0.0)
            return notANumber;
        const double dx = x - x0;
        const double dy = y - y0;
        const double u = (cosine * dx + sine * dy) / sigmaX;
        const double v = (cosine * dy - sine * dx) / sigmaY;
        const double value = amplitude * std::exp(-0.5 * (u * u + v * v));
        return std::isfinite(value) ? value : notANumber;
    }
};

double finiteOrNaN(double value)
{
    return std::isfinite(value) ? value : notANumber;
}

/// The label trimmed, or the fallback trimmed when nothing is left, with blanks as "_".
QString surfaceNameBase(const QString &label, const QString &fallback)
{
    QString base = label.trimmed();
    if (base.isEmpty())
        base = fallback.trimmed();
    return base.replace(QLatin1Char(' '), QLatin1Char('_'));
}

qint64 gridCount(std::optional<qint64> bins, qint64 base)
{
    return std::max<qint64>(bins ? std::min<qint64>(*bins, 400) : base, 8);
}

} // namespace

QList<double> AppState::evaluateGaussian2D(
    const model::HeatMapGaussian2DFitResult &result, const QList<double> &xValues, const QList<double> &yValues)
{
    const RotatedGaussian gaussian(result);
    const qsizetype count = std::min(xValues.size(), yValues.size());
    QList<double> z(count);
    for (qsizetype index = 0; index < count; ++index)
        z[index] = finiteOrNaN(result.offset + gaussian.term(xValues[index], yValues[index]));
    return z;
}

QList<double> AppState::evaluateGaussianMixture2D(
    const model::HeatMapGaussianMixture2DFitResult &result, const QList<double> &xValues, const QList<double> &yValues)
{
    QList<RotatedGaussian> components;
    components.reserve(result.components.size());
    for (const auto &component : result.components)
        components.append(RotatedGaussian(component));
    const qsizetype count = std::min(xValues.size(), yValues.size());
    QList<double> z(count);
    for (qsizetype index = 0; index < count; ++index) {
        double sum = result.offset;
        for (const RotatedGaussian &component : components)
            sum += component.term(xValues[index], yValues[index]);
        z[index] = finiteOrNaN(sum);
    }
    return z;
}

SurfaceGridAxes AppState::surfaceGridAxes(const model::Variable &xVariable, const model::Variable &yVariable,
    std::optional<qint64> binsX, std::optional<qint64> binsY, qint64 fallbackResolution)
{
    const double xMin = xVariable.stats().min;
    double xMax = xVariable.stats().max;
    const double yMin = yVariable.stats().min;
    double yMax = yVariable.stats().max;
    SurfaceGridAxes grid;
    if (!std::isfinite(xMin) || !std::isfinite(xMax) || !std::isfinite(yMin) || !std::isfinite(yMax))
        return grid;

    const qint64 base = std::clamp<qint64>(fallbackResolution, 32, 200);
    grid.nx = gridCount(binsX, base);
    grid.ny = gridCount(binsY, base);
    // A variable of one value still spans a cell.
    if (xMax == xMin)
        xMax = xMin + 1.0;
    if (yMax == yMin)
        yMax = yMin + 1.0;
    grid.xMin = xMin;
    grid.xMax = xMax;
    grid.yMin = yMin;
    grid.yMax = yMax;

    // Every row has the same x values: they are worked out once.
    QList<double> row(grid.nx);
    for (qint64 column = 0; column < grid.nx; ++column)
        row[column] = xMin + (xMax - xMin) * (double(column) + 0.5) / double(grid.nx);
    grid.x.reserve(grid.nx * grid.ny);
    grid.y.reserve(grid.nx * grid.ny);
    for (qint64 rowIndex = 0; rowIndex < grid.ny; ++rowIndex) {
        grid.x.append(row);
        grid.y.insert(grid.y.size(), grid.nx, yMin + (yMax - yMin) * (double(rowIndex) + 0.5) / double(grid.ny));
    }
    return grid;
}

XYZVariableNames AppState::surfaceVariableNames(const QString &label, const QString &fallback, const QUuid &id)
{
    const QString ending
        = surfaceNameBase(label, fallback) + QLatin1Char('_') + PythonExecutionTraceEntryFactory::shortId(id);
    return {QStringLiteral("surface_fit_x_") + ending, QStringLiteral("surface_fit_y_") + ending,
        QStringLiteral("surface_fit_z_") + ending};
}

QString AppState::surfaceFunctionName(const QString &label, const QString &fallback, const QUuid &id)
{
    return QStringLiteral("surface_function_") + surfaceNameBase(label, fallback) + QLatin1Char('_')
        + PythonExecutionTraceEntryFactory::shortId(id);
}

} // namespace korvane::state

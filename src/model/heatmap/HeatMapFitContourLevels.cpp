// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapFitContourLevels.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>

namespace korvane::model::HeatMapFitContourLevels {

namespace {

QList<double> sortedDistinctFinite(QList<double> values)
{
    values.removeIf([](double v) { return !std::isfinite(v); });
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

QList<double> sigmaFactors(qint64 sigmaMax)
{
    QList<double> factors;
    const qint64 count = std::clamp<qint64>(sigmaMax, 1, maxSigmaLevels);
    for (qint64 k = 1; k <= count; ++k)
        factors.append(std::exp(-static_cast<double>(k * k) / 2.0));
    return factors;
}

/// The typed fractions strictly between 0 and 1, or 0.1...0.9 when nothing readable was typed.
QList<double> fractions(const QString &levelsText)
{
    QList<double> typed = parseLevels(levelsText);
    if (typed.isEmpty()) {
        for (int i = 0; i < 9; ++i)
            typed.append(0.1 + i * 0.1);
    }
    typed.removeIf([](double f) { return !(f > 0.0 && f < 1.0); });
    return typed;
}

/// The sigma or fraction levels above @p base in units of @p scale.
QList<double> relativeLevels(HeatMapFitContourMode mode, qint64 sigmaMax, const QString &levelsText, double base,
    double scale)
{
    QList<double> levels;
    for (double factor : mode == HeatMapFitContourMode::sigma ? sigmaFactors(sigmaMax) : fractions(levelsText))
        levels.append(base + scale * factor);
    return levels;
}

} // namespace

QList<double> parseLevels(const QString &text)
{
    QString cleaned = text.trimmed();
    if (cleaned.isEmpty())
        return {};
    cleaned.replace(QLatin1Char('\n'), QLatin1Char(',')).replace(QLatin1Char(' '), QLatin1Char(','));
    QList<double> read;
    for (const QString &piece : cleaned.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // The C locale: typed levels read the same under every user locale.
        const double value = QLocale::c().toDouble(piece, &ok);
        if (ok)
            read.append(value);
    }
    return sortedDistinctFinite(read);
}

QList<double> gaussianLevels(HeatMapFitContourMode mode, qint64 sigmaMax, const QString &levelsText,
    const std::optional<HeatMapGaussian2DFitResult> &single,
    const std::optional<HeatMapGaussianMixture2DFitResult> &mixture)
{
    if (!single && !mixture)
        return {};
    const double baseline = single ? single->offset : mixture->offset;
    double peak = 0.0;
    double total = 0.0;
    if (single) {
        peak = total = single->amplitude;
    } else if (!mixture->components.isEmpty()) {
        peak = mixture->components.first().amplitude;
        for (const auto &component : mixture->components) {
            peak = std::max(peak, component.amplitude);
            total += component.amplitude;
        }
    }
    if (mode != HeatMapFitContourMode::value)
        return sortedDistinctFinite(relativeLevels(mode, sigmaMax, levelsText, baseline, peak));
    QList<double> levels = parseLevels(levelsText);
    if (levels.isEmpty()) {
        const double lo = std::min(baseline, baseline + total);
        const double hi = std::max(baseline, baseline + total);
        for (int k = 1; k <= 8; ++k)
            levels.append(lo + (hi - lo) * k / 9.0);
    }
    return sortedDistinctFinite(levels);
}

QList<double> customLevels(
    HeatMapFitContourMode mode, qint64 sigmaMax, const QString &levelsText, double zMin, double zMax)
{
    if (mode == HeatMapFitContourMode::value)
        return parseLevels(levelsText);
    return sortedDistinctFinite(relativeLevels(mode, sigmaMax, levelsText, zMin, zMax - zMin));
}

qint64 gaussianGridResolution(qint64 requested)
{
    return std::clamp<qint64>(requested, 64, 2048);
}

qint64 customGridResolution(qint64 requested)
{
    return std::clamp<qint64>(requested, 64, 1024);
}

} // namespace korvane::model::HeatMapFitContourLevels

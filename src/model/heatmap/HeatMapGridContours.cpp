// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapGridContours.h"

#include "model/coding/Json.h"
#include "model/heatmap/HeatMapGridSmoothing.h"
#include "model/text/NumberText.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::model::HeatMapGridContours {

namespace {

/// Cells per axis from a step: rounded half away from zero, 2...maxGridSide.
qint64 sideFor(double step)
{
    const double cells = std::round(1.0 / step);
    if (!(cells < static_cast<double>(maxGridSide)))
        return maxGridSide;
    return std::max<qint64>(static_cast<qint64>(cells), 2);
}

qint64 placeOf(double fraction, qint64 count)
{
    const double place = std::trunc(fraction * static_cast<double>(count));
    if (!(place > 0.0))
        return 0;
    return std::min(static_cast<qint64>(std::min(place, static_cast<double>(count))), count - 1);
}

} // namespace

QList<double> levels(const QString &levelsText, qint64 levelCount, double zMin, double zMax)
{
    const QString trimmed = levelsText.trimmed();
    if (!trimmed.isEmpty()) {
        QList<double> read;
        const QStringList pieces = QString(trimmed).replace(QLatin1Char(' '), QLatin1Char(',')).split(
            QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &piece : pieces) {
            bool ok = false;
            // The C locale: a level text reads the same under every user locale.
            const double value = QLocale::c().toDouble(piece, &ok);
            if (ok && std::isfinite(value))
                read.append(value);
        }
        if (!read.isEmpty()) {
            std::sort(read.begin(), read.end());
            read.erase(std::unique(read.begin(), read.end()), read.end());
            return read;
        }
    }
    const qint64 n = std::clamp<qint64>(levelCount, 2, maxLevelCount);
    QList<double> spaced;
    spaced.reserve(n);
    for (qint64 k = 1; k <= n; ++k)
        spaced.append(zMin + (zMax - zMin) * static_cast<double>(k) / static_cast<double>(n + 1));
    return spaced;
}

std::optional<Input> input(const HeatMapData &grid, double smoothingRadius)
{
    if (!(grid.xStep > 0.0) || !(grid.yStep > 0.0))
        return std::nullopt;
    Input made;
    made.nx = sideFor(grid.xStep);
    made.ny = sideFor(grid.yStep);
    const qsizetype count = made.nx * made.ny;
    made.x.resize(count);
    made.y.resize(count);
    made.z.fill(std::numeric_limits<double>::quiet_NaN(), count);
    for (qint64 r = 0; r < made.ny; ++r) {
        for (qint64 c = 0; c < made.nx; ++c) {
            made.x[r * made.nx + c] = grid.xMin + (grid.xMax - grid.xMin) * (static_cast<double>(c) + 0.5) / made.nx;
            made.y[r * made.nx + c] = grid.yMin + (grid.yMax - grid.yMin) * (static_cast<double>(r) + 0.5) / made.ny;
        }
    }
    for (const HeatMapData::DataPoint &cell : grid.cells)
        made.z[placeOf(cell.y, made.ny) * made.nx + placeOf(cell.x, made.nx)] = cell.value;
    const int width = static_cast<int>(made.nx);
    const int height = static_cast<int>(made.ny);
    made.z = HeatMapChart::filledContourGrid(made.z, width, height, 4);
    if (smoothingRadius > 0.01)
        made.z = HeatMapChart::gaussianBlurGrid(made.z, width, height, smoothingRadius, smoothingRadius);
    return made;
}

QString taskKey(const HeatMapCard &card, const HeatMapData &grid)
{
    if (!card.showGridContours)
        return QStringLiteral("off");
    const auto g6 = [](double value) { return formatNumber(value, 'g', 6); };
    const auto g8 = [](double value) { return formatNumber(value, 'g', 8); };
    return QStringList {uuidText(card.id), QStringLiteral("true"), grid.sourceKey,
        card.binShape == HeatMapBinShape::hexagonal ? QStringLiteral("Hexagonal") : QStringLiteral("Rectangular"),
        g6(card.smoothingRadius), QString::number(card.gridContourLevelCount), card.gridContourLevelsText,
        g6(grid.xMin), g6(grid.xMax), g6(grid.yMin), g6(grid.yMax), g6(grid.zMin), g6(grid.zMax),
        QString::number(grid.cells.size()), g8(grid.xStep), g8(grid.yStep)}
        .join(QLatin1Char('|'));
}

QString okStatus(qsizetype levelCount)
{
    return QStringLiteral("OK (%1 levels)").arg(levelCount);
}

} // namespace korvane::model::HeatMapGridContours

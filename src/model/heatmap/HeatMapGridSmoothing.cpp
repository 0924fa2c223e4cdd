// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapGridSmoothing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace korvane::model::HeatMapChart {

namespace {

constexpr double missing = std::numeric_limits<double>::quiet_NaN();

/// The kernel of one axis: weights for offsets -radius...radius, a single 1 without blur.
std::vector<double> kernel(double sigma)
{
    if (!(sigma > 0.0))
        return {1.0};
    const int radius = std::clamp(int(std::ceil(3.0 * std::min(sigma, 100.0))), 1, 25);
    std::vector<double> weights;
    weights.reserve(2 * radius + 1);
    for (int d = -radius; d <= radius; ++d)
        weights.push_back(std::exp(-0.5 * double(d) * double(d) / (sigma * sigma)));
    return weights;
}

bool validShape(const QList<double> &grid, int width, int height)
{
    return width >= 2 && height >= 2 && grid.size() == qsizetype(width) * height;
}

} // namespace

QList<double> gaussianBlurGrid(const QList<double> &grid, int width, int height, double sigmaX, double sigmaY)
{
    if (!validShape(grid, width, height))
        return grid;
    const double sx = std::isfinite(sigmaX) && sigmaX >= 0.0 ? sigmaX : 0.0;
    double sy = sigmaY;
    if (!std::isfinite(sigmaY) || sigmaY < 0.0) {
        if (!(sx > 0.0))
            return grid;
        sy = 0.0;
    }
    if (!(sx > 0.0) && !(sy > 0.0))
        return grid;
    const std::vector<double> kx = kernel(sx);
    const std::vector<double> ky = kernel(sy);
    const int rx = int(kx.size() / 2);
    const int ry = int(ky.size() / 2);
    double sumX = 0.0, sumY = 0.0;
    for (const double w : kx)
        sumX += w;
    for (const double w : ky)
        sumY += w;
    const double threshold = 0.1 * sumX * sumY;

    // Separable: the horizontal pass keeps the value sum and the covered weight of each place,
    // the vertical pass combines them, which equals the two-dimensional sum over finite values.
    const qsizetype count = grid.size();
    std::vector<double> rowSum(count, 0.0), rowWeight(count, 0.0);
    const double *values = grid.constData();
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            double s = 0.0, w = 0.0;
            for (int dx = std::max(-rx, -j); dx <= std::min(rx, width - 1 - j); ++dx) {
                const double v = values[qsizetype(i) * width + j + dx];
                if (std::isfinite(v)) {
                    s += kx[dx + rx] * v;
                    w += kx[dx + rx];
                }
            }
            rowSum[qsizetype(i) * width + j] = s;
            rowWeight[qsizetype(i) * width + j] = w;
        }
    }
    QList<double> result(count, missing);
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            double s = 0.0, w = 0.0;
            for (int dy = std::max(-ry, -i); dy <= std::min(ry, height - 1 - i); ++dy) {
                const qsizetype at = qsizetype(i + dy) * width + j;
                s += ky[dy + ry] * rowSum[at];
                w += ky[dy + ry] * rowWeight[at];
            }
            if (w >= threshold && w > 0.0)
                result[qsizetype(i) * width + j] = s / w;
        }
    }
    return result;
}

QList<double> filledContourGrid(const QList<double> &grid, int width, int height, int passes)
{
    if (!validShape(grid, width, height))
        return grid;
    QList<double> current = grid;
    for (int pass = 0; pass < passes; ++pass) {
        if (std::none_of(current.cbegin(), current.cend(), [](double v) { return std::isnan(v); }))
            break;
        const QList<double> before = current;
        bool filled = false;
        for (int i = 0; i < height; ++i) {
            for (int j = 0; j < width; ++j) {
                const qsizetype at = qsizetype(i) * width + j;
                if (!std::isnan(before[at]))
                    continue;
                double sum = 0.0;
                int found = 0;
                for (int di = -1; di <= 1; ++di) {
                    for (int dj = -1; dj <= 1; ++dj) {
                        const int ni = i + di, nj = j + dj;
                        if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || ni >= height || nj >= width)
                            continue;
                        const double v = before[qsizetype(ni) * width + nj];
                        if (std::isfinite(v)) {
                            sum += v;
                            ++found;
                        }
                    }
                }
                if (found >= 3) {
                    current[at] = sum / found;
                    filled = true;
                }
            }
        }
        if (!filled)
            break;
    }
    return current;
}

} // namespace korvane::model::HeatMapChart

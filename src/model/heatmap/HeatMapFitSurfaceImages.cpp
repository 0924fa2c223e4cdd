// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapFitSurfaceImages.h"

#include "model/results/HeatMapColorbarPolicy.h"
#include "model/results/HeatMapGaussianTerm.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::model::HeatMapFitSurfaceImages {

namespace {

std::uint8_t toByte(double value)
{
    const double truncated = std::trunc(value);
    if (!(truncated > 0.0))
        return 0;
    return static_cast<std::uint8_t>(std::min(truncated, 255.0));
}

/// The scheme's colour at the value's place in zMin...zMax (not-a-number as the top), each
/// component scaled by @p factor, with @p alpha.
std::array<std::uint8_t, 4> pixel(
    HeatMapColorScheme scheme, double z, double zMin, double zMax, double factor, std::uint8_t alpha)
{
    double t = (z - zMin) / (zMax - zMin);
    t = std::isnan(t) ? 1.0 : std::min(t, 1.0);
    t = std::max(t, 0.0);
    const CodableColor color = heatMapColor(scheme, t);
    return {toByte(factor * color.r * 255.0), toByte(factor * color.g * 255.0), toByte(factor * color.b * 255.0),
        alpha};
}

HeatMapColorScheme schemeOr(const QString &text, HeatMapColorScheme fallback)
{
    return enumFromStoredText<HeatMapColorScheme>(text).value_or(fallback);
}

} // namespace

std::optional<HeatMapImage> renderGaussianMixtureSurfaceImage(const HeatMapGaussianMixture2DFitResult &result,
    HeatMapColorScheme colorScheme, double zMin, double zMax, double opacity, double xMin, double xMax, double yMin,
    double yMax, int resolution)
{
    const double span = zMax - zMin;
    if (xMax - xMin == 0.0 || yMax - yMin == 0.0 || !(opacity > 0.0) || span == 0.0 || !std::isfinite(span)
        || result.components.isEmpty())
        return std::nullopt;
    const int size = std::clamp(resolution, 8, 2048);
    QList<HeatMapGaussianTerm> terms;
    for (const auto &component : result.components)
        terms.append(HeatMapGaussianTerm(component));
    const double o = std::min(opacity, 1.0);
    const std::uint8_t alpha = toByte(o * 255.0);
    HeatMapImage image = HeatMapImage::transparent(size, size);
    const double last = size - 1;
    for (int r = 0; r < size; ++r) {
        const double y = yMin + (yMax - yMin) * (last - r) / last;
        for (int c = 0; c < size; ++c) {
            const double x = xMin + (xMax - xMin) * c / last;
            double z = result.offset;
            for (const HeatMapGaussianTerm &term : terms)
                z += term.at(x, y);
            image.setPixel(c, r, pixel(colorScheme, z, zMin, zMax, o, alpha));
        }
    }
    return image;
}

std::optional<HeatMapImage> renderSurfaceImageFromZGrid(
    const QList<double> &zFlat, int nx, int ny, HeatMapColorScheme colorScheme, double opacity)
{
    if (nx < 2 || ny < 2 || qsizetype(nx) * ny != zFlat.size())
        return std::nullopt;
    const std::optional<HeatMapColorbarRange> range = finiteRange(zFlat);
    if (!range || !(opacity > 0.0))
        return std::nullopt;
    const double o = std::min(opacity, 1.0);
    const std::uint8_t alpha = toByte(o * 255.0);
    HeatMapImage image = HeatMapImage::transparent(nx, ny);
    for (int r = 0; r < ny; ++r) {
        for (int c = 0; c < nx; ++c) {
            const double z = zFlat[qsizetype(r) * nx + c];
            if (std::isfinite(z))
                image.setPixel(c, r, pixel(colorScheme, z, range->min, range->max, o, alpha));
        }
    }
    return image;
}

std::optional<HeatMapImage> gaussianFitImage(const HeatMapFitCard &fit,
    const std::optional<HeatMapGaussian2DFitResult> &single,
    const std::optional<HeatMapGaussianMixture2DFitResult> &mixture, const HeatMapData &grid)
{
    const HeatMapColorScheme scheme = schemeOr(fit.surfaceColorScheme, HeatMapColorScheme::turbo);
    const int rangeSamples = static_cast<int>(std::clamp<qint64>(fit.contourGridResolution, 64, 1024));
    const int size = static_cast<int>(std::clamp<qint64>(fit.contourGridResolution, 128, 1024));
    const double opacity = fit.surfaceOpacity > 0.0 ? 1.0 : 0.0;
    if (single) {
        const HeatMapColorbarRange range
            = HeatMapColorbarPolicy::gaussianSurfaceRange(*single, grid.xMin, grid.xMax, grid.yMin, grid.yMax, rangeSamples)
                  .value_or(HeatMapColorbarRange {grid.zMin, grid.zMax});
        const double span = range.max - range.min;
        if (!(opacity > 0.0) || grid.xMax - grid.xMin == 0.0 || grid.yMax - grid.yMin == 0.0 || span == 0.0
            || !std::isfinite(span))
            return std::nullopt;
        const HeatMapGaussianTerm term(*single);
        HeatMapImage image = HeatMapImage::transparent(size, size);
        const double last = size - 1;
        for (int r = 0; r < size; ++r) {
            const double y = grid.yMin + (grid.yMax - grid.yMin) * (last - r) / last;
            for (int c = 0; c < size; ++c) {
                const double x = grid.xMin + (grid.xMax - grid.xMin) * c / last;
                image.setPixel(c, r, pixel(scheme, single->offset + term.at(x, y), range.min, range.max, 1.0, 255));
            }
        }
        return image;
    }
    if (!mixture)
        return std::nullopt;
    const HeatMapColorbarRange range
        = HeatMapColorbarPolicy::gaussianMixtureSurfaceRange(*mixture, grid.xMin, grid.xMax, grid.yMin, grid.yMax,
            rangeSamples)
              .value_or(HeatMapColorbarRange {grid.zMin, grid.zMax});
    return renderGaussianMixtureSurfaceImage(
        *mixture, scheme, range.min, range.max, opacity, grid.xMin, grid.xMax, grid.yMin, grid.yMax, size);
}

std::optional<HeatMapImage> customFitImage(const HeatMapCustomFitCard &fit, const QList<double> &zFlat, int n)
{
    if (n < 2 || qsizetype(n) * n != zFlat.size())
        return std::nullopt;
    // The engine's first row is the smallest y; an image's first row is its top.
    QList<double> topFirst;
    topFirst.reserve(zFlat.size());
    for (int row = n - 1; row >= 0; --row)
        topFirst.append(zFlat.mid(qsizetype(row) * n, n));
    return renderSurfaceImageFromZGrid(topFirst, n, n, schemeOr(fit.surfaceColorScheme, HeatMapColorScheme::viridis),
        fit.surfaceOpacity > 0.0 ? 1.0 : 0.0);
}

std::optional<HeatMapColorbarRange> finiteRange(const QList<double> &values)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    for (double value : values) {
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    if (low < high)
        return HeatMapColorbarRange {low, high};
    return std::nullopt;
}

} // namespace korvane::model::HeatMapFitSurfaceImages

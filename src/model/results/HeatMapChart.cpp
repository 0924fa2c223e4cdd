// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapChart.h"

#include "model/heatmap/HeatMapColorScheme.h"
#include "model/heatmap/HeatMapGridSmoothing.h"
#include "model/results/GuardedInteger.h"
#include "model/results/HeatMapBinning.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>

namespace korvane::model::HeatMapChart {

namespace {

constexpr double largestDouble = std::numeric_limits<double>::max();

const Variable *variableWithId(const QList<Variable> &variables, const std::optional<QUuid> &id)
{
    if (!id)
        return nullptr;
    for (const Variable &variable : variables) {
        if (variable.id == *id)
            return &variable;
    }
    return nullptr;
}

/// Widens [lower, upper] by the finite values of @p values: a missing first row or a stray
/// infinity must not blank or empty the whole map.
void widen(double &lower, double &upper, const QList<double> &values, qsizetype count)
{
    for (qsizetype index = 0; index < count; ++index) {
        const double value = values[index];
        if (!std::isfinite(value))
            continue;
        lower = std::min(lower, value);
        upper = std::max(upper, value);
    }
}

/// What one cell of a joint density reports, from its sample count.
double jointDensityValue(const HeatMapBinnedCell &cell, JointDensityValueMode mode, double total)
{
    const double count = double(cell.sampleCount);
    switch (mode) {
    case JointDensityValueMode::count:
        return count;
    case JointDensityValueMode::probability:
        return count / total;
    case JointDensityValueMode::density:
        break;
    }
    double area = 0.0;
    if (const auto *hexagon = std::get_if<HeatMapBinnedCell::Hexagon>(&cell.shape))
        area = hexagon->radius * 5.196152422706632 * hexagon->radius * 0.5;
    else if (const auto *rectangle = std::get_if<HeatMapBinnedCell::Rectangle>(&cell.shape))
        area = rectangle->width * rectangle->height;
    area = std::max(area, std::numeric_limits<double>::denorm_min());
    return count / (total * area);
}

/// The card's manual x and y ranges, exactly as stored.
void takeManualRanges(HeatMapData &grid, const HeatMapCard &card)
{
    grid.xMin = card.manualXMin;
    grid.xMax = card.manualXMax;
    grid.yMin = card.manualYMin;
    grid.yMax = card.manualYMax;
}

/// The spacing of @p centres: their mean step when there are two or more and it is positive,
/// else @p resolution when positive, else 1.
double spectrogramStep(const QList<double> &centres, double resolution)
{
    if (centres.size() > 1) {
        const double step = (centres.last() - centres.first()) / double(centres.size() - 1);
        if (std::isfinite(step) && step > 0.0)
            return step;
    }
    return std::isfinite(resolution) && resolution > 0.0 ? resolution : 1.0;
}

/// The index of the data cell holding @p position, from @p lower in steps of @p step.
qsizetype spectrogramIndex(double position, double lower, double step, qsizetype count)
{
    return guardedInteger(std::floor((position - lower) / step), 0, count - 1, 0);
}

HeatMapData generateSpectrogramGridData(const HeatMapCard &card, const QList<Variable> &variables,
    const std::optional<SpectrogramResult> &result, const QString &sourceKey)
{
    HeatMapData grid;
    grid.sourceKey = sourceKey;
    const HeatMapData empty = grid;
    if (!card.hasRun || !result)
        return grid;
    const QList<double> &times = result->timeCenters;
    const QList<double> &frequencies = result->frequencies;
    const QList<QList<double>> &values = result->gridValues;
    const qsizetype nt = times.size();
    const qsizetype nf = frequencies.size();
    if (nt < 1 || nf < 1 || values.size() != nf)
        return grid;
    for (const QList<double> &row : values) {
        if (row.size() != nt)
            return grid;
    }
    const double dt = spectrogramStep(times, result->timeResolution);
    const double df = spectrogramStep(frequencies, result->frequencyResolution);
    // The centres are taken as stored, not sorted.
    const double tLo = times.first() - dt / 2.0;
    const double tHi = times.last() + dt / 2.0;
    const double fLo = frequencies.first() - df / 2.0;
    const double fHi = frequencies.last() + df / 2.0;
    if (card.useManualXYRange) {
        takeManualRanges(grid, card);
    } else {
        grid.xMin = tLo;
        grid.xMax = tHi;
        grid.yMin = fLo;
        grid.yMax = fHi;
    }
    const double xSpan = grid.xMax - grid.xMin;
    const double ySpan = grid.yMax - grid.yMin;
    if (!(std::isfinite(xSpan) && xSpan > 0.0 && std::isfinite(ySpan) && ySpan > 0.0))
        return empty;

    const auto cell = [](double x, double y, double value, qsizetype columns, qsizetype rows) {
        return HeatMapData::DataPoint {
            x, y, value, 1.0 / double(columns), 1.0 / double(rows), HeatMapData::DataPoint::Shape::rectangle};
    };
    qsizetype columns = std::max<qsizetype>(nt, 2);
    qsizetype rows = std::max<qsizetype>(nf, 2);
    if (!card.useManualXYRange) {
        // A single time centre or frequency fills two columns or rows with the same values.
        grid.cells.reserve(columns * rows);
        for (qsizetype j = 0; j < rows; ++j) {
            const QList<double> &row = values[std::min(j, nf - 1)];
            for (qsizetype k = 0; k < columns; ++k) {
                grid.cells.append(cell((double(k) + 0.5) / double(columns), (double(j) + 0.5) / double(rows),
                    row[std::min(k, nt - 1)], columns, rows));
            }
        }
    } else {
        // The result resampled onto the chosen window; the window's parts outside the data
        // stay without cells. The cell count stays bounded however fine the result's steps.
        const auto cellCount = [](double span, double step) { return guardedInteger(std::ceil(span / step), 2, 1024, 2); };
        columns = cellCount(xSpan, dt);
        rows = cellCount(ySpan, df);
        for (qsizetype r = 0; r < rows; ++r) {
            const double fy = (double(r) + 0.5) / double(rows);
            const double frequency = grid.yMin + ySpan * fy;
            if (!(frequency >= fLo && frequency <= fHi))
                continue;
            const QList<double> &row = values[spectrogramIndex(frequency, fLo, df, nf)];
            for (qsizetype c = 0; c < columns; ++c) {
                const double fx = (double(c) + 0.5) / double(columns);
                const double time = grid.xMin + xSpan * fx;
                if (!(time >= tLo && time <= tHi))
                    continue;
                grid.cells.append(cell(fx, fy, row[spectrogramIndex(time, tLo, dt, nt)], columns, rows));
            }
        }
    }

    double zLower = largestDouble, zUpper = -largestDouble;
    for (const HeatMapData::DataPoint &each : std::as_const(grid.cells)) {
        if (std::isfinite(each.value)) {
            zLower = std::min(zLower, each.value);
            zUpper = std::max(zUpper, each.value);
        }
    }
    if (zLower > zUpper)
        return empty;
    grid.xStep = 1.0 / double(columns);
    grid.yStep = 1.0 / double(rows);
    grid.zMin = card.useManualColorScale ? card.manualVMin : zLower;
    grid.zMax = card.useManualColorScale ? card.manualVMax : zUpper;
    grid.overlaySeries = buildOverlaySeries(card, variables, grid.xMin, grid.xMax, grid.yMin, grid.yMax);
    grid.renderedImage = renderedImage(card, grid.cells, grid.xStep, grid.yStep, grid.zMin, grid.zMax);
    return grid;
}

} // namespace

std::pair<double, double> niceAxisBounds(double lower, double upper)
{
    if (!std::isfinite(lower) || !std::isfinite(upper) || lower >= upper)
        return {lower, upper};
    const double raw = (upper - lower) / 5.0;
    if (!std::isfinite(raw) || !(raw > 0.0))
        return {lower, upper};
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / magnitude;
    double step = 10.0 * magnitude;
    if (fraction < 1.5)
        step = magnitude;
    else if (fraction < 3.0)
        step = 2.0 * magnitude;
    else if (fraction < 7.0)
        step = 5.0 * magnitude;
    if (!std::isfinite(step))
        return {lower, upper};
    double niceLower = step * std::floor(lower / step);
    double niceUpper = step * std::ceil(upper / step);
    if (!std::isfinite(niceLower))
        niceLower = lower;
    if (!std::isfinite(niceUpper))
        niceUpper = upper;
    return {niceLower, niceUpper};
}

HeatMapData generateGridData(const HeatMapCard &card, const QList<Variable> &variables,
    const std::optional<QList<double>> &preparedZValues, const std::optional<SpectrogramResult> &spectrogramResult,
    const QString &sourceKey)
{
    if (card.purpose == HeatMapCardPurpose::spectrogram)
        return generateSpectrogramGridData(card, variables, spectrogramResult, sourceKey);
    HeatMapData grid;
    grid.sourceKey = sourceKey;
    const Variable *xVariable = variableWithId(variables, card.xVariableId);
    const Variable *yVariable = variableWithId(variables, card.yVariableId);
    if (!xVariable || !yVariable)
        return grid;
    const bool joint = card.purpose == HeatMapCardPurpose::jointDensity;
    // The prepared values take the place of the z variable.
    const Variable *zVariable = variableWithId(variables, card.zVariableId);
    const bool hasZ = preparedZValues || zVariable;
    if (!joint && !hasZ)
        return grid;
    const QList<double> zValues = preparedZValues ? *preparedZValues : zVariable ? zVariable->data() : QList<double>();

    const QList<double> &x = xVariable->data();
    const QList<double> &y = yVariable->data();
    qsizetype count = std::min(x.size(), y.size());
    if (!joint)
        count = std::min(count, zValues.size());

    if (card.useManualXYRange) {
        takeManualRanges(grid, card);
    } else {
        double xLower = largestDouble, xUpper = -largestDouble;
        double yLower = largestDouble, yUpper = -largestDouble;
        widen(xLower, xUpper, x, count);
        widen(yLower, yUpper, y, count);
        // Overlay series widen the ranges whether they are shown or not.
        for (const HeatMapOverlaySeries &series : card.overlaySeries) {
            if (const Variable *overlayX = variableWithId(variables, series.xVariableId))
                widen(xLower, xUpper, overlayX->data(), overlayX->data().size());
            if (const Variable *overlayY = variableWithId(variables, series.yVariableId))
                widen(yLower, yUpper, overlayY->data(), overlayY->data().size());
        }
        if (xLower == largestDouble) {
            xLower = yLower = -1.0;
            xUpper = yUpper = 1.0;
        }
        std::tie(grid.xMin, grid.xMax) = niceAxisBounds(xLower, xUpper);
        std::tie(grid.yMin, grid.yMax) = niceAxisBounds(yLower, yUpper);
    }
    if (count == 0)
        return grid;

    HeatMapBinningInput input;
    input.xValues = x.mid(0, count);
    input.yValues = y.mid(0, count);
    input.zValues = joint ? QList<double>(count, 1.0) : zValues.mid(0, count);
    input.xMin = grid.xMin;
    input.xMax = grid.xMax;
    input.yMin = grid.yMin;
    input.yMax = grid.yMax;
    const double xSpan = grid.xMax - grid.xMin;
    const double ySpan = grid.yMax - grid.yMin;
    const HeatMapBinningResolution resolution
        = HeatMapBinningPolicy::effectiveResolution(card, count, ySpan == 0.0 ? 1.0 : std::fabs(xSpan / ySpan));
    const HeatMapAggregationMode aggregation = joint ? HeatMapAggregationMode::sampleCount : card.aggregationMode;
    QList<HeatMapBinnedCell> cells = card.binShape == HeatMapBinShape::hexagonal
        ? HeatMapBinning::hexagonal(input, resolution.hexDensity, aggregation)
        : HeatMapBinning::rectangular(input, resolution.binsX, resolution.binsY, aggregation);

    if (card.binShape == HeatMapBinShape::hexagonal) {
        const auto *first = cells.isEmpty() ? nullptr : std::get_if<HeatMapBinnedCell::Hexagon>(&cells.first().shape);
        const double radius = first ? first->radius : 0.0;
        grid.xStep = xSpan == 0.0 ? 0.0 : 2.0 * radius / xSpan;
        grid.yStep = ySpan == 0.0 ? 0.0 : radius * 1.7320508075688772 / ySpan;
    } else {
        grid.xStep = 1.0 / double(std::max(resolution.binsX, 2));
        grid.yStep = 1.0 / double(std::max(resolution.binsY, 2));
    }

    if (joint) {
        qint64 samples = 0;
        for (const HeatMapBinnedCell &cell : cells)
            samples += cell.sampleCount;
        const double total = double(std::max<qint64>(samples, 1));
        for (HeatMapBinnedCell &cell : cells)
            cell.value = jointDensityValue(cell, card.densityValueMode, total);
    }
    // Thin bins are masked only when the card asks for two samples or more.
    if (card.minimumSamplesPerBin >= 2) {
        const qint64 minimum = std::clamp<qint64>(card.minimumSamplesPerBin, 1, 100);
        for (HeatMapBinnedCell &cell : cells) {
            if (cell.sampleCount < minimum)
                cell.value = std::numeric_limits<double>::quiet_NaN();
        }
    }

    grid.cells.reserve(cells.size());
    double zLower = largestDouble, zUpper = -largestDouble;
    for (const HeatMapBinnedCell &cell : cells) {
        HeatMapData::DataPoint point;
        point.x = xSpan == 0.0 ? 0.5 : (cell.xCenter - grid.xMin) / xSpan;
        point.y = ySpan == 0.0 ? 0.5 : (cell.yCenter - grid.yMin) / ySpan;
        point.value = cell.value;
        double width = 0.0, height = 0.0;
        if (const auto *hexagon = std::get_if<HeatMapBinnedCell::Hexagon>(&cell.shape)) {
            width = height = hexagon->radius;
            point.shape = HeatMapData::DataPoint::Shape::hexagon;
        } else if (const auto *rectangle = std::get_if<HeatMapBinnedCell::Rectangle>(&cell.shape)) {
            width = rectangle->width;
            height = rectangle->height;
        }
        point.xSize = xSpan == 0.0 ? 0.0 : width / xSpan;
        point.ySize = ySpan == 0.0 ? 0.0 : height / ySpan;
        grid.cells.append(point);
        if (std::isfinite(cell.value)) {
            zLower = std::min(zLower, cell.value);
            zUpper = std::max(zUpper, cell.value);
        }
    }
    if (card.useManualColorScale) {
        grid.zMin = card.manualVMin;
        grid.zMax = card.manualVMax;
    } else if (zLower <= zUpper) {
        grid.zMin = zLower;
        grid.zMax = zUpper;
    }
    grid.overlaySeries = buildOverlaySeries(card, variables, grid.xMin, grid.xMax, grid.yMin, grid.yMax);
    // Hexagons without smoothing are drawn one by one.
    if (card.binShape != HeatMapBinShape::hexagonal || card.smoothingRadius > 0.01)
        grid.renderedImage = renderedImage(card, grid.cells, grid.xStep, grid.yStep, grid.zMin, grid.zMax);
    return grid;
}

std::optional<HeatMapImage> renderedImage(const HeatMapCard &card, const QList<HeatMapData::DataPoint> &cells,
    double xStep, double yStep, double zMin, double zMax)
{
    if (!card.showHeatmap || cells.isEmpty() || !(xStep > 0.0) || !(yStep > 0.0))
        return std::nullopt;
    // The bound keeps the conversion defined; real grids stay far below it.
    constexpr qint64 largestSide = 1 << 20;
    const int columns = int(guardedInteger(std::round(1.0 / xStep), 2, largestSide, 2));
    const int rows = int(guardedInteger(std::round(1.0 / yStep), 2, largestSide, 2));
    QList<double> values(qsizetype(columns) * rows, std::numeric_limits<double>::quiet_NaN());
    for (const HeatMapData::DataPoint &cell : cells) {
        if (std::isnan(cell.value))
            continue;
        const qint64 column = guardedInteger(cell.x * columns, 0, columns - 1, 0);
        const qint64 row = rows - 1 - guardedInteger(cell.y * rows, 0, rows - 1, 0);
        values[row * columns + column] = cell.value;
    }
    if (card.smoothingRadius > 0.01)
        values = gaussianBlurGrid(values, columns, rows, card.smoothingRadius, card.smoothingRadius);

    const double lo = (card.useManualColorScale ? card.manualVMin : zMin) * card.colorScaleMultiplier;
    const double hi = (card.useManualColorScale ? card.manualVMax : zMax) * card.colorScaleMultiplier;
    const HeatMapColorScheme scheme
        = enumFromStoredText<HeatMapColorScheme>(card.colorScheme).value_or(HeatMapColorScheme::viridis);
    const auto byte = [](double component) {
        return std::uint8_t(guardedInteger(component * 255.0, 0, 255, 0));
    };
    HeatMapImage image = HeatMapImage::transparent(columns, rows);
    auto *pixel = reinterpret_cast<std::uint8_t *>(image.pixels.data());
    for (const double v : std::as_const(values)) {
        if (!std::isnan(v)) {
            double t = (v - lo) / (hi - lo);
            t = std::isnan(t) ? 1.0 : std::min(t, 1.0);
            const CodableColor color = heatMapColor(scheme, std::max(t, 0.0));
            pixel[0] = byte(color.r);
            pixel[1] = byte(color.g);
            pixel[2] = byte(color.b);
            pixel[3] = 255;
        }
        pixel += 4;
    }
    return image;
}

QList<HeatMapData::OverlaySeriesData> buildOverlaySeries(
    const HeatMapCard &card, const QList<Variable> &variables, double xMin, double xMax, double yMin, double yMax)
{
    QList<HeatMapData::OverlaySeriesData> result;
    if (variables.isEmpty())
        return result;
    const auto fraction = [](double value, double lower, double upper) {
        return upper - lower == 0.0 ? 0.5 : (value - lower) / (upper - lower);
    };
    for (const HeatMapOverlaySeries &series : card.overlaySeries) {
        if (!series.isVisible)
            continue;
        const Variable *xVariable = variableWithId(variables, series.xVariableId);
        const Variable *yVariable = variableWithId(variables, series.yVariableId);
        if (!xVariable || !yVariable)
            continue;
        const QList<double> &x = xVariable->data();
        const QList<double> &y = yVariable->data();
        HeatMapData::OverlaySeriesData drawn;
        for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i) {
            if (std::isnan(x[i]) || std::isnan(y[i]))
                continue;
            drawn.points.append({fraction(x[i], xMin, xMax), fraction(y[i], yMin, yMax)});
        }
        if (drawn.points.isEmpty())
            continue;
        drawn.id = series.id;
        drawn.color = series.colorData;
        drawn.symbolType = series.symbolType;
        drawn.symbolSize = series.symbolSize;
        drawn.showSymbols = series.showSymbols;
        drawn.showLine = series.showLine;
        drawn.lineColor = series.lineColorData();
        drawn.lineWidth = series.lineWidth;
        drawn.interpolate = series.interpolate;
        drawn.label = series.label;
        drawn.labelColor = series.labelColorData;
        drawn.lineStyle = series.lineStyle;
        result.append(drawn);
    }
    return result;
}

} // namespace korvane::model::HeatMapChart

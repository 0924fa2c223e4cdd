// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/AUCCard.h"

#include "model/cards/TypedNumber.h"
#include "model/coding/Json.h"
#include "model/results/NumericEquality.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace korvane::model {

namespace {

// Points whose x differ by less than this count as one.
constexpr double samePlace = 1e-12;

struct Point
{
    double x;
    double y;
};

// The point of the curve at @p limit, interpolated on the first segment that contains it;
// none when the limit lies outside the data.
std::optional<Point> pointAt(const std::vector<Point> &curve, double limit)
{
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        const Point &a = curve[i];
        const Point &b = curve[i + 1];
        if (!(a.x <= limit && limit <= b.x))
            continue;
        if (std::fabs(a.x - limit) < samePlace)
            return a;
        if (std::fabs(b.x - limit) < samePlace)
            return b;
        return Point {limit, a.y + (b.y - a.y) * (limit - a.x) / (b.x - a.x)};
    }
    return std::nullopt;
}

// Appends @p point unless it stands at the same place as the last one, keeping x strictly ascending.
void appendDistinct(std::vector<Point> &window, const Point &point)
{
    if (window.empty() || point.x - window.back().x >= samePlace)
        window.push_back(point);
}

} // namespace

std::variant<AUCResult, AUCError> buildAUCResult(
    const AUCCard &card, const QList<double> &xData, const QList<double> &yData)
{
    const qsizetype count = std::min(xData.size(), yData.size());
    std::vector<Point> curve;
    curve.reserve(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        if (std::isfinite(xData[i]) && std::isfinite(yData[i]))
            curve.push_back({xData[i], yData[i]});
    }
    if (curve.size() < 2)
        return AUCError {1, QStringLiteral("Need at least two valid XY points to integrate.")};
    std::stable_sort(curve.begin(), curve.end(), [](const Point &a, const Point &b) { return a.x < b.x; });

    const double lo = typedNumber(card.xmin).value_or(curve.front().x);
    const double hi = typedNumber(card.xmax).value_or(curve.back().x);
    if (!(lo < hi))
        return AUCError {2, QStringLiteral("xmin must be smaller than xmax.")};

    std::vector<Point> window;
    if (const std::optional<Point> start = pointAt(curve, lo))
        window.push_back(*start);
    for (const Point &point : curve) {
        if (point.x > lo && point.x < hi)
            appendDistinct(window, point);
    }
    if (const std::optional<Point> end = pointAt(curve, hi))
        appendDistinct(window, *end);
    if (window.size() < 2)
        return AUCError {3, QStringLiteral("No data intersects the requested integration range.")};

    AUCResult result;
    result.id = QUuid::createUuid();
    result.xmin = lo;
    result.xmax = hi;
    result.baselineMode = card.baselineMode;
    result.includesNegativeArea = card.includeNegativeArea;
    result.pointsUsed = static_cast<int>(window.size());

    double level = 0.0;
    if (card.baselineMode == AUCBaselineMode::constant)
        level = typedNumber(card.baselineValue).value_or(0.0);
    if (card.baselineMode != AUCBaselineMode::endpointLine)
        result.baselineValue = level;
    const Point first = window.front();
    const Point last = window.back();
    auto baselineAt = [&](double x) {
        if (card.baselineMode != AUCBaselineMode::endpointLine)
            return level;
        return first.y + (last.y - first.y) * (x - first.x) / (last.x - first.x);
    };

    result.lineX.reserve(static_cast<qsizetype>(curve.size()));
    result.lineY.reserve(static_cast<qsizetype>(curve.size()));
    for (const Point &point : curve) {
        result.lineX.push_back(point.x);
        result.lineY.push_back(point.y);
    }

    result.yMinInWindow = std::numeric_limits<double>::infinity();
    result.yMaxInWindow = -std::numeric_limits<double>::infinity();
    double previousDifference = 0.0;
    for (std::size_t i = 0; i < window.size(); ++i) {
        const Point &point = window[i];
        const double base = baselineAt(point.x);
        result.regionX.push_back(point.x);
        result.regionY.push_back(point.y);
        result.baselineY.push_back(base);
        result.yMinInWindow = std::min({result.yMinInWindow, point.y, base});
        result.yMaxInWindow = std::max({result.yMaxInWindow, point.y, base});
        if (!result.peakY || point.y > *result.peakY) {
            result.peakX = point.x;
            result.peakY = point.y;
        }
        double difference = point.y - base;
        if (!card.includeNegativeArea && difference < 0.0)
            difference = 0.0;
        if (i > 0)
            result.area += (previousDifference + difference) / 2.0 * (point.x - window[i - 1].x);
        previousDifference = difference;
    }
    return result;
}

void encode(Json &out, const AUCCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("xVariableId", value.xVariableId);
    e.putIfPresent("yVariableId", value.yVariableId);
    e.put("xmin", value.xmin);
    e.put("xmax", value.xmax);
    e.put("baselineMode", value.baselineMode);
    e.put("baselineValue", value.baselineValue);
    e.put("includeNegativeArea", value.includeNegativeArea);
    e.put("dataLabel", value.dataLabel);
    e.put("lineColorData", value.lineColorData);
    e.put("fillColorData", value.fillColorData);
    e.put("baselineColorData", value.baselineColorData);
    e.put("boundsColorData", value.boundsColorData);
    e.put("fillOpacity", value.fillOpacity);
    e.put("lineWidth", value.lineWidth);
    e.put("baselineLineStyle", value.baselineLineStyle);
    e.put("baselineLineWidth", value.baselineLineWidth);
    e.put("boundsLineStyle", value.boundsLineStyle);
    e.put("boundsLineWidth", value.boundsLineWidth);
    e.put("showCurve", value.showCurve);
    e.put("showBaseline", value.showBaseline);
    e.put("showBounds", value.showBounds);
    e.put("showInLegend", value.showInLegend);
    out = e.take();
}

void decode(const Json &in, AUCCard &value)
{
    const KeyedDecoder d(in, "AUCCard");
    AUCCard card;
    card.id = d.required<QUuid>("id");
    card.xVariableId = d.optional<QUuid>("xVariableId");
    card.yVariableId = d.optional<QUuid>("yVariableId");
    card.xmin = d.required<QString>("xmin");
    card.xmax = d.required<QString>("xmax");
    card.baselineMode = d.required<AUCBaselineMode>("baselineMode");
    card.baselineValue = d.required<QString>("baselineValue");
    card.includeNegativeArea = d.required<bool>("includeNegativeArea");
    card.dataLabel = d.required<QString>("dataLabel");
    card.lineColorData = d.required<CodableColor>("lineColorData");
    card.fillColorData = d.required<CodableColor>("fillColorData");
    card.baselineColorData = d.required<CodableColor>("baselineColorData");
    card.boundsColorData = d.required<CodableColor>("boundsColorData");
    card.fillOpacity = d.required<double>("fillOpacity");
    card.lineWidth = d.required<double>("lineWidth");
    card.baselineLineStyle = d.required<LineStyle>("baselineLineStyle");
    card.baselineLineWidth = d.required<double>("baselineLineWidth");
    card.boundsLineStyle = d.required<LineStyle>("boundsLineStyle");
    card.boundsLineWidth = d.required<double>("boundsLineWidth");
    card.showCurve = d.required<bool>("showCurve");
    card.showBaseline = d.required<bool>("showBaseline");
    card.showBounds = d.required<bool>("showBounds");
    card.showInLegend = d.required<bool>("showInLegend");
    value = std::move(card);
}

void encode(Json &out, const AUCResult &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("xmin", value.xmin);
    e.put("xmax", value.xmax);
    e.put("area", value.area);
    e.put("baselineMode", value.baselineMode);
    e.putIfPresent("baselineValue", value.baselineValue);
    e.put("includesNegativeArea", value.includesNegativeArea);
    e.put("pointsUsed", value.pointsUsed);
    e.putIfPresent("peakX", value.peakX);
    e.putIfPresent("peakY", value.peakY);
    e.put("lineX", value.lineX);
    e.put("lineY", value.lineY);
    e.put("regionX", value.regionX);
    e.put("regionY", value.regionY);
    e.put("baselineY", value.baselineY);
    e.put("yMinInWindow", value.yMinInWindow);
    e.put("yMaxInWindow", value.yMaxInWindow);
    out = e.take();
}

void decode(const Json &in, AUCResult &value)
{
    const KeyedDecoder d(in, "AUCResult");
    AUCResult result;
    result.id = d.required<QUuid>("id");
    result.xmin = d.required<double>("xmin");
    result.xmax = d.required<double>("xmax");
    result.area = d.required<double>("area");
    result.baselineMode = d.required<AUCBaselineMode>("baselineMode");
    result.baselineValue = d.optional<double>("baselineValue");
    result.includesNegativeArea = d.required<bool>("includesNegativeArea");
    result.pointsUsed = d.required<int>("pointsUsed");
    result.peakX = d.optional<double>("peakX");
    result.peakY = d.optional<double>("peakY");
    result.lineX = d.required<QList<double>>("lineX");
    result.lineY = d.required<QList<double>>("lineY");
    result.regionX = d.required<QList<double>>("regionX");
    result.regionY = d.required<QList<double>>("regionY");
    result.baselineY = d.required<QList<double>>("baselineY");
    result.yMinInWindow = d.required<double>("yMinInWindow");
    result.yMaxInWindow = d.required<double>("yMaxInWindow");
    value = std::move(result);
}

// ---- Equality ----------------------------------------------------------------------------------

namespace {

// Every field in order: a field added to the record without a place here fails to compile.
auto fieldsOf(const AUCResult &result)
{
    const auto &[id, xmin, xmax, area, baselineMode, baselineValue, includesNegativeArea, pointsUsed, peakX, peakY,
        lineX, lineY, regionX, regionY, baselineY, yMinInWindow, yMaxInWindow]
        = result;
    return std::tie(id, xmin, xmax, area, baselineMode, baselineValue, includesNegativeArea, pointsUsed, peakX, peakY,
        lineX, lineY, regionX, regionY, baselineY, yMinInWindow, yMaxInWindow);
}

} // namespace

bool operator==(const AUCResult &a, const AUCResult &b)
{
    return numericallyEqualFields(fieldsOf(a), fieldsOf(b));
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DAnimatedSurfaceConfiguration.h"

#include "model/animation/PayloadEnumCoding.h"

#include <algorithm>

namespace korvane::model {

size_t qHash(const Plot3DAnimatedSurfaceConfiguration &v, size_t seed) noexcept
{
    seed = hashOptional(v.source, seed);
    seed = qHashMulti(
        seed, v.defaultFPS, v.loopsPlayback, storedText(v.geometryRangeMode), storedText(v.colorRangeMode));
    seed = hashOptional(v.manualColorMaximum, hashOptional(v.manualColorMinimum, seed));
    return qHashMulti(seed, v.showsTime, v.timePrefix, v.timePrecision, v.currentFrameIndex);
}

void encode(Json &out, const Plot3DAnimatedSurfaceConfiguration &v)
{
    KeyedEncoder e;
    e.putIfPresent("source", v.source);
    e.put("defaultFPS", v.defaultFPS);
    e.put("loopsPlayback", v.loopsPlayback);
    e.put("geometryRangeMode", v.geometryRangeMode);
    e.put("colorRangeMode", v.colorRangeMode);
    e.putIfPresent("manualColorMinimum", v.manualColorMinimum);
    e.putIfPresent("manualColorMaximum", v.manualColorMaximum);
    e.put("showsTime", v.showsTime);
    e.put("timePrefix", v.timePrefix);
    e.put("timePrecision", v.timePrecision);
    e.put("currentFrameIndex", v.currentFrameIndex);
    out = e.take();
}

void decode(const Json &in, Plot3DAnimatedSurfaceConfiguration &v)
{
    const KeyedDecoder d(in, "Plot3DAnimatedSurfaceConfiguration");
    Plot3DAnimatedSurfaceConfiguration result;
    result.source = d.optional<AnimatedFieldSource>("source");
    d.read("defaultFPS", result.defaultFPS);
    d.read("loopsPlayback", result.loopsPlayback);
    d.read("geometryRangeMode", result.geometryRangeMode);
    d.read("colorRangeMode", result.colorRangeMode);
    result.manualColorMinimum = d.optional<double>("manualColorMinimum");
    result.manualColorMaximum = d.optional<double>("manualColorMaximum");
    d.read("showsTime", result.showsTime);
    d.read("timePrefix", result.timePrefix);
    d.read("timePrecision", result.timePrecision);
    d.read("currentFrameIndex", result.currentFrameIndex);
    result.timePrecision = std::clamp<qint64>(result.timePrecision, 1, 9);
    result.currentFrameIndex = std::max<qint64>(result.currentFrameIndex, 0);
    v = std::move(result);
}

} // namespace korvane::model

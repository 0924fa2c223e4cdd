// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/annotation/PlotAnnotation.h"

#include "model/coding/Json.h"
#include "model/style/NamedColor.h"

namespace korvane::model {

PlotAnnotation::PlotAnnotation()
    : id(QUuid::createUuid())
    , colorData(namedColor(NamedColor::red))
{ }

PlotAnnotation::PlotAnnotation(PlotAnnotationType type)
    : PlotAnnotation()
{
    this->type = type;
    isLockedAspectRatio = type == PlotAnnotationType::circle;
}

size_t qHash(const PlotAnnotation &a, size_t seed) noexcept
{
    seed = qHashMulti(seed, a.id, static_cast<int>(a.type), a.label, a.x1, a.y1, a.x2, a.y2);
    seed = qHash(a.colorData, seed);
    return qHashMulti(seed, a.lineWidth, static_cast<int>(a.lineStyle), a.opacity, a.rotation, a.fontSize,
        a.isLockedAspectRatio, a.isVisible);
}

void encode(Json &out, const PlotAnnotation &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("type", value.type);
    encoder.put("label", value.label);
    encoder.put("x1", value.x1);
    encoder.put("y1", value.y1);
    encoder.put("x2", value.x2);
    encoder.put("y2", value.y2);
    encoder.put("colorData", value.colorData);
    encoder.put("lineWidth", value.lineWidth);
    encoder.put("lineStyle", value.lineStyle);
    encoder.put("opacity", value.opacity);
    encoder.put("rotation", value.rotation);
    encoder.put("fontSize", value.fontSize);
    encoder.put("isLockedAspectRatio", value.isLockedAspectRatio);
    encoder.put("isVisible", value.isVisible);
    out = encoder.take();
}

void decode(const Json &in, PlotAnnotation &value)
{
    const KeyedDecoder decoder(in, "PlotAnnotation");
    PlotAnnotation result;
    decoder.read("id", result.id);
    decoder.read("type", result.type);
    decoder.read("label", result.label);
    decoder.read("x1", result.x1);
    decoder.read("y1", result.y1);
    decoder.read("x2", result.x2);
    decoder.read("y2", result.y2);
    decoder.read("colorData", result.colorData);
    decoder.read("lineWidth", result.lineWidth);
    decoder.read("lineStyle", result.lineStyle);
    decoder.read("opacity", result.opacity);
    decoder.read("rotation", result.rotation);
    decoder.read("fontSize", result.fontSize);
    decoder.read("isLockedAspectRatio", result.isLockedAspectRatio);
    decoder.read("isVisible", result.isVisible);
    value = std::move(result);
}

} // namespace korvane::model

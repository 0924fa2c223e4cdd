// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/style/CodableColor.h"

#include "model/coding/Json.h"

#include <algorithm>
#include <cmath>

namespace korvane::model {

namespace {

// Each component goes through single precision, is scaled by 255 there and rounded half
// away from zero, which is what makes 0.5 come out as 0x80. Components outside 0...1 (an
// extended-range colour) are held to it and NaN counts as 0, so the text always has two digits
// per component.
unsigned long hexComponent(double component)
{
    const double held = std::isnan(component) ? 0.0 : std::clamp(component, 0.0, 1.0);
    const float scaled = static_cast<float>(held) * 255.0f;
    return static_cast<unsigned long>(std::lround(scaled));
}

} // namespace

QString CodableColor::toHex() const
{
    return QString::asprintf("#%02lX%02lX%02lX", hexComponent(r), hexComponent(g), hexComponent(b));
}

size_t qHash(const CodableColor &color, size_t seed) noexcept
{
    return qHashMulti(seed, color.r, color.g, color.b, color.a);
}

void encode(Json &out, const CodableColor &value)
{
    KeyedEncoder encoder;
    encoder.put("r", value.r);
    encoder.put("g", value.g);
    encoder.put("b", value.b);
    encoder.put("a", value.a);
    out = encoder.take();
}

void decode(const Json &in, CodableColor &value)
{
    const KeyedDecoder decoder(in, "CodableColor");
    value.r = decoder.required<double>("r");
    value.g = decoder.required<double>("g");
    value.b = decoder.required<double>("b");
    value.a = decoder.required<double>("a");
}

} // namespace korvane::model

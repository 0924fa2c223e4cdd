// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimationFrameTime.h"

#include "model/coding/Json.h"

namespace korvane::model {

void encode(Json &out, const AnimationFrameTime &value)
{
    KeyedEncoder e;
    e.put("rawValue", value.rawValue);
    e.put("value", value.value);
    e.put("provenance", value.provenance);
    out = e.take();
}

void decode(const Json &in, AnimationFrameTime &value)
{
    const KeyedDecoder d(in, "AnimationFrameTime");
    value.rawValue = d.required<double>("rawValue");
    value.value = d.required<double>("value");
    value.provenance = d.required<AnimationFrameTimeProvenance>("provenance");
}

} // namespace korvane::model

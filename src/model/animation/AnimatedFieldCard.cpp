// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldCard.h"

#include "model/coding/Json.h"

namespace korvane::model {

AnimatedFieldCard::AnimatedFieldCard()
    : id(QUuid::createUuid())
{ }

void encode(Json &out, const AnimatedFieldCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("title", value.title);
    e.putIfPresent("source", value.source);
    e.put("isVisible", value.isVisible);
    e.put("defaultFPS", value.defaultFPS);
    e.put("loopsPlayback", value.loopsPlayback);
    e.put("visual", value.visual);
    out = e.take();
}

void decode(const Json &in, AnimatedFieldCard &value)
{
    const KeyedDecoder d(in, "AnimatedFieldCard");
    value.id = d.required<QUuid>("id");
    value.title = d.required<QString>("title");
    value.source = d.optional<AnimatedFieldSource>("source");
    value.isVisible = d.required<bool>("isVisible");
    value.defaultFPS = d.required<double>("defaultFPS");
    value.loopsPlayback = d.required<bool>("loopsPlayback");
    value.visual = d.required<AnimatedFieldVisualConfiguration>("visual");
}

} // namespace korvane::model

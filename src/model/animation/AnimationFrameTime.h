// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"

namespace korvane::model {

/// Where a frame's raw time came from; the order is also the order of precedence.
enum class AnimationFrameTimeProvenance {
    edited, ///< typed by the user for the frame
    metadata, ///< stated inside the frame file
    filename, ///< the last number in the frame file's name
    ordinal, ///< the frame's position in the sequence
};

template <> struct StoredEnum<AnimationFrameTimeProvenance>
{
    static constexpr const char *name = "AnimationFrameTimeProvenance";
    static constexpr EnumText<AnimationFrameTimeProvenance> texts[] = {
        {AnimationFrameTimeProvenance::edited, "edited"},
        {AnimationFrameTimeProvenance::metadata, "metadata"},
        {AnimationFrameTimeProvenance::filename, "filename"},
        {AnimationFrameTimeProvenance::ordinal, "ordinal"},
    };
};

/// The resolved time of one frame of a sequence, with its raw value and where it came from.
struct AnimationFrameTime
{
    /// The time before scale and offset.
    double rawValue = 0.0;
    /// offset + scale × rawValue: the time the animation uses.
    double value = 0.0;
    AnimationFrameTimeProvenance provenance = AnimationFrameTimeProvenance::ordinal;

    friend bool operator==(const AnimationFrameTime &, const AnimationFrameTime &) = default;
};

/// "rawValue", "value" and "provenance", all required.
void encode(Json &out, const AnimationFrameTime &value);
void decode(const Json &in, AnimationFrameTime &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigurePanelLayout.h"

#include "model/coding/RecordMembers.h"

namespace korvane::model {

namespace {

constexpr auto visitMembers = [](auto &layout, auto &&visit) {
    visit("x", layout.x);
    visit("y", layout.y);
    visit("width", layout.width);
    visit("height", layout.height);
    visit("zIndex", layout.zIndex);
    visit("isMinimized", layout.isMinimized);
};

} // namespace

size_t qHash(const FigurePanelLayout &layout, size_t seed) noexcept
{
    return qHashMulti(seed, layout.x, layout.y, layout.width, layout.height, layout.zIndex, layout.isMinimized);
}

void encode(Json &out, const FigurePanelLayout &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, FigurePanelLayout &value)
{
    value = decodeMembers<FigurePanelLayout>(in, "FigurePanelLayout", visitMembers);
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposePanelContentCrop.h"

#include "model/coding/RecordMembers.h"

namespace korvane::model {

namespace {

constexpr auto visitMembers = [](auto &crop, auto &&visit) {
    visit("sourceWidth", crop.sourceWidth);
    visit("sourceHeight", crop.sourceHeight);
    visit("cropX", crop.cropX);
    visit("cropY", crop.cropY);
    visit("cropWidth", crop.cropWidth);
    visit("cropHeight", crop.cropHeight);
    visit("padding", crop.padding);
};

} // namespace

size_t qHash(const ComposePanelContentCrop &crop, size_t seed) noexcept
{
    return hashMembers(crop, visitMembers, seed);
}

void encode(Json &out, const ComposePanelContentCrop &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, ComposePanelContentCrop &value)
{
    value = decodeMembers<ComposePanelContentCrop>(in, "ComposePanelContentCrop", visitMembers);
}

} // namespace korvane::model

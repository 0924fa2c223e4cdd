// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposePanelSnapshot.h"

#include "model/coding/RecordMembers.h"

namespace korvane::model {

namespace {

constexpr auto visitMembers = [](auto &snapshot, auto &&visit) {
    visit("imageData", snapshot.imageData);
    visit("pixelWidth", snapshot.pixelWidth);
    visit("pixelHeight", snapshot.pixelHeight);
    visit("pointWidth", snapshot.pointWidth);
    visit("pointHeight", snapshot.pointHeight);
    visit("rendererScale", snapshot.rendererScale);
    visit("sourceFigureId", snapshot.sourceFigureId);
    visit("sourceDisplayName", snapshot.sourceDisplayName);
    visit("exportConfig", snapshot.exportConfig);
    visit("createdAt", snapshot.createdAt);
    visit("animatedParticleFrameReference", snapshot.animatedParticleFrameReference);
    visit("animatedFieldFrameReference", snapshot.animatedFieldFrameReference);
    visit("animatedSurfaceFrameReference", snapshot.animatedSurfaceFrameReference);
};

} // namespace

size_t qHash(const ComposePanelSnapshot &snapshot, size_t seed) noexcept
{
    return hashMembers(snapshot, visitMembers, seed);
}

void encode(Json &out, const ComposePanelSnapshot &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, ComposePanelSnapshot &value)
{
    value = decodeMembers<ComposePanelSnapshot>(in, "ComposePanelSnapshot", visitMembers);
}

} // namespace korvane::model

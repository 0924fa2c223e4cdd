// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposePanel.h"

#include "model/coding/RecordMembers.h"

namespace korvane::model {

namespace {

constexpr auto visitMembers = [](auto &panel, auto &&visit) {
    visit("id", panel.id);
    visit("sourceRef", panel.sourceRef);
    visit("sourceDisplayName", panel.sourceDisplayName);
    visit("sourceKindTitle", panel.sourceKindTitle);
    visit("canvasX", panel.canvasX);
    visit("canvasY", panel.canvasY);
    visit("canvasWidth", panel.canvasWidth);
    visit("canvasHeight", panel.canvasHeight);
    visit("zIndex", panel.zIndex);
    visit("labelOverride", panel.labelOverride);
    visit("showLabel", panel.showLabel);
    visit("labelStyle", panel.labelStyle);
    visit("labelPosition", panel.labelPosition);
    visit("labelTextStyle", panel.labelTextStyle);
    visit("labelFontSize", panel.labelFontSize);
    visit("labelTextColorData", panel.labelTextColorData);
    visit("labelXOffset", panel.labelXOffset);
    visit("labelYOffset", panel.labelYOffset);
    visit("isLocked", panel.isLocked);
    visit("lockAspectRatio", panel.lockAspectRatio);
    visit("usesLegendOverride", panel.usesLegendOverride);
    visit("legendConfig", panel.legendConfig);
    visit("contentCrop", panel.contentCrop);
    visit("snapshot", panel.snapshot);
};

} // namespace

ComposePanel::ComposePanel(const ComposeSourceRef &source, const QString &displayName)
    : sourceRef(source)
    , sourceDisplayName(displayName)
    , sourceKindTitle(source.kindTitle())
{ }

void encode(Json &out, const ComposePanel &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, ComposePanel &value)
{
    const KeyedDecoder decoder(in, "ComposePanel");
    ComposePanel panel(decoder.required<ComposeSourceRef>("sourceRef"), QStringLiteral("Unknown Source"));
    visitMembers(panel, [&](std::string_view key, auto &member) { decoder.read(key, member); });
    value = std::move(panel);
}

} // namespace korvane::model

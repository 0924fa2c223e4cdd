// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DSelection.h"

#include "model/coding/IdCase.h"

namespace korvane::model {

namespace {

const std::initializer_list<std::string_view> selectionCases {
    "scene", "baseSurface", "scatter", "line", "fit", "customFit"};

} // namespace

void encode(Json &out, const Plot3DSelection &value)
{
    out = encodeIdCase(value.kind, value.cardUUID, selectionCases);
}

void decode(const Json &in, Plot3DSelection &value)
{
    const auto [kind, id] = decodeIdCase<Plot3DSelection::Kind>(in, selectionCases, "Plot3DSelection");
    value = {kind, id};
}

} // namespace korvane::model

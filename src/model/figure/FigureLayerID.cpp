// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureLayerID.h"

#include "model/coding/RecordMembers.h"

namespace korvane::model {

namespace {

constexpr auto visitMembers = [](auto &id, auto &&visit) {
    visit("figureID", id.figureID);
    visit("card", id.card);
    visit("output", id.output);
};

} // namespace

size_t qHash(const FigureLayerID &id, size_t seed) noexcept
{
    seed = qHashMulti(seed, id.figureID, id.card, id.output.has_value());
    return id.output ? qHash(*id.output, seed) : seed;
}

void encode(Json &out, const FigureLayerID &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, FigureLayerID &value)
{
    value = decodeMembers<FigureLayerID>(in, "FigureLayerID", visitMembers);
}

} // namespace korvane::model

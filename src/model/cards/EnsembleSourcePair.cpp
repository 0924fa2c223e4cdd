// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/EnsembleSourcePair.h"

#include "model/coding/Json.h"

namespace korvane::model {

void encode(Json &out, const EnsembleSourcePair &value)
{
    KeyedEncoder e;
    e.put("xID", value.xID);
    e.put("yID", value.yID);
    out = e.take();
}

void decode(const Json &in, EnsembleSourcePair &value)
{
    const KeyedDecoder d(in, "EnsembleSourcePair");
    value.xID = d.required<QUuid>("xID");
    value.yID = d.required<QUuid>("yID");
}

} // namespace korvane::model

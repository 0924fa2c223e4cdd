// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureCardEntry.h"

#include "model/coding/Json.h"

namespace korvane::model {

void encode(Json &out, const FigureCardEntry &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("ref", value.ref);
    encoder.put("isVisible", value.isVisible);
    out = encoder.take();
}

void decode(const Json &in, FigureCardEntry &value)
{
    const KeyedDecoder decoder(in, "FigureCardEntry");
    FigureCardEntry result;
    result.id = decoder.required<QUuid>("id");
    result.ref = decoder.required<FigureCardRef>("ref");
    result.isVisible = decoder.required<bool>("isVisible");
    value = result;
}

} // namespace korvane::model

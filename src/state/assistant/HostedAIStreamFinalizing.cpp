// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/assistant/HostedAIStreamFinalizing.h"

#include "model/coding/Json.h"

namespace korvane::state {

void encode(model::Json &out, const HostedAIStreamFinalizing &value)
{
    model::KeyedEncoder fields;
    fields.put("request_id", value.requestID);
    fields.put("phase", value.phase);
    out = fields.take();
}

void decode(const model::Json &in, HostedAIStreamFinalizing &value)
{
    const model::KeyedDecoder fields(in, "HostedAIStreamFinalizing");
    value = {fields.required<QUuid>("request_id"), fields.required<QString>("phase")};
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/assistant/AISavedScript.h"

#include "model/coding/Json.h"

namespace korvane::state {

void encode(model::Json &out, const AISavedScript &value)
{
    model::KeyedEncoder fields;
    fields.put("id", value.id);
    fields.put("name", value.name);
    fields.put("code", value.code);
    fields.put("date", value.date);
    out = fields.take();
}

void decode(const model::Json &in, AISavedScript &value)
{
    const model::KeyedDecoder fields(in, "AISavedScript");
    value = {fields.required<QUuid>("id"), fields.required<QString>("name"), fields.required<QString>("code"),
        fields.required<QDateTime>("date")};
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/assistant/AIChat.h"

#include "model/coding/Json.h"

namespace korvane::model {

void encode(Json &out, const AIChatMessage &value)
{
    out = value.storedObject.isEmpty() ? Json::object() : parseJson(value.storedObject);
}

void decode(const Json &in, AIChatMessage &value)
{
    if (!in.is_object())
        throwTypeMismatch("an object", in);
    value.storedObject = writeJson(in, JsonLayout::compact);
}

void encode(Json &out, const AIChat &value)
{
    out = value.otherMembers.isEmpty() ? Json::object() : parseJson(value.otherMembers);
    encode(out["id"], value.id);
    encode(out["messages"], value.messages);
}

void decode(const Json &in, AIChat &value)
{
    const KeyedDecoder fields(in, "AIChat");
    AIChat chat;
    chat.id = fields.value("id", QUuid::createUuid());
    chat.messages = fields.value("messages", QList<AIChatMessage>());
    Json others = in;
    if (others.contains("messages"))
        others["messages"] = nullptr;
    chat.otherMembers = writeJson(others, JsonLayout::compact);
    value = std::move(chat);
}

} // namespace korvane::model

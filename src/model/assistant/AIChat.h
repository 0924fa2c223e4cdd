// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QUuid>

namespace korvane::model {

/// One message of an assistant chat. The assistant's own reading of a message comes with the
/// assistant; until then a message keeps its stored object as read (compact JSON text), so a
/// save writes it back unchanged.
struct AIChatMessage
{
    QByteArray storedObject;

    friend bool operator==(const AIChatMessage &, const AIChatMessage &) = default;
};

/// Any JSON object; written back as read.
void encode(Json &out, const AIChatMessage &value);
void decode(const Json &in, AIChatMessage &value);

/// One conversation of the assistant, saved in the project document's "chats". Its id and
/// messages are read; its other members are kept as read (compact JSON text, "messages"
/// standing as a placeholder so the keys keep their places) and written back with it.
struct AIChat
{
    QUuid id = QUuid::createUuid();
    QList<AIChatMessage> messages;
    QByteArray otherMembers;

    friend bool operator==(const AIChat &, const AIChat &) = default;
};

/// An object; "id" (a new UUID when missing) and "messages" (an array of objects, empty when
/// missing) are read, a wrong type of either fails the chat.
void encode(Json &out, const AIChat &value);
void decode(const Json &in, AIChat &value);

} // namespace korvane::model

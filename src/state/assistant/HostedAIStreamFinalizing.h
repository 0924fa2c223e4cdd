// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::state {

/// The payload of the finalizing event of a hosted model's stream.
struct HostedAIStreamFinalizing
{
    QUuid requestID;
    QString phase;
    friend bool operator==(const HostedAIStreamFinalizing &, const HostedAIStreamFinalizing &) = default;
};

/// "request_id" and "phase", both required on reading.
void encode(model::Json &out, const HostedAIStreamFinalizing &value);
void decode(const model::Json &in, HostedAIStreamFinalizing &value);

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::state {

/// A prompt queued for the assistant window, which sends it and clears it.
struct PendingAssistantPrompt
{
    QUuid id;
    QString text;
    friend bool operator==(const PendingAssistantPrompt &, const PendingAssistantPrompt &) = default;
};

} // namespace korvane::state

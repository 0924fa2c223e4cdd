// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/account/HostedAIBackend.h"

namespace korvane::app {

/// The account backend of a build without the hosted service: there is never a session, and
/// asking for one is no error, so the account stays local-only and the launch shows nothing.
class LocalOnlyHostedAIBackend : public state::HostedAIBackend
{
public:
    void currentSession(Reply reply) override { reply({}); }
    void signInAnonymously(Reply reply) override { reply({}); }
    void setSessionFromIncomingURL(const QUrl &, Reply reply) override { reply({}); }
};

} // namespace korvane::app

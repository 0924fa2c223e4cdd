// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QUuid>

#include <functional>
#include <optional>

namespace korvane::state {

/// The backend user of a session, as far as the account's mode needs it.
struct HostedAuthUser
{
    QUuid id;
    bool isAnonymous = true;
    /// The backend's provider names of the user's identities, in its order.
    QStringList identityProviders;
};

struct HostedAuthSession
{
    QString accessToken;
    HostedAuthUser user;
};

/// What a session request gives back: a session, none (no stored session, or a URL that
/// carries none), or the failure's text for people.
struct HostedAuthReply
{
    std::optional<HostedAuthSession> session;
    std::optional<QString> errorMessage;
};

/// The hosted backend's account operations, asynchronous: each calls its reply exactly once,
/// on the main thread. The network client implements it; tests script it.
class HostedAIBackend
{
public:
    using Reply = std::function<void(const HostedAuthReply &)>;

    virtual ~HostedAIBackend() = default;
    /// The session kept from an earlier run, or none.
    virtual void currentSession(Reply reply) = 0;
    virtual void signInAnonymously(Reply reply) = 0;
    /// The session a sign-in callback URL carries, or none for any other URL.
    virtual void setSessionFromIncomingURL(const QUrl &url, Reply reply) = 0;
};

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUuid>

#include <functional>
#include <optional>

namespace korvane::state {

class HostedAIBackend;
struct HostedAuthSession;

/// The kind of the account's current session. (`protected_`: `protected` is a C++ keyword.)
enum class AccountMode { localOnly, anonymous, protected_ };

/// The hosted account of this process: the session's user and mode, and the sign-in
/// callbacks it waits for. Main thread only; each property signals only a changed value.
class AccountState : public QObject
{
    Q_OBJECT

public:
    /// Called once when an operation ends: none, or the failure's text for people.
    using Completion = std::function<void(const std::optional<QString> &errorMessage)>;

    /// @p backend must outlive the account. @p deepLinkBase is the application's own
    /// deep-link address that the backend redirects sign-ins to.
    AccountState(HostedAIBackend &backend, const QUrl &deepLinkBase, QObject *parent = nullptr);

    AccountMode mode() const { return m_mode; }
    const std::optional<QUuid> &sessionUserID() const { return m_sessionUserID; }
    /// True while an incoming URL is being handled.
    bool isHandlingIncomingURL() const { return m_isHandlingIncomingURL; }
    /// The last sign-in callback handed to the backend.
    const std::optional<QUrl> &lastIncomingURL() const { return m_lastIncomingURL; }

    /// Makes sure a session exists for the assistant: nothing when there is one; otherwise
    /// restores the stored session, or, without one, signs in anonymously.
    void ensureSessionForAI(Completion done);

    /// Starts waiting for the callback of a sign-in this process starts now; the result is
    /// the redirect address to hand the backend, which carries a fresh "state" value. A later
    /// call replaces the one waiting.
    QUrl beginSignInCallback();
    /// Stops waiting (the user cancelled the sign-in).
    void cancelSignInCallback();

    /// Completes a sign-in from its callback URL. Only a URL at the deep-link address whose
    /// "state" is that of the sign-in being waited for reaches the backend; any other URL is
    /// ignored and logged without its query, so a crafted link cannot plant a session.
    void handleIncomingURL(const QUrl &url, Completion done);

Q_SIGNALS:
    void modeChanged();
    void sessionUserIDChanged();
    void isHandlingIncomingURLChanged();
    void lastIncomingURLChanged();

private:
    bool isExpectedSignInCallback(const QUrl &url) const;
    void restoreSessionIfPresent(Completion done);
    void signInAnonymouslyIfNeeded(Completion done);
    void apply(const HostedAuthSession &session);
    void setMode(AccountMode mode);
    void setSessionUserID(const std::optional<QUuid> &id);
    void setIsHandlingIncomingURL(bool handling);

    HostedAIBackend &m_backend;
    QUrl m_deepLinkBase;
    std::optional<QString> m_pendingSignInState;
    AccountMode m_mode = AccountMode::localOnly;
    std::optional<QUuid> m_sessionUserID;
    bool m_isHandlingIncomingURL = false;
    std::optional<QUrl> m_lastIncomingURL;
};

} // namespace korvane::state

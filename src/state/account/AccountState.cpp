// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/account/AccountState.h"

#include "state/account/HostedAIBackend.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QUrlQuery>

namespace korvane::state {

Q_LOGGING_CATEGORY(accountLog, "korvane.account")

namespace {

const QString stateItem = QStringLiteral("state");

bool isRecoverable(const HostedAuthUser &user)
{
    for (const QString &provider : user.identityProviders) {
        if (provider == u"email" || provider == u"apple" || provider == u"google")
            return true;
    }
    return !user.isAnonymous;
}

/// An unguessable value for one sign-in: 128 random bits from the system's source.
QString newSignInState()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
}

} // namespace

AccountState::AccountState(HostedAIBackend &backend, const QUrl &deepLinkBase, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_deepLinkBase(deepLinkBase)
{ }

void AccountState::ensureSessionForAI(Completion done)
{
    if (m_mode != AccountMode::localOnly) {
        done(std::nullopt);
        return;
    }
    restoreSessionIfPresent([self = QPointer(this), done](const std::optional<QString> &error) {
        if (error || !self || self->m_mode != AccountMode::localOnly) {
            done(error);
            return;
        }
        self->signInAnonymouslyIfNeeded(done);
    });
}

void AccountState::restoreSessionIfPresent(Completion done)
{
    m_backend.currentSession([self = QPointer(this), done](const HostedAuthReply &reply) {
        if (self && !reply.errorMessage && reply.session)
            self->apply(*reply.session);
        done(reply.errorMessage);
    });
}

void AccountState::signInAnonymouslyIfNeeded(Completion done)
{
    m_backend.signInAnonymously([self = QPointer(this), done](const HostedAuthReply &reply) {
        // Another operation may have made a session meanwhile; that one stays.
        if (self && reply.session && self->m_mode == AccountMode::localOnly)
            self->apply(*reply.session);
        done(reply.errorMessage);
    });
}

QUrl AccountState::beginSignInCallback()
{
    m_pendingSignInState = newSignInState();
    QUrl redirect = m_deepLinkBase;
    QUrlQuery query(redirect);
    query.removeAllQueryItems(stateItem);
    query.addQueryItem(stateItem, *m_pendingSignInState);
    redirect.setQuery(query);
    return redirect;
}

void AccountState::cancelSignInCallback()
{
    m_pendingSignInState.reset();
}

bool AccountState::isExpectedSignInCallback(const QUrl &url) const
{
    if (!m_pendingSignInState || url.scheme() != m_deepLinkBase.scheme() || url.host() != m_deepLinkBase.host())
        return false;
    const QList<QString> states = QUrlQuery(url).allQueryItemValues(stateItem, QUrl::FullyDecoded);
    return states.size() == 1 && states.first() == *m_pendingSignInState;
}

void AccountState::handleIncomingURL(const QUrl &url, Completion done)
{
    if (!isExpectedSignInCallback(url)) {
        qCWarning(accountLog).noquote()
            << "Ignored an incoming URL that answers no sign-in of this process:"
            << url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
        done(std::nullopt);
        return;
    }
    m_pendingSignInState.reset();
    setIsHandlingIncomingURL(true);
    if (m_lastIncomingURL != url) {
        m_lastIncomingURL = url;
        Q_EMIT lastIncomingURLChanged();
    }
    m_backend.setSessionFromIncomingURL(url, [self = QPointer(this), done](const HostedAuthReply &reply) {
        if (self) {
            if (!reply.errorMessage && reply.session)
                self->apply(*reply.session);
            self->setIsHandlingIncomingURL(false);
        }
        done(reply.errorMessage);
    });
}

void AccountState::apply(const HostedAuthSession &session)
{
    setSessionUserID(session.user.id);
    setMode(isRecoverable(session.user) ? AccountMode::protected_ : AccountMode::anonymous);
}

void AccountState::setMode(AccountMode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
}

void AccountState::setSessionUserID(const std::optional<QUuid> &id)
{
    if (m_sessionUserID == id)
        return;
    m_sessionUserID = id;
    Q_EMIT sessionUserIDChanged();
}

void AccountState::setIsHandlingIncomingURL(bool handling)
{
    if (m_isHandlingIncomingURL == handling)
        return;
    m_isHandlingIncomingURL = handling;
    Q_EMIT isHandlingIncomingURLChanged();
}

} // namespace korvane::state

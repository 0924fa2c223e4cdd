// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/RemoteSSHUserAuthenticationDelegate.h"

namespace korvane::io {

RemoteSSHUserAuthenticationDelegate::RemoteSSHUserAuthenticationDelegate(const QString &username, const QString &password)
    : m_username(username)
    , m_method(password)
{
}

RemoteSSHUserAuthenticationDelegate::RemoteSSHUserAuthenticationDelegate(const QString &username, const RemoteSSHPrivateKey &key)
    : m_username(username)
    , m_method(key)
{
}

RemoteSSHUserAuthenticationDelegate::~RemoteSSHUserAuthenticationDelegate()
{
    if (auto *password = std::get_if<QString>(&m_method); password && password->isDetached())
        password->fill(QChar(0));
}

std::optional<RemoteSSHUserAuthenticationDelegate::Offer>
RemoteSSHUserAuthenticationDelegate::nextAuthenticationType(unsigned availableMethods)
{
    if (m_hasOfferedCredential)
        return std::nullopt;
    m_hasOfferedCredential = true;
    if (std::holds_alternative<QString>(m_method))
        return (availableMethods & passwordMethod) ? std::optional(Offer::password) : std::nullopt;
    return (availableMethods & publicKeyMethod) ? std::optional(Offer::privateKey) : std::nullopt;
}

const QString &RemoteSSHUserAuthenticationDelegate::password() const
{
    static const QString none;
    const auto *password = std::get_if<QString>(&m_method);
    return password ? *password : none;
}

const RemoteSSHPrivateKey &RemoteSSHUserAuthenticationDelegate::privateKey() const
{
    return std::get<RemoteSSHPrivateKey>(m_method);
}

} // namespace korvane::io

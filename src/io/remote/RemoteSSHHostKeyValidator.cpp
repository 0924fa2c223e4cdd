// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/RemoteSSHHostKeyValidator.h"

#include "io/remote/RemoteImportError.h"

#include <QtCore/QCryptographicHash>

namespace korvane::io {

RemoteSSHHostKeyValidator::RemoteSSHHostKeyValidator(const QString &hostIdentity, const QStringList &trustedEntries)
    : m_hostIdentity(hostIdentity)
    , m_trustedEntries(trustedEntries.cbegin(), trustedEntries.cend())
{
}

QString RemoteSSHHostKeyValidator::fingerprint(const QString &openSSHPublicKeyLine)
{
    const QStringList pieces = openSSHPublicKeyLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return unavailableFingerprint;
    const auto decoded = QByteArray::fromBase64Encoding(pieces[1].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return unavailableFingerprint;
    const QByteArray digest = QCryptographicHash::hash(decoded.decoded, QCryptographicHash::Sha256);
    return QStringLiteral("SHA256:") + QString::fromLatin1(digest.toBase64(QByteArray::OmitTrailingEquals));
}

void RemoteSSHHostKeyValidator::validateHostKey(const QString &openSSHPublicKeyLine)
{
    const QString presented = fingerprint(openSSHPublicKeyLine);
    // Keys that cannot be fingerprinted would all match one another once pinned: refuse them.
    if (presented == unavailableFingerprint)
        throw RemoteImportError::validation(QStringLiteral("The SFTP server's host key could not be read."));
    const QString entry = m_hostIdentity + QLatin1Char(' ') + presented;
    if (m_trustedEntries.contains(entry) || m_trustedEntries.contains(presented))
        return;
    const SFTPPendingHostKeyTrust trust {m_hostIdentity, presented, entry};
    const QString hostPrefix = m_hostIdentity + QLatin1Char(' ');
    for (const QString &trusted : m_trustedEntries) {
        if (trusted.startsWith(hostPrefix))
            throw RemoteImportError::hostKeyChanged(trust);
    }
    // A bare fingerprint of an older form cannot be tied to a host: treat it as a changed key.
    for (const QString &trusted : m_trustedEntries) {
        if (trusted.startsWith(QLatin1String("SHA256:")) && !trusted.contains(QLatin1Char(' ')))
            throw RemoteImportError::hostKeyChanged(trust);
    }
    std::lock_guard lock(m_lock);
    m_pendingPinnedEntry = entry;
}

std::optional<QString> RemoteSSHHostKeyValidator::pendingPinnedEntry() const
{
    std::lock_guard lock(m_lock);
    return m_pendingPinnedEntry;
}

} // namespace korvane::io

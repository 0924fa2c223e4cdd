// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <mutex>
#include <optional>

namespace korvane::io {

/// Checks a server's SSH host key against the trusted entries: trust on first use, pinned per
/// host and port. Made for one connection attempt.
class RemoteSSHHostKeyValidator
{
public:
    /// The text when a key cannot be fingerprinted.
    static inline const QString unavailableFingerprint = QStringLiteral("SHA256:unavailable");

    RemoteSSHHostKeyValidator(const QString &hostIdentity, const QStringList &trustedEntries);

    /// "SHA256:" and the unpadded Base64 SHA-256 digest of the key blob, as OpenSSH prints it,
    /// from the key's one-line public form ("type base64 [comment]").
    static QString fingerprint(const QString &openSSHPublicKeyLine);

    /// Accepts the key or throws RemoteImportError (hostKeyChanged, or validation for a key
    /// that cannot be fingerprinted). Accepting a new host remembers the entry to pin.
    void validateHostKey(const QString &openSSHPublicKeyLine);

    /// The entry to pin after a first-use acceptance.
    std::optional<QString> pendingPinnedEntry() const;

    const QString &hostIdentity() const { return m_hostIdentity; }

private:
    QString m_hostIdentity;
    QSet<QString> m_trustedEntries;
    mutable std::mutex m_lock;
    std::optional<QString> m_pendingPinnedEntry;
};

} // namespace korvane::io

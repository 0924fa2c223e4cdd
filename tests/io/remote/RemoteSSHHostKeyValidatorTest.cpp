// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include "io/remote/RemoteImportError.h"
#include "io/remote/RemoteSSHHostKeyValidator.h"

using namespace korvane::io;

namespace {

// Two Ed25519 public keys and their fingerprints as `ssh-keygen -l` prints them.
const QString keyA = QStringLiteral("ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOMqqnkVzrm0SdG6UOoqKLsabgH5C9okWi0dh2l9GKJl comment");
const QString fingerprintA = QStringLiteral("SHA256:+DiY3wvvV6TuJJhbpZisF/zLDA0zPMSvHdkr4UvCOqU");
const QString keyB = QStringLiteral("ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIHV3xSGx2Cq8Dfr4BEbzDdJkwPdWI9d4N/pVBFxMl/8Y");

enum class Outcome { accepted, pinned, changed, refused };

Outcome validate(const QString &identity, const QStringList &trusted, const QString &key,
                 std::optional<QString> *pinned = nullptr, SFTPPendingHostKeyTrust *trust = nullptr)
{
    RemoteSSHHostKeyValidator validator(identity, trusted);
    try {
        validator.validateHostKey(key);
    } catch (const RemoteImportError &error) {
        if (trust)
            *trust = error.trust();
        return error.kind() == RemoteImportError::Kind::hostKeyChanged ? Outcome::changed : Outcome::refused;
    }
    if (pinned)
        *pinned = validator.pendingPinnedEntry();
    return validator.pendingPinnedEntry() ? Outcome::pinned : Outcome::accepted;
}

} // namespace

TEST(RemoteSSHHostKeyValidator, Fingerprints)
{
    EXPECT_EQ(RemoteSSHHostKeyValidator::fingerprint(keyA), fingerprintA);
    const QString b = RemoteSSHHostKeyValidator::fingerprint(keyB);
    EXPECT_EQ(b.size(), 50);
    EXPECT_FALSE(b.contains(QLatin1Char('=')));
    EXPECT_EQ(RemoteSSHHostKeyValidator::fingerprint(QStringLiteral("ssh-ed25519")), QStringLiteral("SHA256:unavailable"));
    EXPECT_EQ(RemoteSSHHostKeyValidator::fingerprint(QStringLiteral("ssh-ed25519 not*base64")), QStringLiteral("SHA256:unavailable"));
}

TEST(RemoteSSHHostKeyValidator, Table)
{
    const QString fingerprintB = RemoteSSHHostKeyValidator::fingerprint(keyB);
    const QString lab22 = QStringLiteral("lab1:22");
    const struct
    {
        QStringList trusted;
        QString identity;
        QString key;
        Outcome outcome;
    } cases[] = {
        {{}, lab22, keyA, Outcome::pinned},
        {{lab22 + QLatin1Char(' ') + fingerprintA}, lab22, keyA, Outcome::accepted},
        {{lab22 + QLatin1Char(' ') + fingerprintA}, QStringLiteral("lab1:2222"), keyA, Outcome::pinned},
        {{lab22 + QLatin1Char(' ') + fingerprintA}, lab22, keyB, Outcome::changed},
        {{lab22 + QLatin1Char(' ') + fingerprintA, lab22 + QLatin1Char(' ') + fingerprintB}, lab22, keyB, Outcome::accepted},
        {{fingerprintA}, QStringLiteral("other:22"), keyA, Outcome::accepted},
        {{fingerprintB}, QStringLiteral("new:22"), keyA, Outcome::changed},
        {{QStringLiteral("other:22 ") + fingerprintB}, lab22, keyA, Outcome::pinned},
        // A key that cannot be fingerprinted is never pinned nor matched, even against the
        // unavailable text itself.
        {{}, lab22, QStringLiteral("ssh-ed25519 !!"), Outcome::refused},
        {{QStringLiteral("SHA256:unavailable"), lab22 + QStringLiteral(" SHA256:unavailable")}, lab22,
         QStringLiteral("ssh-ed25519"), Outcome::refused},
    };
    int row = 0;
    for (const auto &c : cases)
        EXPECT_EQ(validate(c.identity, c.trusted, c.key), c.outcome) << "row " << row++;

    std::optional<QString> pinned;
    EXPECT_EQ(validate(lab22, {}, keyA, &pinned), Outcome::pinned);
    EXPECT_EQ(pinned, lab22 + QLatin1Char(' ') + fingerprintA);

    // The refusal's entry, once trusted, lets the next connection through.
    SFTPPendingHostKeyTrust trust;
    const QStringList trusted {lab22 + QLatin1Char(' ') + fingerprintA};
    EXPECT_EQ(validate(lab22, trusted, keyB, nullptr, &trust), Outcome::changed);
    EXPECT_EQ(trust, (SFTPPendingHostKeyTrust {lab22, fingerprintB, lab22 + QLatin1Char(' ') + fingerprintB}));
    EXPECT_EQ(validate(lab22, trusted + QStringList {trust.trustedEntry}, keyB), Outcome::accepted);
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// OpenSSH's sshd on a free loopback port for the SFTP tests and benchmark: a fresh Ed25519
// host key, key sign-in of the current user with a client key made by ssh-keygen, the
// built-in SFTP server, nothing from the machine's own SSH set-up.

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <memory>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korvane::test {

class LoopbackSshd
{
public:
    ~LoopbackSshd() { stop(); }

    /// Starts sshd; false with the reason when this machine or user cannot run it.
    bool start(QString *whyNot)
    {
        const QString sshd = QStringLiteral("/usr/sbin/sshd");
        if (!QFile::exists(sshd) || QStandardPaths::findExecutable(QStringLiteral("ssh-keygen")).isEmpty()) {
            *whyNot = QStringLiteral("OpenSSH's sshd or ssh-keygen is not installed (package openssh-server)");
            return false;
        }
        if (!m_folder.isValid()) {
            *whyNot = QStringLiteral("no temporary folder");
            return false;
        }
        // sshd running as root wants its privilege-separation folder.
        if (::geteuid() == 0)
            QDir().mkpath(QStringLiteral("/run/sshd"));
        if (!keygen(clientKeyPath(), QStringLiteral("ed25519")) || !newHostKey()) {
            *whyNot = QStringLiteral("ssh-keygen failed");
            return false;
        }
        QFile::copy(clientKeyPath() + QStringLiteral(".pub"), path(QStringLiteral("authorized_keys")));
        m_port = freePort();
        if (!launch(whyNot))
            return false;
        return true;
    }

    /// Stops sshd, makes a new host key and starts it again on the same port.
    bool restartWithNewHostKey(QString *whyNot)
    {
        stop();
        if (!newHostKey()) {
            *whyNot = QStringLiteral("ssh-keygen failed");
            return false;
        }
        return launch(whyNot);
    }

    void stop()
    {
        if (!m_process)
            return;
        m_process->terminate();
        if (!m_process->waitForFinished(5000))
            m_process->kill();
        m_process->waitForFinished(5000);
        m_process.reset();
    }

    int port() const { return m_port; }
    QString clientKeyPath() const { return path(QStringLiteral("client_ed25519")); }
    QString hostKeyPath() const { return path(QStringLiteral("host_ed25519")); }
    /// A folder for the test's remote files.
    QString path(const QString &name) const { return m_folder.filePath(name); }

    /// The host key's fingerprint as `ssh-keygen -l` prints it.
    QString hostKeyFingerprint() const
    {
        QProcess process;
        process.start(QStringLiteral("ssh-keygen"), {QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"),
                                                     QStringLiteral("-f"), hostKeyPath() + QStringLiteral(".pub")});
        process.waitForFinished(30000);
        const QStringList words = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char(' '));
        return words.size() > 1 ? words[1] : QString();
    }

private:
    bool keygen(const QString &file, const QString &type)
    {
        QFile::remove(file);
        QFile::remove(file + QStringLiteral(".pub"));
        QProcess process;
        process.start(QStringLiteral("ssh-keygen"), {QStringLiteral("-q"), QStringLiteral("-t"), type, QStringLiteral("-N"),
                                                     QString(), QStringLiteral("-C"), QStringLiteral("test"),
                                                     QStringLiteral("-f"), file});
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    bool newHostKey() { return keygen(hostKeyPath(), QStringLiteral("ed25519")); }

    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

    static bool accepting(int port)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(quint16(port));
        const bool connected = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return connected;
    }

    bool launch(QString *whyNot)
    {
        const QString config = path(QStringLiteral("sshd_config"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2\nPidFile %3\nAuthorizedKeysFile %4\n"
                                  "StrictModes no\nPasswordAuthentication no\nKbdInteractiveAuthentication no\n"
                                  "PubkeyAuthentication yes\nUsePAM no\nPermitRootLogin prohibit-password\n"
                                  "Subsystem sftp internal-sftp\nLogLevel ERROR\n")
                       .arg(m_port)
                       .arg(hostKeyPath(), path(QStringLiteral("sshd.pid")), path(QStringLiteral("authorized_keys")))
                       .toUtf8());
        file.close();
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->start(QStringLiteral("/usr/sbin/sshd"), {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config});
        if (!m_process->waitForStarted(10000)) {
            *whyNot = QStringLiteral("sshd did not start");
            m_process.reset();
            return false;
        }
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (accepting(m_port))
                return true;
            if (m_process->state() == QProcess::NotRunning || m_process->waitForFinished(100)) {
                *whyNot = QStringLiteral("sshd cannot run as this user here: ")
                    + QString::fromUtf8(m_process->readAll()).trimmed();
                m_process.reset();
                return false;
            }
        }
        *whyNot = QStringLiteral("sshd did not accept connections");
        stop();
        return false;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};

} // namespace korvane::test

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// Downloads a 200 MB file from OpenSSH's sshd on loopback (started here, key sign-in of the
// current user) with our SFTP client, one 1 MiB READ in flight, next to OpenSSH's own `sftp`
// client fetching the same file from the same server, each timed from connecting to the last
// byte on disk. Wall-clock times; the rate is the
// benchmark's bytes per second. "addedMB" is what our download adds to the peak resident
// size of the process.
#include "io/remote/SFTPRemoteFileClient.h"

#include "NumericTableFiles.h"
#include "common/LoopbackSshd.h"

#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

using namespace korvane;

namespace {

constexpr qint64 fileBytes = 200'000'000;

struct Server
{
    test::LoopbackSshd sshd;
    QString whyNot;
    bool running = false;
    QString remoteFile;
    QTemporaryDir local;

    Server()
    {
        running = sshd.start(&whyNot);
        if (!running)
            return;
        remoteFile = sshd.path(QStringLiteral("big.bin"));
        QFile file(remoteFile);
        if (!file.open(QIODevice::WriteOnly)) {
            running = false;
            whyNot = QStringLiteral("cannot write the remote file");
            return;
        }
        QByteArray block(1 << 20, Qt::Uninitialized);
        quint32 state = 12345;
        for (char &byte : block) {
            state = state * 1664525u + 1013904223u;
            byte = char(state >> 24);
        }
        for (qint64 written = 0; written < fileBytes; written += block.size())
            file.write(block.constData(), std::min<qint64>(block.size(), fileBytes - written));
    }
};

Server &server()
{
    static Server instance;
    return instance;
}

QString currentUser()
{
    const passwd *entry = ::getpwuid(::geteuid());
    return entry ? QString::fromUtf8(entry->pw_name) : QString();
}

void BM_SFTPDownload200MB(benchmark::State &state)
{
    Server &s = server();
    if (!s.running) {
        state.SkipWithError(s.whyNot.toUtf8().constData());
        return;
    }
    io::RemoteConnectionConfiguration configuration;
    configuration.hostInput = configuration.normalizedHost = QStringLiteral("127.0.0.1");
    configuration.port = s.sshd.port();
    configuration.username = currentUser();
    const io::RemoteFileItem item {QStringLiteral("big.bin"), s.remoteFile, false, fileBytes, {}};
    const QString target = s.local.filePath(QStringLiteral("ours.bin"));
    double added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::resetPeakMemory();
        const double before = bench::residentMegabytes("VmRSS");
        state.ResumeTiming();
        // Connection and sign-in count, as they do for the sftp program.
        io::SFTPRemoteFileClient client;
        client.connect(configuration, io::RemoteCredential::sshKey(s.sshd.clientKeyPath()));
        client.downloadFile(item, target, {});
        client.disconnect();
        state.PauseTiming();
        added = std::max(added, bench::residentMegabytes("VmHWM") - before);
        if (QFile(target).size() != fileBytes)
            state.SkipWithError("incomplete download");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * fileBytes);
    state.counters["addedMB"] = added;
}
BENCHMARK(BM_SFTPDownload200MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_OpenSSHSftpClient200MB(benchmark::State &state)
{
    Server &s = server();
    if (!s.running) {
        state.SkipWithError(s.whyNot.toUtf8().constData());
        return;
    }
    const QString target = s.local.filePath(QStringLiteral("openssh.bin"));
    const QString batch = s.local.filePath(QStringLiteral("batch"));
    {
        QFile file(batch);
        file.open(QIODevice::WriteOnly);
        file.write(("get " + s.remoteFile + " " + target + "\n").toUtf8());
    }
    const QStringList arguments {QStringLiteral("-q"), QStringLiteral("-b"), batch, QStringLiteral("-i"), s.sshd.clientKeyPath(),
                                 QStringLiteral("-P"), QString::number(s.sshd.port()), QStringLiteral("-F"), QStringLiteral("/dev/null"),
                                 QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=no"), QStringLiteral("-o"),
                                 QStringLiteral("UserKnownHostsFile=/dev/null"), QStringLiteral("-o"), QStringLiteral("IdentitiesOnly=yes"),
                                 currentUser() + QStringLiteral("@127.0.0.1")};
    for (auto _ : state) {
        QProcess sftp;
        sftp.start(QStringLiteral("sftp"), arguments);
        sftp.waitForFinished(-1);
        if (sftp.exitCode() != 0 || QFile(target).size() != fileBytes)
            state.SkipWithError("sftp failed");
    }
    state.SetBytesProcessed(state.iterations() * fileBytes);
}
BENCHMARK(BM_OpenSSHSftpClient200MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

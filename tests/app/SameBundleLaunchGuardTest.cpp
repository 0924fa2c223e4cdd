// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "app/SameBundleLaunchGuard.h"

#include "common/TestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <future>

using korvane::app::SameBundleLaunchGuard;
using namespace std::chrono_literals;

namespace {

const QList<QUrl> forwardedURLs {
    QUrl::fromLocalFile(QStringLiteral("/work/other.vorn")), QUrl(QStringLiteral("korvane-wiki://page/fits"))};

/// Forwards from another thread while this one serves the running instance's event loop.
SameBundleLaunchGuard::Outcome claimFromAnotherThread(
    const QString &folder, const QString &key, const QList<QUrl> &urls)
{
    auto later = std::async(std::launch::async, [&] {
        SameBundleLaunchGuard second(folder, key);
        return second.claimOrForward(urls, 5s);
    });
    while (later.wait_for(10ms) != std::future_status::ready)
        QCoreApplication::processEvents();
    return later.get();
}

} // namespace

TEST(SameBundleLaunchGuard, TheFirstLaunchRunsAndALaterOneHandsItsURLsOver)
{
    QTemporaryDir folder;
    const QString runtime = folder.filePath(QStringLiteral("run"));
    SameBundleLaunchGuard first(runtime, QStringLiteral("copy"));
    QSignalSpy activations(&first, &SameBundleLaunchGuard::activationRequested);
    ASSERT_EQ(first.claimOrForward({}, 1s), SameBundleLaunchGuard::Outcome::primary);
    EXPECT_TRUE(first.isPrimary());
    EXPECT_EQ(QFileInfo(runtime).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
        QFile::Permissions());

    EXPECT_EQ(claimFromAnotherThread(runtime, QStringLiteral("copy"), forwardedURLs),
        SameBundleLaunchGuard::Outcome::forwarded);
    QTRY_COMPARE(activations.size(), 1);
    EXPECT_EQ(activations.at(0).at(0).value<QList<QUrl>>(), forwardedURLs);

    // A launch with nothing to open still brings the running one forward.
    EXPECT_EQ(claimFromAnotherThread(runtime, QStringLiteral("copy"), {}), SameBundleLaunchGuard::Outcome::forwarded);
    QTRY_COMPARE(activations.size(), 2);
    EXPECT_TRUE(activations.at(1).at(0).value<QList<QUrl>>().isEmpty());
}

TEST(SameBundleLaunchGuard, CopiesInstalledElsewhereRunSideBySide)
{
    QTemporaryDir folder;
    EXPECT_NE(SameBundleLaunchGuard::installKey(QStringLiteral("/opt/korvane/bin")),
        SameBundleLaunchGuard::installKey(QStringLiteral("/home/ann/korvane/bin")));
    EXPECT_EQ(SameBundleLaunchGuard::installKey(QStringLiteral("/opt/korvane/bin")),
        SameBundleLaunchGuard::installKey(QStringLiteral("/opt/korvane/./lib/../bin")));
    SameBundleLaunchGuard first(folder.path(), SameBundleLaunchGuard::installKey(QStringLiteral("/opt/korvane/bin")));
    SameBundleLaunchGuard second(
        folder.path(), SameBundleLaunchGuard::installKey(QStringLiteral("/home/ann/korvane/bin")));
    EXPECT_EQ(first.claimOrForward({}, 1s), SameBundleLaunchGuard::Outcome::primary);
    EXPECT_EQ(second.claimOrForward({}, 1s), SameBundleLaunchGuard::Outcome::primary);
}

TEST(SameBundleLaunchGuard, TheLockOfAnInstanceThatEndedIsTakenOver)
{
    QTemporaryDir folder;
    {
        SameBundleLaunchGuard ended(folder.path(), QStringLiteral("copy"));
        ASSERT_EQ(ended.claimOrForward({}, 1s), SameBundleLaunchGuard::Outcome::primary);
    }
    // A socket file left behind by a crashed instance does not stand in the way.
    QFile leftover(folder.filePath(QStringLiteral("korvane-copy.socket")));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    SameBundleLaunchGuard next(folder.path(), QStringLiteral("copy"));
    EXPECT_EQ(next.claimOrForward({}, 1s), SameBundleLaunchGuard::Outcome::primary);
    EXPECT_TRUE(next.isPrimary());
}

TEST(SameBundleLaunchGuard, AnInstanceThatNeverAnswersFailsTheLaterLaunch)
{
    QTemporaryDir folder;
    QLockFile held(folder.filePath(QStringLiteral("korvane-copy.lock")));
    ASSERT_TRUE(held.tryLock(0));
    SameBundleLaunchGuard later(folder.path(), QStringLiteral("copy"));
    EXPECT_EQ(later.claimOrForward(forwardedURLs, 300ms), SameBundleLaunchGuard::Outcome::failed);
}

TEST(SameBundleLaunchGuard, AnUnfinishedRequestOpensNothing)
{
    QTemporaryDir folder;
    SameBundleLaunchGuard first(folder.path(), QStringLiteral("copy"));
    QSignalSpy activations(&first, &SameBundleLaunchGuard::activationRequested);
    ASSERT_EQ(first.claimOrForward({}, 1s), SameBundleLaunchGuard::Outcome::primary);
    QLocalSocket peer;
    peer.connectToServer(first.socketPath());
    ASSERT_TRUE(peer.waitForConnected(1000));
    peer.write("file:///a.vorn\n");
    peer.flush();
    QTest::qWait(100);
    peer.abort();
    QTest::qWait(50);
    EXPECT_EQ(activations.size(), 0);
}

// Two launches of one copy at the same moment, as separate processes: exactly one runs and the
// other's file reaches it.
TEST(SameBundleLaunchGuard, OfTwoSimultaneousLaunchesOneRunsAndTheOtherForwards)
{
    QTemporaryDir folder;
    const QString runtime = folder.filePath(QStringLiteral("run"));
    QList<QProcess *> launches;
    for (const char *name : {"first.vorn", "second.vorn"}) {
        auto *launch = new QProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KORVANE_GUARD_RACE_FOLDER"), runtime);
        environment.insert(QStringLiteral("KORVANE_GUARD_RACE_FILE"), QString::fromLatin1(name));
        launch->setProcessEnvironment(environment);
        launch->setProgram(QCoreApplication::applicationFilePath());
        launch->setArguments({QStringLiteral("--gtest_filter=SameBundleLaunchGuardRace.*")});
        launches.append(launch);
    }
    for (QProcess *launch : launches)
        launch->start();
    QStringList outcomes;
    for (QProcess *launch : launches) {
        ASSERT_TRUE(launch->waitForFinished(30000));
        for (const QByteArray &line : launch->readAllStandardOutput().split('\n')) {
            if (line.startsWith("race: "))
                outcomes.append(QString::fromUtf8(line.mid(6)));
        }
        delete launch;
    }
    outcomes.sort();
    ASSERT_EQ(outcomes.size(), 2) << outcomes.join(u'|').toStdString();
    EXPECT_EQ(outcomes.at(0), QStringLiteral("forwarded"));
    EXPECT_TRUE(outcomes.at(1) == QStringLiteral("primary received first.vorn")
        || outcomes.at(1) == QStringLiteral("primary received second.vorn"))
        << outcomes.at(1).toStdString();
}

// One side of the race above; runs only as its child.
TEST(SameBundleLaunchGuardRace, ClaimsOrForwards)
{
    const QString runtime = qEnvironmentVariable("KORVANE_GUARD_RACE_FOLDER");
    if (runtime.isEmpty())
        GTEST_SKIP() << "runs as a child of the simultaneous-launch test";
    const QString file = qEnvironmentVariable("KORVANE_GUARD_RACE_FILE");
    SameBundleLaunchGuard guard(runtime, QStringLiteral("race"));
    QSignalSpy activations(&guard, &SameBundleLaunchGuard::activationRequested);
    switch (guard.claimOrForward({QUrl::fromLocalFile(QStringLiteral("/race/") + file)}, 10s)) {
    case SameBundleLaunchGuard::Outcome::primary:
        ASSERT_TRUE(activations.wait(20000));
        std::printf("race: primary received %s\n",
            qPrintable(activations.at(0).at(0).value<QList<QUrl>>().value(0).fileName()));
        break;
    case SameBundleLaunchGuard::Outcome::forwarded:
        std::printf("race: forwarded\n");
        break;
    case SameBundleLaunchGuard::Outcome::failed:
        std::printf("race: failed\n");
        break;
    }
    std::fflush(stdout);
}

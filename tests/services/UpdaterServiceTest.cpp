// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "services/updates/UpdaterService.h"
#include "services/updates/SoftwareUpdater.h"
#include "services/updates/UpdateFeed.h"

#include "services/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

namespace korvane {
namespace {

using services::UpdateCheckResult;
using Outcome = UpdateCheckResult::Outcome;

struct UpdaterFixture
{
    QTemporaryDir folder;
    QSettings defaults {folder.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
};

std::optional<UpdateCheckResult> checkAgainst(const QByteArray &feed, const QString &currentVersion)
{
    UpdaterFixture fixture;
    test::LoopbackHttpServer server(feed);
    services::SoftwareUpdater updater(fixture.defaults, server.url(), currentVersion);
    std::optional<UpdateCheckResult> result;
    QObject::connect(&updater, &services::SoftwareUpdater::updateCheckFinished,
        [&](const UpdateCheckResult &found) { result = found; });
    updater.checkForUpdates();
    EXPECT_FALSE(updater.canCheckForUpdates());
    QEventLoop loop;
    QObject::connect(&updater, &services::SoftwareUpdater::updateCheckFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (!result)
        loop.exec();
    EXPECT_TRUE(updater.canCheckForUpdates());
    return result;
}

TEST(UpdaterService, OnlyTheDirectDownloadChannelHasAnUpdater)
{
    UpdaterFixture fixture;
    for (const auto channel : {state::DistributionChannel::development, state::DistributionChannel::macAppStore}) {
        const services::UpdaterService service(channel, fixture.defaults, std::nullopt, QStringLiteral("1.0"));
        EXPECT_FALSE(service.isAvailable());
        EXPECT_EQ(service.updaterController(), nullptr);
        EXPECT_FALSE(service.canCheckForUpdates());
    }
    const services::UpdaterService direct(
        state::DistributionChannel::direct, fixture.defaults, std::nullopt, QStringLiteral("1.0"));
    EXPECT_TRUE(direct.isAvailable());
    EXPECT_TRUE(direct.canCheckForUpdates());
}

TEST(UpdaterService, WithoutAFeedTheCheckSaysSo)
{
    UpdaterFixture fixture;
    services::SoftwareUpdater updater(fixture.defaults, std::nullopt, QStringLiteral("1.0"));
    QList<UpdateCheckResult> results;
    QObject::connect(&updater, &services::SoftwareUpdater::updateCheckFinished,
        [&](const UpdateCheckResult &result) { results.append(result); });
    updater.setAutomaticallyChecksForUpdates(true);
    updater.startUpdater();
    updater.checkForUpdates();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.first().outcome, Outcome::noFeed);
    EXPECT_EQ(results.first().message(QStringLiteral("1.0")),
        "This build of Korvane has no update feed configured, so it cannot check for updates.");
    // This build is configured without a feed.
    EXPECT_FALSE(services::configuredUpdateFeedURL());
}

TEST(UpdaterService, TheCheckComparesTheFeedsVersionWithTheRunningOne)
{
    const struct
    {
        QByteArray feed;
        const char *current;
        Outcome outcome;
        const char *message;
    } cases[] = {
        {R"({"version": "1.10.0"})", "1.9", Outcome::updateAvailable,
            "Korvane 1.10.0 is available; you have version 1.9."},
        {R"({"version": "1.9"})", "1.9.0", Outcome::upToDate, "Korvane 1.9.0 is up to date."},
        {R"({"version": 2})", "1.9", Outcome::failed, "The update check failed: the update feed names no version."},
        {"<html></html>", "1.9", Outcome::failed, "The update check failed: the update feed names no version."},
    };
    for (const auto &example : cases) {
        const std::optional<UpdateCheckResult> result = checkAgainst(example.feed, QString::fromUtf8(example.current));
        ASSERT_TRUE(result) << example.feed.constData();
        EXPECT_EQ(result->outcome, example.outcome) << example.feed.constData();
        EXPECT_EQ(result->message(QString::fromUtf8(example.current)), QString::fromUtf8(example.message));
    }
}

TEST(UpdaterService, TheAutomaticSettingsAreStoredAndOffAtFirst)
{
    UpdaterFixture fixture;
    services::SoftwareUpdater updater(fixture.defaults, std::nullopt, QStringLiteral("1.0"));
    EXPECT_FALSE(updater.automaticallyChecksForUpdates());
    EXPECT_FALSE(updater.automaticallyDownloadsUpdates());
    updater.setAutomaticallyChecksForUpdates(true);
    updater.setAutomaticallyDownloadsUpdates(true);
    const services::SoftwareUpdater again(fixture.defaults, std::nullopt, QStringLiteral("1.0"));
    EXPECT_TRUE(again.automaticallyChecksForUpdates());
    EXPECT_TRUE(again.automaticallyDownloadsUpdates());
}

} // namespace
} // namespace korvane

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "services/analytics/AppAnalyticsServiceClient.h"
#include "services/help/BundledResourceLocator.h"

#include "services/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>

namespace korvane {
namespace {

QString propertyList(const char *endpoint)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                          "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                          "<plist version=\"1.0\"><dict><key>PROJECT_ID</key><string>korvane</string>"
                          "<key>IS_ENABLED</key><true/><key>ANALYTICS_ENDPOINT</key><string>%1</string></dict></plist>")
        .arg(QString::fromUtf8(endpoint));
}

QString writeFile(const QTemporaryDir &folder, const QString &name, const QString &text)
{
    const QString path = folder.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    return path;
}

TEST(AppAnalyticsServiceClient, ReadsOnlyAnHttpsEndpointFromItsConfiguration)
{
    QTemporaryDir folder;
    const services::AppAnalyticsServiceClient client;
    const struct
    {
        const char *label;
        QString text;
        std::optional<QUrl> endpoint;
    } cases[] = {
        {"https", propertyList("https://collect.example.org/v1"), QUrl("https://collect.example.org/v1")},
        {"plain http", propertyList("http://collect.example.org/v1"), std::nullopt},
        {"no host", propertyList("https:///v1"), std::nullopt},
        {"not a property list", QStringLiteral("{\"ANALYTICS_ENDPOINT\": \"https://collect.example.org\"}"),
            std::nullopt},
    };
    for (const auto &example : cases) {
        const auto options = client.optionsFromFile(writeFile(folder, QStringLiteral("config.plist"), example.text));
        EXPECT_EQ(options ? std::optional<QUrl>(options->endpoint) : std::nullopt, example.endpoint) << example.label;
    }
    EXPECT_FALSE(client.optionsFromFile(folder.filePath(QStringLiteral("missing.plist"))));
}

TEST(AppAnalyticsServiceClient, PostsEventsWithTheDefaultsOnlyOnceConfiguredAndCollecting)
{
    test::LoopbackHttpServer server;
    services::AppAnalyticsServiceClient client;
    client.setDefaultEventParameters({{"app_version", "2.1"}});
    client.logEvent(QStringLiteral("app_session_start"), {});
    client.configure({server.url()});
    client.logEvent(QStringLiteral("app_session_start"), {});
    client.setAnalyticsCollectionEnabled(true);
    client.logEvent(QStringLiteral("app_session_end"), {{"engagement_seconds", qint64(90)}});

    ASSERT_TRUE(server.waitForRequest());
    EXPECT_TRUE(server.request().startsWith("POST /feed"));
    EXPECT_EQ(QJsonDocument::fromJson(server.requestBody()).toVariant(),
        QJsonDocument::fromJson(
            R"({"name":"app_session_end","parameters":{"app_version":"2.1","engagement_seconds":90}})")
            .toVariant());
}

TEST(BundledResourceLocator, TakesTheFirstFolderThatHoldsTheFile)
{
    QTemporaryDir first;
    QTemporaryDir second;
    const QString path = writeFile(second, QStringLiteral("Firebase/GoogleService-Info.plist"), QStringLiteral("x"));
    writeFile(first, QStringLiteral("GoogleService-Info.plist"), QStringLiteral("x"));
    const QStringList folders {first.path(), second.path()};
    EXPECT_EQ(services::BundledResourceLocator::url(
                  QStringLiteral("GoogleService-Info"), QStringLiteral("plist"), QStringLiteral("Firebase"), folders),
        path);
    EXPECT_EQ(services::BundledResourceLocator::url(
                  QStringLiteral("GoogleService-Info"), QStringLiteral("plist"), QString(), folders),
        first.filePath(QStringLiteral("GoogleService-Info.plist")));
    EXPECT_FALSE(services::BundledResourceLocator::url(
        QStringLiteral("GoogleService-Info"), QStringLiteral("json"), QStringLiteral("Firebase"), folders));
}

} // namespace
} // namespace korvane

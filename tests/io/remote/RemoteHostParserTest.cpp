// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include "io/remote/RemoteHostParser.h"
#include "io/remote/RemoteImportError.h"

using namespace korvane::io;

namespace {

struct ParseCase
{
    const char *text;
    RemoteImportProtocol selected;
    // Expected result, or the failure text.
    RemoteImportProtocol protocolKind;
    const char *host;
    std::optional<qint64> port;
    std::optional<const char *> path;
    const char *failure = nullptr;
};

constexpr auto sftp = RemoteImportProtocol::sftp;
constexpr auto ftp = RemoteImportProtocol::ftp;

QString failureOf(const QString &text, RemoteImportProtocol selected)
{
    try {
        RemoteHostParser::parse(text, selected);
    } catch (const RemoteImportError &error) {
        return error.description();
    }
    return QStringLiteral("(parsed)");
}

} // namespace

TEST(RemoteHostParser, ParseTable)
{
    const ParseCase cases[] = {
        {"", sftp, sftp, "", {}, {}, "Enter a host before connecting."},
        {"   \n", sftp, sftp, "", {}, {}, "Enter a host before connecting."},
        {"lab1", sftp, sftp, "lab1", {}, {}},
        {" lab1\n", ftp, ftp, "lab1", {}, {}},
        {"lab 1", sftp, sftp, "lab 1", {}, {}},
        {"lab1:2222", sftp, sftp, "lab1", 2222, {}},
        {"lab1:2222/data/run", sftp, sftp, "lab1", 2222, "/data/run"},
        {"lab1/", sftp, sftp, "lab1", {}, "/"},
        {"/data", sftp, sftp, "", {}, {}, "Enter a valid remote host."},
        {"lab1:", sftp, sftp, "lab1:", {}, {}},
        {"lab1:abc", sftp, sftp, "lab1:abc", {}, {}},
        {"lab1:0", sftp, sftp, "lab1:0", {}, {}},
        {"lab1:-5", sftp, sftp, "lab1:-5", {}, {}},
        {"lab1:+22", sftp, sftp, "lab1", 22, {}},
        {"lab1:70000", sftp, sftp, "lab1", 70000, {}},
        {"lab1:99999999999999999999", sftp, sftp, "lab1:99999999999999999999", {}, {}},
        {"fe80::1", sftp, sftp, "fe80::1", {}, {}},
        {"ftp://lab1", sftp, ftp, "lab1", {}, {}},
        {"SFTP://lab1:2200/home/u", ftp, sftp, "lab1", 2200, "/home/u"},
        {"sftp://lab1/my%20data", ftp, sftp, "lab1", {}, "/my data"},
        {"sftp://[fe80::1]:2200/x", ftp, sftp, "fe80::1", 2200, "/x"},
        {"https://lab1", sftp, sftp, "", {}, {}, "Use an FTP or SFTP host URL."},
        {"https://ada@lab1", sftp, sftp, "", {}, {}, "Use an FTP or SFTP host URL."},
        {"ftp:///data", sftp, sftp, "", {}, {}, "Use an FTP or SFTP host URL."},
        {"ftp://ada@lab1", sftp, sftp, "", {}, {},
         "Host URLs cannot include usernames, passwords, query strings, or fragments."},
        {"ftp://ada:secret@lab1", sftp, sftp, "", {}, {},
         "Host URLs cannot include usernames, passwords, query strings, or fragments."},
        {"ftp://@lab1", sftp, sftp, "", {}, {},
         "Host URLs cannot include usernames, passwords, query strings, or fragments."},
        {"ftp://lab1/?x=1", sftp, sftp, "", {}, {},
         "Host URLs cannot include usernames, passwords, query strings, or fragments."},
        {"ftp://lab1/#top", sftp, sftp, "", {}, {},
         "Host URLs cannot include usernames, passwords, query strings, or fragments."},
    };
    for (const ParseCase &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        if (c.failure) {
            EXPECT_EQ(failureOf(text, c.selected), QString::fromUtf8(c.failure)) << c.text;
            continue;
        }
        RemoteParsedHost expected {c.protocolKind, QString::fromUtf8(c.host), c.port, std::nullopt};
        if (c.path)
            expected.path = QString::fromUtf8(*c.path);
        try {
            const RemoteParsedHost parsed = RemoteHostParser::parse(text, c.selected);
            EXPECT_EQ(parsed, expected) << c.text << " gave host " << parsed.host.toStdString();
        } catch (const RemoteImportError &error) {
            ADD_FAILURE() << c.text << ": " << error.what();
        }
    }
    EXPECT_TRUE(RemoteHostParser::hasExplicitScheme(QStringLiteral("  x-y.z+1://h")));
    EXPECT_FALSE(RemoteHostParser::hasExplicitScheme(QStringLiteral("1x://h")));
}

TEST(RemoteHostParser, NormalizedRemotePath)
{
    EXPECT_EQ(RemoteHostParser::normalizedRemotePath(std::nullopt), QStringLiteral("/"));
    EXPECT_EQ(RemoteHostParser::normalizedRemotePath(QString()), QStringLiteral("/"));
    EXPECT_EQ(RemoteHostParser::normalizedRemotePath(QStringLiteral("   ")), QStringLiteral("/"));
    EXPECT_EQ(RemoteHostParser::normalizedRemotePath(QStringLiteral("data")), QStringLiteral("/data"));
    EXPECT_EQ(RemoteHostParser::normalizedRemotePath(QStringLiteral("/data/")), QStringLiteral("/data/"));
    EXPECT_EQ(RemoteHostParser::normalizedRemotePath(QStringLiteral("//a/../b")), QStringLiteral("//a/../b"));
}

TEST(RemoteHostParser, Configuration)
{
    struct Case
    {
        const char *host;
        RemoteImportProtocol selected;
        std::optional<qint64> settingsPort;
        std::optional<RemoteImportProtocol> resolvedProtocol;
        std::optional<qint64> resolvedPort;
        RemoteImportProtocol protocol;
        qint64 port;
        const char *path;
    };
    const Case cases[] = {
        {"lab1", sftp, {}, {}, {}, sftp, 22, "."},
        {"lab1", ftp, {}, {}, {}, ftp, 21, "/"},
        {"lab1/data", ftp, {}, {}, {}, ftp, 21, "/data"},
        {"lab1", sftp, 2022, {}, {}, sftp, 2022, "."},
        {"lab1", sftp, 2022, {}, 2200, sftp, 2200, "."},
        {"lab1:2222", sftp, 2022, {}, 2200, sftp, 2222, "."},
        {"ftp://lab1", sftp, {}, {}, {}, ftp, 21, "/"},
        {"ftp://lab1", sftp, {}, sftp, {}, sftp, 22, "."},
        {"lab1", ftp, {}, sftp, 2201, sftp, 2201, "."},
    };
    for (const Case &c : cases) {
        RemoteConnectionSettings settings;
        settings.hostInput = QString::fromUtf8(c.host);
        settings.selectedProtocol = c.selected;
        settings.port = c.settingsPort;
        settings.username = QStringLiteral("  ada\n");
        settings.remotePath = QStringLiteral("/ignored");
        settings.trustedSFTPHostFingerprints = {QStringLiteral("t")};
        const RemoteConnectionConfiguration configuration
            = RemoteHostParser::configuration(settings, c.resolvedProtocol, c.resolvedPort);
        EXPECT_EQ(configuration.selectedProtocol, c.protocol) << c.host;
        EXPECT_EQ(configuration.port, c.port) << c.host;
        EXPECT_EQ(configuration.remotePath, QString::fromUtf8(c.path)) << c.host;
        EXPECT_EQ(configuration.hostInput, settings.hostInput);
        EXPECT_EQ(configuration.normalizedHost, QStringLiteral("lab1"));
        EXPECT_EQ(configuration.username, QStringLiteral("ada"));
        EXPECT_EQ(configuration.trustedSFTPHostFingerprints, settings.trustedSFTPHostFingerprints);
    }
    RemoteConnectionSettings bad;
    bad.hostInput = QStringLiteral("/data");
    EXPECT_THROW(RemoteHostParser::configuration(bad, {}, {}), RemoteImportError);
    EXPECT_THROW(RemoteHostParser::sanitizedHistoryEntry(bad), RemoteImportError);
}

TEST(RemoteHostParser, HostInputCarriesTheFolder)
{
    const auto input = [](const char *host, const char *path) {
        return RemoteHostParser::hostInput(QString::fromUtf8(host), sftp, QString::fromUtf8(path));
    };
    EXPECT_EQ(input("lab1", "/data/run"), QStringLiteral("lab1/data/run"));
    EXPECT_EQ(input("lab1/", "/x"), QStringLiteral("lab1/x"));
    EXPECT_EQ(input("lab1/home", "/x"), QStringLiteral("lab1/home"));
    EXPECT_EQ(input("sftp://lab1:2222", "data"), QStringLiteral("sftp://lab1:2222/data"));
    EXPECT_EQ(input("lab1", "/"), QStringLiteral("lab1"));
    EXPECT_EQ(input("  ", "/x"), QString());
    EXPECT_EQ(input(" /bad ", "/x"), QStringLiteral("/bad/x"));
}

TEST(RemoteHostParser, SanitizedHistoryEntry)
{
    RemoteConnectionSettings settings;
    settings.hostInput = QStringLiteral("lab1");
    settings.username = QStringLiteral(" ada ");
    const RemoteHostHistoryEntry first = RemoteHostParser::sanitizedHistoryEntry(settings);
    EXPECT_EQ(first.protocolKind, sftp);
    EXPECT_EQ(first.hostInput, QStringLiteral("lab1"));
    EXPECT_EQ(first.port, 22);
    EXPECT_EQ(first.username, QStringLiteral("ada"));
    EXPECT_EQ(first.remotePath, QStringLiteral("/"));
    EXPECT_NE(RemoteHostParser::sanitizedHistoryEntry(settings).id, first.id);
}

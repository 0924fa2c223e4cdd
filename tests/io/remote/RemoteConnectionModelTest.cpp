// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include "io/remote/RemoteConnectionSettings.h"
#include "io/remote/RemoteFileClient.h"
#include "io/remote/RemoteImportError.h"
#include "model/coding/Json.h"

using namespace korvane;
using namespace korvane::io;

namespace {

model::Json parse(const char *text)
{
    return model::parseJson(QByteArray(text));
}

} // namespace

TEST(RemoteConnectionSettings, FreshSettingsWriteEveryRequiredKeyAndReadBackEqual)
{
    const model::Json json = model::toJson(RemoteConnectionSettings {});
    EXPECT_EQ(json, parse(R"({"selectedProtocol":"sftp","authMode":"password","hostInput":"","username":"",
        "remotePath":"/","hostHistory":[],"trustedSFTPHostFingerprints":[]})"));
    EXPECT_EQ(model::fromJson<RemoteConnectionSettings>(json), RemoteConnectionSettings {});
}

TEST(RemoteConnectionSettings, FullSettingsRoundTrip)
{
    RemoteConnectionSettings settings;
    settings.selectedProtocol = RemoteImportProtocol::ftp;
    settings.authMode = RemoteAuthMode::sshKey;
    settings.hostInput = QStringLiteral("lab1:2222/data");
    settings.port = 2222;
    settings.username = QStringLiteral("ada");
    settings.remotePath = QStringLiteral("/data");
    settings.workingFolderBookmark = QByteArray("\x00\x01\xFF", 3);
    settings.workingFolderDisplayPath = QStringLiteral("/home/ada/in");
    RemoteHostHistoryEntry entry;
    entry.hostInput = QStringLiteral("lab1");
    entry.port = 22;
    entry.username = QStringLiteral("ada");
    entry.remotePath = QStringLiteral("/");
    settings.hostHistory = {entry};
    settings.trustedSFTPHostFingerprints = {QStringLiteral("lab1:22 SHA256:abc")};

    const model::Json json = model::toJson(settings);
    EXPECT_EQ(json["workingFolderBookmark"], "AAH/");
    EXPECT_EQ(json["hostHistory"][0]["id"], entry.id.toString(QUuid::WithoutBraces).toUpper().toStdString());
    EXPECT_EQ(model::fromJson<RemoteConnectionSettings>(json), settings);
}

TEST(RemoteConnectionSettings, RequiredKeysAndExactProtocolTexts)
{
    const char *const refused[] = {
        R"({"selectedProtocol":"sftp","authMode":"password","hostInput":"","username":"","remotePath":"/","trustedSFTPHostFingerprints":[]})",
        R"({"selectedProtocol":"sftp","authMode":"password","hostInput":"","username":"","remotePath":"/","hostHistory":[]})",
        R"({"selectedProtocol":"SFTP","authMode":"password","hostInput":"","username":"","remotePath":"/","hostHistory":[],"trustedSFTPHostFingerprints":[]})",
        R"({"selectedProtocol":"sftp","authMode":"password","hostInput":"","username":"","remotePath":"/","hostHistory":[{"protocolKind":"sftp","hostInput":"a","username":"","remotePath":"/"}],"trustedSFTPHostFingerprints":[]})",
    };
    for (const char *text : refused)
        EXPECT_THROW(model::fromJson<RemoteConnectionSettings>(parse(text)), model::CodingError) << text;

    const auto settings = model::fromJson<RemoteConnectionSettings>(parse(
        R"({"selectedProtocol":"ftp","authMode":"sshAgent","hostInput":"h","username":"u","remotePath":"/","port":null,
            "hostHistory":[{"id":"6f1c5a3e-0000-4000-8000-000000000001","protocolKind":"ftp","hostInput":"h","username":"u","remotePath":"/"}],
            "trustedSFTPHostFingerprints":[]})"));
    EXPECT_FALSE(settings.port);
    ASSERT_EQ(settings.hostHistory.size(), 1);
    EXPECT_FALSE(settings.hostHistory[0].port);
}

TEST(RemoteConnectionModel, ErrorTexts)
{
    EXPECT_EQ(RemoteImportError::unsupportedAuthMode(RemoteAuthMode::sshAgent).description(),
              QStringLiteral("SSH Agent is not available for this connection yet."));
    EXPECT_EQ(RemoteImportError::hostKeyNotTrusted(QStringLiteral("SHA256:x")).description(),
              QStringLiteral("This SFTP server is not trusted yet. Fingerprint: SHA256:x"));
    EXPECT_EQ(RemoteImportError::hostKeyChanged({QStringLiteral("lab1:22"), QStringLiteral("SHA256:y"), QStringLiteral("lab1:22 SHA256:y")})
                  .description(),
              QStringLiteral("This server's SSH key for lab1:22 has changed since you last connected, which can indicate a "
                             "man-in-the-middle attack. Only continue if you expected this. New fingerprint: SHA256:y"));
    EXPECT_EQ(RemoteImportError::cancelled().description(), QStringLiteral("Remote import cancelled."));
    EXPECT_EQ(RemoteImportError::validation(QStringLiteral("m")).description(), QStringLiteral("m"));
}

TEST(RemoteConnectionModel, SupportedDataFilesAndItemIdentity)
{
    const auto file = [](const char *name, bool directory = false) {
        return RemoteFileItem {QString::fromUtf8(name), QStringLiteral("/x/") + QString::fromUtf8(name), directory, {}, {}};
    };
    EXPECT_TRUE(file("Run1.CSV").isSupportedDataFile());
    EXPECT_TRUE(file("a.dat").isSupportedDataFile());
    EXPECT_TRUE(file("b.tsv").isSupportedDataFile());
    EXPECT_FALSE(file("data.xlsx").isSupportedDataFile());
    EXPECT_FALSE(file("README").isSupportedDataFile());
    EXPECT_FALSE(file("x.csv", true).isSupportedDataFile());

    RemoteFileItem a = file("a.csv");
    RemoteFileItem b = a;
    b.size = 5;
    EXPECT_EQ(a.id(), b.id());
    EXPECT_NE(a, b);
}

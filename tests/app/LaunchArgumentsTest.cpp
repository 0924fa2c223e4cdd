// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "app/LaunchArguments.h"

#include "common/TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

TEST(LaunchArguments, ResolvesFilesAgainstTheWorkingFolderAndKeepsURLs)
{
    QTemporaryDir folder;
    const QString cwd = folder.path();
    // A file whose name looks like a URL is still the file.
    QFile odd(folder.filePath(QStringLiteral("wiki:page.vorn")));
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));

    const QStringList arguments {QStringLiteral("My Study.vorn"), QStringLiteral("../up/data.csv"),
        QStringLiteral("/abs/other.vorn"), QStringLiteral("korvane-wiki://page/intro?q=fit"),
        QStringLiteral("korvane://auth-callback?state=abc"), QStringLiteral("wiki:page.vorn"),
        QStringLiteral("file:///abs/x.json"), QString()};
    const QList<QUrl> expected {QUrl::fromLocalFile(cwd + QStringLiteral("/My Study.vorn")),
        QUrl::fromLocalFile(QDir::cleanPath(cwd + QStringLiteral("/../up/data.csv"))),
        QUrl::fromLocalFile(QStringLiteral("/abs/other.vorn")), QUrl(QStringLiteral("korvane-wiki://page/intro?q=fit")),
        QUrl(QStringLiteral("korvane://auth-callback?state=abc")),
        QUrl::fromLocalFile(cwd + QStringLiteral("/wiki:page.vorn")),
        QUrl::fromLocalFile(QStringLiteral("/abs/x.json"))};
    EXPECT_EQ(korvane::app::incomingURLs(arguments, cwd), expected);
}

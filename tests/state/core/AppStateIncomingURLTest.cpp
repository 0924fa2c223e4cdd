// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

#include <QtCore/QUrlQuery>

using namespace korvane;
using namespace korvane::test;
using state::AccountMode;

namespace {

QUrl callback(const QString &state, const char *base = "korvane://auth-callback")
{
    QUrl url(QString::fromUtf8(base));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("code"), QStringLiteral("c0de"));
    query.addQueryItem(QStringLiteral("state"), state);
    url.setQuery(query);
    return url;
}

QString stateOf(const QUrl &redirect)
{
    return QUrlQuery(redirect).queryItemValue(QStringLiteral("state"));
}

} // namespace

TEST_F(AppStateTest, WorkspaceFilesOpenAndOtherFilesAreRefused)
{
    const std::pair<const char *, const char *> refused[] = {
        {"/data/table.csv", "Unsupported workspace file: table.csv"},
        {"/data/README", "Unsupported workspace file: README"},
    };
    for (const auto &[path, message] : refused) {
        appState.handleIncomingURL(QUrl::fromLocalFile(QString::fromUtf8(path)));
        EXPECT_EQ(appState.errorMessage(), QString::fromUtf8(message));
        EXPECT_FALSE(appState.hasAttemptedLastActiveProjectRestore);
    }

    appState.errorMessage.set(std::nullopt);
    for (const char *path : {"/w/a.VORN", "/w/b.Json", "/w/c.vorn"}) {
        appState.hasAttemptedLastActiveProjectRestore = false;
        appState.handleIncomingURL(QUrl::fromLocalFile(QString::fromUtf8(path)));
        EXPECT_TRUE(appState.hasAttemptedLastActiveProjectRestore) << path;
    }
    // The files do not exist, so a load that has already come back may report that; none is
    // refused as no workspace.
    EXPECT_FALSE(appState.errorMessage().value_or(QString()).startsWith(QStringLiteral("Unsupported workspace file")));
    EXPECT_TRUE(harness.backend.calls.isEmpty());
}

TEST_F(AppStateTest, UnsavedChangesKeepTheWorkspaceFromBeingReplaced)
{
    appState.markProjectSaved(std::nullopt);
    appState.variables.set({variable("changed since the save")});
    appState.handleIncomingURL(QUrl::fromLocalFile(QStringLiteral("/w/a.vorn")));
    EXPECT_FALSE(appState.hasAttemptedLastActiveProjectRestore);
}

TEST_F(AppStateTest, WikiLinksInAnyLetterCaseAskForTheWikiWindow)
{
    QList<QUrl> requested;
    QObject::connect(&appState, &state::AppState::wikiLinkRequested, [&](const QUrl &url) { requested.append(url); });
    const QUrl links[] = {QUrl(QStringLiteral("WIKI://fits/power-law")), QUrl(QStringLiteral("Korvane-Wiki://home"))};
    for (const QUrl &link : links)
        appState.handleIncomingURL(link);
    EXPECT_EQ(requested, QList<QUrl>(std::begin(links), std::end(links)));
    EXPECT_TRUE(harness.backend.calls.isEmpty());
}

TEST_F(AppStateTest, OnlyTheCallbackOfASignInThisProcessStartedReachesTheBackend)
{
    const QString pending = stateOf(harness.account.beginSignInCallback());
    ASSERT_EQ(pending.size(), 32);
    EXPECT_NE(stateOf(StateHarness().account.beginSignInCallback()), pending);

    const QUrl ignored[] = {
        callback(QStringLiteral("forged")),
        callback(pending, "https://evil.example/auth-callback"),
        callback(pending, "korvane://elsewhere"),
        QUrl(QStringLiteral("korvane://auth-callback#access_token=a&refresh_token=b")),
    };
    for (const QUrl &url : ignored)
        appState.handleIncomingURL(url);
    EXPECT_TRUE(harness.backend.calls.isEmpty());
    EXPECT_FALSE(appState.errorMessage());
    EXPECT_FALSE(harness.account.lastIncomingURL());

    const QUrl accepted = callback(pending);
    appState.handleIncomingURL(accepted);
    EXPECT_EQ(harness.backend.calls, QStringList {QStringLiteral("setSessionFromIncomingURL ") + accepted.toString()});
    EXPECT_EQ(harness.account.mode(), AccountMode::protected_);
    EXPECT_FALSE(harness.account.isHandlingIncomingURL());
    EXPECT_EQ(harness.account.lastIncomingURL(), accepted);

    // One callback per sign-in: the same link again is ignored.
    appState.handleIncomingURL(accepted);
    EXPECT_EQ(harness.backend.calls.size(), 1);
}

TEST_F(AppStateTest, RejectedCallbackAndFailedBootstrapShowTheBackendsMessage)
{
    harness.backend.callbackSession = ScriptedBackend::failure("The sign-in link has expired.");
    appState.handleIncomingURL(callback(stateOf(harness.account.beginSignInCallback())));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("The sign-in link has expired."));
    EXPECT_EQ(harness.account.mode(), AccountMode::localOnly);

    harness.backend.calls.clear();
    harness.backend.storedSession = ScriptedBackend::failure("offline");
    appState.bootstrapHostedAccountOnLaunch();
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("offline"));
    EXPECT_EQ(harness.backend.calls, QStringList {QStringLiteral("currentSession")});
}

TEST_F(AppStateTest, BootstrapRestoresOrSignsInAnonymouslyOnlyWithoutASession)
{
    appState.bootstrapHostedAccountOnLaunch();
    EXPECT_EQ(
        harness.backend.calls, (QStringList {QStringLiteral("currentSession"), QStringLiteral("signInAnonymously")}));
    EXPECT_EQ(harness.account.mode(), AccountMode::anonymous);

    harness.backend.calls.clear();
    appState.bootstrapHostedAccountOnLaunch();
    EXPECT_TRUE(harness.backend.calls.isEmpty());
    EXPECT_FALSE(appState.errorMessage());

    StateHarness restored;
    restored.backend.storedSession = ScriptedBackend::session(false);
    restored.make().bootstrapHostedAccountOnLaunch();
    EXPECT_EQ(restored.backend.calls, QStringList {QStringLiteral("currentSession")});
    EXPECT_EQ(restored.account.mode(), AccountMode::protected_);
}

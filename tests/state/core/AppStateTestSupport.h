// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// An application state over its own settings files, a fresh figure store, a recording
// analytics tracker and a scripted hosted backend, and a recorder of the fields it announces.

#include "model/figure/FigureState.h"
#include "state/account/AccountState.h"
#include "state/account/HostedAIBackend.h"
#include "state/analytics/AppAnalyticsTracking.h"
#include "state/assistant/AIState.h"
#include "state/core/AppState.h"

#include "common/TestSupport.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace korvane::test {

/// A hosted backend that answers every request at once with the reply the test set, and
/// records which requests it received.
class ScriptedBackend : public state::HostedAIBackend
{
public:
    void currentSession(Reply reply) override { answer(QStringLiteral("currentSession"), storedSession, reply); }
    void signInAnonymously(Reply reply) override
    {
        answer(QStringLiteral("signInAnonymously"), anonymousSession, reply);
    }
    void setSessionFromIncomingURL(const QUrl &url, Reply reply) override
    {
        answer(QStringLiteral("setSessionFromIncomingURL ") + url.toString(), callbackSession, reply);
    }

    static state::HostedAuthReply session(bool anonymous = true)
    {
        return {state::HostedAuthSession {QStringLiteral("token"), {QUuid::createUuid(), anonymous, {}}}, std::nullopt};
    }
    static state::HostedAuthReply failure(const char *message) { return {std::nullopt, QString::fromUtf8(message)}; }

    state::HostedAuthReply storedSession;
    state::HostedAuthReply anonymousSession = session();
    state::HostedAuthReply callbackSession = session(false);
    QStringList calls;

private:
    void answer(const QString &call, const state::HostedAuthReply &scripted, const Reply &reply)
    {
        calls.append(call);
        reply(scripted);
    }
};

/// Everything an application state is built over. Settings can be prepared before `make()`.
struct StateHarness
{
    static inline const QUrl deepLinkBase {QStringLiteral("korvane://auth-callback")};

    QTemporaryDir folder;
    QSettings presentationDefaults {folder.filePath(QStringLiteral("presentation.ini")), QSettings::IniFormat};
    QSettings recoveryDefaults {folder.filePath(QStringLiteral("recovery.ini")), QSettings::IniFormat};
    ScriptedBackend backend;
    state::AccountState account {backend, deepLinkBase};
    state::AIState ai;
    model::FigureState figures;
    state::RecordingAppAnalytics analytics;
    std::unique_ptr<state::AppState> state;

    state::AppState &make(python::PythonEngine *engine = nullptr, bool warmUpPython = false)
    {
        state = std::make_unique<state::AppState>(
            state::AppStateServices {
                .account = &account,
                .ai = &ai,
                .figure = &figures,
                .analytics = &analytics,
                .assistantPresentationDefaults = &presentationDefaults,
                .projectRecoveryDefaults = &recoveryDefaults,
                .pythonEngine = engine,
            },
            warmUpPython);
        return *state;
    }
};

/// A test fixture with a state made before each test.
class AppStateTest : public ::testing::Test
{
protected:
    StateHarness harness;
    state::AppState &appState = harness.make();
    model::FigureState &figures = harness.figures;
};

/// The fields a state announced, in order.
class FieldRecorder
{
public:
    explicit FieldRecorder(state::AppState &state)
    {
        QObject::connect(&state, &state::AppState::fieldChanged, &m_context,
            [this](state::AppStateField field) { fields.append(field); });
    }

    qsizetype count(state::AppStateField field) const { return fields.count(field); }

    QList<state::AppStateField> fields;

private:
    QObject m_context;
};

inline model::Variable variable(const char *name, model::Variable::Role role = model::Variable::Role::user)
{
    model::Variable made;
    made.name = QString::fromUtf8(name);
    made.role = role;
    return made;
}

/// A figure reference of @p kind.
inline model::FigureCardRef ref(model::FigureCardKind kind, const QUuid &id)
{
    return {kind, id};
}

} // namespace korvane::test

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// An application state over throwaway services, for the benchmarks that time state operations.

#include "model/figure/FigureState.h"
#include "state/account/AccountState.h"
#include "state/account/HostedAIBackend.h"
#include "state/analytics/AppAnalyticsTracking.h"
#include "state/assistant/AIState.h"
#include "state/core/AppState.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

namespace korvane::bench {

// A backend that never has a session: the import touches no account.
class OfflineBackend : public state::HostedAIBackend
{
public:
    void currentSession(Reply reply) override { reply({}); }
    void signInAnonymously(Reply reply) override { reply({}); }
    void setSessionFromIncomingURL(const QUrl &, Reply reply) override { reply({}); }
};

// An empty workspace over throwaway services.
struct Workspace
{
    QTemporaryDir settingsFolder;
    QSettings presentation {settingsFolder.filePath(QStringLiteral("presentation.ini")), QSettings::IniFormat};
    QSettings recovery {settingsFolder.filePath(QStringLiteral("recovery.ini")), QSettings::IniFormat};
    OfflineBackend backend;
    state::AccountState account {backend, QUrl(QStringLiteral("korvane://auth-callback"))};
    state::AIState ai;
    model::FigureState figures;
    state::NoopAppAnalytics analytics;
    state::AppState appState {{.account = &account,
                                  .ai = &ai,
                                  .figure = &figures,
                                  .analytics = &analytics,
                                  .assistantPresentationDefaults = &presentation,
                                  .projectRecoveryDefaults = &recovery},
        false};
};

/// A variable named @p name of @p rows values value(0), value(1), ...
template <typename Value> model::Variable filledVariable(const QString &name, int rows, Value value)
{
    model::Variable variable;
    variable.id = QUuid::createUuid();
    variable.name = name;
    QList<double> data;
    data.reserve(rows);
    for (int i = 0; i < rows; ++i)
        data.append(value(i));
    variable.setData(data);
    return variable;
}

} // namespace korvane::bench

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

using namespace korvane;
using namespace korvane::test;

namespace {

model::VariableProvenance from(const QUuid &source, bool refreshable)
{
    model::VariableProvenance provenance;
    provenance.sourceId = source;
    provenance.refreshable = refreshable;
    return provenance;
}

} // namespace

TEST_F(AppStateTest, OnlyRefreshableDerivedOutputsOfTheSourceGoStale)
{
    const QUuid card = QUuid::createUuid();
    const QString reason = QStringLiteral("Source PSD analysis was recomputed");
    model::Variable exported = variable("exported", model::Variable::Role::derived);
    exported.provenance = from(card, true);
    model::Variable fixed = variable("fixed", model::Variable::Role::derived);
    fixed.provenance = from(card, false);
    model::Variable users = variable("user's", model::Variable::Role::user);
    users.provenance = from(card, true);
    model::Variable other = variable("other", model::Variable::Role::derived);
    other.provenance = from(QUuid::createUuid(), true);
    model::Variable alreadyStale = exported;
    alreadyStale.id = QUuid::createUuid();
    alreadyStale.isStale = true;
    alreadyStale.staleReason = QStringLiteral("Source PDF card settings changed");
    appState.variables.set({exported, fixed, users, other, alreadyStale});

    model::DerivedFunction function;
    function.provenance = from(card, true);
    function.updatedAt = QDateTime::currentDateTimeUtc().addDays(-1);
    model::DerivedFunction otherFunction;
    otherFunction.provenance = from(card, false);
    appState.derivedFunctions.set({function, otherFunction});

    const QDateTime before = QDateTime::currentDateTimeUtc();
    appState.markDerivedOutputsStale(card, reason);
    const QList<model::Variable> &variables = appState.variables();
    EXPECT_TRUE(variables[0].isStale);
    EXPECT_EQ(variables[0].staleReason, reason);
    for (const qsizetype untouched : {1, 2, 3}) {
        EXPECT_FALSE(variables[untouched].isStale) << untouched;
        EXPECT_FALSE(variables[untouched].staleReason.has_value()) << untouched;
    }
    // Already stale outputs take the new reason.
    EXPECT_EQ(variables[4].staleReason, reason);
    EXPECT_TRUE(appState.derivedFunctions()[0].isStale);
    EXPECT_EQ(appState.derivedFunctions()[0].staleReason, reason);
    EXPECT_GE(appState.derivedFunctions()[0].updatedAt, before);
    EXPECT_FALSE(appState.derivedFunctions()[1].isStale);

    // A source without outputs writes nothing.
    const qint64 variablesRevision = appState.variablesRevision();
    const qint64 functionsRevision = appState.derivedFunctionsRevision();
    appState.markDerivedOutputsStale(QUuid::createUuid(), reason);
    EXPECT_EQ(appState.variablesRevision(), variablesRevision);
    EXPECT_EQ(appState.derivedFunctionsRevision(), functionsRevision);
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/ImportTestSupport.h"

namespace korvane::test {
namespace {

class VariableRenameAndRemovalTest : public AppStateTest
{
protected:
    const model::Variable speed = variable("speed");
    const model::Variable other = variable("other");
};

TEST_F(VariableRenameAndRemovalTest, NumericVariablesAndTheRevisionCounter)
{
    model::Variable twin = speed;
    twin.name = QStringLiteral("twin");
    appState.variables.set({speed, other, twin});
    const qint64 revision = appState.variablesRevision();

    appState.renameVariable(speed.id, QString());
    EXPECT_EQ(appState.variables().first().name, "") << "stored as given";
    EXPECT_EQ(appState.variables().last().name, "twin") << "only the first entry with the id";
    appState.renameVariable(other.id, QStringLiteral("twin"));
    EXPECT_EQ(appState.variables().at(1).name, "twin");
    appState.renameVariable(QUuid::createUuid(), QStringLiteral("nobody"));
    EXPECT_EQ(appState.variablesRevision(), revision + 2);

    appState.removeVariable(speed);
    ASSERT_EQ(appState.variables().size(), 1) << "every entry with the id";
    EXPECT_EQ(appState.variables().first().id, other.id);
    appState.removeVariable(speed);
    EXPECT_EQ(appState.variablesRevision(), revision + 4) << "a removal counts even when nothing matched";
}

TEST_F(VariableRenameAndRemovalTest, CategoricalVariablesLeaveTheRevisionAlone)
{
    model::CategoricalVariable labels;
    labels.name = QStringLiteral("labels");
    appState.categoricalVariables.set({labels});
    const qint64 revision = appState.variablesRevision();

    appState.renameCategoricalVariable(labels.id, QStringLiteral(" kinds "));
    EXPECT_EQ(appState.categoricalVariables().first().name, " kinds ");
    appState.removeCategoricalVariable(labels);
    EXPECT_TRUE(appState.categoricalVariables().isEmpty());
    EXPECT_EQ(appState.variablesRevision(), revision);
}

TEST_F(VariableRenameAndRemovalTest, RemovalLeavesWhatRefersToTheVariable)
{
    model::XYPlotCard card;
    card.xVariableId = speed.id;
    appState.xyPlotCards.set({card});
    appState.variables.set({speed});
    appState.removeVariable(speed);
    EXPECT_EQ(appState.xyPlotCards().first().xVariableId, speed.id);
}

} // namespace
} // namespace korvane::test

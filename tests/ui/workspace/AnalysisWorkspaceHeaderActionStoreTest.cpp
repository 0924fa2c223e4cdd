// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceHeaderActionStore.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace korvane::ui;
using Kind = AnalysisWorkspaceHeaderActionKind;
using ActionAvailability = AnalysisWorkspaceHeaderActionAvailability;

namespace {

AnalysisWorkspaceHeaderActionConfiguration configuration(ActionAvailability addPlot, ActionAvailability runAnalysis)
{
    return {addPlot, runAnalysis, AnalysisWorkspaceHeaderExportAction::loading(), {}};
}

AnalysisWorkspaceHeaderActionConfiguration enabledBoth()
{
    return configuration(ActionAvailability::enabled(), ActionAvailability::enabled());
}

korvane::model::FigureLayerID layer(const QUuid &figure)
{
    return {figure, {korvane::model::AnalysisCardKind::xy, QUuid::createUuid()}, std::nullopt};
}

struct StoreTest : ::testing::Test
{
    AnalysisWorkspaceHeaderActionStore store;
    QSignalSpy configurations {&store, &AnalysisWorkspaceHeaderActionStore::configurationsChanged};
    QSignalSpy panels {&store, &AnalysisWorkspaceHeaderActionStore::activePanelsChanged};
    const QUuid workspace = QUuid::createUuid();
    const QUuid anchor = QUuid::createUuid();
};

} // namespace

TEST(AnalysisWorkspaceHeaderActionKind, RawValuesEndTheIdentifiers)
{
    EXPECT_EQ(rawValue(Kind::addPlot), QStringLiteral("addPlot"));
    EXPECT_EQ(rawValue(Kind::runAnalysis), QStringLiteral("runAnalysis"));
    EXPECT_EQ(allAnalysisWorkspaceHeaderActionKinds[0], Kind::addPlot);
}

TEST(AnalysisWorkspaceHeaderActionAvailability, EqualWhenBothEnabledOrBothDisabledForTheSameReason)
{
    EXPECT_EQ(ActionAvailability::enabled(), ActionAvailability::enabled());
    EXPECT_EQ(ActionAvailability::disabled(QStringLiteral("a")), ActionAvailability::disabled(QStringLiteral("a")));
    EXPECT_NE(ActionAvailability::disabled(QStringLiteral("a")), ActionAvailability::disabled(QStringLiteral("b")));
    EXPECT_NE(ActionAvailability::enabled(), ActionAvailability::disabled(QString()));
}

TEST_F(StoreTest, AnUnregisteredWorkspaceReadsTheLoadingConfiguration)
{
    const AnalysisWorkspaceHeaderActionConfiguration loading = store.configuration(workspace);
    EXPECT_EQ(
        loading.addPlotAvailability, ActionAvailability::disabled(QStringLiteral("Action loading for this figure.")));
    EXPECT_EQ(loading.runAnalysisAvailability,
        ActionAvailability::disabled(QStringLiteral("Action loading for this figure.")));
    EXPECT_EQ(loading.exportAction.availability,
        ActionAvailability::disabled(QStringLiteral("Export action loading for this figure.")));
    EXPECT_EQ(loading.exportAction.help, QStringLiteral("Export"));
    EXPECT_EQ(loading.exportAction.accessibilityLabel, QStringLiteral("Export"));
    EXPECT_TRUE(loading.canvasActions.isEmpty());
    ASSERT_TRUE(loading.exportAction.perform);
    loading.exportAction.perform(); // does nothing, and does not fail

    // Nor can a panel open before the workspace registers; nobody hears of it.
    store.setActivePanel(Kind::addPlot, workspace);
    EXPECT_FALSE(store.activePanel(workspace));
    EXPECT_EQ(panels.count(), 0);
}

TEST_F(StoreTest, TheSameRequestTwiceClosesThePanelAndAThirdOpensItAgain)
{
    store.registerConfiguration(enabledBoth(), workspace);
    const auto source = layer(workspace);
    store.setActivePanel(Kind::addPlot, workspace, anchor, source);
    EXPECT_EQ(store.activePanel(workspace, anchor), Kind::addPlot);
    store.setActivePanel(Kind::addPlot, workspace, anchor, source);
    EXPECT_FALSE(store.activePanel(workspace, anchor));
    store.setActivePanel(Kind::addPlot, workspace, anchor, source);
    EXPECT_EQ(store.activePanel(workspace, anchor), Kind::addPlot);
    EXPECT_EQ(panels.count(), 3);
}

TEST_F(StoreTest, ADifferentSourceAnchorOrKindSwitchesThePanel)
{
    store.registerConfiguration(enabledBoth(), workspace);
    store.setActivePanel(Kind::addPlot, workspace, anchor, layer(workspace));
    store.setActivePanel(Kind::addPlot, workspace, anchor, layer(workspace));
    EXPECT_EQ(store.activePanel(workspace, anchor), Kind::addPlot);
    const QUuid other = QUuid::createUuid();
    store.setActivePanel(Kind::addPlot, workspace, other);
    EXPECT_EQ(store.activePanel(workspace, other), Kind::addPlot);
    EXPECT_FALSE(store.activePanel(workspace, anchor));
    store.setActivePanel(Kind::runAnalysis, workspace, other);
    EXPECT_EQ(store.activePanel(workspace, other), Kind::runAnalysis);

    // Another workspace's panel is its own.
    const QUuid second = QUuid::createUuid();
    store.registerConfiguration(enabledBoth(), second);
    store.setActivePanel(Kind::addPlot, second);
    EXPECT_EQ(store.activePanel(second), Kind::addPlot);
    EXPECT_EQ(store.activePanel(workspace, other), Kind::runAnalysis);
}

TEST_F(StoreTest, APanelIsReportedOnlyForTheAnchorItWasOpenedWith)
{
    store.registerConfiguration(enabledBoth(), workspace);
    store.setActivePanel(Kind::addPlot, workspace, anchor);
    EXPECT_EQ(store.activePanel(workspace, anchor), Kind::addPlot);
    EXPECT_FALSE(store.activePanel(workspace));
    EXPECT_FALSE(store.activePanel(workspace, QUuid::createUuid()));

    store.setActivePanel(Kind::runAnalysis, workspace);
    EXPECT_EQ(store.activePanel(workspace), Kind::runAnalysis);
    EXPECT_FALSE(store.activePanel(workspace, anchor));

    store.setActivePanel(std::nullopt, workspace);
    EXPECT_FALSE(store.activePanel(workspace));
}

TEST_F(StoreTest, RegisteringClosesThePanelOnlyWhenItsKindBecomesDisabled)
{
    store.registerConfiguration(enabledBoth(), workspace);
    store.setActivePanel(Kind::addPlot, workspace);
    store.registerConfiguration(
        configuration(ActionAvailability::enabled(), ActionAvailability::disabled(QStringLiteral("no"))), workspace);
    EXPECT_EQ(store.activePanel(workspace), Kind::addPlot);
    // A disabled kind cannot open either.
    store.setActivePanel(Kind::runAnalysis, workspace);
    EXPECT_EQ(store.activePanel(workspace), Kind::addPlot);

    store.registerConfiguration(
        configuration(ActionAvailability::disabled(QStringLiteral("busy")), ActionAvailability::enabled()), workspace);
    EXPECT_FALSE(store.activePanel(workspace));
    EXPECT_EQ(store.configuration(workspace).addPlotAvailability, ActionAvailability::disabled(QStringLiteral("busy")));
}

TEST_F(StoreTest, UnregisteringDropsConfigurationAndPanelAndAlwaysNotifies)
{
    store.registerConfiguration(enabledBoth(), workspace);
    store.setActivePanel(Kind::addPlot, workspace);
    store.unregister(workspace);
    EXPECT_FALSE(store.activePanel(workspace));
    EXPECT_TRUE(store.configuration(workspace).addPlotAvailability.isDisabled());

    configurations.clear();
    panels.clear();
    store.unregister(QUuid::createUuid());
    EXPECT_EQ(configurations.count(), 1);
    EXPECT_EQ(panels.count(), 1);
}

TEST_F(StoreTest, UnregisteringMissingWorkspacesKeepsOnlyTheGivenOnes)
{
    const QUuid second = QUuid::createUuid();
    for (const QUuid &id : {workspace, second}) {
        store.registerConfiguration(enabledBoth(), id);
        store.setActivePanel(Kind::addPlot, id);
    }
    panels.clear();
    configurations.clear();
    store.unregisterMissingWorkspaces({workspace, second});
    EXPECT_EQ(panels.count(), 0); // nothing changed there
    EXPECT_EQ(configurations.count(), 1);
    EXPECT_EQ(store.activePanel(second), Kind::addPlot);

    store.unregisterMissingWorkspaces({workspace});
    EXPECT_EQ(panels.count(), 1);
    EXPECT_FALSE(store.activePanel(second));
    EXPECT_TRUE(store.configuration(second).addPlotAvailability.isDisabled());

    store.unregisterMissingWorkspaces({});
    EXPECT_FALSE(store.activePanel(workspace));
    EXPECT_TRUE(store.configuration(workspace).addPlotAvailability.isDisabled());
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The snapshot of the workspace, its content fingerprint, recording a save, the save status
// and the test whether the workspace holds content.
#include "PersistenceTestSupport.h"

#include <QtCore/QFuture>

namespace korvane::test {
namespace {

using state::SaveState;

class ProjectSnapshotTest : public PersistenceTest
{
protected:
    model::PlotAnnotation note(const char *label)
    {
        model::PlotAnnotation annotation(model::PlotAnnotationType::textLabel);
        annotation.label = QString::fromUtf8(label);
        return annotation;
    }
};

TEST_F(ProjectSnapshotTest, EveryFigureAndHeatMapWorkspaceGetsItsAnnotationListAndNoDeletedOneDoes)
{
    const QUuid first = appState.activeFigureId();
    appState.addFigure(QStringLiteral("Second"));
    const QUuid second = appState.activeFigureId();
    const QUuid deleted = QUuid::createUuid();
    model::AnnotationManager &store = appState.annotationManager();
    store.setAnnotations({note("a")}, QStringLiteral("figure:") + model::uuidText(first));
    store.setAnnotations({note("gone")}, QStringLiteral("figure:") + model::uuidText(deleted));
    store.setAnnotations({note("3d")}, QStringLiteral("plot3D:") + model::uuidText(second));
    store.setAnnotations({note("xy")}, QStringLiteral("xyPlot"));

    const state::ProjectData data = appState.projectDataSnapshot(std::nullopt, std::nullopt);
    ASSERT_TRUE(data.figureAnnotations && data.plot3DAnnotations && data.heatMapWorkspaceAnnotations);
    EXPECT_EQ(data.figureAnnotations->size(), 2);
    EXPECT_EQ(data.figureAnnotations->value(first).size(), 1);
    EXPECT_TRUE(data.figureAnnotations->contains(second));
    EXPECT_TRUE(data.figureAnnotations->value(second).isEmpty());
    EXPECT_FALSE(data.figureAnnotations->contains(deleted));
    EXPECT_EQ(data.plot3DAnnotations->size(), 2);
    EXPECT_EQ(data.plot3DAnnotations->value(second).first().label, QStringLiteral("3d"));
    EXPECT_EQ(data.heatMapWorkspaceAnnotations->keys(), QList<QUuid> {appState.activeHeatMapWorkspaceId()});
    EXPECT_EQ(data.xyPlotAnnotations.first().label, QStringLiteral("xy"));
    EXPECT_FALSE(data.heatMapAnnotations);
}

TEST_F(ProjectSnapshotTest, ModeAndTabChangeTheDocumentButNeverTheFingerprint)
{
    const QByteArray fingerprint = appState.projectContentFingerprint();
    const QByteArray written = appState.encodedProjectDataSnapshot();
    EXPECT_EQ(appState.projectContentFingerprint(), fingerprint) << "an unchanged state";

    appState.appMode.set(state::AppMode::advanced);
    appState.selectedTab.set(state::AppStateTab::charts);
    EXPECT_EQ(appState.projectContentFingerprint(), fingerprint);
    EXPECT_NE(appState.encodedProjectDataSnapshot(), written);

    appState.variables.set({variable("v")});
    EXPECT_NE(appState.projectContentFingerprint(), fingerprint);
}

TEST_F(ProjectSnapshotTest, TheWorkerEncodingsGiveTheMainThreadsBytesOfTheSnapshotAsTaken)
{
    appState.appMode.set(state::AppMode::advanced);
    appState.variables.set({variable("v")});
    const QByteArray written = appState.encodedProjectDataSnapshot();
    const QByteArray fingerprint = appState.projectContentFingerprint();
    QFuture<QByteArray> document =
        state::AppState::encodeProjectData(appState.projectDataSnapshot(appState.appMode(), appState.selectedTab()));
    QFuture<QByteArray> content =
        state::AppState::encodeProjectContentFingerprint(appState.projectDataSnapshot(std::nullopt, std::nullopt));
    appState.variables.set({variable("changed meanwhile")});

    EXPECT_EQ(document.result(), written);
    EXPECT_EQ(content.result(), fingerprint);
}

TEST_F(ProjectSnapshotTest, TheFingerprintSortsTheKeysOfEveryObject)
{
    const model::Json fingerprint = model::parseJson(appState.projectContentFingerprint());
    const auto sorted = [](const model::Json &object) {
        const std::vector<std::string> keys = keysOf(object);
        return std::is_sorted(keys.begin(), keys.end());
    };
    EXPECT_TRUE(sorted(fingerprint));
    EXPECT_EQ(keysOf(fingerprint).front(), "activeFigureId");
    EXPECT_TRUE(sorted(fingerprint["figures"][0]));
    EXPECT_TRUE(sorted(fingerprint["remoteImportSettings"]));
    EXPECT_FALSE(fingerprint.contains("appMode"));
    EXPECT_FALSE(fingerprint.contains("selectedTab"));
    EXPECT_FALSE(sorted(document())) << "the document keeps the record's order";
}

TEST_F(ProjectSnapshotTest, WhatCountsAsContent)
{
    EXPECT_FALSE(appState.hasProjectContent()) << "one empty figure, one heat-map workspace";

    appState.xyPlotUI.edit([](model::ChartAppearanceSettings &ui) { ui.xAxisLabel = QStringLiteral("t"); });
    appState.remoteImportSettings.edit([](io::RemoteConnectionSettings &s) { s.hostInput = QStringLiteral("lab"); });
    appState.annotationManager().setAnnotations({note("n")}, QStringLiteral("cdf"));
    EXPECT_FALSE(appState.hasProjectContent()) << "appearances, remote settings and annotations are not content";

    model::AIChat chat;
    chat.messages = {model::AIChatMessage {QByteArray(R"({"content":"hi"})")}};
    harness.ai.setChats({chat});
    EXPECT_FALSE(appState.hasProjectContent()) << "a chat that is not the active one";
    harness.ai.setActiveChatID(chat.id);
    EXPECT_TRUE(appState.hasProjectContent());
    harness.ai.clearChats();

    figures.addCardToFigure(appState.activeFigureId(), ref(model::FigureCardKind::xy, QUuid::createUuid()));
    EXPECT_TRUE(appState.hasProjectContent()) << "a figure entry, with no card behind it";
}

TEST_F(ProjectSnapshotTest, TheSaveStatusFollowsTheFingerprint)
{
    appState.refreshProjectDirtyState(std::nullopt);
    EXPECT_TRUE(appState.lastSavedProjectFingerprint()) << "the first refresh records a baseline";
    EXPECT_FALSE(appState.hasUnsavedProjectChanges());
    EXPECT_TRUE(isSaveState<SaveState::NoProject>(appState));

    appState.variables.set({variable("v")});
    appState.markProjectSaved(std::nullopt);
    EXPECT_TRUE(isSaveState<SaveState::NoProject>(appState)) << "recording a save leaves the status alone";
    appState.refreshProjectDirtyState(std::nullopt);
    EXPECT_TRUE(isSaveState<SaveState::Unsaved>(appState)) << "content never saved to a file or autosave";

    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-60);
    appState.lastSuccessfulSaveAt.set(earlier);
    appState.refreshProjectDirtyState(std::nullopt);
    EXPECT_EQ(appState.currentSaveState(), SaveState::saved(earlier));

    appState.variables.edit([](QList<model::Variable> &list) { list.first().name = QStringLiteral("w"); });
    appState.refreshProjectDirtyState(std::nullopt);
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());
    EXPECT_TRUE(isSaveState<SaveState::Unsaved>(appState));
}

} // namespace
} // namespace korvane::test

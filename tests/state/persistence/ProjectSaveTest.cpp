// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Saving to a project file, the unsaved-changes question and the workspace file commands.
#include "PersistenceTestSupport.h"

#include <cerrno>

namespace korvane::test {
namespace {

using state::ProjectUnsavedChangeReason;
using state::SaveState;

class ProjectSaveTest : public PersistenceTest
{
protected:
    /// A workspace saved to "w.vorn", then changed.
    void savedThenChanged()
    {
        ASSERT_TRUE(appState.saveProject(url(QStringLiteral("w.vorn")), std::nullopt, std::nullopt));
        appState.variables.set({variable("changed")});
    }
};

TEST_F(ProjectSaveTest, ASaveRecordsTheFileItsBookmarkAndTheTime)
{
    appState.variables.set({variable("v")});
    ASSERT_TRUE(appState.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt));
    appState.errorMessage.set(QStringLiteral("an earlier error"));

    ASSERT_TRUE(appState.saveProject(url(QStringLiteral("w.vorn")), std::nullopt, std::nullopt));
    const QString file = path(QStringLiteral("w.vorn"));
    EXPECT_EQ(fileBytes(file), appState.encodedProjectDataSnapshot());
    EXPECT_EQ(appState.currentProjectURL(), url(QStringLiteral("w.vorn")));
    EXPECT_EQ(appState.currentProjectSecurityBookmark(), file.toUtf8());
    EXPECT_EQ(appState.lastActiveProjectReference(),
        (state::LastActiveProjectReference {state::LastActiveProjectReference::UserFile {file.toUtf8(), file}}));
    ASSERT_TRUE(appState.lastSuccessfulSaveAt());
    EXPECT_EQ(appState.currentSaveState(), SaveState::saved(*appState.lastSuccessfulSaveAt()));
    EXPECT_FALSE(appState.hasUnsavedProjectChanges());
    EXPECT_FALSE(appState.errorMessage());
    EXPECT_TRUE(appState.isAutosaveEnabled());
    EXPECT_EQ(appState.lastSavedProjectFingerprint(), appState.projectContentFingerprint());
    EXPECT_FALSE(QFile::exists(anonymousFile()));
}

TEST_F(ProjectSaveTest, TheOnboardingDemonstrationCannotBeSaved)
{
    appState.isEphemeralOnboardingWorkspace.set(true);
    EXPECT_FALSE(appState.saveProject(url(QStringLiteral("w.vorn")), std::nullopt, std::nullopt));
    EXPECT_EQ(appState.errorMessage(),
        QStringLiteral("The onboarding demo is temporary. Return to My Workspace before saving."));
    EXPECT_TRUE(isSaveState<SaveState::NoProject>(appState));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("w.vorn"))));
}

TEST_F(ProjectSaveTest, AFullDiskOrAnUnwritableFolderLeavesThePreviousFileWhole)
{
    savedThenChanged();
    const QString file = path(QStringLiteral("w.vorn"));
    const QByteArray previous = fileBytes(file);
    model::Variable large = variable("large");
    large.setData(QList<double>(100'000, 0.123456789));
    appState.variables.set({large});

    const auto failsWithReason = [&](const QUrl &target) {
        EXPECT_FALSE(appState.saveProject(target, std::nullopt, std::nullopt));
        const QString message = appState.errorMessage().value_or(QString());
        EXPECT_TRUE(message.startsWith(QStringLiteral("Failed to save workspace: "))) << message.toStdString();
        EXPECT_EQ(appState.lastAutosaveErrorMessage(), message);
        EXPECT_EQ(appState.currentSaveState(), SaveState::failed(message));
        EXPECT_TRUE(appState.hasUnsavedProjectChanges());
        EXPECT_EQ(appState.currentProjectURL(), url(QStringLiteral("w.vorn")));
    };
    {
        const FileSizeLimit full(64 * 1024);
        failsWithReason(url(QStringLiteral("w.vorn")));
        EXPECT_EQ(appState.errorMessage(), QStringLiteral("Failed to save workspace: ") + qt_error_string(EFBIG));
    }
    EXPECT_EQ(fileBytes(file), previous);
    writeBytes(path(QStringLiteral("plain-file")), "x");
    failsWithReason(url(QStringLiteral("plain-file/w.vorn")));
    EXPECT_EQ(fileBytes(file), previous);
}

// The informative text of each reason, with the alert's fixed message and buttons.
TEST_F(ProjectSaveTest, TheQuestionExplainsWhyItIsAsked)
{
    const std::pair<ProjectUnsavedChangeReason, const char *> reasons[] = {
        {ProjectUnsavedChangeReason::openingAnotherWorkspace,
            "Save changes before opening another workspace, or discard them and continue."},
        {ProjectUnsavedChangeReason::resettingWorkspace,
            "Save changes before resetting this workspace, or discard them and reset."},
        {ProjectUnsavedChangeReason::closingWindow,
            "Save changes before closing this window, or discard them and close."},
    };
    savedThenChanged();
    for (const auto &[reason, text] : reasons) {
        alerts.shown.clear();
        EXPECT_FALSE(appState.confirmSaveOrDiscardUnsavedChanges(reason)) << "dismissed";
        ASSERT_EQ(alerts.shown.size(), 1);
        EXPECT_EQ(alerts.shown.first(),
            (state::ProjectAlert {QStringLiteral("Do you want to save the workspace?"), QString::fromUtf8(text),
                {QStringLiteral("Save"), QStringLiteral("Discard Changes")}}));
    }
}

TEST_F(ProjectSaveTest, TheAnswersOfTheQuestion)
{
    savedThenChanged();
    alerts.answer = 1;
    EXPECT_TRUE(appState.confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason::closingWindow));
    EXPECT_TRUE(appState.hasUnsavedProjectChanges()) << "discarding saves nothing";

    alerts.answer = 0;
    EXPECT_TRUE(appState.confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason::closingWindow));
    EXPECT_EQ(state::ProjectDocument::decoded(fileBytes(path(QStringLiteral("w.vorn")))).variables.first().name,
        QStringLiteral("changed"));
    EXPECT_TRUE(panels.proposedNames.isEmpty()) << "a workspace with a file saves there";

    alerts.shown.clear();
    EXPECT_TRUE(appState.confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason::closingWindow));
    EXPECT_TRUE(alerts.shown.isEmpty()) << "nothing unsaved, nothing asked";

    appState.variables.set({});
    alerts.windowEndsEditing = false;
    EXPECT_FALSE(appState.confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason::closingWindow));
    EXPECT_TRUE(alerts.shown.isEmpty()) << "a window that keeps editing stops the question";
}

// The question's comparison never holds up the window: content unchanged since it was last
// compared needs no fingerprint, and changed content is fingerprinted on the worker while the
// window goes on.
TEST_F(ProjectSaveTest, TheQuestionMakesNoFingerprintOnTheMainThread)
{
    appState.startProjectDirtyObservation();
    savedThenChanged();
    ASSERT_TRUE(appState.saveProject(url(QStringLiteral("w.vorn")), std::nullopt, std::nullopt));
    {
        WorkerGate gate(appState.projectDocumentWorker());
        bool waitedForTheWorker = false;
        QTimer opener;
        opener.setSingleShot(true);
        QObject::connect(&opener, &QTimer::timeout, [&] {
            waitedForTheWorker = true;
            gate.open();
        });
        opener.start(3000);
        EXPECT_TRUE(appState.confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason::closingWindow));
        EXPECT_FALSE(waitedForTheWorker) << "nothing changed since the save";
    }

    model::Variable large = variable("large");
    large.setData(QList<double>(300'000, 0.25));
    appState.variables.set({large});
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(0);
    alerts.answer = 1;
    EXPECT_TRUE(appState.confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason::closingWindow));
    EXPECT_GT(ticks, 0) << "the window went on while the fingerprint was made";
    EXPECT_EQ(alerts.shown.size(), 1);
}

TEST_F(ProjectSaveTest, SavingUntitledWorkGoesThroughTheSavePanel)
{
    appState.variables.set({variable("untitled")});
    ASSERT_TRUE(appState.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt));
    ASSERT_FALSE(appState.hasUnsavedProjectChanges()) << "the anonymous autosave counts as saved";

    // Untitled work is asked about before it is closed or replaced, though it was autosaved.
    alerts.answer = 0;
    EXPECT_FALSE(appState.confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason::openingAnotherWorkspace));
    EXPECT_EQ(panels.proposedNames, QStringList {QStringLiteral("Workspace.vorn")}) << "the panel was cancelled";

    panels.saveAnswer = url(QStringLiteral("chosen.vorn"));
    EXPECT_TRUE(appState.confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason::closingWindow));
    EXPECT_EQ(appState.currentProjectURL(), url(QStringLiteral("chosen.vorn")));

    alerts.shown.clear();
    appState.currentProjectURL.set(std::nullopt);
    EXPECT_TRUE(appState.confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason::resettingWorkspace));
    EXPECT_TRUE(alerts.shown.isEmpty()) << "a reset asks only about unsaved changes";
}

TEST_F(ProjectSaveTest, TheFileCommands)
{
    // Save without a file: the save panel, then a save off the main thread.
    appState.variables.set({variable("v")});
    appState.saveProjectFromMenu();
    EXPECT_EQ(panels.proposedNames, QStringList {QStringLiteral("Workspace.vorn")});
    EXPECT_FALSE(appState.currentProjectURL()) << "cancelled";

    panels.saveAnswer = url(QStringLiteral("as.vorn"));
    appState.triggerProjectExport();
    ASSERT_TRUE(waitUntil([this] { return appState.currentProjectURL().has_value(); }));
    EXPECT_TRUE(isSaveState<SaveState::Saved>(appState));
    EXPECT_EQ(fileBytes(path(QStringLiteral("as.vorn"))), appState.encodedProjectDataSnapshot());

    // Save with a file: no panel.
    appState.variables.set({variable("w")});
    appState.saveProjectFromMenu();
    ASSERT_TRUE(
        waitUntil([this] { return !appState.hasUnsavedProjectChanges() && isSaveState<SaveState::Saved>(appState); }));
    EXPECT_EQ(panels.proposedNames.size(), 2);
    EXPECT_EQ(state::ProjectDocument::decoded(fileBytes(path(QStringLiteral("as.vorn")))).variables.first().name,
        QStringLiteral("w"));

    alerts.windowEndsEditing = false;
    appState.variables.set({variable("x")});
    appState.saveProjectFromMenu();
    appState.triggerProjectExport();
    EXPECT_EQ(panels.proposedNames.size(), 2) << "a window that keeps editing drops the command";
    EXPECT_FALSE(isSaveState<SaveState::Saving>(appState));
}

TEST_F(ProjectSaveTest, OpeningAWorkspaceAsksFirstAndThenShowsTheOpenPanel)
{
    savedThenChanged();
    appState.triggerProjectImport();
    EXPECT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(panels.openPanels, 0) << "the question was dismissed";

    alerts.answer = 1;
    panels.openAnswer = url(QStringLiteral("w.vorn"));
    appState.triggerProjectImport();
    EXPECT_EQ(panels.openPanels, 1);
    ASSERT_TRUE(waitUntil([this] { return appState.variables().isEmpty(); })) << "the saved workspace is back";
    EXPECT_FALSE(appState.hasUnsavedProjectChanges());
}

} // namespace
} // namespace korvane::test

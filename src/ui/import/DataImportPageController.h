// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/imports/DataImportColumnProfileCache.h"
#include "state/imports/DataImportParserPreviewState.h"
#include "state/imports/DataImportSheetState.h"
#include "state/imports/DataImportSheetTabs.h"
#include "state/imports/DataImportVariableCreationModel.h"
#include "state/remote/RemoteImportCoordinator.h"
#include "ui/controls/KorvaneBinding.h"
#include "ui/import/DataImportArrivalBarContent.h"
#include "ui/import/DataImportClipboardMonitor.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <functional>
#include <optional>

namespace korvane::state {
class AppState;
enum class AppStateField;
} // namespace korvane::state

namespace korvane::ui {

/// One file the assistant-file menu offers.
struct DataImportAssistantOption
{
    QUuid id;
    QString name;

    friend bool operator==(const DataImportAssistantOption &, const DataImportAssistantOption &) = default;
};

/// What the import page asks of the window. An absent service is one this build does not have
/// yet: the controls that need it are disabled.
struct DataImportPageServices
{
    /// The open panel for data files; the chosen files, none when cancelled.
    std::function<QList<QUrl>()> presentDataFileOpenPanel;
    /// The sheet that imports files from a server.
    std::function<void()> presentServerSheet;
    /// The dialog that copies a column from another loaded file.
    std::function<void()> presentMergeColumnDialog;
    /// Opens the wiki at an article.
    std::function<void(const QString &pageID)> showWiki;
};

/// What the sheet region shows under the bars.
enum class DataImportSheetBody { importing, preview, multiSelectionSummary };

/// The rules of the "Import & Assign" page without its widgets: the page's own state (the
/// parser controls and the per-file parser snapshots), the values its views show, and every
/// action they report, applied to the import sheet state or the application state. Made when
/// the page is shown and discarded with it.
class DataImportPageController : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 previewRowCount = 100;

    DataImportPageController(state::AppState &state, DataImportPageServices services, QObject *parent = nullptr);
    ~DataImportPageController() override;

    state::AppState &appState() const { return m_state; }
    const DataImportPageServices &services() const { return m_services; }
    DataImportClipboardMonitor &clipboardMonitor() { return m_clipboardMonitor; }
    /// The page's one remote import; it outlives every server sheet the page opens.
    state::RemoteImportCoordinator &remoteImportCoordinator() { return *m_remoteImport; }
    /// Takes the project's remote settings when the coordinator is idle, unconnected and
    /// holds other settings.
    void restoreRemoteImportSettingsFromAppStateIfPossible();
    /// The page's column profiles, kept for the page's lifetime.
    state::DataImportColumnProfileCache &profileCache() { return m_profileCache; }
    /// The loaded files for a view that writes them back whole (the merge column dialog). A
    /// write counts as a change of the workspace's data even when every file keeps its id: it
    /// raises the data version, marks the workspace unsaved and schedules the autosave.
    KorvaneBinding<QList<model::DataFile>> loadedFilesBinding();

    /// The page came on screen: repairs the selection, follows the current file, loads the
    /// parser controls and starts watching the clipboard.
    void pageShown();
    /// The page leaves the screen: stops watching the clipboard and drops a completion notice.
    void pageHidden();

    // ---- Values the views show (recomputed on each call) ----------------------------------

    state::DataImportFileTreeSnapshot tree() const;
    state::DataImportSheetTabs tabs() const;
    /// The single selected root file, when exactly one is selected.
    std::optional<model::DataFile> selectedPreviewFile() const;
    QList<QUuid> newRootIDs() const;
    /// Every loaded file, in loaded order.
    QList<DataImportAssistantOption> assistantChoices() const;
    /// "2 files • 5 variables".
    QString importWorkspaceSubtitle() const;
    DataImportSheetBody sheetBody() const;
    /// The announcement of the latest arrival's new roots, or the completion notice; none for no bar.
    std::optional<DataImportArrivalBarContent> arrivalBarContent() const;
    /// The latest arrival's roots that are still there and new, in tree order.
    QList<QUuid> latestNewRootIDs() const;
    /// The selected root files in loaded order: what merging and Create Variables work on.
    QList<model::DataFile> targets() const;
    qint64 plannedVariableCount() const;

    /// The form of the variables panel's creation pages; lives as long as the page.
    state::DataImportVariableCreationModel &variableCreationModel() { return m_variableCreationModel; }
    /// Whether the variables panel is expanded rather than a rail.
    bool isVariablesPanelExpanded() const { return m_isVariablesPanelExpanded; }
    void setVariablesPanelExpanded(bool expanded);

    // ---- The parse bar ----------------------------------------------------------------------

    const state::DataImportParserSnapshot &parserControls() const { return m_controls; }
    const state::DataImportParserPreviewState &parserPreviewState() const { return m_parserPreviewState; }
    void setDelimiter(const QString &delimiter);
    void setSkipRows(qint64 skipRows);
    void setHasHeader(const QString &hasHeader);
    void setCommentChar(const QString &commentChar);

    std::optional<QString> parserDisabledReason() const;
    std::optional<QString> mergeDisabledReason() const;
    bool isPreviewDirty() const;
    bool canAddColumnFromFile() const;
    /// A single root file is previewed (merged or not).
    bool canAddColumn() const;
    bool createEnabled() const;
    QString createHelp() const;
    static QString createTitle(const QList<model::DataFile> &targets, qint64 plannedCount);
    static std::optional<QString> createDisabledReason(const QList<model::DataFile> &targets, qint64 plannedCount);

    // ---- Actions ------------------------------------------------------------------------------

    /// Update Preview: parses the previewed file again with the controls' settings, in place.
    /// Ends when the parse has been applied or refused.
    QFuture<void> reloadCurrentFile();
    void mergeSelectedFiles();
    void undoMerge(const model::DataFile &file);
    /// Create Variables from the targets.
    void quickImportAllColumns();
    /// Runs @p body, which makes variables, and tells the sheet how many it added.
    void recordVariableCreation(const QList<QUuid> &rootIDs, const std::function<void()> &body);
    void selectAllFiles(const QList<QUuid> &ids);
    void addColumn();
    /// Imports the clipboard's text as a table with the controls' settings.
    void pasteFromClipboard();
    /// The open panel, then one import of the chosen files; a cancelled panel changes nothing.
    void browseFiles();
    void connectToServer();
    void addColumnFromFile();

    // The tab strip's reports.
    void click(const QUuid &id, state::DataImportSelectionModifiers modifiers);
    std::optional<QUuid> move(qint64 step, bool extending);
    void toggle(const QUuid &id);
    void selectNone();
    void selectAllNew();
    void closeFile(const model::DataFile &file);
    void setAssistantFile(const QUuid &fileID, const std::optional<QUuid> &assistantID);

    // The arrival bar's reports.
    void selectLatest();
    void dismissArrival();
    void returnTo(const state::DataImportReturnDestination &destination);
    void dismissNotice();

Q_SIGNALS:
    /// The page's own state changed (controls, snapshots): the views read it again.
    void pageStateChanged();
    /// A message for screen readers ("2 files added and selected.").
    void announcementPosted(const QString &message);

private:
    void stateFieldChanged(state::AppStateField field);
    void editImportSheet(const std::function<void(state::DataImportSheetState &)> &change);
    void loadedFilesChanged();
    void currentFileChanged();
    void handleSelectionChanged();
    void selectCurrentFileWhenNothingIsSelected();
    void syncParserControlsForSelection();
    void applyParserSnapshot(const state::DataImportParserSnapshot &snapshot);
    void markSelectedParserEdited();
    void announceArrival();
    void setControls(const state::DataImportParserSnapshot &controls);

    state::AppState &m_state;
    DataImportPageServices m_services;
    DataImportClipboardMonitor m_clipboardMonitor;
    state::RemoteImportCoordinator *m_remoteImport = nullptr;
    state::DataImportColumnProfileCache m_profileCache {512};
    state::DataImportParserSnapshot m_controls;
    state::DataImportParserPreviewState m_parserPreviewState;
    state::DataImportVariableCreationModel m_variableCreationModel;
    bool m_isVariablesPanelExpanded = true;
    bool m_isSyncingParserControls = false;
    // What the change handlers last saw, so they run only when it changes.
    QList<QUuid> m_seenFileIDs;
    std::optional<QUuid> m_seenCurrentFileID;
    QSet<QUuid> m_seenSelection;
    qint64 m_seenArrivalSequence = 0;
    QUuid m_seenScopeGeneration;
};

} // namespace korvane::ui

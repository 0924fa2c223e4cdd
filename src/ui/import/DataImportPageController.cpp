// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportPageController.h"

#include "state/core/AppState.h"
#include "state/imports/DataImportFileTreeBuilder.h"
#include "state/imports/DataImportWorkflow.h"

#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <algorithm>

namespace korvane::ui {

using state::AppStateField;
using state::DataImportParserSnapshot;
using state::DataImportSheetState;

namespace {

QList<QUuid> fileIDs(const QList<model::DataFile> &files)
{
    QList<QUuid> ids;
    for (const model::DataFile &file : files)
        ids.append(file.id);
    return ids;
}

// Whether @p id names a root of the tree that counts as new.
bool isNewRoot(const state::DataImportFileTreeSnapshot &tree, const DataImportSheetState &sheet, const QUuid &id)
{
    const auto root = std::find_if(tree.roots.cbegin(), tree.roots.cend(),
        [&](const state::DataImportFileTreeNode &node) { return node.id() == id; });
    return root != tree.roots.cend() && sheet.isNew(*root);
}

QString counted(qint64 count, const QString &singular, const QString &plural)
{
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? singular : plural);
}

} // namespace

DataImportPageController::DataImportPageController(
    state::AppState &state, DataImportPageServices services, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_services(std::move(services))
    , m_seenFileIDs(fileIDs(state.loadedFiles()))
    , m_seenSelection(state.importSheet().selectedFileIDs)
    , m_seenArrivalSequence(state.importSheet().arrivalSequence)
    , m_seenScopeGeneration(state.importSheet().scopeGeneration)
{
    if (state.currentFile())
        m_seenCurrentFileID = state.currentFile()->id;
    connect(&state, &state::AppState::fieldChanged, this, &DataImportPageController::stateFieldChanged);
    m_remoteImport = new state::RemoteImportCoordinator({}, {}, {}, {}, this);
    connect(m_remoteImport, &state::RemoteImportCoordinator::settingsChanged, this, [this] {
        if (m_state.remoteImportSettings() != m_remoteImport->settings())
            m_state.remoteImportSettings.set(m_remoteImport->settings());
    });
}

DataImportPageController::~DataImportPageController() = default;

// ---- Showing and hiding ---------------------------------------------------------------------

void DataImportPageController::restoreRemoteImportSettingsFromAppStateIfPossible()
{
    if (m_remoteImport->state().kind != state::RemoteImportConnectionState::Kind::idle || m_remoteImport->hasClient())
        return;
    if (m_remoteImport->settings() != m_state.remoteImportSettings())
        m_remoteImport->setSettings(m_state.remoteImportSettings());
}

void DataImportPageController::pageShown()
{
    restoreRemoteImportSettingsFromAppStateIfPossible();
    const state::DataImportFileTreeSnapshot snapshot = tree();
    const QList<QUuid> loaded = fileIDs(m_state.loadedFiles());
    editImportSheet([&](DataImportSheetState &sheet) {
        sheet.sanitize(snapshot.selectableIDs, QSet<QUuid>(loaded.cbegin(), loaded.cend()));
    });
    const std::optional<model::DataFile> current = m_state.currentFile();
    if (m_state.importSheet().selectedFileIDs.isEmpty() && current && snapshot.selectableIDs.contains(current->id)) {
        editImportSheet([&](DataImportSheetState &sheet) { sheet.selectOnly({current->id}); });
    } else if (const std::optional<model::DataFile> preview = selectedPreviewFile();
               preview && (!current || current->id != preview->id)) {
        m_state.currentFile.set(preview);
    }
    syncParserControlsForSelection();
    m_clipboardMonitor.start();
}

void DataImportPageController::pageHidden()
{
    m_clipboardMonitor.stop();
    editImportSheet([](DataImportSheetState &sheet) { sheet.completionNotice.reset(); });
}

// ---- Derived values -------------------------------------------------------------------------

state::DataImportFileTreeSnapshot DataImportPageController::tree() const
{
    return state::DataImportFileTreeBuilder::snapshot(m_state.loadedFiles());
}

state::DataImportSheetTabs DataImportPageController::tabs() const
{
    return state::DataImportSheetTabs::make(tree(), m_state.importSheet());
}

std::optional<model::DataFile> DataImportPageController::selectedPreviewFile() const
{
    const QSet<QUuid> &selection = m_state.importSheet().selectedFileIDs;
    if (selection.size() != 1 || !tree().selectableIDs.contains(*selection.cbegin()))
        return std::nullopt;
    return m_state.loadedFile(*selection.cbegin());
}

QList<QUuid> DataImportPageController::newRootIDs() const
{
    return m_state.importSheet().allNewRootIDs(tree());
}

QList<DataImportAssistantOption> DataImportPageController::assistantChoices() const
{
    QList<DataImportAssistantOption> choices;
    for (const model::DataFile &file : m_state.loadedFiles())
        choices.append({file.id, file.name});
    return choices;
}

QString DataImportPageController::importWorkspaceSubtitle() const
{
    return counted(m_state.loadedFiles().size(), QStringLiteral("file"), QStringLiteral("files"))
        + QStringLiteral(" \u2022 ")
        + counted(m_state.variables().size(), QStringLiteral("variable"), QStringLiteral("variables"));
}

DataImportSheetBody DataImportPageController::sheetBody() const
{
    const DataImportSheetState &sheet = m_state.importSheet();
    if (sheet.hasOpenArrivalFiles() && sheet.selectedFileIDs.isEmpty())
        return DataImportSheetBody::importing;
    return sheet.selectedFileIDs.size() < 2 ? DataImportSheetBody::preview : DataImportSheetBody::multiSelectionSummary;
}

QList<QUuid> DataImportPageController::latestNewRootIDs() const
{
    const state::DataImportFileTreeSnapshot snapshot = tree();
    const DataImportSheetState &sheet = m_state.importSheet();
    QList<QUuid> latest;
    for (const QUuid &id : sheet.latestArrivalRootIDs(snapshot)) {
        if (isNewRoot(snapshot, sheet, id))
            latest.append(id);
    }
    return latest;
}

std::optional<DataImportArrivalBarContent> DataImportPageController::arrivalBarContent() const
{
    const DataImportSheetState &sheet = m_state.importSheet();
    if (sheet.completionNotice)
        return *sheet.completionNotice;
    const QList<QUuid> latest = latestNewRootIDs();
    if (latest.isEmpty())
        return std::nullopt;
    return DataImportArrivalAnnouncement {
        latest.size(), newRootIDs().size(), sheet.selectedFileIDs == QSet<QUuid>(latest.cbegin(), latest.cend())};
}

QList<model::DataFile> DataImportPageController::targets() const
{
    return state::DataImportWorkflow::variableCreationTargets(
        m_state.loadedFiles(), m_state.importSheet().selectedFileIDs, tree());
}

qint64 DataImportPageController::plannedVariableCount() const
{
    return state::DataImportWorkflow::plannedVariableCount(
        targets(), m_state.variables(), m_state.categoricalVariables());
}

// ---- The parse bar --------------------------------------------------------------------------

void DataImportPageController::setDelimiter(const QString &delimiter)
{
    DataImportParserSnapshot controls = m_controls;
    controls.delimiter = delimiter;
    setControls(controls);
}

void DataImportPageController::setSkipRows(qint64 skipRows)
{
    DataImportParserSnapshot controls = m_controls;
    controls.skipRows = skipRows;
    setControls(controls);
}

void DataImportPageController::setHasHeader(const QString &hasHeader)
{
    DataImportParserSnapshot controls = m_controls;
    controls.hasHeader = hasHeader;
    setControls(controls);
}

void DataImportPageController::setCommentChar(const QString &commentChar)
{
    DataImportParserSnapshot controls = m_controls;
    controls.commentChar = commentChar;
    setControls(controls);
}

void DataImportPageController::setControls(const DataImportParserSnapshot &controls)
{
    if (controls == m_controls)
        return;
    m_controls = controls;
    markSelectedParserEdited();
    Q_EMIT pageStateChanged();
}

std::optional<QString> DataImportPageController::parserDisabledReason() const
{
    if (m_state.importSheet().selectedFileIDs.size() > 1)
        return QStringLiteral("Parsing options apply to one previewed file at a time.");
    const std::optional<model::DataFile> preview = selectedPreviewFile();
    if (!preview)
        return QStringLiteral("Select one file to adjust delimiter, header, and row skipping options.");
    if (!preview->combinedInputFileIDs.isEmpty())
        return QStringLiteral("Merged files use the currently parsed previews from their source files.");
    return std::nullopt;
}

std::optional<QString> DataImportPageController::mergeDisabledReason() const
{
    const QList<model::DataFile> files = targets();
    if (files.size() < 2)
        return QStringLiteral("Select at least 2 files to merge");
    if (const std::optional<model::DataFile> dirty = m_parserPreviewState.firstDirtyFile(files))
        return QStringLiteral("Use Update Preview for ") + dirty->name + QStringLiteral(" before merging files.");
    return std::nullopt;
}

bool DataImportPageController::isPreviewDirty() const
{
    const std::optional<model::DataFile> preview = selectedPreviewFile();
    return preview && m_parserPreviewState.isDirty(preview->id);
}

bool DataImportPageController::canAddColumnFromFile() const
{
    return m_state.loadedFiles().size() > 1;
}

bool DataImportPageController::canAddColumn() const
{
    return selectedPreviewFile().has_value();
}

bool DataImportPageController::createEnabled() const
{
    return !targets().isEmpty() && plannedVariableCount() > 0;
}

QString DataImportPageController::createHelp() const
{
    switch (targets().size()) {
    case 0:
        return QStringLiteral("Select one or more loaded files to create variables.");
    case 1:
        return QStringLiteral("Create variables from the selected file.");
    default:
        return QStringLiteral("Create variables from selected files.");
    }
}

QString DataImportPageController::createTitle(const QList<model::DataFile> &targets, qint64 plannedCount)
{
    if (targets.isEmpty())
        return QStringLiteral("Create Variables");
    if (targets.size() == 1)
        return QStringLiteral("Create ") + QString::number(plannedCount)
            + (plannedCount == 1 ? QStringLiteral(" Variable") : QStringLiteral(" Variables"));
    return QStringLiteral("Create Variables from ") + QString::number(targets.size()) + QStringLiteral(" Files");
}

std::optional<QString> DataImportPageController::createDisabledReason(
    const QList<model::DataFile> &targets, qint64 plannedCount)
{
    if (targets.isEmpty())
        return QStringLiteral("Select one or more loaded files to create variables.");
    if (plannedCount != 0)
        return std::nullopt;
    if (targets.size() > 1)
        return QStringLiteral("Every column of the selected files already has a variable.");
    return QStringLiteral("Every column of ") + targets.first().name + QStringLiteral(" already has a variable.");
}

// ---- Actions --------------------------------------------------------------------------------

QFuture<void> DataImportPageController::reloadCurrentFile()
{
    const std::optional<model::DataFile> preview = selectedPreviewFile();
    if (!preview || !preview->combinedInputFileIDs.isEmpty())
        return QtFuture::makeReadyFuture();
    // The settings of this moment: the controls may change while the parse runs.
    const DataImportParserSnapshot noted = m_controls;
    // The parse outlives the page; its snapshots go to this page only while it exists.
    const QPointer<DataImportPageController> page(this);
    return m_state.reloadFilePreview(*preview, noted.configuration())
        .then(&m_state, [page, id = preview->id, noted](bool applied) {
            if (!applied || !page)
                return;
            page->m_parserPreviewState.editedSnapshots.insert(id, noted);
            page->m_parserPreviewState.appliedSnapshots.insert(id, noted);
            Q_EMIT page->pageStateChanged();
        });
}

void DataImportPageController::mergeSelectedFiles()
{
    const QList<model::DataFile> files = targets();
    if (files.size() < 2) {
        m_state.errorMessage.set(QStringLiteral("Select at least 2 root files to merge"));
        return;
    }
    if (const std::optional<model::DataFile> dirty = m_parserPreviewState.firstDirtyFile(files)) {
        m_state.errorMessage.set(
            QStringLiteral("Use Update Preview for ") + dirty->name + QStringLiteral(" before merging files."));
        return;
    }
    const std::optional<model::DataFile> merged = m_state.mergeFiles(files);
    if (!merged)
        return;
    m_parserPreviewState.editedSnapshots.insert(merged->id, DataImportParserSnapshot());
    m_parserPreviewState.appliedSnapshots.insert(merged->id, DataImportParserSnapshot());
    editImportSheet([&](DataImportSheetState &sheet) { sheet.selectOnly({merged->id}); });
    m_state.currentFile.set(merged);
    Q_EMIT pageStateChanged();
}

void DataImportPageController::undoMerge(const model::DataFile &file)
{
    m_state.undoCombinedFile(file);
    const std::optional<model::DataFile> current = m_state.currentFile();
    editImportSheet(
        [&](DataImportSheetState &sheet) { sheet.selectOnly(current ? QList<QUuid> {current->id} : QList<QUuid>()); });
}

void DataImportPageController::quickImportAllColumns()
{
    const QList<model::DataFile> files = targets();
    if (files.isEmpty()) {
        m_state.errorMessage.set(QStringLiteral("Select one or more loaded files to create variables."));
        return;
    }
    recordVariableCreation(fileIDs(files), [&] { m_state.importAllColumns(files); });
}

void DataImportPageController::recordVariableCreation(const QList<QUuid> &rootIDs, const std::function<void()> &body)
{
    const auto count = [this] { return m_state.variables().size() + m_state.categoricalVariables().size(); };
    const qsizetype before = count();
    body();
    const qint64 added = std::max<qint64>(0, qint64(count()) - qint64(before));
    const state::DataImportFileTreeSnapshot snapshot = tree();
    editImportSheet([&](DataImportSheetState &sheet) { sheet.didCreateVariables(rootIDs, snapshot, added); });
}

void DataImportPageController::setVariablesPanelExpanded(bool expanded)
{
    if (m_isVariablesPanelExpanded == expanded)
        return;
    m_isVariablesPanelExpanded = expanded;
    Q_EMIT pageStateChanged();
}

void DataImportPageController::selectAllFiles(const QList<QUuid> &ids)
{
    editImportSheet([&](DataImportSheetState &sheet) { sheet.selectOnly(ids); });
    if (m_state.currentFile())
        return;
    const QSet<QUuid> roots = tree().selectableIDs;
    for (const model::DataFile &file : m_state.loadedFiles()) {
        if (roots.contains(file.id)) {
            m_state.currentFile.set(file);
            return;
        }
    }
}

void DataImportPageController::addColumn()
{
    if (const std::optional<model::DataFile> preview = selectedPreviewFile())
        m_state.addColumn(preview->id, &m_state.undoManager());
}

void DataImportPageController::pasteFromClipboard()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QString text = clipboard ? clipboard->text() : QString();
    m_state.importFromClipboard(text.isEmpty() ? std::nullopt : std::optional(text), m_controls.delimiter,
        m_controls.skipRows, m_controls.commentChar, m_controls.hasHeader);
}

void DataImportPageController::browseFiles()
{
    if (!m_services.presentDataFileOpenPanel)
        return;
    const QList<QUrl> urls = m_services.presentDataFileOpenPanel();
    if (!urls.isEmpty())
        m_state.importDataFiles(urls);
}

void DataImportPageController::connectToServer()
{
    if (m_services.presentServerSheet)
        m_services.presentServerSheet();
}

KorvaneBinding<QList<model::DataFile>> DataImportPageController::loadedFilesBinding()
{
    return {[this] { return m_state.loadedFiles(); },
        [this](const QList<model::DataFile> &files) {
            // Files compare by id, so this assignment alone may tell nobody and save nothing.
            m_state.loadedFiles.set(files);
            if (const std::optional<model::DataFile> current = m_state.currentFile()) {
                for (const model::DataFile &file : files) {
                    if (file.id == current->id)
                        m_state.currentFile.edit([&](std::optional<model::DataFile> &shown) { shown = file; });
                }
            }
            m_state.dataVersion.bump();
            m_state.markProjectUnsaved();
        }};
}

void DataImportPageController::addColumnFromFile()
{
    if (m_services.presentMergeColumnDialog)
        m_services.presentMergeColumnDialog();
}

void DataImportPageController::click(const QUuid &id, state::DataImportSelectionModifiers modifiers)
{
    const QList<QUuid> ordered = tabs().orderedTabIDs();
    editImportSheet([&](DataImportSheetState &sheet) { sheet.click(id, modifiers, ordered); });
}

std::optional<QUuid> DataImportPageController::move(qint64 step, bool extending)
{
    const QList<QUuid> ordered = tabs().orderedTabIDs();
    std::optional<QUuid> movedTo;
    editImportSheet([&](DataImportSheetState &sheet) { movedTo = sheet.moveSelection(step, extending, ordered); });
    return movedTo;
}

void DataImportPageController::toggle(const QUuid &id)
{
    editImportSheet([&](DataImportSheetState &sheet) {
        if (!sheet.selectedFileIDs.remove(id))
            sheet.selectedFileIDs.insert(id);
        sheet.selectionAnchorID = id;
    });
}

void DataImportPageController::selectNone()
{
    editImportSheet([](DataImportSheetState &sheet) { sheet.selectOnly({}); });
}

void DataImportPageController::selectAllNew()
{
    const QList<QUuid> ids = newRootIDs();
    editImportSheet([&](DataImportSheetState &sheet) { sheet.selectOnly(ids); });
}

void DataImportPageController::closeFile(const model::DataFile &file)
{
    m_state.removeFile(file);
}

void DataImportPageController::setAssistantFile(const QUuid &fileID, const std::optional<QUuid> &assistantID)
{
    m_state.setAssistantFile(fileID, assistantID);
}

void DataImportPageController::selectLatest()
{
    const QList<QUuid> ids = latestNewRootIDs();
    editImportSheet([&](DataImportSheetState &sheet) { sheet.selectOnly(ids); });
}

void DataImportPageController::dismissArrival()
{
    editImportSheet([](DataImportSheetState &sheet) { sheet.dismissArrival(); });
}

void DataImportPageController::returnTo(const state::DataImportReturnDestination &destination)
{
    if (m_state.selectedTab() != destination.tab)
        m_state.selectedTab.set(destination.tab);
}

void DataImportPageController::dismissNotice()
{
    editImportSheet([](DataImportSheetState &sheet) { sheet.completionNotice.reset(); });
}

// ---- Following the state --------------------------------------------------------------------

void DataImportPageController::editImportSheet(const std::function<void(DataImportSheetState &)> &change)
{
    DataImportSheetState sheet = m_state.importSheet();
    change(sheet);
    // One assignment, so observers see the selection and its anchor change together.
    m_state.importSheet.set(sheet);
}

void DataImportPageController::stateFieldChanged(AppStateField field)
{
    switch (field) {
    case AppStateField::remoteImportSettings:
        restoreRemoteImportSettingsFromAppStateIfPossible();
        break;
    case AppStateField::loadedFiles:
        // Only the sequence of ids counts: a file replaced by one with its id is no change here.
        if (const QList<QUuid> ids = fileIDs(m_state.loadedFiles()); ids != m_seenFileIDs) {
            m_seenFileIDs = ids;
            loadedFilesChanged();
        }
        break;
    case AppStateField::currentFile: {
        const std::optional<model::DataFile> current = m_state.currentFile();
        const std::optional<QUuid> id = current ? std::optional(current->id) : std::nullopt;
        if (id != m_seenCurrentFileID) {
            m_seenCurrentFileID = id;
            currentFileChanged();
        }
        break;
    }
    case AppStateField::importSheet: {
        const DataImportSheetState &sheet = m_state.importSheet();
        if (sheet.selectedFileIDs != m_seenSelection) {
            m_seenSelection = sheet.selectedFileIDs;
            handleSelectionChanged();
        }
        if (const qint64 sequence = m_state.importSheet().arrivalSequence; sequence != m_seenArrivalSequence) {
            m_seenArrivalSequence = sequence;
            announceArrival();
        }
        if (const QUuid generation = m_state.importSheet().scopeGeneration; generation != m_seenScopeGeneration) {
            m_seenScopeGeneration = generation;
            selectCurrentFileWhenNothingIsSelected();
        }
        break;
    }
    default:
        break;
    }
}

void DataImportPageController::loadedFilesChanged()
{
    const QSet<QUuid> valid(m_seenFileIDs.cbegin(), m_seenFileIDs.cend());
    const state::DataImportFileTreeSnapshot snapshot = tree();
    m_parserPreviewState.prune(valid);
    editImportSheet([&](DataImportSheetState &sheet) { sheet.sanitize(snapshot.selectableIDs, valid); });
    syncParserControlsForSelection();
    selectCurrentFileWhenNothingIsSelected();
    Q_EMIT pageStateChanged();
}

void DataImportPageController::currentFileChanged()
{
    m_variableCreationModel.currentFileDidChange(m_state.currentFile());
    syncParserControlsForSelection();
    const std::optional<model::DataFile> current = m_state.currentFile();
    const DataImportSheetState &sheet = m_state.importSheet();
    // A selection of several files is never narrowed by a change of the current file.
    if (sheet.openArrivals.isEmpty() && current && tree().selectableIDs.contains(current->id)
        && sheet.selectedFileIDs.size() < 2)
        editImportSheet([&](DataImportSheetState &edited) { edited.selectOnly({current->id}); });
}

void DataImportPageController::handleSelectionChanged()
{
    const state::DataImportFileTreeSnapshot snapshot = tree();
    const QSet<QUuid> &selection = m_state.importSheet().selectedFileIDs;
    if (!snapshot.selectableIDs.contains(selection)) {
        // Repairing the selection changes it, which runs this handler again.
        const QList<QUuid> loaded = fileIDs(m_state.loadedFiles());
        editImportSheet([&](DataImportSheetState &sheet) {
            sheet.sanitize(snapshot.selectableIDs, QSet<QUuid>(loaded.cbegin(), loaded.cend()));
        });
        return;
    }
    m_variableCreationModel.selectionDidChange(selectedPreviewFile());
    if (const std::optional<model::DataFile> preview = selectedPreviewFile())
        m_state.currentFile.set(preview);
    syncParserControlsForSelection();
}

void DataImportPageController::selectCurrentFileWhenNothingIsSelected()
{
    const DataImportSheetState &sheet = m_state.importSheet();
    const std::optional<model::DataFile> current = m_state.currentFile();
    if (!sheet.openArrivals.isEmpty() || !sheet.selectedFileIDs.isEmpty() || !current
        || !tree().selectableIDs.contains(current->id))
        return;
    editImportSheet([&](DataImportSheetState &edited) { edited.selectOnly({current->id}); });
}

void DataImportPageController::syncParserControlsForSelection()
{
    const std::optional<model::DataFile> preview = selectedPreviewFile();
    if (!preview || !preview->combinedInputFileIDs.isEmpty())
        return;
    std::optional<DataImportParserSnapshot> snapshot = m_parserPreviewState.snapshot(preview->id);
    if (!snapshot) {
        // A file seen for the first time is not dirty.
        snapshot = DataImportParserSnapshot();
        m_parserPreviewState.editedSnapshots.insert(preview->id, *snapshot);
        m_parserPreviewState.appliedSnapshots.insert(preview->id, *snapshot);
    }
    applyParserSnapshot(*snapshot);
}

void DataImportPageController::applyParserSnapshot(const DataImportParserSnapshot &snapshot)
{
    m_isSyncingParserControls = true;
    setControls(snapshot);
    m_isSyncingParserControls = false;
    Q_EMIT pageStateChanged();
}

void DataImportPageController::markSelectedParserEdited()
{
    if (m_isSyncingParserControls)
        return;
    const std::optional<model::DataFile> preview = selectedPreviewFile();
    if (!preview || !preview->combinedInputFileIDs.isEmpty())
        return;
    m_parserPreviewState.editedSnapshots.insert(preview->id, m_controls);
}

void DataImportPageController::announceArrival()
{
    const state::DataImportFileTreeSnapshot snapshot = tree();
    const DataImportSheetState &sheet = m_state.importSheet();
    const QList<QUuid> ids = sheet.latestArrivalRootIDs(snapshot);
    if (ids.isEmpty())
        return;
    const bool allNew
        = std::all_of(ids.cbegin(), ids.cend(), [&](const QUuid &id) { return isNewRoot(snapshot, sheet, id); });
    Q_EMIT announcementPosted(QString::number(ids.size()) + (allNew ? QStringLiteral(" new ") : QStringLiteral(" "))
        + (ids.size() == 1 ? QStringLiteral("file") : QStringLiteral("files"))
        + QStringLiteral(" added and selected."));
}

} // namespace korvane::ui

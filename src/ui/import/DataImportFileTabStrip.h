// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/imports/DataImportSheetState.h"
#include "state/imports/DataImportSheetTabs.h"
#include "ui/import/DataImportPageController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QMenu;
class QScrollArea;

namespace korvane::ui {

class DataImportAddDataMenu;
class DataImportClipboardMonitor;
class DataImportFileTab;
class DataImportTabArea;

/// What the file tab strip shows, given by the page each time it is drawn.
struct DataImportFileTabStripInputs
{
    state::DataImportSheetTabs tabs;
    QSet<QUuid> selectedFileIDs;
    QList<DataImportAssistantOption> assistantChoices;
    /// Every loaded file, in loaded order (the sources of combined files are found among them).
    QList<model::DataFile> loadedFiles;
    qint64 arrivalSequence = 0;
    std::optional<QUuid> latestArrivalFirstID;
    bool isParsing = false;
    bool isAdvancedMode = false;
};

/// What the strip reports; the page applies it.
struct DataImportFileTabStripActions
{
    std::function<void(const QUuid &, state::DataImportSelectionModifiers)> onClick;
    std::function<std::optional<QUuid>(qint64 step, bool extending)> onMove;
    std::function<void(const QUuid &)> onToggle;
    std::function<void()> onSelectAll;
    std::function<void()> onSelectNone;
    std::function<void()> onSelectAllNew;
    std::function<void(const model::DataFile &)> onUndoMerge;
    std::function<void(const model::DataFile &)> onClose;
    std::function<void(const QUuid &fileID, const std::optional<QUuid> &assistantID)> onSetAssistantFile;
    std::function<void()> onBrowse;
    std::function<void()> onPaste;
    /// None: no server import in this build.
    std::function<void()> onConnectToServer;
};

/// The bar across the top of the import page's sheet: the file list button, one tab per root
/// file (the new ones behind a "New" marker), a parsing indicator and the add-data menu. It
/// keeps no selection of its own: it draws the one it is given and reports clicks, arrow keys
/// and removals.
class DataImportFileTabStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr double newSegmentMarkerWidth = 46.0;
    static constexpr double minimumTabWidth = 104.0;
    static constexpr double maximumTabWidth = 220.0;

    DataImportFileTabStrip(
        DataImportClipboardMonitor &clipboard, DataImportFileTabStripActions actions, QWidget *parent = nullptr);
    ~DataImportFileTabStrip() override;

    void setInputs(const DataImportFileTabStripInputs &inputs);
    const DataImportFileTabStripInputs &inputs() const { return m_inputs; }

    /// The width every tab gets in a tab area @p areaWidth wide.
    static double tabWidth(double areaWidth, qsizetype earlierCount, qsizetype newCount);
    /// "Derived from a.csv" or "Merged from 3 files", counting only sources still loaded.
    static std::optional<QString> sourceSummary(const model::DataFile &file, const QList<model::DataFile> &loadedFiles);
    /// The loaded files @p file was made from, in its order.
    static QList<model::DataFile> sources(const model::DataFile &file, const QList<model::DataFile> &loadedFiles);
    /// The name of the file's assistant file among @p choices; none when unset or not loaded.
    static std::optional<QString> assistantName(
        const model::DataFile &file, const QList<DataImportAssistantOption> &choices);
    /// "a.csv, 120 rows, 4 columns, new, merged from 2 files".
    static QString accessibilityLabel(
        const state::DataImportSheetTab &tab, const std::optional<QString> &sourceSummary);
    /// "1 file", "3 files".
    static QString fileListTitle(qsizetype rootCount);
    /// "1 source", "2 sources".
    static QString sourcesTitle(qsizetype count);

    // The parts tests and the page reach.
    QList<DataImportFileTab *> tabWidgets() const;
    DataImportFileTab *tabWidget(const QUuid &id) const;
    QWidget *fileListButton() const { return m_fileListButton; }
    DataImportAddDataMenu *addDataMenu() const { return m_addData; }
    QScrollArea *tabArea() const;
    /// The open file list, none while it is closed.
    QWidget *fileList() const { return m_fileList; }
    /// The open source list and its tab, none while it is closed.
    QWidget *sourcesList() const { return m_sourcesList; }
    std::optional<QUuid> sourcesPopoverTabID() const { return m_sourcesPopoverTabID; }
    std::optional<QUuid> hoveredTabID() const { return m_hoveredTabID; }
    bool isShowingParsingIndicator() const;

    /// The items of a tab's context menu, filled into @p menu.
    void fillTabContextMenu(QMenu &menu, const state::DataImportSheetTab &tab);
    void showFileList();
    /// Opens the source list of the tab @p tabID under @p anchor (a tab's control, or a file
    /// list row's when @p fromFileList).
    void showSources(const QUuid &tabID, QWidget *anchor, bool fromFileList = false);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class DataImportFileTab;

    void rebuildTabs();
    void tabHovered(const QUuid &id, bool entered);
    void scrollToTab(const QUuid &id);
    void refreshFileList();

    DataImportClipboardMonitor &m_clipboard;
    DataImportFileTabStripActions m_actions;
    DataImportFileTabStripInputs m_inputs;
    bool m_hasInputs = false;
    QWidget *m_fileListButton;
    DataImportTabArea *m_tabArea;
    QWidget *m_tabRow = nullptr;
    QWidget *m_parsingIndicator;
    DataImportAddDataMenu *m_addData;
    QPointer<QWidget> m_fileList;
    QPointer<QWidget> m_sourcesList;
    std::optional<QUuid> m_sourcesPopoverTabID;
    std::optional<QUuid> m_fileListSourcesPopoverTabID;
    std::optional<QUuid> m_hoveredTabID;
    double m_laidOutTabWidth = -1.0;
};

} // namespace korvane::ui

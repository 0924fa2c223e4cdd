// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/CategoricalVariable.h"
#include "model/data/DataFile.h"
#include "model/figure/VariablesPanelScope.h"
#include "ui/controls/KorvaneBinding.h"
#include "ui/import/DataImportFilteredExtractionPage.h"
#include "ui/shared/VariablesPanelView.h"

#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QStackedWidget;
class QVariantAnimation;
class QVBoxLayout;

namespace korvane::state {
class AppState;
class DataImportVariableCreationModel;
enum class AppStateField;
} // namespace korvane::state

namespace korvane::ui {

class KorvaneActionButton;
class VariablesPanelCapsule;
class VariablesPanelScopeSwitch;

/// The page shown under the variables panel's header.
enum class DataImportVariablesPage { inventory, filteredExtraction, alignVariables };

/// What the variables panel asks of its surroundings.
struct DataImportVariablesPanelServices
{
    /// The save panel of the variables text file: the chosen path for the suggested file name,
    /// empty when cancelled. None uses the platform's file dialog.
    std::function<QString(const QString &suggestedFileName)> chooseExportFile;
    /// Opens the wiki at an article.
    std::function<void(const QString &pageID)> showWiki;
};

/// The "Variables" side panel of the import page: the workspace's variables, derived functions
/// and text variables with rename, delete and refresh; the export of marked numeric variables
/// to a text file; erase all; and, in advanced mode, the filtered extraction and align pages.
/// Collapses to a narrow rail.
class DataImportVariablesPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int panelWidth = 288;
    static constexpr int railWidth = 44;

    DataImportVariablesPanel(state::AppState &state, state::DataImportVariableCreationModel &model,
        KorvaneBinding<bool> isExpanded, DataImportVariableCreationRunner performVariableCreation,
        DataImportVariablesPanelServices services = {}, QWidget *parent = nullptr);
    ~DataImportVariablesPanel() override;

    /// The file the import page previews, handed to the extraction page.
    void setPreviewFile(const std::optional<model::DataFile> &previewFile);
    /// Reads the state and the expanded flag again.
    void refresh();

    DataImportVariablesPage page() const { return m_page; }
    void setPage(DataImportVariablesPage page);
    QSet<QUuid> selectedVariablesForExport() const { return m_selectedVariablesForExport; }
    /// Numeric variables plus text variables.
    qsizetype variableCount() const;
    /// The row callbacks of the inventory list.
    VariablesPanelRowActions dataImportRowActions() const;
    /// Writes the marked variables to the file the save panel gives.
    void exportVariables();
    void expand();
    /// Default: the platform's animation setting (`Qt::UI_General` off asks for reduced motion).
    /// With reduced motion the panel jumps to its new width.
    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }
    /// The width the panel settles at for its expanded flag, shadow margins included.
    int settledWidth() const;
    /// Eases the width between rail and panel.
    QVariantAnimation *widthAnimation() const { return m_widthAnimation; }

    /// The names of the listed rows, in the order shown (numeric, functions, text).
    QStringList shownNames() const;
    VariablesPanelView *variablesList() const { return m_list; }
    QWidget *currentPageWidget() const { return m_pageWidget; }
    KorvaneActionButton *exportButton() const { return m_export; }
    QWidget *eraseButton() const { return m_erase; }
    VariablesPanelCapsule *countBadge() const { return m_count; }
    VariablesPanelScopeSwitch *scopeSwitch() const { return m_scopeSwitch; }

private:
    void rebuild();
    void moveToWidth(int width, bool animated);
    void rebuildPage();
    QWidget *buildHeader();
    QWidget *buildInventory();
    QWidget *drillInRow(const QString &title, const QString &symbol, std::function<void()> action);
    void refreshHeader();
    void refreshExportControls();
    void stateFieldChanged(state::AppStateField field);

    state::AppState &m_state;
    state::DataImportVariableCreationModel &m_model;
    KorvaneBinding<bool> m_isExpanded;
    DataImportVariableCreationRunner m_performVariableCreation;
    DataImportVariablesPanelServices m_services;
    std::optional<model::DataFile> m_previewFile;
    DataImportVariablesPage m_page = DataImportVariablesPage::inventory;
    QSet<QUuid> m_selectedVariablesForExport;
    model::VariablesPanelScope m_variablesPanelScope = model::VariablesPanelScope::all;
    std::optional<bool> m_builtExpanded;
    /// What the inventory list was last drawn from; the same again is not drawn again.
    struct ListKey
    {
        qint64 variablesRevision = -1;
        qint64 derivedFunctionsRevision = -1;
        QList<model::CategoricalVariable> categoricalVariables;
        QSet<model::VariablesPanelSectionID> collapsedSections;
        QList<QUuid> previewVariableIds;
        QSet<QUuid> selectedForExport;

        friend bool operator==(const ListKey &, const ListKey &) = default;
    };
    std::optional<ListKey> m_listKey;

    QVBoxLayout *m_outer;
    QVariantAnimation *m_widthAnimation;
    bool m_reduceMotion;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_pageHost = nullptr;
    QWidget *m_pageWidget = nullptr;
    VariablesPanelView *m_list = nullptr;
    KorvaneActionButton *m_export = nullptr;
    QWidget *m_erase = nullptr;
    VariablesPanelCapsule *m_count = nullptr;
    QWidget *m_titleGroup = nullptr;
    VariablesPanelScopeSwitch *m_scopeSwitch = nullptr;
};

} // namespace korvane::ui

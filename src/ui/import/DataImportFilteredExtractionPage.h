// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DataFile.h"

#include <QtCore/QUuid>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QFont;
class QVBoxLayout;

namespace korvane::state {
class AppState;
class DataImportVariableCreationModel;
enum class AppStateField;
} // namespace korvane::state

namespace korvane::ui {

class DataImportVariablesPageHeader;
class KorvaneActionButton;

/// @p text as it fits @p lines lines of @p width in @p font, wrapped at word boundaries or,
/// inside a long word, anywhere: whole when it fits, else cut in the middle with an ellipsis.
QString middleElidedInLines(const QString &text, const QFont &font, int width, int lines);
/// The number of lines @p text takes at @p width in @p font, wrapped as above.
int wrappedLineCount(const QString &text, const QFont &font, int width);

/// The import page's runner of one creation of variables: the root files it reads and the
/// creation itself, which it runs at once.
using DataImportVariableCreationRunner = std::function<void(const QList<QUuid> &, const std::function<void()> &)>;

/// The "Select Columns" sheet: ticks further columns to extract with the primary one.
class DataImportColumnChecklist : public QDialog
{
    Q_OBJECT

public:
    DataImportColumnChecklist(state::DataImportVariableCreationModel &model, const QStringList &names,
        QWidget *parent = nullptr);

private:
    void rebuild();

    state::DataImportVariableCreationModel &m_model;
    QStringList m_names;
    QVBoxLayout *m_rows;
};

/// The "Filtered extraction" page: variables from a primary column and further columns of the
/// previewed file, keeping the rows that pass the value and interval filters, optionally split
/// at the maximum of a reference column. The form lives in the shared creation model.
class DataImportFilteredExtractionPage : public QWidget
{
    Q_OBJECT

public:
    DataImportFilteredExtractionPage(state::AppState &state, state::DataImportVariableCreationModel &model,
        std::optional<model::DataFile> previewFile, DataImportVariableCreationRunner performVariableCreation,
        std::function<void()> onBack, QWidget *parent = nullptr);

    /// The "Create Variables" action.
    void createVariablesUnifiedAction();
    bool createDisabled() const;
    std::optional<model::DataFile> activePreviewFile() const;
    /// The text of the "More columns" button.
    QString moreColumnsTitle() const;

    DataImportVariablesPageHeader *header() const { return m_header; }
    KorvaneActionButton *createButton() const { return m_create; }
    /// The open column checklist, if any.
    DataImportColumnChecklist *checklist() const { return m_checklist; }

private:
    void rebuild();
    QWidget *splitRows(QWidget *parent);
    void syncChecklist();

    state::AppState &m_state;
    state::DataImportVariableCreationModel &m_model;
    std::optional<model::DataFile> m_previewFile;
    DataImportVariableCreationRunner m_performVariableCreation;
    std::function<void()> m_onBack;
    DataImportVariablesPageHeader *m_header;
    QVBoxLayout *m_scrollColumn;
    QWidget *m_form = nullptr;
    KorvaneActionButton *m_create = nullptr;
    DataImportColumnChecklist *m_checklist = nullptr;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace korvane::ui {

class KorvaneActionButton;
class KorvaneInspectorButton;
class KorvaneStepper;
class DataImportHelpSlot;
class KorvaneTabSelectorView;

/// What the parse bar shows, given by the page each time it changes.
struct DataImportParseBarInputs
{
    QString delimiter = QStringLiteral("auto");
    qint64 skipRows = 0;
    QString hasHeader = QStringLiteral("auto");
    std::optional<QString> parserDisabledReason;
    bool isPreviewDirty = false;
    std::optional<QString> mergeDisabledReason;
    bool canAddColumnFromFile = false;
    bool canAddColumn = false;
    QString createTitle;
    bool createEnabled = false;
    QString createHelp;
    std::optional<QString> createDisabledReason;
    bool isAdvancedMode = false;

    friend bool operator==(const DataImportParseBarInputs &, const DataImportParseBarInputs &) = default;
};

/// What the parse bar reports.
struct DataImportParseBarActions
{
    std::function<void(const QString &)> setDelimiter;
    std::function<void(qint64)> setSkipRows;
    std::function<void(const QString &)> setHasHeader;
    std::function<void()> onUpdatePreview;
    std::function<void()> onMerge;
    std::function<void()> onAddColumnFromFile;
    std::function<void()> onAddColumn;
    std::function<void()> onCreate;
};

/// The import page's one-row bar: the previewed file's parser settings (delimiter, rows to skip,
/// header rule) with "Update Preview", then merging, adding a column and creating variables. It
/// keeps no state: the page owns the settings and every rule.
class DataImportParseBar : public QWidget
{
    Q_OBJECT

public:
    explicit DataImportParseBar(DataImportParseBarActions actions, QWidget *parent = nullptr);
    ~DataImportParseBar() override;

    void setInputs(const DataImportParseBarInputs &inputs);
    const DataImportParseBarInputs &inputs() const { return m_inputs; }

    /// The header rule a header text shows as: exactly "yes" or "no", else "auto".
    static QString headerOption(const QString &hasHeader);
    /// The delimiter choices in order: title and value.
    static QList<std::pair<QString, QString>> delimiterChoices();

    QComboBox *delimiterPicker() const { return m_delimiter; }
    QLineEdit *skipRowsField() const { return m_skipRows; }
    KorvaneStepper *skipRowsStepper() const { return m_stepper; }
    QWidget *headerSelector() const;
    /// The visible "Update Preview" button: the action style while the preview is dirty.
    QPushButton *updatePreviewButton() const;
    bool isUpdatePreviewPending() const;
    /// The merge control: a menu button in advanced mode, a plain button otherwise.
    QWidget *mergeControl() const;
    QPushButton *addColumnButton() const;
    KorvaneActionButton *createButton() const { return m_create; }
    /// The help icon's detail beside the parser controls, the merge control or the create
    /// button; none while it is hidden.
    std::optional<QString> parserHelp() const;
    std::optional<QString> mergeHelp() const;
    std::optional<QString> createHelpDetail() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void commitSkipRows();
    void showSkipRows();

    DataImportParseBarActions m_actions;
    DataImportParseBarInputs m_inputs;
    QWidget *m_settings;
    QComboBox *m_delimiter;
    QLineEdit *m_skipRows;
    KorvaneStepper *m_stepper;
    QWidget *m_header;
    KorvaneInspectorButton *m_updateInspector;
    KorvaneActionButton *m_updateAction;
    DataImportHelpSlot *m_parserHelp;
    QToolButton *m_mergeMenu;
    KorvaneInspectorButton *m_mergeButton;
    DataImportHelpSlot *m_mergeHelp;
    KorvaneInspectorButton *m_addColumn;
    KorvaneActionButton *m_create;
    DataImportHelpSlot *m_createHelp;
};

} // namespace korvane::ui

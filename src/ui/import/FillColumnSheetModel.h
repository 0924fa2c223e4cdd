// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DataFile.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace korvane::ui {

/// The rules of the fill column sheet without its widgets: the pasted numbers or the formula's
/// values row by row (through the expression evaluator), the messages about them and whether
/// Apply may run. Works on the copies of the column and file it was opened with.
class FillColumnSheetModel
{
public:
    enum class FillMode { paste, formula };

    FillColumnSheetModel(model::DataColumn column, model::DataFile file);

    const model::DataColumn &column() const { return m_column; }
    const model::DataFile &file() const { return m_file; }

    FillMode mode() const { return m_mode; }
    /// Changing the mode empties the preview and both messages; the texts stay.
    void setMode(FillMode mode);
    const QString &pastedText() const { return m_pastedText; }
    /// Stores the text and reads it again.
    void setPastedText(const QString &text);
    const QString &formula() const { return m_formula; }
    /// Stores the formula and evaluates it again.
    void setFormula(const QString &formula);
    /// A chip: the name appended to the formula, after one blank unless it is empty.
    void appendColumnName(const QString &name);

    const QList<double> &previewValues() const { return m_previewValues; }
    const std::optional<QString> &parseError() const { return m_parseError; }
    const std::optional<QString> &formulaError() const { return m_formulaError; }

    /// The value count of the first parsed column: what the fill pads or cuts to.
    qsizetype expectedRowCount() const;
    /// The names a formula may use: every other column, parsed then added.
    QStringList availableColumns() const;
    qsizetype nanCount() const;
    bool allPreviewNaN() const;
    bool isApplyEnabled() const { return !m_previewValues.isEmpty() && !allPreviewNaN(); }

    /// Reads the pasted text: one number per non-blank line, NaN for the unreadable ones.
    void parsePaste();
    /// Clipboard text, when there is any, replaces the pasted text.
    void tryReadClipboard(const QString &clipboardText);
    /// Evaluates the trimmed formula over every row; an empty formula changes nothing.
    void computeFormula();

    /// The formula mode's status line and whether it is the destructive one.
    struct Status
    {
        QString text;
        bool isError = false;
    };
    std::optional<Status> formulaStatus() const;

private:
    model::DataColumn m_column;
    model::DataFile m_file;
    FillMode m_mode = FillMode::paste;
    QString m_pastedText;
    QString m_formula;
    std::optional<QString> m_formulaError;
    QList<double> m_previewValues;
    std::optional<QString> m_parseError;
};

} // namespace korvane::ui

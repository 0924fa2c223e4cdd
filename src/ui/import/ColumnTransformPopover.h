// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/ColumnTransform.h"
#include "model/data/DataFile.h"

#include <QtWidgets/QFrame>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

class KorvaneTextLabel;

/// The popover that rewrites one column's values in place: seven quick transforms or a custom
/// formula in x, checked once at x = 1 before it is applied. Every transform goes through the
/// state's column transform, one undo step each; the popover then closes through @p onDismiss,
/// or closes itself when none is given.
class ColumnTransformPopover : public QFrame
{
    Q_OBJECT

public:
    ColumnTransformPopover(state::AppState &state, model::DataColumn column, model::DataFile file,
        std::function<void()> onDismiss, QWidget *parent = nullptr);

    /// The quick transforms in the order they are offered (no log₂).
    static QList<model::ColumnTransform> quickTransforms();

    void applyQuickTransform(const model::ColumnTransform &transform);
    /// Trims the formula, refuses it when it does not give a finite value at x = 1, else
    /// applies it and closes.
    void applyCustomFormula();

    QString customFormula() const;
    void setCustomFormula(const QString &formula);
    const std::optional<QString> &formulaError() const { return m_formulaError; }

    QLineEdit *formulaField() const { return m_formula; }
    QPushButton *applyButton() const { return m_apply; }
    QPushButton *cancelButton() const { return m_cancel; }
    /// The quick transform button titled @p label; null for none.
    QPushButton *quickButton(const QString &label) const;

Q_SIGNALS:
    /// The popover went off screen, whatever closed it.
    void closed();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void dismiss();

    void showFormulaError();

    state::AppState &m_state;
    model::DataColumn m_column;
    model::DataFile m_file;
    std::function<void()> m_onDismiss;
    std::optional<QString> m_formulaError;
    QList<QPushButton *> m_quickButtons;
    QLineEdit *m_formula;
    QLabel *m_error;
    QPushButton *m_cancel;
    QPushButton *m_apply;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/CategoricalVariable.h"
#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"
#include "model/figure/VariablesPanelScope.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/shared/VariablesPanelRules.h"
#include "ui/theme/KorvaneColor.h"

#include <QtGui/QIcon>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QMessageBox;

namespace korvane::ui {

/// Draws one of the panel's symbols ("pencil", "trash", "chevron.right", ...) in one colour,
/// centred in @p frame; symbols it does not draw itself come from the shared symbol painters.
void paintVariablesPanelSymbol(QPainter &painter, const QString &symbol, const QRectF &frame, const QColor &tint);

/// A symbol as an icon of one colour, for controls that tint their icon themselves.
QIcon variablesPanelSymbolIcon(const QString &symbol);

/// A symbol in a fixed frame.
class VariablesPanelSymbolView : public QWidget
{
    Q_OBJECT

public:
    VariablesPanelSymbolView(const QString &symbol, const KorvaneDynamicColor &tint, QSize frame, int glyphSize,
        QWidget *parent = nullptr);
    QString symbol() const { return m_symbol; }
    QSize sizeHint() const override { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    const KorvaneDynamicColor *m_tint;
    QSize m_frame;
    int m_glyphSize;
};

/// A plain, symbol-only button; its tooltip, when given, is also its accessibility label.
class VariablesPanelSymbolButton : public QAbstractButton
{
    Q_OBJECT

public:
    VariablesPanelSymbolButton(const QString &symbol, const KorvaneDynamicColor &tint, const QString &tooltip = {},
        QWidget *parent = nullptr);
    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol, const KorvaneDynamicColor &tint);
    QSize sizeHint() const override { return {20, 20}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    const KorvaneDynamicColor *m_tint;
};

/// A one-line text on a capsule (badges and counts).
class VariablesPanelCapsule : public QWidget
{
    Q_OBJECT

public:
    VariablesPanelCapsule(const QString &text, const KorvaneDynamicColor &textColor, const KorvaneDynamicColor &fill,
        QMargins padding, QSize minimum = {}, QWidget *parent = nullptr);
    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    const KorvaneDynamicColor *m_textColor;
    KorvaneDynamicColor m_fill;
    QMargins m_padding;
    QSize m_minimum;
};

/// The "Stale" badge, with its reason (or the standard sentence) as contextual help.
class VariablesPanelStaleBadge : public QWidget
{
    Q_OBJECT

public:
    explicit VariablesPanelStaleBadge(const std::optional<QString> &reason, QWidget *parent = nullptr);
    /// The help shown, none when it is blank (no help icon then).
    std::optional<QString> help() const { return m_help; }

private:
    std::optional<QString> m_help;
};

/// The collapsible header of one section: chevron, symbol, upper-case title, the trailing
/// control and the count. A click anywhere on it toggles the section.
class VariablesPanelSectionHeader : public KorvanePanelHeader
{
    Q_OBJECT

public:
    VariablesPanelSectionHeader(model::VariablesPanelSectionID section, int count, bool isCollapsed,
        std::function<void()> onToggle, QWidget *trailing, bool showsTopRule, bool showsBottomRule,
        QWidget *parent = nullptr);
    model::VariablesPanelSectionID section() const { return m_section; }
    bool isCollapsed() const { return m_isCollapsed; }
    QString chevronSymbol() const;
    QString titleText() const;
    int count() const { return m_count; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    model::VariablesPanelSectionID m_section;
    int m_count;
    bool m_isCollapsed;
    std::function<void()> m_onToggle;
};

/// The rename field of a row: Return and loss of focus commit, Escape cancels (and is taken).
class VariablesPanelRenameField : public QLineEdit
{
    Q_OBJECT

public:
    VariablesPanelRenameField(const QString &text, std::function<void(const QString &)> onEdited,
        std::function<void()> onCommit, std::function<void()> onCancel, QWidget *parent = nullptr);
    /// A field taken away by its panel reports nothing more.
    void detach();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::function<void()> m_onCommit;
    std::function<void()> m_onCancel;
    bool m_detached = false;
};

/// What a numeric or text row needs for renaming, from its panel.
struct VariablesPanelRenameInputs
{
    bool isEditing = false;
    QString editingName;
    std::function<void(const QString &)> onEditingNameChanged;
    std::function<void()> onRename;
    std::function<void()> onCommitRename;
    std::function<void()> onCancelRename;
};

/// The base of the three rows: a rounded surface holding the row's items.
class VariablesPanelRowBase : public QWidget
{
    Q_OBJECT

public:
    explicit VariablesPanelRowBase(QWidget *parent = nullptr);
    VariablesPanelRenameField *renameField() const { return m_renameField; }
    QList<VariablesPanelSymbolButton *> buttons() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    /// Whether the surface is the inset one with the accent outline.
    bool m_marked = false;
    VariablesPanelRenameField *m_renameField = nullptr;
};

/// The row of a numeric variable: selection mark, role symbol, name with its marks and badges,
/// details and range lines, and the rename, delete and refresh buttons its host offers.
class VariablesPanelVariableRow : public VariablesPanelRowBase
{
    Q_OBJECT

public:
    struct Actions
    {
        bool canEdit = false;
        bool canDelete = false;
        bool canRefresh = false;
        std::function<void()> onTap;
        std::function<void()> onDelete;
        std::function<void()> onRefresh;
    };

    VariablesPanelVariableRow(const model::Variable &variable, VariablesPanelSelectionState selectionState,
        const VariablesPanelRenameInputs &rename, const Actions &actions, QWidget *parent = nullptr);
    const model::Variable &variable() const { return m_variable; }
    VariablesPanelSelectionState selectionState() const { return m_selectionState; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    model::Variable m_variable;
    VariablesPanelSelectionState m_selectionState;
    std::function<void()> m_onTap;
};

/// The row of a text variable: no mark and no click, its counts line and its buttons.
class VariablesPanelCategoricalRow : public VariablesPanelRowBase
{
    Q_OBJECT

public:
    VariablesPanelCategoricalRow(const model::CategoricalVariable &variable, const VariablesPanelRenameInputs &rename,
        bool canEdit, bool canDelete, std::function<void()> onDelete, QWidget *parent = nullptr);
    const model::CategoricalVariable &variable() const { return m_variable; }

private:
    model::CategoricalVariable m_variable;
};

/// The row of a derived function; its delete button asks for confirmation first.
class VariablesPanelDerivedFunctionRow : public VariablesPanelRowBase
{
    Q_OBJECT

public:
    VariablesPanelDerivedFunctionRow(const model::DerivedFunction &function, bool canRefresh, bool canDelete,
        std::function<void()> onRefresh, std::function<void()> onDelete, QWidget *parent = nullptr);
    const model::DerivedFunction &function() const { return m_function; }
    bool isConfirmingDelete() const { return m_confirmation != nullptr; }
    /// The open confirmation, while it is shown.
    QMessageBox *confirmation() const { return m_confirmation; }

private:
    void confirmDelete();

    model::DerivedFunction m_function;
    std::function<void()> m_onDelete;
    QMessageBox *m_confirmation = nullptr;
};

/// The kind badge's text of a derived function.
QString variablesPanelKindLabel(model::DerivedFunction::Kind kind);

} // namespace korvane::ui

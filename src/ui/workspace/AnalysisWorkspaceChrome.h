// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/controls/KorvaneBinding.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QLineEdit;

namespace korvane::ui {

class KorvaneTextLabel;

/// What a panel header shows; the owner hands a new set whenever one of them changes.
struct AnalysisWorkspacePanelHeaderValues
{
    QString title;
    /// A second line under the title, shown when present and not empty.
    std::optional<QString> subtitle;
    /// The platform symbol before the title.
    QString systemImage;
    bool isMaximized = false;
    bool isMinimized = false;
    bool canDelete = true;
    /// Tooltip and accessibility label of the delete light.
    QString deleteHelp;
    bool requiresDeleteConfirmation = false;
    /// The delete dialog's message, shown as it is.
    QString deleteConfirmationMessage;
};

/// The owner's move gesture on the header's background. Both handlers get the pointer's
/// travel in global points since the press; nothing is reported before it has travelled
/// `minimumDistance`.
struct AnalysisWorkspacePanelHeaderDrag
{
    double minimumDistance = 10;
    std::function<void(const QPointF &)> onChanged;
    std::function<void(const QPointF &)> onEnded;
};

/// What the header's controls do; each may be left empty.
struct AnalysisWorkspacePanelHeaderActions
{
    std::function<void()> onToggleMinimize;
    std::function<void()> onToggleMaximize;
    std::function<void()> onDelete;
};

/// The 42-point bar on top of a figure panel: the panel's symbol, its title with an in-place
/// rename, an optional subtitle, the owner's controls after the title and before the traffic
/// lights, and the three traffic lights (maximise, minimise, delete). Its background is the
/// panel's handle: it carries the owner's move gesture, and a double click maximises or
/// restores the panel (un-minimises a minimised one). Deleting may ask first. The header
/// changes no model data: a rename goes out through the title binding, everything else through
/// the actions.
class AnalysisWorkspacePanelHeader : public QWidget
{
    Q_OBJECT

public:
    /// Without @p titleBinding there is no rename. Takes ownership of the accessories (either may
    /// be none).
    AnalysisWorkspacePanelHeader(const AnalysisWorkspacePanelHeaderValues &values,
        std::optional<KorvaneBinding<QString>> titleBinding, QWidget *leadingAccessory, QWidget *trailingAccessory,
        AnalysisWorkspacePanelHeaderDrag drag, AnalysisWorkspacePanelHeaderActions actions, QWidget *parent = nullptr);
    ~AnalysisWorkspacePanelHeader() override;

    const AnalysisWorkspacePanelHeaderValues &values() const { return m_values; }
    void setValues(const AnalysisWorkspacePanelHeaderValues &values);

    /// The title cluster's tooltip: the shown subtitle (if any) before the drag hint, and the
    /// rename hint when renaming is offered.
    static QString subtitleHelpText(const std::optional<QString> &subtitle, bool offersRename);
    /// The edit field's width for @p pendingTitle: 8.5 points per character (at least six)
    /// plus 24, within 80 to 360 points.
    static double titleEditFieldWidth(const QString &pendingTitle);
    /// The name a rename writes: @p pendingTitle trimmed, or "Figure" when nothing is left.
    static QString committedTitle(const QString &pendingTitle);

    void beginTitleEditing();
    void commitTitleEditing();
    void cancelTitleEditing();
    /// Asks first when the values require it, else deletes at once.
    void requestDelete();

    bool isEditingTitle() const { return m_isEditingTitle; }
    QString pendingTitle() const;
    /// The shown delete dialog; none while not confirming.
    QMessageBox *deleteConfirmation() const { return m_confirmation; }
    bool isConfirmingDelete() const { return m_confirmation != nullptr; }
    QLineEdit *titleField() const { return m_titleField; }
    QAbstractButton *renameButton() const { return m_renameButton; }
    QWidget *titleCluster() const { return m_cluster; }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    class FigureTrafficLightButton;
    class FigureTrafficLightControls;

    void refresh();
    void endTitleEditing();

    AnalysisWorkspacePanelHeaderValues m_values;
    std::optional<KorvaneBinding<QString>> m_titleBinding;
    AnalysisWorkspacePanelHeaderDrag m_drag;
    AnalysisWorkspacePanelHeaderActions m_actions;

    bool m_isEditingTitle = false;
    QString m_pendingTitle;
    QPointer<QMessageBox> m_confirmation;

    QWidget *m_cluster;
    QWidget *m_symbol;
    KorvaneTextLabel *m_title;
    QLineEdit *m_titleField;
    QAbstractButton *m_renameButton;
    KorvaneTextLabel *m_subtitle;
    FigureTrafficLightControls *m_lights;

    std::optional<QPointF> m_pressPosition;
    bool m_isDragging = false;
};

} // namespace korvane::ui

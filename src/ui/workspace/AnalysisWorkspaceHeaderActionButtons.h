// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/controls/KorvaneSurfaces.h"
#include "ui/workspace/AnalysisWorkspaceHeaderActionStore.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace korvane::ui {

/// One workspace command of a header: its symbol and title in the label font, in the
/// destructive colour for a destructive command, drawn at 45 % while disabled.
class AnalysisWorkspaceHeaderCanvasButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit AnalysisWorkspaceHeaderCanvasButton(AnalysisWorkspaceHeaderCanvasAction action, QWidget *parent = nullptr);

    const AnalysisWorkspaceHeaderCanvasAction &action() const { return m_action; }
    double drawnOpacity() const { return isEnabled() ? 1.0 : 0.45; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AnalysisWorkspaceHeaderCanvasAction m_action;
};

/// The primary "Export" button of a header, with the share symbol before its title.
class AnalysisWorkspaceHeaderExportButton : public KorvaneActionButton
{
    Q_OBJECT

public:
    explicit AnalysisWorkspaceHeaderExportButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The buttons at the leading end of a figure panel's header: the workspace's canvas commands,
/// then the export button, as the workspace registered them in the store (the loading
/// configuration until it does). Rebuilt at every change of the store's configurations.
class AnalysisWorkspaceHeaderActionButtons : public QWidget
{
    Q_OBJECT

public:
    using FramesHandler = std::function<void(const QHash<AnalysisWorkspaceHeaderActionKind, QRectF> &)>;

    AnalysisWorkspaceHeaderActionButtons(const QUuid &workspaceId, AnalysisWorkspaceHeaderActionStore &store,
        const std::optional<QString> &coordinateSpaceName, FramesHandler onButtonFramesChange,
        QWidget *parent = nullptr);

    AnalysisWorkspaceHeaderExportButton *exportButton() const { return m_export; }
    QList<AnalysisWorkspaceHeaderCanvasButton *> canvasButtons() const;

private:
    void rebuild();

    QUuid m_workspaceId;
    AnalysisWorkspaceHeaderActionStore &m_store;
    std::optional<QString> m_coordinateSpaceName;
    FramesHandler m_onButtonFramesChange;
    QHBoxLayout *m_row;
    QPointer<AnalysisWorkspaceHeaderExportButton> m_export;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureUnifiedView.h"

#include "ui/workspace/AnalysisWorkspaceModeChooser.h"
#include "ui/workspace/FigurePlaceholderView.h"
#include "ui/workspace/XYFigureWorkspaceStandIn.h"

#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

FigureUnifiedView::FigureUnifiedView(state::AppState &state, Inputs inputs, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_inputs(std::move(inputs))
    , m_controller(state, m_inputs.workspaceId, m_inputs.showsCrossModeContent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    connect(&m_controller, &FigureUnifiedViewController::contentChanged, this, &FigureUnifiedView::showContent);
    showContent();
}

FigureUnifiedView::~FigureUnifiedView() = default;

void FigureUnifiedView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_hasAppeared)
        return;
    m_hasAppeared = true;
    m_controller.appear();
}

void FigureUnifiedView::showContent()
{
    if (m_content) {
        // The old view may be the one whose click changed the figure: it goes afterwards.
        m_content->hide();
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
    m_content = buildContent();
    layout()->addWidget(m_content);
}

QWidget *FigureUnifiedView::buildContent()
{
    switch (m_controller.content()) {
    case FigureUnifiedViewController::Content::chooser:
        return new AnalysisWorkspaceModeChooser(
            [this](model::AnalysisWorkspaceMode mode) { m_controller.selectMode(mode); });
    case FigureUnifiedViewController::Content::modeContent:
        // The heat-map, 3D, correlation and charts workspaces are not there yet.
        return new FigurePlaceholderView(m_state, m_inputs.workspaceId);
    case FigureUnifiedViewController::Content::xyContent:
        break;
    }
    return new XYFigureWorkspaceStandIn(m_state, m_inputs.workspaceId, m_inputs.headerActionStore,
        m_inputs.figurePanelCoordinateSpaceName, [this](model::FigureCardKind kind) { m_controller.addCard(kind); });
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceView.h"

#include "model/coding/Json.h"
#include "model/figure/FigureState.h"
#include "state/core/AppState.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/AnalysisWorkspaceEnvironment.h"
#include "ui/workspace/AnalysisWorkspaceHeaderActionButtons.h"
#include "ui/workspace/AnalysisWorkspaceHeaderActionStore.h"
#include "ui/workspace/FigureUnifiedView.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

AnalysisWorkspaceView::AnalysisWorkspaceView(state::AppState &state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_store(new AnalysisWorkspaceHeaderActionStore(this))
{
    setObjectName(QStringLiteral("analysis-workspace-view"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    model::FigureState &figures = m_state.figure();
    connect(&figures, &model::FigureState::activeFigureIdChanged, this, &AnalysisWorkspaceView::showActiveFigure);
    connect(&figures, &model::FigureState::figuresChanged, this, [this] {
        QSet<QUuid> ids;
        for (const model::Figure &figure : m_state.figure().figures())
            ids.insert(figure.id);
        m_store->unregisterMissingWorkspaces(ids);
        refreshTitle();
    });
    showActiveFigure();
}

AnalysisWorkspaceView::~AnalysisWorkspaceView() = default;

FigureUnifiedView *AnalysisWorkspaceView::figureView() const
{
    return m_figureView;
}

AnalysisWorkspaceHeaderActionButtons *AnalysisWorkspaceView::headerActionButtons() const
{
    return m_headerButtons;
}

void AnalysisWorkspaceView::showActiveFigure()
{
    const QUuid id = m_state.figure().activeFigureId();
    if (m_panel) {
        m_panel->hide();
        m_panel->setParent(nullptr);
        m_panel->deleteLater();
    }
    const QString spaceName = QStringLiteral("analysis-figure-panel-") + model::uuidText(id);
    auto *panel = new KorvaneSurface(KorvaneSurfaceLevel::flat, 0, true);
    panel->setObjectName(QStringLiteral("analysis-figure-panel"));
    setWorkspaceCoordinateSpace(*panel, spaceName);
    auto *panelColumn = new QVBoxLayout(panel);
    panelColumn->setContentsMargins(1, 1, 1, 1);
    panelColumn->setSpacing(0);

    auto *header = new KorvanePanelHeader(KorvanePanelHeader::Kind::panel, false, true);
    header->setFixedHeight(42);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);
    auto *title = new QLabel;
    title->setFont(KorvaneFont::panelHeader());
    title->setTextFormat(Qt::PlainText);
    m_title = title;
    row->addWidget(title);
    m_headerButtons = new AnalysisWorkspaceHeaderActionButtons(id, *m_store, spaceName, {});
    row->addWidget(m_headerButtons);
    row->addStretch(1);
    panelColumn->addWidget(header);

    m_figureView
        = new FigureUnifiedView(m_state, {id, FigureContentLayout::full, true, m_store, spaceName, std::nullopt});
    panelColumn->addWidget(m_figureView, 1);
    m_panel = panel;
    layout()->addWidget(panel);
    refreshTitle();
}

void AnalysisWorkspaceView::refreshTitle()
{
    const std::optional<model::Figure> figure = m_state.figure().figure(m_state.figure().activeFigureId());
    if (m_title)
        m_title->setText(figure ? figure->name : QString());
}

} // namespace korvane::ui

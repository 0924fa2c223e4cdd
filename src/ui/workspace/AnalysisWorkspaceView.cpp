// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceView.h"

#include "model/annotation/AnnotationManager.h"
#include "model/coding/Json.h"
#include "model/figure/FigureState.h"
#include "state/core/AppState.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/AnalysisWorkspaceChrome.h"
#include "ui/workspace/AnalysisWorkspaceEnvironment.h"
#include "ui/workspace/AnalysisWorkspaceHeaderActionButtons.h"
#include "ui/workspace/AnalysisWorkspaceHeaderActionStore.h"
#include "ui/workspace/FigureUnifiedView.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace korvane::ui {

namespace {

/// Where a figure's panel sits before the canvas stores one.
model::FigurePanelLayout defaultPanelLayout()
{
    return {40, 80, 1200, 780, 1, false};
}

} // namespace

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
        refreshHeader();
    });
    connect(&figures, &model::FigureState::panelLayoutsChanged, this, &AnalysisWorkspaceView::refreshHeader);
    connect(&figures, &model::FigureState::panelRestoreLayoutsChanged, this, &AnalysisWorkspaceView::refreshHeader);
    connect(&m_state.annotationManager(), &model::AnnotationManager::annotationsChanged, this,
        &AnalysisWorkspaceView::refreshHeader);
    connect(&m_state, &state::AppState::fieldChanged, this, [this](state::AppStateField field) {
        if (field == state::AppStateField::analysisWorkspaceModes)
            refreshHeader();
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

QString AnalysisWorkspaceView::figureDeleteWarningMessage(
    const QString &name, qsizetype cardCount, qsizetype annotationCount)
{
    QStringList parts;
    if (cardCount > 0)
        parts.append(
            QString::number(cardCount) + (cardCount == 1 ? QStringLiteral(" card") : QStringLiteral(" cards")));
    if (annotationCount > 0) {
        parts.append(QString::number(annotationCount)
            + (annotationCount == 1 ? QStringLiteral(" annotation") : QStringLiteral(" annotations")));
    }
    const QString summary
        = parts.isEmpty() ? QStringLiteral("its current contents") : parts.join(QStringLiteral(" and "));
    return QStringLiteral("Deleting ") + name + QStringLiteral(" removes ") + summary
        + QStringLiteral(". This cannot be undone.");
}

void AnalysisWorkspaceView::showActiveFigure()
{
    const QUuid id = m_state.figure().activeFigureId();
    m_figureId = id;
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

    m_headerButtons = new AnalysisWorkspaceHeaderActionButtons(id, *m_store, spaceName, {});
    const KorvaneBinding<QString> name {[this] {
                                            const std::optional<model::Figure> figure
                                                = m_state.figure().figure(m_figureId);
                                            return figure ? figure->name : QStringLiteral("Figure");
                                        },
        [this](const QString &value) {
            const std::optional<qsizetype> index = m_state.figure().figureIndex(m_figureId);
            if (!index)
                return;
            QList<model::Figure> figures = m_state.figure().figures();
            figures[*index].name = AnalysisWorkspacePanelHeader::committedTitle(value);
            m_state.figure().setFigures(figures);
        }};
    m_header = new AnalysisWorkspacePanelHeader(headerValues(), name, m_headerButtons, nullptr, {},
        {[this] { toggleMinimize(); }, [this] { toggleMaximize(); }, [this] { deleteFigure(); }});
    panelColumn->addWidget(m_header);

    m_figureView
        = new FigureUnifiedView(m_state, {id, FigureContentLayout::full, true, m_store, spaceName, std::nullopt});
    panelColumn->addWidget(m_figureView, 1);
    m_panel = panel;
    layout()->addWidget(panel);
    refreshHeader();
}

AnalysisWorkspacePanelHeaderValues AnalysisWorkspaceView::headerValues() const
{
    const model::FigureState &figures = m_state.figure();
    const std::optional<model::Figure> figure = figures.figure(m_figureId);
    const QString name = figure ? figure->name : QStringLiteral("Figure");
    const std::optional<model::AnalysisWorkspaceMode> mode = m_state.analysisWorkspaceModes().contains(m_figureId)
        ? std::optional(m_state.analysisWorkspaceModes().value(m_figureId))
        : std::nullopt;
    const bool hasVisibleCard = figure
        && std::any_of(figure->cardEntries.cbegin(), figure->cardEntries.cend(),
            [](const model::FigureCardEntry &entry) { return entry.isVisible; });

    AnalysisWorkspacePanelHeaderValues values;
    values.title = AnalysisWorkspacePanelHeader::committedTitle(name);
    if (!hasVisibleCard && !mode) {
        values.systemImage = QStringLiteral("square.dashed");
    } else {
        switch (mode.value_or(model::AnalysisWorkspaceMode::xy)) {
        case model::AnalysisWorkspaceMode::xy:
            values.subtitle = QStringLiteral("X&Y Plot");
            values.systemImage = QStringLiteral("chart.xyaxis.line");
            break;
        case model::AnalysisWorkspaceMode::heatMap:
            values.subtitle = QStringLiteral("Heat Map");
            values.systemImage = QStringLiteral("square.grid.3x3.fill");
            break;
        case model::AnalysisWorkspaceMode::plot3D:
            values.subtitle = QStringLiteral("3D");
            values.systemImage = QStringLiteral("cube");
            break;
        case model::AnalysisWorkspaceMode::correlations:
            values.subtitle = QStringLiteral("Correlations");
            values.systemImage = QStringLiteral("tablecells");
            break;
        case model::AnalysisWorkspaceMode::charts:
            values.subtitle = QStringLiteral("Charts");
            values.systemImage = QStringLiteral("chart.pie");
            break;
        }
    }
    values.isMinimized = figures.panelLayouts().value(m_figureId, defaultPanelLayout()).isMinimized;
    values.isMaximized = !values.isMinimized && figures.panelRestoreLayouts().contains(m_figureId);
    values.canDelete = true;
    values.deleteHelp = QStringLiteral("Delete figure");
    values.requiresDeleteConfirmation = true;
    const QString key = QStringLiteral("figure:") + model::uuidText(m_figureId);
    values.deleteConfirmationMessage = figureDeleteWarningMessage(
        name, figure ? figure->cardEntries.size() : 0, m_state.annotationManager().annotations(key).size());
    return values;
}

void AnalysisWorkspaceView::refreshHeader()
{
    if (!m_header)
        return;
    const AnalysisWorkspacePanelHeaderValues values = headerValues();
    m_header->setValues(values);
    // A minimised panel is its header alone, at the top of the page.
    if (m_figureView)
        m_figureView->setVisible(!values.isMinimized);
    if (m_headerButtons)
        m_headerButtons->setVisible(!values.isMinimized);
    if (m_panel) {
        if (values.isMinimized)
            m_panel->setFixedSize(360, 42 + 2);
        else {
            m_panel->setMinimumSize(0, 0);
            m_panel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        layout()->setAlignment(m_panel, values.isMinimized ? Qt::AlignTop | Qt::AlignLeft : Qt::Alignment());
    }
}

void AnalysisWorkspaceView::toggleMinimize()
{
    model::FigureState &figures = m_state.figure();
    model::FigureState::PanelLayouts layouts = figures.panelLayouts();
    model::FigurePanelLayout layout = layouts.value(m_figureId, defaultPanelLayout());
    layout.isMinimized = !layout.isMinimized;
    layouts.insert(m_figureId, layout);
    figures.setPanelLayouts(layouts);
}

void AnalysisWorkspaceView::toggleMaximize()
{
    model::FigureState &figures = m_state.figure();
    const model::FigurePanelLayout layout = figures.panelLayouts().value(m_figureId, defaultPanelLayout());
    if (layout.isMinimized)
        return;
    model::FigureState::PanelLayouts restore = figures.panelRestoreLayouts();
    model::FigureState::PanelLayouts layouts = figures.panelLayouts();
    if (restore.contains(m_figureId)) {
        layouts.insert(m_figureId, restore.take(m_figureId));
        figures.setPanelRestoreLayouts(restore);
        figures.setPanelLayouts(layouts);
        return;
    }
    restore.insert(m_figureId, layout);
    figures.setPanelRestoreLayouts(restore);
    layouts.insert(
        m_figureId, {4, 4, std::max(width() - 8.0, 520.0), std::max(height() - 8.0, 420.0), layout.zIndex, false});
    figures.setPanelLayouts(layouts);
    figures.bringToFront(m_figureId);
}

void AnalysisWorkspaceView::deleteFigure()
{
    const QUuid id = m_figureId;
    m_store->unregister(id);
    m_state.deleteFigure(id);
}

} // namespace korvane::ui

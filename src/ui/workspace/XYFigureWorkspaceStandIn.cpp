// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/XYFigureWorkspaceStandIn.h"

#include "model/automation/AutomationID.h"
#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureState.h"
#include "state/core/AppState.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/workspace/AnalysisWorkspaceEnvironment.h"
#include "ui/workspace/AnalysisWorkspaceFigureContainer.h"
#include "ui/workspace/AnalysisWorkspacePanelRail.h"
#include "ui/workspace/AnalysisWorkspaceTransientActionPanel.h"
#include "ui/workspace/AnalysisWorkspaceVariablesInspectorBody.h"
#include "ui/workspace/FigureActionCatalog.h"
#include "ui/workspace/FigureCanvasChrome.h"
#include "ui/workspace/FigureEmptyState.h"
#include "ui/workspace/FigureFocusedInspector.h"
#include "ui/workspace/FigurePlaceholderView.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace {

/// The panels' widths: 260 points for adding a plot, 360 for running an analysis.
double transientPanelWidth(AnalysisWorkspaceHeaderActionKind kind)
{
    return kind == AnalysisWorkspaceHeaderActionKind::addPlot ? 260 : 360;
}

} // namespace

XYFigureWorkspaceStandIn::XYFigureWorkspaceStandIn(state::AppState &state, const QUuid &workspaceId,
    AnalysisWorkspaceHeaderActionStore *store, const std::optional<QString> &figurePanelCoordinateSpaceName,
    std::function<void(model::FigureCardKind)> onAddCard, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_workspaceId(workspaceId)
    , m_store(store)
    , m_coordinateSpaceName(figurePanelCoordinateSpaceName)
    , m_onAddCard(std::move(onAddCard))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    AnalysisWorkspaceFigureContainer::Builders builders;
    builders.leftDrawer = [this] { return buildDrawer(); };
    builders.content = [this] { return buildContent(); };
    builders.transientPanel = [this](AnalysisWorkspaceHeaderActionKind kind) { return buildTransientPanel(kind); };
    builders.inspectorHeaderAccessory = [this](AnalysisWorkspaceInspectorSection section) -> QWidget * {
        if (section != AnalysisWorkspaceInspectorSection::variables)
            return nullptr;
        const KorvaneBinding<model::VariablesPanelScope> scope {
            [this] {
                const std::optional<model::Figure> figure = m_state.figure().figure(m_workspaceId);
                return figure ? figure->variablesPanelScope : model::VariablesPanelScope::all;
            },
            [this](const model::VariablesPanelScope &value) {
                setFigureVariablesPanelScope(m_state, m_workspaceId, value);
            }};
        return new AnalysisWorkspaceVariablesHeaderAccessory(scope, true, std::nullopt);
    };
    builders.inspectorSectionContent = [this](AnalysisWorkspaceInspectorSection section) -> QWidget * {
        if (section != AnalysisWorkspaceInspectorSection::variables)
            return nullptr;
        return new AnalysisWorkspaceVariablesInspectorBody(m_state, m_workspaceId, true, std::nullopt);
    };
    // The figure keeps the width of its inspector.
    const KorvaneBinding<double> inspectorWidth {[this] {
                                                     const std::optional<model::Figure> figure
                                                         = m_state.figure().figure(m_workspaceId);
                                                     return figure ? figure->inspectorPinnedWidth : 320.0;
                                                 },
        [this](
            const double &width) { editFigure([&](model::Figure &figure) { figure.inspectorPinnedWidth = width; }); }};
    m_container = new AnalysisWorkspaceFigureContainer(
        AnalysisWorkspaceFigureContainerMetrics {},
        AnalysisWorkspacePanelMemory::key(m_workspaceId, model::AnalysisWorkspaceMode::xy),
        allEnabledInspectorSectionSpecs(), inspectorWidth, m_coordinateSpaceName,
        [this] { closeTransientActionPanel(); }, builders);
    layout->addWidget(m_container);

    registerHeaderActions();
    connect(&m_state.figure(), &model::FigureState::figuresChanged, this, &XYFigureWorkspaceStandIn::refreshEmptyState);
    connect(&m_state, &state::AppState::fieldChanged, this, &XYFigureWorkspaceStandIn::refreshEmptyState);
    if (m_store) {
        connect(m_store, &AnalysisWorkspaceHeaderActionStore::activePanelsChanged, this,
            &XYFigureWorkspaceStandIn::followActivePanel);
    }
    followActivePanel();
}

XYFigureWorkspaceStandIn::~XYFigureWorkspaceStandIn()
{
    if (m_store)
        m_store->unregister(m_workspaceId);
}

QAbstractButton *XYFigureWorkspaceStandIn::actionButton(AnalysisWorkspaceHeaderActionKind kind) const
{
    return kind == AnalysisWorkspaceHeaderActionKind::addPlot ? m_addPlot : m_runAnalysis;
}

void XYFigureWorkspaceStandIn::registerHeaderActions()
{
    if (!m_store)
        return;
    // Both panels can open; the export comes with the figure view.
    m_store->registerConfiguration(
        {AnalysisWorkspaceHeaderActionAvailability::enabled(), AnalysisWorkspaceHeaderActionAvailability::enabled(),
            AnalysisWorkspaceHeaderExportAction::loading(), {}},
        m_workspaceId);
}

void XYFigureWorkspaceStandIn::followActivePanel()
{
    const std::optional<AnalysisWorkspaceHeaderActionKind> kind
        = m_store ? m_store->activePanel(m_workspaceId) : std::nullopt;
    std::optional<QRectF> frame;
    if (kind) {
        if (QAbstractButton *button = actionButton(*kind)) {
            QWidget *space = m_coordinateSpaceName ? workspaceCoordinateSpace(button, *m_coordinateSpaceName) : nullptr;
            QWidget *reference = space ? space : m_container;
            frame = QRectF(QPointF(button->mapTo(reference, QPoint(0, 0))), QSizeF(button->size()));
        }
    }
    m_container->setActiveHeaderAction(kind, frame);
}

void XYFigureWorkspaceStandIn::closeTransientActionPanel()
{
    if (m_store)
        m_store->setActivePanel(std::nullopt, m_workspaceId);
}

QWidget *XYFigureWorkspaceStandIn::buildContent()
{
    const auto canvas = [this]() -> QWidget * {
        auto *canvas = new QWidget;
        auto *stack = new QGridLayout(canvas);
        stack->setContentsMargins(0, 0, 0, 0);
        auto *placeholder = new FigurePlaceholderView(m_state, m_workspaceId);
        figureLayerAxes(*placeholder, FigureLayerAxesPrecision::content);
        stack->addWidget(placeholder, 0, 0);
        // Over the canvas while the figure has nothing to draw.
        m_emptyState = new FigureEmptyState(model::AnalysisWorkspaceMode::xy, KorvaneEmptyState::Placement::floating);
        stack->addWidget(m_emptyState, 0, 0, Qt::AlignCenter);
        refreshEmptyState();
        return canvas;
    };
    // Where the layer list will float: its two action buttons, at the top left of the plot.
    const auto layers = [this](FigureCanvasChrome &chrome) -> QWidget * {
        auto *actions = new QWidget;
        auto *row = new QHBoxLayout(actions);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(6);
        const auto addButton = [&](AnalysisWorkspaceHeaderActionKind kind, const QString &title) {
            auto *button = new KorvaneActionButton(title, false);
            setAutomationIdentifier(*button, model::AutomationID::workspaceHeaderAction()(rawValue(kind)));
            connect(button, &QAbstractButton::clicked, this, [this, kind] {
                if (m_store)
                    m_store->setActivePanel(kind, m_workspaceId);
            });
            row->addWidget(button);
            return button;
        };
        m_addPlot = addButton(AnalysisWorkspaceHeaderActionKind::addPlot, QStringLiteral("Add Series"));
        m_runAnalysis = addButton(AnalysisWorkspaceHeaderActionKind::runAnalysis, QStringLiteral("Run Analysis"));
        actions->adjustSize();
        connect(&chrome, &FigureCanvasChrome::layerGeometryChanged, actions,
            [actions](const QRectF &axes) { actions->move(axes.topLeft().toPoint()); });
        return actions;
    };
    return new FigureCanvasChrome(canvas, {}, layers);
}

void XYFigureWorkspaceStandIn::refreshEmptyState()
{
    if (m_emptyState)
        m_emptyState->setVisible(model::FigureLayerCatalog::rows(m_workspaceId, m_state.catalogInput()).isEmpty());
}

QWidget *XYFigureWorkspaceStandIn::buildDrawer()
{
    return new FigureFocusedInspector(m_workspaceId, m_state, {}, &m_state.undoManager());
}

QWidget *XYFigureWorkspaceStandIn::buildTransientPanel(AnalysisWorkspaceHeaderActionKind kind)
{
    const FigureActionCatalog catalog = FigureActionCatalog::make(
        [this](model::FigureCardKind cardKind) {
            if (m_onAddCard)
                m_onAddCard(cardKind);
            m_container->setLeftPanelExpandRequest(++m_leftPanelExpandRequest);
        },
        [this] { closeTransientActionPanel(); });
    const auto &family = kind == AnalysisWorkspaceHeaderActionKind::addPlot ? model::AutomationID::xyAddPlotItem()
                                                                            : model::AutomationID::xyRunAnalysisItem();
    QList<QWidget *> items;
    for (const FigureActionItem &item : catalog.items(kind)) {
        items.append(
            new AnalysisWorkspaceActionItemButton({item.title, item.systemImage, item.helpText, item.wikiPageID,
                item.availability, chromeColor(KorvaneColor::accent(), this), family(item.id), item.perform, {}}));
    }
    return new AnalysisWorkspaceTransientActionPanelChrome(kind, transientPanelWidth(kind), items);
}

void XYFigureWorkspaceStandIn::editFigure(const std::function<void(model::Figure &)> &edit)
{
    const std::optional<qsizetype> index = m_state.figure().figureIndex(m_workspaceId);
    if (!index)
        return;
    QList<model::Figure> figures = m_state.figure().figures();
    edit(figures[*index]);
    m_state.figure().setFigures(figures);
}

} // namespace korvane::ui

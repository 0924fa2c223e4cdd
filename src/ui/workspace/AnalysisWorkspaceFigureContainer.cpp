// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceFigureContainer.h"

#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/AnalysisWorkspaceEnvironment.h"
#include "ui/workspace/AnalysisWorkspacePanelRail.h"
#include "ui/workspace/WorkspaceSymbolButton.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace {

/// The drawer's frame: the host's drawer on the panel surface with a rule along its trailing
/// edge. Views inside learn from it how to collapse it.
class DrawerPanel : public QWidget
{
public:
    explicit DrawerPanel(QWidget *drawer, QWidget *parent)
        : QWidget(parent)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 1, 0);
        column->setSpacing(0);
        if (drawer)
            column->addWidget(drawer);
        column->addStretch(drawer ? 0 : 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), chromeColor(KorvaneColor::surface(), this));
        painter.fillRect(QRectF(width() - 1.0, 0, 1, height()), chromeColor(KorvaneColor::rule(), this));
    }
};

/// The collapsed left rail's label: "Data Inspector" reading from bottom to top; a click
/// opens the drawer.
class RailLabelButton : public QAbstractButton
{
public:
    RailLabelButton(double height, std::function<void()> action)
    {
        setFixedSize(26, qRound(height));
        setToolTip(QStringLiteral("Expand Data Inspector"));
        setAccessibleName(QStringLiteral("Data Inspector"));
        setText(QStringLiteral("Data Inspector"));
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(KorvaneFont::control());
        painter.setPen(chromeColor(KorvaneColor::textSecondary(), this));
        painter.translate(width() / 2.0, height() / 2.0);
        painter.rotate(-90);
        painter.drawText(QRectF(-height() / 2.0, -width() / 2.0, height(), width()), Qt::AlignCenter, text());
    }
};

/// A 1-point rule between the figure and the inspector.
class RuleLine : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), chromeColor(KorvaneColor::rule(), this));
    }
};

/// The clear layer under an open transient panel: any click on it closes the panel and goes
/// no further.
class TransientBackdrop : public QWidget
{
public:
    TransientBackdrop(std::function<void()> close, QWidget *parent)
        : QWidget(parent)
        , m_close(std::move(close))
    { }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (m_close)
            m_close();
    }

private:
    std::function<void()> m_close;
};

} // namespace

/// The 8-point strip over the inspector's leading edge that resizes it: a drag of at least
/// 10 points sets the preferred width from the width at its start.
class AnalysisWorkspaceFigureContainer::ResizeHandle : public QWidget
{
public:
    explicit ResizeHandle(AnalysisWorkspaceFigureContainer *container)
        : QWidget(container)
        , m_container(container)
    {
        setCursor(Qt::SizeHorCursor);
        setAccessibleName(QStringLiteral("Resize Figure Inspector"));
        setToolTip(QStringLiteral("Drag to resize Figure Inspector"));
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressX = event->globalPosition().x();
        m_dragging = false;
        const AnalysisWorkspaceFigureContainerGeometry geometry = m_container->layoutGeometry();
        m_totalWidth = m_container->width();
        m_reservedLeadingWidth = geometry.reservedLeadingWidth;
        event->accept();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!m_pressX)
            return;
        const double translation = event->globalPosition().x() - *m_pressX;
        if (!m_dragging && std::abs(translation) < 10)
            return;
        m_dragging = true;
        if (!m_startWidth)
            m_startWidth = m_container->m_inspectorWidth();
        m_container->m_inspectorWidth.set(m_container->m_metrics.resizedInspectorWidth(
            m_startWidth, translation, m_totalWidth, m_reservedLeadingWidth));
        m_container->relayout();
    }

    void mouseReleaseEvent(QMouseEvent *) override
    {
        m_pressX.reset();
        m_startWidth.reset();
        m_dragging = false;
    }

private:
    AnalysisWorkspaceFigureContainer *m_container;
    std::optional<double> m_pressX;
    std::optional<double> m_startWidth;
    bool m_dragging = false;
    double m_totalWidth = 0;
    double m_reservedLeadingWidth = 0;
};

AnalysisWorkspaceFigureContainer::AnalysisWorkspaceFigureContainer(
    const AnalysisWorkspaceFigureContainerMetrics &metrics, const QString &inspectorMemoryKey,
    QList<AnalysisWorkspaceInspectorSectionSpec> inspectorSpecs, KorvaneBinding<double> inspectorWidth,
    const std::optional<QString> &figurePanelCoordinateSpaceName, std::function<void()> closeTransientActionPanel,
    Builders builders, int leftPanelExpandRequest, bool figureNeedsLeftPanelGuidance,
    AnalysisWorkspacePanelMemory &memory, QWidget *parent)
    : QWidget(parent)
    , m_metrics(metrics)
    , m_memoryKey(inspectorMemoryKey)
    , m_specs(std::move(inspectorSpecs))
    , m_inspectorWidth(std::move(inspectorWidth))
    , m_coordinateSpaceName(figurePanelCoordinateSpaceName)
    , m_closeTransientActionPanel(std::move(closeTransientActionPanel))
    , m_builders(std::move(builders))
    , m_leftPanelExpandRequest(leftPanelExpandRequest)
    , m_figureNeedsLeftPanelGuidance(figureNeedsLeftPanelGuidance)
    , m_memory(memory)
{
    m_content = m_builders.content ? m_builders.content() : nullptr;
    if (!m_content)
        m_content = new QWidget;
    m_content->setParent(this);

    m_drawer = new DrawerPanel(m_builders.leftDrawer ? m_builders.leftDrawer() : nullptr, this);
    setAnalysisWorkspaceLeftPanelCollapse(
        *m_drawer, AnalysisWorkspaceLeftPanelCollapse {m_metrics.railWidth, [this] { setLeftPanelExpanded(false); }});

    rebuildRails();
    rebuildRightPanel();
    m_rightRule = new RuleLine(this);
    m_resizeHandle = new ResizeHandle(this);
    m_backdrop = new TransientBackdrop(
        [this] {
            if (m_closeTransientActionPanel)
                m_closeTransientActionPanel();
        },
        this);
    m_backdrop->hide();

    AnalysisWorkspacePanelMemory::Record &panels = record();
    connect(&panels, &AnalysisWorkspacePanelMemoryRecord::leftPanelChoiceChanged, this,
        &AnalysisWorkspaceFigureContainer::relayout);
    connect(&panels, &AnalysisWorkspacePanelMemoryRecord::rightPanelCollapsedChanged, this,
        &AnalysisWorkspaceFigureContainer::relayout);
    relayout();
}

AnalysisWorkspaceFigureContainer::~AnalysisWorkspaceFigureContainer() = default;

AnalysisWorkspacePanelMemory::Record &AnalysisWorkspaceFigureContainer::record() const
{
    return m_memory.record(m_memoryKey);
}

AnalysisWorkspaceFigureContainerGeometry AnalysisWorkspaceFigureContainer::layoutGeometry() const
{
    const AnalysisWorkspacePanelMemory::Record &panels = record();
    return AnalysisWorkspaceFigureContainerGeometry::make(
        m_metrics, size(), panels.leftPanelChoice(), panels.isRightPanelCollapsed(), m_inspectorWidth());
}

void AnalysisWorkspaceFigureContainer::setLeftPanelExpandRequest(int request)
{
    if (request == m_leftPanelExpandRequest)
        return;
    m_leftPanelExpandRequest = request;
    setLeftPanelExpanded(true);
}

void AnalysisWorkspaceFigureContainer::setFigureNeedsLeftPanelGuidance(bool needsGuidance)
{
    if (needsGuidance == m_figureNeedsLeftPanelGuidance)
        return;
    m_figureNeedsLeftPanelGuidance = needsGuidance;
    if (needsGuidance)
        openLeftPanelForGuidance();
}

void AnalysisWorkspaceFigureContainer::setActiveHeaderAction(
    const std::optional<AnalysisWorkspaceHeaderActionKind> &kind, const std::optional<QRectF> &buttonFrame)
{
    const bool kindChanged = kind != m_activeHeaderAction;
    m_activeHeaderAction = kind;
    m_activeHeaderActionFrame = buttonFrame;
    if (kindChanged)
        rebuildTransientPanel();
    relayout();
}

void AnalysisWorkspaceFigureContainer::setLeftPanelExpanded(bool expanded)
{
    m_memory.setLeftPanelExpanded(expanded, m_memoryKey);
}

void AnalysisWorkspaceFigureContainer::setRightPanelExpanded(bool expanded)
{
    m_memory.setRightPanelExpanded(expanded, m_memoryKey);
}

void AnalysisWorkspaceFigureContainer::openLeftPanelForGuidance()
{
    AnalysisWorkspacePanelMemory::Record &panels = record();
    if (!panels.leftPanelChoice())
        panels.setLeftPanelChoice(true);
}

void AnalysisWorkspaceFigureContainer::expandRightPanel(const AnalysisWorkspaceInspectorSectionSpec &spec)
{
    AnalysisWorkspacePanelMemory::Record &panels = record();
    panels.setOpenSection(openSectionAfterRailButton(m_specs, panels.openSection(), spec.id));
    setRightPanelExpanded(true);
}

void AnalysisWorkspaceFigureContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void AnalysisWorkspaceFigureContainer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_figureNeedsLeftPanelGuidance)
        openLeftPanelForGuidance();
}

void AnalysisWorkspaceFigureContainer::rebuildRails()
{
    delete m_leftRail;
    m_leftRail = new AnalysisWorkspacePanelRail(
        AnalysisWorkspacePanelSide::left, m_metrics.railWidth, std::nullopt, [this] { setLeftPanelExpanded(true); },
        {new RailLabelButton(m_metrics.leftRailLabelHeight, [this] { setLeftPanelExpanded(true); })}, this);
    QList<QWidget *> sectionButtons;
    for (const AnalysisWorkspaceInspectorSectionSpec &spec : std::as_const(m_specs))
        sectionButtons.append(new AnalysisWorkspaceRailSectionButton(spec, [this, spec] { expandRightPanel(spec); }));
    delete m_rightRail;
    m_rightRail = new AnalysisWorkspacePanelRail(
        AnalysisWorkspacePanelSide::right, m_metrics.railWidth, std::nullopt, [this] { setRightPanelExpanded(true); },
        sectionButtons, this);
}

void AnalysisWorkspaceFigureContainer::rebuildRightPanel()
{
    delete m_rightPanel;
    m_rightPanel = new AnalysisWorkspaceRightSidePanel(
        m_specs, m_memoryKey, m_metrics.railWidth, [this] { setRightPanelExpanded(false); },
        m_builders.inspectorHeaderAccessory, m_builders.inspectorSectionContent, m_memory, this);
}

void AnalysisWorkspaceFigureContainer::rebuildTransientPanel()
{
    if (m_transientPanel) {
        // Its own item may have closed it: it goes once that click is over.
        m_transientPanel->hide();
        m_transientPanel->deleteLater();
        m_transientPanel = nullptr;
    }
    if (m_activeHeaderAction && m_builders.transientPanel) {
        m_transientPanel = m_builders.transientPanel(*m_activeHeaderAction);
        if (m_transientPanel)
            m_transientPanel->setParent(this);
    }
}

QRectF AnalysisWorkspaceFigureContainer::containerFrame() const
{
    if (m_coordinateSpaceName) {
        if (QWidget *space
            = workspaceCoordinateSpace(const_cast<AnalysisWorkspaceFigureContainer *>(this), *m_coordinateSpaceName)) {
            return {QPointF(mapTo(space, QPoint(0, 0))), QSizeF(size())};
        }
    }
    return {QPointF(0, 0), QSizeF(size())};
}

void AnalysisWorkspaceFigureContainer::relayout()
{
    const AnalysisWorkspaceFigureContainerGeometry geometry = layoutGeometry();
    const int h = height();
    const int reserved = qRound(geometry.reservedLeadingWidth);
    const int contentWidth = qRound(geometry.contentWidth);
    const int rightWidth = qRound(geometry.rightWidth);

    m_leftRail->setVisible(!geometry.showsDockedDrawer());
    m_leftRail->setGeometry(0, 0, qRound(m_metrics.railWidth), h);

    setFigureCanvasLeadingObstruction(*m_content, geometry.leadingObstruction);
    m_content->setGeometry(reserved, 0, contentWidth, h);

    const int rightX = reserved + contentWidth;
    m_rightRail->setVisible(!geometry.isRightExpanded);
    m_rightRail->setGeometry(rightX, 0, rightWidth, h);
    m_rightPanel->setVisible(geometry.isRightExpanded);
    m_rightPanel->setGeometry(rightX, 0, rightWidth, h);
    m_rightRule->setVisible(geometry.isRightExpanded);
    m_rightRule->setGeometry(rightX, 0, 1, h);
    m_rightRule->raise();
    m_resizeHandle->setVisible(geometry.isRightExpanded);
    m_resizeHandle->setGeometry(rightX, 0, 8, h);
    m_resizeHandle->raise();

    // The drawer docks beside the figure, or floats over the rail and the figure's edge.
    const bool drawerShows = geometry.showsDockedDrawer() || geometry.drawerFloats;
    m_drawer->setVisible(drawerShows);
    m_drawer->setGeometry(0, 0, qRound(geometry.drawerWidth), h);
    if (geometry.drawerFloats) {
        if (!m_drawer->graphicsEffect()) {
            auto *shadow = new QGraphicsDropShadowEffect;
            shadow->setColor(chromeColor(KorvaneColor::overlayScrim(), this));
            shadow->setBlurRadius(22);
            shadow->setOffset(0, 8);
            m_drawer->setGraphicsEffect(shadow);
        }
        m_drawer->raise();
    } else {
        m_drawer->setGraphicsEffect(nullptr);
    }

    const bool panelShows = m_activeHeaderAction && m_transientPanel;
    m_backdrop->setVisible(panelShows);
    if (panelShows) {
        m_backdrop->setGeometry(rect());
        m_backdrop->raise();
        const QPointF offset = transientPanelOffset(m_metrics, m_activeHeaderActionFrame, containerFrame());
        m_transientPanel->adjustSize();
        m_transientPanel->move(offset.toPoint());
        m_transientPanel->show();
        m_transientPanel->raise();
    }
}

} // namespace korvane::ui

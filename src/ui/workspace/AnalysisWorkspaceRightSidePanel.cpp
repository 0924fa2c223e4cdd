// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceRightSidePanel.h"

#include "model/automation/AutomationID.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/help/ContextualHelpIcon.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/AnalysisWorkspaceEnvironment.h"
#include "ui/workspace/AnalysisWorkspacePanelRail.h"
#include "ui/workspace/FigureInspectorAccordion.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace {

/// An open section's scroll area: as tall as its content when that fits, so the panel's
/// filler takes the rest; otherwise the height that is left, scrolling.
class SectionContentArea : public QScrollArea
{
public:
    explicit SectionContentArea(QWidget *content)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        viewport()->setAutoFillBackground(false);
        content->setAutoFillBackground(false);
        setWidget(content);
        content->installEventFilter(this);
        fitContent();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            fitContent();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    void fitContent()
    {
        const QWidget *content = widget();
        const int height = std::max(
            {content->sizeHint().height(), content->minimumSizeHint().height(), content->minimumHeight(), 0});
        setMaximumHeight(height);
    }
};

} // namespace

struct AnalysisWorkspaceRightSidePanel::Section
{
    AnalysisWorkspaceInspectorSectionSpec spec;
    AnalysisWorkspaceAccordionHeader *header = nullptr;
    QScrollArea *content = nullptr;
};

AnalysisWorkspaceRightSidePanel::AnalysisWorkspaceRightSidePanel(QList<AnalysisWorkspaceInspectorSectionSpec> sections,
    const QString &memoryKey, double toggleColumnWidth, std::function<void()> onCollapse,
    SectionBuilder headerAccessory, SectionBuilder sectionContent, AnalysisWorkspacePanelMemory &memory,
    QWidget *parent)
    : QWidget(parent)
    , m_controller(std::move(sections), memory.record(memoryKey))
    , m_sectionContent(std::move(sectionContent))
    , m_column(new QVBoxLayout(this))
    , m_collapse(new AnalysisWorkspacePanelToggleButton(
          AnalysisWorkspacePanelSide::right, true, std::nullopt, std::move(onCollapse)))
    , m_spacer(new QWidget(this))
{
    setAutomationIdentifier(*this, model::AutomationID::analysisWorkspaceInspector());
    setAccessibleName(QStringLiteral("Figure Inspector"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);

    auto *header = new KorvanePanelHeader(KorvanePanelHeader::Kind::panel);
    header->setFixedHeight(44);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 0, 0, 0);
    headerRow->setSpacing(6);
    auto *heading = new QLabel(QStringLiteral("Figure Inspector"));
    heading->setFont(KorvaneFont::panelHeader());
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, chromeColor(KorvaneColor::text(), this));
    heading->setPalette(palette);
    headerRow->addWidget(heading);
    headerRow->addStretch(1);
    auto *toggleColumn = new QWidget;
    toggleColumn->setFixedWidth(qRound(toggleColumnWidth));
    auto *toggleLayout = new QHBoxLayout(toggleColumn);
    toggleLayout->setContentsMargins(0, 0, 0, 0);
    toggleLayout->addWidget(m_collapse, 0, Qt::AlignCenter);
    headerRow->addWidget(toggleColumn);
    m_column->addWidget(header);

    for (const AnalysisWorkspaceInspectorSectionSpec &spec : m_controller.sections()) {
        auto *section = new Section {spec};
        const QString sectionTitle = title(spec.id);
        QWidget *accessory = nullptr;
        if (spec.availability.isEnabled()) {
            accessory = headerAccessory ? headerAccessory(spec.id) : nullptr;
        } else {
            // The reason is one click away beside a section that cannot be used.
            accessory = new ContextualHelpIcon(sectionTitle, spec.availability.help());
        }
        section->header = new AnalysisWorkspaceAccordionHeader({}, accessory, this);
        setAutomationIdentifier(*section->header, model::AutomationID::analysisInspectorSection()(rawValue(spec.id)));
        m_column->addWidget(section->header);
        m_column->addWidget(new AnalysisWorkspaceAccordionRule(this));
        m_sections.append(section);
    }
    m_spacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_column->addWidget(m_spacer, 0);
    m_column->addStretch(0);

    connect(&m_controller.record(), &AnalysisWorkspacePanelMemoryRecord::openSectionChanged, this,
        &AnalysisWorkspaceRightSidePanel::refresh);
    refresh();
}

AnalysisWorkspaceRightSidePanel::~AnalysisWorkspaceRightSidePanel()
{
    qDeleteAll(m_sections);
}

AnalysisWorkspaceAccordionHeader *AnalysisWorkspaceRightSidePanel::sectionHeader(
    AnalysisWorkspaceInspectorSection section) const
{
    for (const Section *shown : m_sections) {
        if (shown->spec.id == section)
            return shown->header;
    }
    return nullptr;
}

QScrollArea *AnalysisWorkspaceRightSidePanel::sectionContentArea(AnalysisWorkspaceInspectorSection section) const
{
    for (const Section *shown : m_sections) {
        if (shown->spec.id == section)
            return shown->content;
    }
    return nullptr;
}

bool AnalysisWorkspaceRightSidePanel::showsSpacer() const
{
    return m_controller.showsSpacer();
}

void AnalysisWorkspaceRightSidePanel::refresh()
{
    for (Section *section : std::as_const(m_sections)) {
        const AnalysisWorkspaceInspectorSectionSpec &spec = section->spec;
        const bool open = m_controller.isOpen(spec);
        const AnalysisWorkspaceInspectorSection id = spec.id;
        section->header->setOptions({title(id), systemImage(id), open, spec.availability.isEnabled(),
            AnalysisWorkspaceRightSidePanelController::sectionToggleLabel(id, open),
            AnalysisWorkspaceRightSidePanelController::sectionToggleHelp(spec), [this, id] { m_controller.toggle(id); },
            {}});
        if (open == (section->content != nullptr))
            continue;
        // Only the open section's content is built, right under its header.
        delete section->content;
        section->content = nullptr;
        if (open) {
            QWidget *body = m_sectionContent ? m_sectionContent(id) : nullptr;
            section->content = new SectionContentArea(body ? body : new QWidget);
            setAnalysisWorkspaceAccordionIsNested(*section->content, true);
            m_column->insertWidget(m_column->indexOf(section->header) + 1, section->content, 1);
        }
    }
    m_spacer->setVisible(showsSpacer());
}

void AnalysisWorkspaceRightSidePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), chromeColor(KorvaneColor::surface(), this));
}

namespace {

/// An on/off switch drawn as a capsule with a knob; on is right.
class ScopeSwitch : public QAbstractButton
{
public:
    ScopeSwitch()
    {
        setCheckable(true);
        setFixedSize(26, 15);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isEnabled() ? 1.0 : 0.45);
        const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(chromeColor(isChecked() ? KorvaneColor::accent() : KorvaneColor::controlFill(), this));
        painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
        const double knob = track.height() - 3;
        const double x = isChecked() ? track.right() - 1.5 - knob : track.left() + 1.5;
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(x, track.top() + 1.5, knob, knob));
    }
};

QLabel *caption(const QString &text, const QWidget *reference)
{
    auto *label = new QLabel(text);
    label->setFont(KorvaneFont::caption());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, chromeColor(KorvaneColor::textSecondary(), reference));
    label->setPalette(palette);
    return label;
}

} // namespace

AnalysisWorkspaceVariablesHeaderAccessory::AnalysisWorkspaceVariablesHeaderAccessory(
    KorvaneBinding<model::VariablesPanelScope> scope, bool canEditScope, const std::optional<QString> &lockedTooltip,
    QWidget *parent)
    : QWidget(parent)
    , m_switch(new ScopeSwitch)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(caption(QStringLiteral("All"), this));
    row->addWidget(m_switch);
    row->addWidget(caption(QStringLiteral("Figure"), this));
    m_switch->setAccessibleName(QStringLiteral("Variables scope"));
    m_switch->setChecked(scope() == model::VariablesPanelScope::figureOnly);
    m_switch->setEnabled(canEditScope);
    if (!canEditScope && lockedTooltip)
        setToolTip(*lockedTooltip);
    connect(m_switch, &QAbstractButton::toggled, this, [scope, canEditScope](bool on) {
        if (canEditScope)
            scope.set(on ? model::VariablesPanelScope::figureOnly : model::VariablesPanelScope::all);
    });
}

} // namespace korvane::ui

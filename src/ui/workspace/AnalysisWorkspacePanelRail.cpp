// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspacePanelRail.h"

#include <QtGui/QPainter>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

AnalysisWorkspacePanelToggleButton::AnalysisWorkspacePanelToggleButton(AnalysisWorkspacePanelSide side, bool isExpanded,
    const std::optional<QString> &panelName, std::function<void()> action, QWidget *parent)
    : WorkspaceSymbolButton(panelToggleSymbol(side), panelToggleButtonLabel(side, isExpanded, panelName), parent)
    , m_side(side)
    , m_isExpanded(isExpanded)
{
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

AnalysisWorkspaceRailSectionButton::AnalysisWorkspaceRailSectionButton(
    const AnalysisWorkspaceInspectorSectionSpec &spec, std::function<void()> action, QWidget *parent)
    : WorkspaceSymbolButton(systemImage(spec.id), railSectionButtonAccessibilityLabel(spec.id), parent)
    , m_spec(spec)
{
    setEnabled(spec.availability.isEnabled());
    setToolTip(railSectionButtonHelp(spec));
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

AnalysisWorkspacePanelRail::AnalysisWorkspacePanelRail(AnalysisWorkspacePanelSide side, double width,
    const std::optional<QString> &panelName, std::function<void()> onExpand, const QList<QWidget *> &content,
    QWidget *parent)
    : QWidget(parent)
    , m_side(side)
    , m_toggle(new AnalysisWorkspacePanelToggleButton(side, false, panelName, std::move(onExpand)))
{
    setFixedWidth(qRound(width));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    // The toggle sits in a 44-point-high row.
    auto *toggleRow = new QWidget;
    toggleRow->setFixedHeight(44);
    auto *toggleLayout = new QVBoxLayout(toggleRow);
    toggleLayout->setContentsMargins(0, 0, 0, 0);
    toggleLayout->addWidget(m_toggle, 0, Qt::AlignCenter);
    column->addWidget(toggleRow);
    for (QWidget *widget : content)
        column->addWidget(widget, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

QRectF AnalysisWorkspacePanelRail::ruleRect() const
{
    const double x = m_side == AnalysisWorkspacePanelSide::left ? width() - 1.0 : 0.0;
    return {x, 0, 1, static_cast<double>(height())};
}

void AnalysisWorkspacePanelRail::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), chromeColor(KorvaneColor::surfaceElevated(), this));
    painter.fillRect(ruleRect(), chromeColor(KorvaneColor::rule(), this));
}

} // namespace korvane::ui

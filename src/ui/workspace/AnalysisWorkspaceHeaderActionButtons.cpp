// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceHeaderActionButtons.h"

#include "model/automation/AutomationID.h"
#include "ui/help/ContextualHelpIcon.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/WorkspaceSymbolButton.h"
#include "ui/workspace/WorkspaceSymbols.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>

namespace korvane::ui {

namespace {

constexpr double symbolSide = 12;
constexpr double symbolSpacing = 4;

} // namespace

AnalysisWorkspaceHeaderCanvasButton::AnalysisWorkspaceHeaderCanvasButton(
    AnalysisWorkspaceHeaderCanvasAction action, QWidget *parent)
    : QAbstractButton(parent)
    , m_action(std::move(action))
{
    setText(m_action.title);
    setAccessibleName(m_action.title);
    setToolTip(m_action.help);
    setEnabled(m_action.availability.isEnabled());
    setFont(KorvaneFont::label());
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action.perform)
            m_action.perform();
    });
}

QSize AnalysisWorkspaceHeaderCanvasButton::sizeHint() const
{
    const double text = QFontMetricsF(font()).horizontalAdvance(m_action.title);
    return {qCeil(4 + symbolSide + symbolSpacing + text + 4), 26};
}

void AnalysisWorkspaceHeaderCanvasButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(drawnOpacity());
    const QColor tint
        = chromeColor(m_action.isDestructive ? KorvaneColor::destructive() : KorvaneColor::textSecondary(), this);
    const double middle = height() / 2.0;
    paintWorkspaceSymbol(
        painter, m_action.systemImage, QRectF(4, middle - symbolSide / 2, symbolSide, symbolSide), tint);
    painter.setFont(font());
    painter.setPen(tint);
    const double x = 4 + symbolSide + symbolSpacing;
    painter.drawText(QRectF(x, 0, width() - x - 4, height()), Qt::AlignLeft | Qt::AlignVCenter, m_action.title);
}

AnalysisWorkspaceHeaderExportButton::AnalysisWorkspaceHeaderExportButton(QWidget *parent)
    : KorvaneActionButton(QStringLiteral("Export"), true, parent)
{
    setAutomationIdentifier(*this, model::AutomationID::workspaceHeaderExport());
}

QSize AnalysisWorkspaceHeaderExportButton::sizeHint() const
{
    const QSize text = KorvaneActionButton::sizeHint();
    return {text.width() + qCeil(symbolSide + symbolSpacing), text.height()};
}

void AnalysisWorkspaceHeaderExportButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    const Look colors = look(true, isDown());
    painter.setOpacity(opacity(isEnabled()));
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    fillRoundedRect(painter, face, 5.0, colors.fill->resolved(appearance));
    strokeRoundedRect(painter, face, 5.0, colors.stroke->resolved(appearance));
    const QColor ink = colors.text->resolved(appearance);
    const double x = 9;
    paintWorkspaceSymbol(painter, QStringLiteral("square.and.arrow.up"),
        QRectF(x, height() / 2.0 - symbolSide / 2, symbolSide, symbolSide), ink);
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(QRectF(x + symbolSide + symbolSpacing, 0, width() - x - symbolSide - symbolSpacing - 9, height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

AnalysisWorkspaceHeaderActionButtons::AnalysisWorkspaceHeaderActionButtons(const QUuid &workspaceId,
    AnalysisWorkspaceHeaderActionStore &store, const std::optional<QString> &coordinateSpaceName,
    FramesHandler onButtonFramesChange, QWidget *parent)
    : QWidget(parent)
    , m_workspaceId(workspaceId)
    , m_store(store)
    , m_coordinateSpaceName(coordinateSpaceName)
    , m_onButtonFramesChange(std::move(onButtonFramesChange))
    , m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(6);
    connect(&m_store, &AnalysisWorkspaceHeaderActionStore::configurationsChanged, this,
        &AnalysisWorkspaceHeaderActionButtons::rebuild);
    rebuild();
}

QList<AnalysisWorkspaceHeaderCanvasButton *> AnalysisWorkspaceHeaderActionButtons::canvasButtons() const
{
    return findChildren<AnalysisWorkspaceHeaderCanvasButton *>();
}

void AnalysisWorkspaceHeaderActionButtons::rebuild()
{
    // The buttons of this row publish no frames of their own; the handler would only ever
    // hear of an empty map, so it is not called.
    while (QLayoutItem *item = m_row->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // A button's own action may have registered anew: it goes once its click is over.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    const AnalysisWorkspaceHeaderActionConfiguration configuration = m_store.configuration(m_workspaceId);
    for (const AnalysisWorkspaceHeaderCanvasAction &action : configuration.canvasActions) {
        const bool explains = action.explainsUnavailability && action.availability.isDisabled();
        m_row->addWidget(contextualHelpIfPresent(new AnalysisWorkspaceHeaderCanvasButton(action), action.title,
            explains ? action.availability.help() : QString()));
    }
    const AnalysisWorkspaceHeaderExportAction &exportAction = configuration.exportAction;
    auto *button = new AnalysisWorkspaceHeaderExportButton;
    button->setEnabled(exportAction.availability.isEnabled());
    button->setAccessibleName(exportAction.accessibilityLabel);
    button->setToolTip(exportAction.help);
    connect(button, &QAbstractButton::clicked, this, [perform = exportAction.perform] {
        if (perform)
            perform();
    });
    m_export = button;
    m_row->addWidget(
        contextualHelpIfPresent(button, exportAction.accessibilityLabel, exportAction.availability.help()));
}

} // namespace korvane::ui

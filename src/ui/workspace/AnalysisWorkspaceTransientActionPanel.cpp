// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceTransientActionPanel.h"

#include "model/automation/AutomationID.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/shell/titlebar/WikiArticleTooltip.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/FigureIconView.h"
#include "ui/workspace/WorkspaceSymbolButton.h"
#include "ui/workspace/WorkspaceText.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace {

constexpr double horizontalPadding = 10;
constexpr double verticalPadding = 8;
constexpr double iconColumn = 22;
constexpr double labelSpacing = 10;
constexpr double trailingSpacer = 8;
constexpr double minimumLabelHeight = 44;
constexpr int maximumHelpLines = 3;

QFont titleFont()
{
    QFont font = KorvaneFont::control();
    font.setWeight(QFont::DemiBold);
    return font;
}

double textColumnWidth(double width)
{
    return std::max(0.0, width - 2 * horizontalPadding - iconColumn - labelSpacing - trailingSpacer);
}

} // namespace

AnalysisWorkspaceTransientActionPanelChrome::AnalysisWorkspaceTransientActionPanelChrome(
    AnalysisWorkspaceHeaderActionKind action, double width, const QList<QWidget *> &content, QWidget *parent)
    : QWidget(parent)
    , m_action(action)
{
    setAutomationIdentifier(*this, model::AutomationID::analysisWorkspaceTransientPanel()(rawValue(action)));
    setFixedWidth(qRound(width));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    for (QWidget *widget : content)
        column->addWidget(widget);
}

void AnalysisWorkspaceTransientActionPanelChrome::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    fillRoundedRect(painter, shape, 6, chromeColor(KorvaneColor::surface(), this));
    strokeRoundedRect(painter, shape, 6, chromeColor(KorvaneColor::rule(), this));
}

AnalysisWorkspaceActionItemButton::AnalysisWorkspaceActionItemButton(Item item, QWidget *parent)
    : QAbstractButton(parent)
    , m_item(std::move(item))
{
    setAutomationIdentifier(*this, m_item.automationIdentifier);
    setAccessibleName(m_item.title);
    setAccessibleDescription(hint());
    setEnabled(m_item.availability.isEnabled());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The help has no article to open until the wiki's articles are there; the tooltip
    // then carries the base help and the first sentence of the item's own explanation.
    setToolTip(WikiArticleTooltipModifier {m_item.wikiPageID, m_item.helpText, hint()}.nativeHelpText({}));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_item.perform)
            m_item.perform();
    });
}

QString AnalysisWorkspaceActionItemButton::hint() const
{
    return m_item.availability.isDisabled() ? m_item.availability.help() : m_item.helpText;
}

QStringList AnalysisWorkspaceActionItemButton::helpLines(double width) const
{
    return wrappedTextLines(m_item.helpText, KorvaneFont::micro(), width, maximumHelpLines);
}

QSize AnalysisWorkspaceActionItemButton::sizeHint() const
{
    // The width of an item in the common 260-point panel.
    constexpr int width = 236;
    return {width, heightForWidth(width)};
}

int AnalysisWorkspaceActionItemButton::heightForWidth(int width) const
{
    const double textWidth = textColumnWidth(width);
    const double helpHeight = helpLines(textWidth).size() * QFontMetricsF(KorvaneFont::micro()).lineSpacing();
    const double label = std::max(minimumLabelHeight, QFontMetricsF(titleFont()).height() + 2 + helpHeight);
    return qCeil(label + 2 * verticalPadding);
}

void AnalysisWorkspaceActionItemButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(drawnOpacity());
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    fillRoundedRect(painter, shape, 5, chromeColor(KorvaneColor::surfaceElevated(), this));
    strokeRoundedRect(painter, shape, 5, chromeColor(KorvaneColor::rule(), this));

    const QRectF label
        = QRectF(rect()).adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    const QRectF icon(label.left(), label.top(), iconColumn, label.height());
    FigureIconView::paint(painter, icon, m_item.systemImage, m_item.iconColor, 18);

    const double x = icon.right() + labelSpacing;
    const double textWidth = textColumnWidth(width());
    const QStringList lines = helpLines(textWidth);
    const QFontMetricsF titleMetrics(titleFont());
    const QFontMetricsF helpMetrics(KorvaneFont::micro());
    const double blockHeight = titleMetrics.height() + 2 + lines.size() * helpMetrics.lineSpacing();
    double y = label.top() + (label.height() - blockHeight) / 2;
    painter.setFont(titleFont());
    painter.setPen(chromeColor(KorvaneColor::text(), this));
    // A long title stays on one line.
    painter.drawText(QRectF(x, y, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
        titleMetrics.elidedText(m_item.title, Qt::ElideRight, textWidth));
    y += titleMetrics.height() + 2;
    painter.setFont(KorvaneFont::micro());
    painter.setPen(chromeColor(KorvaneColor::textMuted(), this));
    for (const QString &line : lines) {
        painter.drawText(QRectF(x, y, textWidth, helpMetrics.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += helpMetrics.lineSpacing();
    }
}

} // namespace korvane::ui

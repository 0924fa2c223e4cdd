// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/TopLevelPhaseTabs.h"

#include "model/automation/AutomationID.h"
#include "state/core/AppState.h"
#include "ui/controls/KorvaneAccessibility.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/shared/ShortcutLabel.h"
#include "ui/shell/titlebar/TitlebarSymbol.h"
#include "ui/shell/titlebar/WikiArticleTooltip.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QShortcut>

namespace korvane::ui {

using state::AppState;
using state::AppStateField;

namespace {

constexpr double tabGap = 4;
constexpr double stripMargin = 4;
constexpr double labelHeight = 26;
constexpr double labelPadding = 16;
constexpr double labelSpacing = 6;
constexpr double tabIconSize = 12;
constexpr int folderMotionMilliseconds = 180;

} // namespace

TopLevelTab::TopLevelTab(const TopLevelPhase &phase, std::function<bool()> isInteractionLocked,
    std::function<void()> action, QWidget *parent)
    : QAbstractButton(parent)
    , m_phase(phase)
    , m_isInteractionLocked(std::move(isInteractionLocked))
    , m_action(std::move(action))
{
    setFixedSize(TopLevelPhaseTabs::tabSize);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setText(phase.title);
    setAutomationIdentifier(*this, model::AutomationID::topLevelTab()(phase.number));
    setAccessibleName(topLevelTabBaseHelp(phase));
    setKorvaneAccessibilitySelected(this, false);
    connect(this, &QAbstractButton::clicked, this, &TopLevelTab::performAction);
    refreshInteractionLock();
}

void TopLevelTab::setSelected(bool selected)
{
    if (m_isSelected == selected)
        return;
    m_isSelected = selected;
    setKorvaneAccessibilitySelected(this, selected);
    update();
}

bool TopLevelTab::isInteractionLocked() const
{
    return m_isInteractionLocked && m_isInteractionLocked();
}

void TopLevelTab::performAction()
{
    if (!isInteractionLocked() && m_action)
        m_action();
}

void TopLevelTab::refreshInteractionLock()
{
    const bool locked = isInteractionLocked();
    if (isEnabled() == locked)
        setEnabled(!locked);
    update();
}

QSize TopLevelTab::sizeHint() const
{
    return TopLevelPhaseTabs::tabSize;
}

bool TopLevelTab::hitButton(const QPoint &pos) const
{
    // The rounded top corners take no clicks.
    return TopLevelFolderTabGeometry::path(QRectF(rect()), true).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void TopLevelTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    if (!m_isSelected && underMouse() && !isInteractionLocked())
        painter.fillPath(TopLevelFolderTabGeometry::path(QRectF(0, 2, width(), height() - 2), true),
            KorvaneColor::hairline().resolved(appearance));

    const QColor muted = KorvaneColor::textMuted().resolved(appearance);
    // The shortcut badge, as this platform writes the tab's keys.
    const QString badge = shortcutLabel(m_phase.shortcut());
    const QFontMetricsF titleMetrics(KorvaneFont::titleBarControl());
    const QFontMetricsF badgeMetrics(KorvaneFont::micro());
    const double titleWidth = titleMetrics.horizontalAdvance(m_phase.title);
    const double badgeWidth = badgeMetrics.horizontalAdvance(badge);
    const double contentWidth = tabIconSize + labelSpacing + titleWidth + labelSpacing + badgeWidth;
    const QRectF labelBox(labelPadding, 0, width() - 2 * labelPadding, labelHeight);
    double x = labelBox.center().x() - contentWidth / 2;
    const double middle = labelBox.center().y();

    paintTitlebarSymbol(painter, m_phase.icon, QRectF(x, middle - tabIconSize / 2, tabIconSize, tabIconSize),
        (m_isSelected ? KorvaneColor::phaseTab() : KorvaneColor::textMuted()).resolved(appearance));
    x += tabIconSize + labelSpacing;
    painter.setFont(KorvaneFont::titleBarControl());
    painter.setPen(m_isSelected ? KorvaneColor::text().resolved(appearance) : muted);
    painter.drawText(QRectF(x, 0, titleWidth + 1, labelHeight), Qt::AlignVCenter | Qt::AlignLeft, m_phase.title);
    x += titleWidth + labelSpacing;
    painter.setFont(KorvaneFont::micro());
    painter.setPen(muted);
    painter.drawText(QRectF(x, 0, badgeWidth + 1, labelHeight), Qt::AlignVCenter | Qt::AlignLeft, badge);
}

TopLevelPhaseTabs::TopLevelPhaseTabs(AppState &state, const TitlebarEnvironment &environment, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_folderMotion(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("top-level-phase-tabs"));
    setFixedSize(stripSize);
    for (const TopLevelPhase &phase : topLevelPhases()) {
        const state::AppStateTab target = phase.activationTab;
        auto *tab = new TopLevelTab(
            phase, environment.isOnboardingTourHoldingWindow, [this, target] { m_state.selectedTab.set(target); },
            this);
        tab->move(int(stripMargin + (phase.number - 1) * (tabSize.width() + tabGap)), int(stripMargin));
        tab->setToolTip(
            WikiArticleTooltipModifier {phase.wikiPageID, phase.wikiSummary, topLevelTabBaseHelp(phase)}.nativeHelpText(
                environment.wikiArticleSummary));
        auto *shortcut = new QShortcut(phase.shortcut(), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, tab, &TopLevelTab::performAction);
        m_tabs.at(phase.number - 1) = tab;
    }
    m_folderMotion->setDuration(folderMotionMilliseconds);
    m_folderMotion->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_folderMotion, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_folderRect = value.toRectF();
        update();
    });
    connect(&state, &AppState::fieldChanged, this, &TopLevelPhaseTabs::stateFieldChanged);
    syncSelection(false);
}

TopLevelPhaseTabs::~TopLevelPhaseTabs() = default;

std::optional<int> TopLevelPhaseTabs::selectedPhaseNumber() const
{
    return ui::selectedPhaseNumber(m_state.selectedTab());
}

void TopLevelPhaseTabs::refreshInteractionLock()
{
    for (TopLevelTab *tab : m_tabs)
        tab->refreshInteractionLock();
}

void TopLevelPhaseTabs::stateFieldChanged(AppStateField field)
{
    if (field == AppStateField::selectedTab)
        syncSelection(!m_reduceMotion);
}

QRectF TopLevelPhaseTabs::folderRect(int number) const
{
    // The folder covers the tab below its top 2 points.
    return QRectF(m_tabs.at(number - 1)->geometry()).adjusted(0, 2, 0, 0);
}

void TopLevelPhaseTabs::syncSelection(bool animated)
{
    const std::optional<int> number = selectedPhaseNumber();
    for (TopLevelTab *tab : m_tabs)
        tab->setSelected(number == tab->phase().number);
    // Only a change of phase moves the folder: pages within the analysis phase keep it still.
    if (number == m_phaseNumber)
        return;
    const std::optional<int> previous = m_phaseNumber;
    m_phaseNumber = number;
    m_folderMotion->stop();
    if (!number) {
        m_folderRect = QRectF();
    } else if (animated && previous) {
        m_folderMotion->setStartValue(m_folderRect);
        m_folderMotion->setEndValue(folderRect(*number));
        m_folderMotion->start();
    } else {
        m_folderRect = folderRect(*number);
    }
    update();
}

void TopLevelPhaseTabs::paintEvent(QPaintEvent *)
{
    if (m_folderRect.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    painter.fillPath(
        TopLevelFolderTabGeometry::path(m_folderRect, true), KorvaneColor::surfaceElevated().resolved(appearance));
    QPen rule(KorvaneColor::rule().resolved(appearance), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    rule.setMiterLimit(10);
    painter.strokePath(TopLevelFolderTabGeometry::outline(m_folderRect), rule);
    painter.fillPath(TopLevelFolderTabGeometry::cap(m_folderRect), KorvaneColor::phaseTab().resolved(appearance));
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/AppSettingsView.h"

#include "model/automation/AutomationID.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/settings/AccountSettingsSectionView.h"
#include "ui/settings/AppSettingsRouter.h"
#include "ui/settings/AppearanceSettingsSectionView.h"
#include "ui/settings/AssistantSettingsSectionView.h"
#include "ui/settings/KeyboardShortcutsSettingsSectionView.h"
#include "ui/settings/UpdateSettingsSectionView.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

AppSettingsSidebarRow::AppSettingsSidebarRow(AppSettingsSection section, QWidget *parent)
    : QAbstractButton(parent)
    , m_section(section)
{
    setText(appSettingsSectionTitle(section));
    setAccessibleName(appSettingsSectionAccessibilityLabel(section));
    setAutomationIdentifier(*this, model::AutomationID::settingsSection()(model::storedText(section)));
    setFixedHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AppSettingsSidebarRow::setSelected(bool selected)
{
    if (selected == m_isSelected)
        return;
    m_isSelected = selected;
    update();
}

QSize AppSettingsSidebarRow::sizeHint() const
{
    return QSize(10 + 20 + 10 + QFontMetrics(KorvaneFont::control()).horizontalAdvance(text()) + 10, 30);
}

void AppSettingsSidebarRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    QColor foreground = KorvaneColor::text().resolved(appearance);
    if (m_isSelected) {
        // The platform's selected-item colours, as a source list draws its selection.
        fillRoundedRect(painter, QRectF(rect()), 5.0, palette().color(QPalette::Highlight));
        foreground = palette().color(QPalette::HighlightedText);
    }
    const QRectF symbolFrame(10, 0, 20, height());
    QIcon::fromTheme(appSettingsSectionSymbol(m_section))
        .paint(&painter, QRectF(symbolFrame.center() - QPointF(7.5, 7.5), QSizeF(15, 15)).toRect());
    painter.setPen(foreground);
    drawShrinkingText(painter, QRectF(40, 0, width() - 50, height()), text(), KorvaneFont::control(), 1.0,
        Qt::AlignLeft | Qt::AlignVCenter);
}

AppSettingsView::AppSettingsView(
    AppSettingsRouter &router, state::AppState &appState, const AppSettingsServices &services, QWidget *parent)
    : KorvaneSurface(KorvaneSurfaceLevel::flat, 0.0, false, parent)
    , m_router(router)
    , m_appState(appState)
    , m_services(services)
{
    setAutomationIdentifier(*this, model::AutomationID::settingsWindowRoot());
    setMinimumSize(680, 460);
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *sidebar = new KorvaneSurface(KorvaneSurfaceLevel::inset);
    sidebar->setFixedWidth(210);
    auto *rows = new QVBoxLayout(sidebar);
    rows->setContentsMargins(12, 12, 12, 12);
    rows->setSpacing(4);
    for (const AppSettingsSection section : visibleAppSettingsSections(services.channel)) {
        auto *row = new AppSettingsSidebarRow(section);
        connect(row, &QAbstractButton::clicked, this, [this, section] { m_router.setSelectedSection(section); });
        m_rows.insert(section, row);
        rows->addWidget(row);
    }
    rows->addStretch(1);
    root->addWidget(sidebar);
    root->addWidget(new SettingsRule(Qt::Vertical));

    auto *detailPane = new QWidget;
    m_detail = new QVBoxLayout(detailPane);
    m_detail->setContentsMargins(0, 0, 0, 0);
    m_detail->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(24, 18, 24, 18);
    header->setSpacing(10);
    auto *symbol = new QToolButton;
    symbol->setAutoRaise(true);
    symbol->setFocusPolicy(Qt::NoFocus);
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    symbol->setIconSize(QSize(20, 20));
    m_headerSymbol = symbol;
    m_headerTitle = new KorvaneTextLabel({}, KorvaneFont::title(), KorvaneColor::text());
    header->addWidget(m_headerSymbol);
    header->addWidget(m_headerTitle, 1);
    m_detail->addLayout(header);
    m_detail->addWidget(new SettingsRule(Qt::Horizontal));
    root->addWidget(detailPane, 1);

    connect(&m_router, &AppSettingsRouter::selectedSectionChanged, this, &AppSettingsView::showSection);
    showSection(m_router.selectedSection());
}

void AppSettingsView::showSection(AppSettingsSection section)
{
    for (AppSettingsSidebarRow *row : std::as_const(m_rows))
        row->setSelected(row->section() == section);
    m_headerSymbol->setIcon(QIcon::fromTheme(appSettingsSectionSymbol(section)));
    m_headerTitle->setText(appSettingsSectionTitle(section));
    delete m_sectionView;
    m_sectionView = makeSectionView(section);
    m_detail->addWidget(m_sectionView, 1);
}

QWidget *AppSettingsView::makeSectionView(AppSettingsSection section)
{
    switch (section) {
    case AppSettingsSection::account:
        return new AccountSettingsSectionView(m_appState);
    case AppSettingsSection::appearance:
        return new AppearanceSettingsSectionView(*m_services.appearance);
    case AppSettingsSection::assistant:
        return new AssistantSettingsSectionView(*m_services.userDefaults);
    case AppSettingsSection::updates:
        // Made on each entry, so its switches read the updater afresh.
        return new UpdateSettingsSectionView(m_services.updaterService);
    case AppSettingsSection::keyboardShortcuts:
        return new KeyboardShortcutsSettingsSectionView();
    }
    return new QWidget;
}

} // namespace korvane::ui

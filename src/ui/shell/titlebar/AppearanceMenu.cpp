// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/AppearanceMenu.h"

#include "model/automation/AutomationID.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/shell/titlebar/TitlebarSymbol.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

namespace korvane::ui {

namespace {

constexpr KorvaneAppearance appearanceChoices[] {
    KorvaneAppearance::system, KorvaneAppearance::light, KorvaneAppearance::dark};

} // namespace

AppearanceMenu::AppearanceMenu(KorvaneAppearanceSetting &setting, QWidget *parent)
    : QToolButton(parent)
    , m_setting(setting)
    , m_choices(new QMenu(this))
{
    setAutomationIdentifier(*this, model::AutomationID::topbarAppearanceMenu());
    setToolTip(QStringLiteral("Appearance"));
    setAccessibleName(QStringLiteral("Appearance"));
    setFixedSize(sizeHint());
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    for (KorvaneAppearance choice : appearanceChoices) {
        QAction *item = m_choices->addAction(title(choice));
        // Choosing the current choice writes the same text again, which changes nothing.
        connect(item, &QAction::triggered, this, [this, choice] { m_setting.setRawValue(model::storedText(choice)); });
    }
    setMenu(m_choices);
    connect(&m_setting, &KorvaneAppearanceSetting::rawValueChanged, this, &AppearanceMenu::syncItems);
    syncItems();
}

QString AppearanceMenu::symbol(KorvaneAppearance choice)
{
    switch (choice) {
    case KorvaneAppearance::system:
        return QStringLiteral("circle.lefthalf.filled");
    case KorvaneAppearance::light:
        return QStringLiteral("sun.max");
    case KorvaneAppearance::dark:
        return QStringLiteral("moon");
    }
    return {};
}

QString AppearanceMenu::title(KorvaneAppearance choice)
{
    switch (choice) {
    case KorvaneAppearance::system:
        return QStringLiteral("System");
    case KorvaneAppearance::light:
        return QStringLiteral("Light");
    case KorvaneAppearance::dark:
        return QStringLiteral("Dark");
    }
    return {};
}

QString AppearanceMenu::itemSymbol(KorvaneAppearance item, KorvaneAppearance current)
{
    return item == current ? QStringLiteral("checkmark") : symbol(item);
}

void AppearanceMenu::syncItems()
{
    const KorvaneAppearance current = currentChoice();
    const QList<QAction *> items = m_choices->actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString name = itemSymbol(appearanceChoices[i], current);
        items[i]->setIcon(QIcon::fromTheme(name));
        items[i]->setData(name);
    }
    update();
}

void AppearanceMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(KorvaneFont::titleBarIcon());
    const double side = KorvaneFont::titleBarIcon().pixelSize();
    paintTitlebarSymbol(painter, buttonSymbol(),
        QRectF(QPointF(width() - side, height() - side) / 2, QSizeF(side, side)),
        KorvaneColor::text().resolved(korvaneEffectiveAppearance(this)));
}

} // namespace korvane::ui

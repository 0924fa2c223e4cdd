// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportAddDataMenu.h"

#include "model/automation/AutomationID.h"
#include "ui/import/DataImportClipboardMonitor.h"
#include "ui/import/DataImportSymbol.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/shared/ShortcutLabel.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QKeySequence>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>

namespace korvane::ui {

namespace {

// A plain line of the menu that cannot be chosen.
void addNote(QMenu *menu, const QString &text)
{
    QAction *note = menu->addAction(text);
    note->setEnabled(false);
}

QIcon plusIcon()
{
    QPixmap image(32, 32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintDataImportSymbol(painter, QStringLiteral("plus"), QRectF(0, 0, 16, 16), QColor(0x55, 0x55, 0x55));
    painter.end();
    return QIcon(image);
}

} // namespace

DataImportAddDataMenu::DataImportAddDataMenu(
    DataImportClipboardMonitor &clipboard, DataImportSourceActions actions, QWidget *parent)
    : QToolButton(parent)
    , m_clipboard(clipboard)
    , m_actions(std::move(actions))
    , m_menu(new QMenu(this))
{
    setAutomationIdentifier(*this, model::AutomationID::dataImportAddData());
    setText(QStringLiteral("Add data"));
    setIcon(plusIcon());
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    setFont(KorvaneFont::control());
    setToolTip(QStringLiteral("Add more data files"));
    setPopupMode(QToolButton::InstantPopup);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        m_clipboard.refresh();
        rebuildItems();
    });
    connect(&m_clipboard, &DataImportClipboardMonitor::hasTextChanged, this, &DataImportAddDataMenu::rebuildItems);
    rebuildItems();
}

void DataImportAddDataMenu::rebuildItems()
{
    m_menu->clear();
    // The shortcut is the "Import Data File..." command's: the item shows it and registers none.
    QAction *browse = m_menu->addAction(QStringLiteral("From this Mac\u2026 (%1)")
            .arg(shortcutLabel(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O))));
    connect(browse, &QAction::triggered, this, [this] {
        if (m_actions.browse)
            m_actions.browse();
    });
    QAction *paste = m_menu->addAction(QStringLiteral("Paste Table"));
    paste->setEnabled(m_clipboard.hasText());
    connect(paste, &QAction::triggered, this, [this] {
        if (m_actions.paste)
            m_actions.paste();
    });
    if (!m_clipboard.hasText())
        addNote(m_menu, QStringLiteral("Clipboard is empty. Copy table data to enable paste import."));
    QAction *server = m_menu->addAction(QStringLiteral("From a Server\u2026"));
    server->setEnabled(bool(m_actions.connectToServer));
    connect(server, &QAction::triggered, this, [this] {
        if (m_actions.connectToServer)
            m_actions.connectToServer();
    });
    m_menu->addSeparator();
    addNote(m_menu, QStringLiteral("Or drop files anywhere in the window."));
}

void DataImportAddDataMenu::showEvent(QShowEvent *event)
{
    QToolButton::showEvent(event);
    m_clipboard.refresh();
}

} // namespace korvane::ui

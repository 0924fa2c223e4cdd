// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportClipboardMonitor.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace korvane::ui {

DataImportClipboardMonitor::DataImportClipboardMonitor(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(pollIntervalMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &DataImportClipboardMonitor::refresh);
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard)
                ++m_clipboardChangeCount;
        });
    }
}

void DataImportClipboardMonitor::refresh()
{
    if (m_clipboardChangeCount == m_changeCount)
        return;
    m_changeCount = m_clipboardChangeCount;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const bool hasText = clipboard && !clipboard->text().trimmed().isEmpty();
    if (hasText == m_hasText)
        return;
    m_hasText = hasText;
    Q_EMIT hasTextChanged(hasText);
}

void DataImportClipboardMonitor::start()
{
    refresh();
    if (!m_timer.isActive())
        m_timer.start();
}

void DataImportClipboardMonitor::stop()
{
    m_timer.stop();
}

} // namespace korvane::ui

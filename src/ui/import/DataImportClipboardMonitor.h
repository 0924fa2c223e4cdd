// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QObject>
#include <QtCore/QTimer>

namespace korvane::ui {

/// Tells whether the clipboard holds text worth pasting as a table, following changes made in
/// other applications without any action in the window. The clipboard has no change count of
/// its own here: the monitor counts its change signals and reads the text only after one.
class DataImportClipboardMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr int pollIntervalMilliseconds = 500;

    explicit DataImportClipboardMonitor(QObject *parent = nullptr);

    /// The clipboard's text, trimmed of white space and line breaks, is not empty.
    bool hasText() const { return m_hasText; }
    /// The change count seen by the last refresh; -1 before the first.
    qint64 changeCount() const { return m_changeCount; }
    /// How many times the clipboard has changed since the monitor was made.
    qint64 clipboardChangeCount() const { return m_clipboardChangeCount; }
    bool isPolling() const { return m_timer.isActive(); }

    /// Looks at the clipboard once; reads its text only when it changed since the last look.
    void refresh();
    /// Refreshes at once and polls every half second; calling it again changes nothing more.
    void start();
    /// Stops polling.
    void stop();

Q_SIGNALS:
    /// Sent only when the flag changes.
    void hasTextChanged(bool hasText);

private:
    bool m_hasText = false;
    qint64 m_changeCount = -1;
    qint64 m_clipboardChangeCount = 0;
    QTimer m_timer;
};

} // namespace korvane::ui

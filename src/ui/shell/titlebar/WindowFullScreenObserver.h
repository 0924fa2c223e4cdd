// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

class QWidget;

namespace korvane::ui {

/// Tells whether the main window is in full screen. It follows the window's state as soon as
/// the window is asked to change it, so the title-bar content has moved before the window
/// redraws; with no window it reports windowed.
class WindowFullScreenObserver : public QObject
{
    Q_OBJECT

public:
    explicit WindowFullScreenObserver(QObject *parent = nullptr);

    /// Watches @p window (a top-level widget), or nothing. The same window again only reads
    /// its state again.
    void attach(QWidget *window);
    QWidget *window() const { return m_window; }
    bool isFullScreen() const { return m_isFullScreen; }
    /// Reads the window's state and tells when it differs from the one reported.
    void sync();

Q_SIGNALS:
    void isFullScreenChanged(bool isFullScreen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setFullScreen(bool fullScreen);

    QPointer<QWidget> m_window;
    bool m_isFullScreen = false;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/MainWindow.h"

#include <QtGui/QScreen>

namespace korvane::ui {

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("main-window"));
    setWindowTitle(QStringLiteral("Korvane"));
    const QScreen *screen = this->screen();
    resize(screen ? initialSize(screen->availableGeometry()) : defaultSize);
}

QSize MainWindow::initialSize(const QRect &available)
{
    if (!available.isValid())
        return defaultSize;
    return defaultSize.boundedTo(available.size());
}

} // namespace korvane::ui

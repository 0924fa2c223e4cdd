// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtWidgets/QMainWindow>

class QScreen;

namespace korvane::ui {

/// The application's one main window.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr QSize defaultSize{1444, 800};

    explicit MainWindow(QWidget *parent = nullptr);

    /// The default size, shrunk to fit @p available (a screen's available area) when smaller.
    static QSize initialSize(const QRect &available);
};

} // namespace korvane::ui

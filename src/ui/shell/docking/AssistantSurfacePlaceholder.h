// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shell/docking/AIAssistantCloseReason.h"

#include <QtWidgets/QWidget>

#include <functional>

class QToolButton;

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

/// The assistant's panel in the main window until the assistant's own view exists: an empty
/// panel surface (corner radius 8 docked, 6 otherwise) whose pin control docks or undocks it
/// (disabled in the tour's demo workspace) and whose close control hides the docked panel.
class AssistantSurfacePlaceholder : public QWidget
{
    Q_OBJECT

public:
    AssistantSurfacePlaceholder(state::AppState &appState, bool isDocked,
        std::function<void(AIAssistantCloseReason)> onLifecycleRequest, QWidget *parent = nullptr);

    bool isDocked() const { return m_isDocked; }
    QToolButton *pinButton() const { return m_pin; }
    QToolButton *closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_isDocked;
    QToolButton *m_pin;
    QToolButton *m_close;
};

} // namespace korvane::ui

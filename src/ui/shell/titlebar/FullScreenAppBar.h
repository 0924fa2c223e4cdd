// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shell/titlebar/TitlebarEnvironment.h"

#include <QtWidgets/QWidget>

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

class TopLevelPhaseTabs;
class TitlebarTrailingControls;

/// The main window's own bar in full screen, exactly 34 points high: the phase tabs at the
/// left end, the trailing controls at the right end, on the chrome colour.
class FullScreenAppBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 34;

    FullScreenAppBar(state::AppState &state, const TitlebarEnvironment &environment, QWidget *parent = nullptr);

    TopLevelPhaseTabs *phaseTabs() const { return m_phaseTabs; }
    TitlebarTrailingControls *trailingControls() const { return m_trailingControls; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TopLevelPhaseTabs *m_phaseTabs;
    TitlebarTrailingControls *m_trailingControls;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shell/titlebar/TitlebarEnvironment.h"

#include <QtWidgets/QWidget>

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

/// A box of fixed size at one end of the top bar that hosts title-bar content built for one
/// application state: at the leading end the phase tabs (658 × 34 points), at the trailing end
/// the trailing controls flush right, 12 points from its right edge (650 × 30 points). The
/// content is built once per state object: the same state again changes nothing, another one
/// (the tour's demo workspace) replaces it once. The box never changes size with its content
/// (a hover, a longer account name).
class TitlebarAccessoryHost : public QWidget
{
    Q_OBJECT

public:
    enum class Edge { leading, trailing };
    static constexpr QSize leadingSize {658, 34};
    static constexpr QSize trailingSize {650, 30};

    explicit TitlebarAccessoryHost(Edge edge, QWidget *parent = nullptr);
    ~TitlebarAccessoryHost() override;

    /// Builds the hosted content for @p appState unless it was built for that very object.
    void installIfNeeded(state::AppState &appState, const TitlebarEnvironment &environment);

    Edge edge() const { return m_edge; }
    QWidget *hostedView() const { return m_hostedView; }
    state::AppState *installedAppState() const { return m_installedAppState; }

    QSize sizeHint() const override;

protected:
    /// Keeps the trailing controls flush right when their own size changes.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    Edge m_edge;
    state::AppState *m_installedAppState = nullptr;
    QWidget *m_hostedView = nullptr;
};

} // namespace korvane::ui

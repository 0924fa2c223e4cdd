// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shell/titlebar/TitlebarEnvironment.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

/// A box of fixed size in the top bar that hosts title-bar content built for one application
/// state. The content is built once per state object: the same state again changes nothing,
/// another one (the tour's demo workspace) replaces it once. The box never changes size with
/// its content (a hover, a longer account name).
class TitlebarAccessoryHost : public QWidget
{
    Q_OBJECT

public:
    ~TitlebarAccessoryHost() override;

    /// Builds the hosted content for @p appState unless it was built for that very object.
    void installIfNeeded(state::AppState &appState, const TitlebarEnvironment &environment);

    QWidget *hostedView() const { return m_hostedView; }
    state::AppState *installedAppState() const { return m_installedAppState; }

    QSize sizeHint() const override { return m_size; }

protected:
    TitlebarAccessoryHost(QSize size, QWidget *parent);
    virtual QWidget *makeHostedView(state::AppState &appState, const TitlebarEnvironment &environment) = 0;
    /// Places the new content in the box.
    virtual void place(QWidget *view) = 0;

private:
    QSize m_size;
    state::AppState *m_installedAppState = nullptr;
    QWidget *m_hostedView = nullptr;
};

/// The leading box: the phase tabs, 658 × 34 points.
class StableTabHostingView : public TitlebarAccessoryHost
{
    Q_OBJECT

public:
    static constexpr QSize fixedSize {658, 34};
    explicit StableTabHostingView(QWidget *parent = nullptr);

protected:
    QWidget *makeHostedView(state::AppState &appState, const TitlebarEnvironment &environment) override;
    void place(QWidget *view) override;
};

/// The trailing box: the trailing controls flush right, 12 points from its right edge,
/// 650 × 30 points.
class StableAccessoryHostingView : public TitlebarAccessoryHost
{
    Q_OBJECT

public:
    static constexpr QSize fixedSize {650, 30};
    explicit StableAccessoryHostingView(QWidget *parent = nullptr);

protected:
    QWidget *makeHostedView(state::AppState &appState, const TitlebarEnvironment &environment) override;
    void place(QWidget *view) override;

    /// Keeps the controls flush right when their own size changes.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void alignTrailing(QWidget *view);
};

} // namespace korvane::ui

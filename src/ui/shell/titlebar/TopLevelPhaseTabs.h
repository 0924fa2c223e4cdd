// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shell/titlebar/TitlebarEnvironment.h"
#include "ui/shell/titlebar/TopLevelPhase.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <array>
#include <functional>

class QVariantAnimation;

namespace korvane::state {
class AppState;
enum class AppStateField;
} // namespace korvane::state

namespace korvane::ui {

/// One folder tab of the phase strip: symbol, title and shortcut badge, a hairline folder
/// behind it while hovered (a hover repaints it). Activation runs the action unless the tour holds the tabs.
class TopLevelTab : public QAbstractButton
{
    Q_OBJECT

public:
    TopLevelTab(const TopLevelPhase &phase, std::function<bool()> isInteractionLocked, std::function<void()> action,
        QWidget *parent = nullptr);

    const TopLevelPhase &phase() const { return m_phase; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
    /// False without a tour; otherwise whether the tour holds the window at this moment.
    bool isInteractionLocked() const;
    /// Runs the action unless the tabs are locked now.
    void performAction();
    /// Enables the tab unless it is locked, and drops the hover highlight of a locked tab.
    void refreshInteractionLock();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    TopLevelPhase m_phase;
    std::function<bool()> m_isInteractionLocked;
    std::function<void()> m_action;
    bool m_isSelected = false;
};

/// The strip of the three phase tabs at the leading end of the top bar (658 × 34 points). It
/// holds no phase of its own: it reads and writes the state's selected page, and Ctrl+1 to
/// Ctrl+3 activate the tabs (each tab shows its keys as a badge). The selected tab's folder
/// slides to a newly selected phase.
class TopLevelPhaseTabs : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize stripSize {658, 34};
    static constexpr QSize tabSize {214, 30};

    TopLevelPhaseTabs(state::AppState &state, const TitlebarEnvironment &environment, QWidget *parent = nullptr);
    ~TopLevelPhaseTabs() override;

    std::optional<int> selectedPhaseNumber() const;
    TopLevelTab *tab(int number) const { return m_tabs.at(number - 1); }
    /// Where the selected folder is drawn now; empty while no phase is selected.
    QRectF selectedFolderRect() const { return m_folderRect; }
    /// With reduced motion the folder jumps to a newly selected tab.
    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }
    /// Reads the tour's hold again; the tour calls it when its step or demo workspace changes.
    void refreshInteractionLock();

    QSize sizeHint() const override { return stripSize; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void stateFieldChanged(state::AppStateField field);
    void syncSelection(bool animated);
    QRectF folderRect(int number) const;

    state::AppState &m_state;
    std::array<TopLevelTab *, 3> m_tabs {};
    std::optional<int> m_phaseNumber;
    QRectF m_folderRect;
    QVariantAnimation *m_folderMotion;
    bool m_reduceMotion = false;
};

} // namespace korvane::ui

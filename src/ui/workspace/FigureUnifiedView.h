// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/workspace/FigureContentLayout.h"
#include "ui/workspace/FigureUnifiedViewController.h"

#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtWidgets/QWidget>

#include <optional>

namespace korvane::ui {

class AnalysisWorkspaceHeaderActionStore;

/// The content of one figure on the "Analyze & Plot" page: the figure-type chooser while the
/// figure has neither a mode nor a visible card, else the workspace of its mode. Its rules are
/// its controller's; it swaps the shown view whenever they choose another.
class FigureUnifiedView : public QWidget
{
    Q_OBJECT

public:
    /// What the hosting panel hands the view.
    struct Inputs
    {
        QUuid workspaceId;
        FigureContentLayout contentLayout = FigureContentLayout::full;
        bool showsCrossModeContent = true;
        /// Where the workspace registers its header actions; none without a header.
        AnalysisWorkspaceHeaderActionStore *headerActionStore = nullptr;
        /// "analysis-figure-panel-" and the figure's UUID text.
        std::optional<QString> figurePanelCoordinateSpaceName;
        std::optional<QRectF> activeHeaderActionFrame;
    };

    FigureUnifiedView(state::AppState &state, Inputs inputs, QWidget *parent = nullptr);
    ~FigureUnifiedView() override;

    FigureUnifiedViewController &controller() { return m_controller; }
    /// The view shown now: the chooser, a mode's workspace or the XY figure.
    QWidget *contentView() const { return m_content; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showContent();
    QWidget *buildContent();

    state::AppState &m_state;
    Inputs m_inputs;
    FigureUnifiedViewController m_controller;
    QPointer<QWidget> m_content;
    bool m_hasAppeared = false;
};

} // namespace korvane::ui

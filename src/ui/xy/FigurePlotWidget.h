// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/xy/FigurePlotView.h"

#include <QtWidgets/QWidget>

#include <optional>

namespace korvane::ui {

/// The widget of one XY figure: it paints its FigurePlotView through FigurePlotPainter,
/// redraws when the application state changes, forwards the axis-title drags (with their help
/// texts) and deletes the selected annotation with the Delete key.
class FigurePlotWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FigurePlotWidget(state::AppState &appState, QWidget *parent = nullptr);

    FigurePlotView &view() { return m_view; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    FigurePlotView m_view;
    FigurePlotChartLayout m_lastLayout;
    std::optional<AxisLabelDragAxis> m_draggedTitle;
    QPointF m_dragOrigin;
};

} // namespace korvane::ui

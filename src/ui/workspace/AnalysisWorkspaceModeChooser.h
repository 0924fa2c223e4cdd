// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/workspace/AnalysisWorkspaceMode.h"

#include <QtCore/QList>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <functional>

class QGridLayout;

namespace korvane::ui {

/// One tile of the figure-type chooser.
struct AnalysisWorkspaceModeTile
{
    model::AnalysisWorkspaceMode mode;
    /// Also the tile's tooltip.
    QString title;
    QString subtitle;
    QString systemImage;
};

/// The figure-type chooser's tile: the mode's symbol, title and a two-line subtitle on an
/// elevated, accent-outlined card; a click anywhere in it chooses the mode.
class AnalysisWorkspaceModeTileButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit AnalysisWorkspaceModeTileButton(AnalysisWorkspaceModeTile tile, QWidget *parent = nullptr);

    const AnalysisWorkspaceModeTile &tile() const { return m_tile; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AnalysisWorkspaceModeTile m_tile;
};

/// What a figure shows while it has no workspace mode and no visible card: "Choose Figure
/// Type" over one tile per mode in a grid of 1, 2, 3 or 5 columns by its width. Choosing a
/// tile hands its mode to the owner; the chooser changes nothing itself.
class AnalysisWorkspaceModeChooser : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisWorkspaceModeChooser(
        std::function<void(model::AnalysisWorkspaceMode)> onSelect, QWidget *parent = nullptr);

    /// The five tiles in mode order.
    static const QList<AnalysisWorkspaceModeTile> &tiles();
    /// Columns for a grid @p gridWidth wide: 5 from 900, 3 from 620, 2 from 420, else 1 (also
    /// when the width is not finite).
    static int columnCount(double gridWidth);

    int columns() const { return m_columns; }
    QList<AnalysisWorkspaceModeTileButton *> tileButtons() const { return m_tiles; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeTiles();

    QWidget *m_background;
    QWidget *m_grid;
    QGridLayout *m_gridLayout;
    QList<AnalysisWorkspaceModeTileButton *> m_tiles;
    /// The last measured width of the grid; 0 before the first measure, which gives one column.
    double m_gridWidth = 0;
    int m_columns = 0;
};

} // namespace korvane::ui

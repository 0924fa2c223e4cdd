// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureEmptyState.h"

#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/WorkspaceSymbolButton.h"
#include "ui/workspace/WorkspaceSymbols.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace korvane::ui {

FigureEmptyState::FigureEmptyState(model::AnalysisWorkspaceMode mode, Placement placement, QWidget *parent)
    : FigureEmptyState(mode, texts(mode), placement, parent)
{ }

FigureEmptyState::FigureEmptyState(model::AnalysisWorkspaceMode mode, Texts texts, Placement placement, QWidget *parent)
    : KorvaneEmptyState(texts.title, texts.systemImage, texts.message, placement, parent)
    , m_mode(mode)
    , m_texts(std::move(texts))
{
    setObjectName(QStringLiteral("figure-empty-state"));
    // The mode symbols are the chrome's own drawings, which the icon theme does not have.
    auto *image = findChild<QLabel *>();
    if (image && image->pixmap().isNull() && hasWorkspaceSymbol(m_texts.systemImage)) {
        const int side = KorvaneFont::title().pixelSize();
        const qreal ratio = devicePixelRatioF();
        QPixmap pixmap(QSize(side, side) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintWorkspaceSymbol(
            painter, m_texts.systemImage, QRectF(0, 0, side, side), chromeColor(KorvaneColor::textSecondary(), this));
        painter.end();
        image->setPixmap(pixmap);
    }
}

FigureEmptyState::Texts FigureEmptyState::texts(model::AnalysisWorkspaceMode mode)
{
    // The symbols are those of the modes' tiles in the figure-type chooser.
    switch (mode) {
    case model::AnalysisWorkspaceMode::xy:
        return {QStringLiteral("Start an X&Y plot"), QStringLiteral("chart.xyaxis.line"),
            QStringLiteral("Use Add Plot in Layers to plot one variable against another, or Run Analysis to fit a "
                           "distribution.")};
    case model::AnalysisWorkspaceMode::heatMap:
        return {QStringLiteral("Map a value over X and Y"), QStringLiteral("square.grid.3x3.fill"),
            QStringLiteral(
                "Use Add Plot in Layers to add a heat map, or an animated field for data that changes over time.")};
    case model::AnalysisWorkspaceMode::plot3D:
        return {QStringLiteral("Start a 3D plot"), QStringLiteral("cube"),
            QStringLiteral("Use Add Plot in Layers to add a surface, scatter or line plot in three dimensions.")};
    case model::AnalysisWorkspaceMode::correlations:
        return {QStringLiteral("Compare many variables"), QStringLiteral("tablecells"),
            QStringLiteral("Use Add Plot in Layers to add a correlation view, then choose the variables to compare.")};
    case model::AnalysisWorkspaceMode::charts:
        break;
    }
    return {QStringLiteral("Start a chart"), QStringLiteral("chart.pie"),
        QStringLiteral("Use Add Plot in Layers to add a pie, donut, stacked bar or distribution chart.")};
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceModeChooser.h"

#include "model/automation/AutomationID.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/WorkspaceSymbolButton.h"
#include "ui/workspace/WorkspaceSymbols.h"
#include "ui/workspace/WorkspaceText.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace korvane::ui {

namespace {

constexpr double tilePadding = 12;
constexpr double symbolSide = 20;
constexpr int gridSpacing = 12;
constexpr int gridMaximumWidth = 980;

QLabel *headerText(const QString &text, const QFont &font, const KorvaneDynamicColor &color, QWidget *reference)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, chromeColor(color, reference));
    label->setPalette(palette);
    return label;
}

} // namespace

AnalysisWorkspaceModeTileButton::AnalysisWorkspaceModeTileButton(AnalysisWorkspaceModeTile tile, QWidget *parent)
    : QAbstractButton(parent)
    , m_tile(std::move(tile))
{
    setAutomationIdentifier(*this, model::AutomationID::analysisMode()(model::storedText(m_tile.mode)));
    setText(m_tile.title);
    setAccessibleName(m_tile.title);
    setToolTip(m_tile.title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize AnalysisWorkspaceModeTileButton::sizeHint() const
{
    // Two subtitle lines are reserved, so the tiles of a row are equally tall.
    const double height = 2 * tilePadding + symbolSide + 6 + QFontMetricsF(KorvaneFont::section()).height() + 2
        + 2 * QFontMetricsF(KorvaneFont::caption()).lineSpacing();
    return {160, qCeil(height)};
}

QSize AnalysisWorkspaceModeTileButton::minimumSizeHint() const
{
    return {10, sizeHint().height()};
}

void AnalysisWorkspaceModeTileButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    fillRoundedRect(painter, shape, 8, chromeColor(KorvaneColor::surfaceElevated(), this));
    strokeRoundedRect(painter, shape, 8, chromeColor(KorvaneColor::accentRule(), this));

    const QRectF inner = QRectF(rect()).adjusted(tilePadding, tilePadding, -tilePadding, -tilePadding);
    paintWorkspaceSymbol(painter, m_tile.systemImage, QRectF(inner.left(), inner.top(), 16, symbolSide),
        chromeColor(KorvaneColor::accentText(), this));
    double y = inner.top() + symbolSide + 6;
    const QFontMetricsF titleMetrics(KorvaneFont::section());
    painter.setFont(KorvaneFont::section());
    painter.setPen(chromeColor(KorvaneColor::text(), this));
    painter.drawText(QRectF(inner.left(), y, inner.width(), titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
        titleMetrics.elidedText(m_tile.title, Qt::ElideRight, inner.width()));
    y += titleMetrics.height() + 2;
    const double lineHeight = QFontMetricsF(KorvaneFont::caption()).lineSpacing();
    painter.setFont(KorvaneFont::caption());
    painter.setPen(chromeColor(KorvaneColor::textSecondary(), this));
    for (const QString &line : wrappedTextLines(m_tile.subtitle, KorvaneFont::caption(), inner.width(), 2)) {
        painter.drawText(QRectF(inner.left(), y, inner.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
}

AnalysisWorkspaceModeChooser::AnalysisWorkspaceModeChooser(
    std::function<void(model::AnalysisWorkspaceMode)> onSelect, QWidget *parent)
    : QWidget(parent)
    , m_background(new KorvanePaperBackground(this))
    , m_grid(new QWidget)
    , m_gridLayout(new QGridLayout(m_grid))
{
    m_background->lower();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    column->addStretch(1);
    auto *header = new QWidget;
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(6);
    headerColumn->addWidget(
        headerText(QStringLiteral("Choose Figure Type"), KorvaneFont::title(), KorvaneColor::text(), this));
    headerColumn->addWidget(headerText(QStringLiteral("Start this figure with the visual surface you need."),
        KorvaneFont::caption(), KorvaneColor::textSecondary(), this));
    column->addWidget(header);
    m_grid->setMaximumWidth(gridMaximumWidth);
    m_grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->setHorizontalSpacing(gridSpacing);
    m_gridLayout->setVerticalSpacing(gridSpacing);
    // Centred, and as wide as there is room for, up to its maximum.
    auto *centred = new QHBoxLayout;
    centred->addStretch(0);
    centred->addWidget(m_grid, 1);
    centred->addStretch(0);
    column->addLayout(centred);
    column->addStretch(1);
    for (const AnalysisWorkspaceModeTile &tile : tiles()) {
        auto *button = new AnalysisWorkspaceModeTileButton(tile, m_grid);
        const model::AnalysisWorkspaceMode mode = tile.mode;
        connect(button, &QAbstractButton::clicked, this, [onSelect, mode] {
            if (onSelect)
                onSelect(mode);
        });
        m_tiles.append(button);
    }
    m_grid->installEventFilter(this);
    placeTiles();
}

const QList<AnalysisWorkspaceModeTile> &AnalysisWorkspaceModeChooser::tiles()
{
    using M = model::AnalysisWorkspaceMode;
    static const QList<AnalysisWorkspaceModeTile> made {
        {M::xy, QStringLiteral("X&Y Plot"), QStringLiteral("2D plots, distributions, fits"),
            QStringLiteral("chart.xyaxis.line")},
        {M::heatMap, QStringLiteral("Heat Map"), QStringLiteral("2D fields and surface fits"),
            QStringLiteral("square.grid.3x3.fill")},
        {M::plot3D, QStringLiteral("3D"), QStringLiteral("3D scenes and surfaces"), QStringLiteral("cube")},
        {M::correlations, QStringLiteral("Correlations"), QStringLiteral("Many-variable matrices"),
            QStringLiteral("tablecells")},
        {M::charts, QStringLiteral("Charts"), QStringLiteral("Categorical summaries"), QStringLiteral("chart.pie")},
    };
    return made;
}

int AnalysisWorkspaceModeChooser::columnCount(double gridWidth)
{
    if (!std::isfinite(gridWidth))
        return 1;
    if (gridWidth >= 900)
        return 5;
    if (gridWidth >= 620)
        return 3;
    if (gridWidth >= 420)
        return 2;
    return 1;
}

bool AnalysisWorkspaceModeChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::Resize) {
        const double measured = m_grid->width();
        if (measured != m_gridWidth) {
            m_gridWidth = measured;
            placeTiles();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AnalysisWorkspaceModeChooser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
}

void AnalysisWorkspaceModeChooser::placeTiles()
{
    const int columns = columnCount(m_gridWidth);
    if (columns == m_columns)
        return;
    m_columns = columns;
    for (AnalysisWorkspaceModeTileButton *tile : std::as_const(m_tiles))
        m_gridLayout->removeWidget(tile);
    for (int column = 0; column < m_gridLayout->columnCount(); ++column)
        m_gridLayout->setColumnStretch(column, 0);
    for (qsizetype i = 0; i < m_tiles.size(); ++i)
        m_gridLayout->addWidget(m_tiles[i], static_cast<int>(i / columns), static_cast<int>(i % columns));
    for (int column = 0; column < columns; ++column)
        m_gridLayout->setColumnStretch(column, 1);
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigurePlaceholderView.h"

#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureState.h"
#include "state/core/AppState.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/WorkspaceSymbolButton.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace {

QLabel *text(const QFont &font, const KorvaneDynamicColor &color, QWidget *reference)
{
    auto *label = new QLabel;
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, chromeColor(color, reference));
    label->setPalette(palette);
    return label;
}

} // namespace

FigurePlaceholderView::FigurePlaceholderView(state::AppState &state, const QUuid &figureId, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_figureId(figureId)
    , m_name(text(KorvaneFont::title(), KorvaneColor::text(), this))
    , m_layers(text(KorvaneFont::caption(), KorvaneColor::textSecondary(), this))
{
    setObjectName(QStringLiteral("figure-placeholder"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(6);
    column->addStretch(1);
    column->addWidget(m_name);
    column->addWidget(m_layers);
    column->addStretch(1);
    connect(&m_state.figure(), &model::FigureState::figuresChanged, this, &FigurePlaceholderView::refresh);
    refresh();
}

QString FigurePlaceholderView::figureName() const
{
    return m_name->text();
}

QStringList FigurePlaceholderView::layerTitles() const
{
    return m_layers->text().isEmpty() ? QStringList() : m_layers->text().split(u'\n');
}

void FigurePlaceholderView::refresh()
{
    const std::optional<model::Figure> figure = m_state.figure().figure(m_figureId);
    m_name->setText(figure ? figure->name : QString());
    QStringList titles;
    for (const model::FigureLayerRow &row : model::FigureLayerCatalog::rows(m_figureId, m_state.catalogInput()))
        titles.append(row.title);
    m_layers->setText(titles.join(u'\n'));
    m_layers->setVisible(!titles.isEmpty());
}

void FigurePlaceholderView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    KorvanePaperBackground::paint(painter, size(), korvaneEffectiveAppearance(this));
}

} // namespace korvane::ui

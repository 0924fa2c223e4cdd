// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportVariablesPanel.h"

#include "state/core/AppState.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneFont.h"

#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

DataImportVariablesPanel::DataImportVariablesPanel(state::AppState &state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_list(new QListWidget)
{
    setObjectName(QStringLiteral("data-import-variables-panel"));
    setFixedWidth(
        panelWidth + KorvaneSurface::floatingShadowMargins().left() + KorvaneSurface::floatingShadowMargins().right());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    KorvaneSurface *surface = KorvaneSurface::floatingPanel(this);
    outer->addWidget(surface);
    auto *column = new QVBoxLayout(surface);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(8);
    column->addWidget(new KorvaneTextLabel(QStringLiteral("Variables"), KorvaneFont::section(), KorvaneColor::text()));
    m_list->setObjectName(QStringLiteral("data-import-variables-list"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFont(KorvaneFont::label());
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->viewport()->setAutoFillBackground(false);
    column->addWidget(m_list, 1);
    refresh();
}

void DataImportVariablesPanel::refresh()
{
    const QStringList names = [this] {
        QStringList all;
        for (const model::Variable &variable : m_state.variables())
            all.append(variable.name);
        for (const model::CategoricalVariable &variable : m_state.categoricalVariables())
            all.append(variable.name);
        return all;
    }();
    if (names == shownNames())
        return;
    m_list->clear();
    m_list->addItems(names);
}

QStringList DataImportVariablesPanel::shownNames() const
{
    QStringList names;
    for (int row = 0; row < m_list->count(); ++row)
        names.append(m_list->item(row)->text());
    return names;
}

} // namespace korvane::ui

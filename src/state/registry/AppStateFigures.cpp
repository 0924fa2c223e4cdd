// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureState.h"

namespace korvane::state {

const QList<model::Figure> &AppState::figures() const
{
    return m_figure->figures();
}

void AppState::setFigures(const QList<model::Figure> &figures)
{
    m_figure->setFigures(figures);
}

QUuid AppState::activeFigureId() const
{
    return m_figure->activeFigureId();
}

void AppState::setActiveFigureId(const QUuid &id)
{
    m_figure->setActiveFigureId(id);
}

const QMap<QUuid, QSet<model::FigureCardRef>> &AppState::figureSelections() const
{
    return m_figure->figureSelections();
}

void AppState::setFigureSelections(const QMap<QUuid, QSet<model::FigureCardRef>> &selections)
{
    m_figure->setFigureSelections(selections);
}

model::ChartAppearanceSettings AppState::figureUIFor(const QUuid &figureId) const
{
    const std::optional<model::Figure> figure = m_figure->figure(figureId);
    return figure ? figure->ui : model::ChartAppearanceSettings();
}

void AppState::setFigureUI(const model::ChartAppearanceSettings &ui, const QUuid &figureId)
{
    m_figure->persistUI(ui, figureId);
    if (figureId != m_figure->activeFigureId())
        return;
    // Stored in the figure already: the assignment must not write it back.
    isSwitchingFigure = true;
    figureUI.set(ui);
    isSwitchingFigure = false;
}

void AppState::addFigure(const std::optional<QString> &name)
{
    const model::Figure added = m_figure->addFigure(name, figureUI());
    if (m_figure->setActiveFigure(added.id))
        loadActiveFigureUI();
}

void AppState::deleteFigure(const QUuid &id)
{
    QList<model::FigureCardRef> scenes;
    if (const std::optional<model::Figure> figure = m_figure->figure(id)) {
        for (const model::FigureCardEntry &entry : figure->cardEntries) {
            if (entry.ref.kind == model::FigureCardKind::plot3d)
                scenes.append(entry.ref);
        }
    }
    if (m_figure->deleteFigure(id)) {
        analysisWorkspaceModes.edit([&](auto &modes) { modes.remove(id); });
        loadActiveFigureUI();
    }
    // A scene another figure still shows stays.
    for (const model::FigureCardRef &scene : scenes) {
        if (!figureId(scene))
            deleteCardGlobally(scene);
    }
}

std::optional<model::Figure> AppState::activeFigure() const
{
    return m_figure->figure(m_figure->activeFigureId());
}

std::optional<QUuid> AppState::figureId(const model::FigureCardRef &ref) const
{
    const QList<QUuid> ids = figureIds(ref);
    return ids.isEmpty() ? std::nullopt : std::optional<QUuid>(ids.first());
}

} // namespace korvane::state

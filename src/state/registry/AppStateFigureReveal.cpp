// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureState.h"
#include "state/registry/FigureStoreEdit_p.h"

namespace korvane::state {

namespace {

/// Names a figure may still bear from being made, which the assistant may replace.
bool isGenericFigureName(const QString &name)
{
    static const QStringList generic {QString(), QStringLiteral("Figure"), QStringLiteral("Figure 1"),
        QStringLiteral("X&Y Plot"), QStringLiteral("Heat Map"), QStringLiteral("3D"), QStringLiteral("3D Plot"),
        QStringLiteral("Correlations"), QStringLiteral("Charts")};
    return generic.contains(name);
}

/// Gives a reused figure that still bears a generated name the name the assistant asked for.
void renameReusableGeneratedFigureIfNeeded(
    model::FigureState &store, const QUuid &figureId, const std::optional<QString> &preferredName)
{
    if (!preferredName)
        return;
    const std::optional<model::Figure> figure = store.figure(figureId);
    if (!figure)
        return;
    const QString current = figure->name.trimmed();
    if (!isGenericFigureName(current) || current == *preferredName)
        return;
    editFigure(store, figureId, [&](model::Figure &renamed) { renamed.name = *preferredName; });
}

} // namespace

void AppState::revealInFigure(const model::FigureCardRef &ref, const std::optional<QUuid> &workspaceId)
{
    const QUuid figureId = workspaceId.value_or(m_figure->activeFigureId());
    const std::optional<model::Figure> figure = m_figure->figure(figureId);
    if (!figure
        || std::none_of(figure->cardEntries.cbegin(), figure->cardEntries.cend(),
            [&](const model::FigureCardEntry &entry) { return entry.ref == ref; }))
        return;
    model::FigureState::Selections selections = m_figure->figureSelections();
    selections[figureId].insert(ref);
    m_figure->setFigureSelections(selections);
    model::FigureState::FocusedCards focused = m_figure->figureFocusedCards();
    focused.insert(figureId, ref);
    m_figure->setFigureFocusedCards(focused);
    if (selectedTab() != Tab::xyPlot)
        selectedTab.set(Tab::xyPlot);
    m_figure->setFigurePresentationRequestId(figureId);
}

QUuid AppState::prepareFigureForAssistantPlot(
    model::AnalysisWorkspaceMode mode, const std::optional<QString> &preferredName)
{
    const std::optional<QString> name = customAssistantFigureName(preferredName);
    if (m_figure->figures().isEmpty())
        addFigure(name);

    const ByCard<model::AnalysisWorkspaceMode> &modes = analysisWorkspaceModes();
    const auto stored = modes.constFind(m_figure->activeFigureId());
    const bool hasMode = stored != modes.cend();
    const std::optional<model::Figure> active = activeFigure();
    const bool holdsCards = active && !active->cardEntries.isEmpty();
    // An XY plot goes into any figure without another stored mode; another kind needs its own
    // mode, or an empty figure without one.
    const bool needsNewFigure = mode == model::AnalysisWorkspaceMode::xy
        ? hasMode && *stored != model::AnalysisWorkspaceMode::xy
        : (hasMode ? *stored != mode : holdsCards);
    if (needsNewFigure)
        addFigure(name);

    const QUuid chosen = m_figure->activeFigureId();
    renameReusableGeneratedFigureIfNeeded(*m_figure, chosen, name);
    analysisWorkspaceModes.edit([&](ByCard<model::AnalysisWorkspaceMode> &modes) { modes.insert(chosen, mode); });
    if (selectedTab() != Tab::analysisWorkspace)
        selectedTab.set(Tab::analysisWorkspace);
    m_figure->bringToFront(chosen);
    m_figure->setFigurePresentationRequestId(chosen);
    return chosen;
}

} // namespace korvane::state

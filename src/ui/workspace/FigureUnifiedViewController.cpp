// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureUnifiedViewController.h"

#include "model/figure/FigureState.h"
#include "state/analytics/AppAnalyticsTracking.h"
#include "state/core/AppState.h"

#include <utility>

namespace korvane::ui {

using model::FigureCardRef;

FigureUnifiedViewController::FigureUnifiedViewController(
    state::AppState &state, const QUuid &workspaceId, bool showsCrossModeContent, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_workspaceId(workspaceId)
    , m_showsCrossModeContent(showsCrossModeContent)
{
    m_observedContent = {content(), mode()};
    model::FigureState &figures = m_state.figure();
    connect(&figures, &model::FigureState::figureSelectionsChanged, this,
        &FigureUnifiedViewController::figureSelectionsChanged);
    connect(&figures, &model::FigureState::figuresChanged, this, &FigureUnifiedViewController::figuresChanged);
    connect(&m_state, &state::AppState::fieldChanged, this, [this](state::AppStateField field) {
        if (field == state::AppStateField::analysisWorkspaceModes)
            noticeContent();
    });
}

FigureUnifiedViewController::~FigureUnifiedViewController() = default;

FigureUnifiedViewController::Content FigureUnifiedViewController::content() const
{
    const std::optional<model::AnalysisWorkspaceMode> recorded = mode();
    if (m_showsCrossModeContent && !recorded && plottedCards().isEmpty())
        return Content::chooser;
    if (m_showsCrossModeContent && recorded && *recorded != model::AnalysisWorkspaceMode::xy)
        return Content::modeContent;
    return Content::xyContent;
}

std::optional<model::AnalysisWorkspaceMode> FigureUnifiedViewController::mode() const
{
    const auto &modes = m_state.analysisWorkspaceModes();
    const auto found = modes.constFind(m_workspaceId);
    return found == modes.cend() ? std::nullopt : std::optional(*found);
}

QSet<FigureCardRef> FigureUnifiedViewController::plottedCards() const
{
    QSet<FigureCardRef> plotted;
    if (const std::optional<model::Figure> figure = m_state.figure().figure(m_workspaceId)) {
        for (const model::FigureCardEntry &entry : figure->cardEntries) {
            if (entry.isVisible)
                plotted.insert(entry.ref);
        }
    }
    return plotted;
}

QSet<FigureCardRef> FigureUnifiedViewController::selectedCards() const
{
    return m_state.figure().figureSelections().value(m_workspaceId);
}

void FigureUnifiedViewController::setSelectedCards(const QSet<FigureCardRef> &cards)
{
    model::FigureState::Selections selections = m_state.figure().figureSelections();
    selections.insert(m_workspaceId, cards);
    m_state.figure().setFigureSelections(selections);
}

std::optional<FigureCardRef> FigureUnifiedViewController::focusedCard() const
{
    const model::FigureState::FocusedCards &cards = m_state.figure().figureFocusedCards();
    const auto found = cards.constFind(m_workspaceId);
    return found == cards.cend() ? std::nullopt : std::optional(*found);
}

void FigureUnifiedViewController::setFocusedCard(const std::optional<FigureCardRef> &card)
{
    if (card)
        m_state.focusFigureLayer({m_workspaceId, card->analysisRef(), std::nullopt});
    else
        m_state.clearFigureLayerFocus(m_workspaceId);
}

void FigureUnifiedViewController::appear()
{
    m_isOnScreen = true;
    m_observedSelection = selectedCards();
    m_observedEntryCount = entryCount();
    normalizeSelection();
}

void FigureUnifiedViewController::normalizeSelection()
{
    changeSelection([this] {
        QSet<FigureCardRef> available;
        if (const std::optional<model::Figure> figure = m_state.figure().figure(m_workspaceId)) {
            for (const model::FigureCardEntry &entry : figure->cardEntries)
                available.insert(entry.ref);
        }
        const QSet<FigureCardRef> kept = selectedCards() & available;
        setSelectedCards(kept);
        if (kept.isEmpty()) {
            if (const std::optional<FigureCardRef> first = firstAvailableCard()) {
                setSelectedCards({*first});
                setFocusedCard(*first);
                return;
            }
        }
        const std::optional<FigureCardRef> focused = focusedCard();
        if (focused && !kept.contains(*focused))
            setFocusedCard(kept.isEmpty() ? std::nullopt : std::optional(*kept.cbegin()));
    });
}

void FigureUnifiedViewController::followSelectionChange(
    const QSet<FigureCardRef> &previous, const QSet<FigureCardRef> &current)
{
    if (current.isEmpty()) {
        setFocusedCard(std::nullopt);
        return;
    }
    const std::optional<FigureCardRef> focused = focusedCard();
    if (focused && current.contains(*focused))
        return;
    const QSet<FigureCardRef> added = current - previous;
    const QSet<FigureCardRef> &candidates = added.isEmpty() ? current : added;
    // Any member would do; the one listed first in the figure keeps the choice predictable.
    std::optional<FigureCardRef> chosen;
    if (const std::optional<model::Figure> figure = m_state.figure().figure(m_workspaceId)) {
        for (const model::FigureCardEntry &entry : figure->cardEntries) {
            if (candidates.contains(entry.ref)) {
                chosen = entry.ref;
                break;
            }
        }
    }
    setFocusedCard(chosen ? *chosen : *candidates.cbegin());
}

void FigureUnifiedViewController::selectMode(model::AnalysisWorkspaceMode mode)
{
    if (mode == model::AnalysisWorkspaceMode::heatMap)
        m_state.ensureHeatMapWorkspaceCardForAnalysisWorkspace(m_workspaceId);
    m_state.analysisWorkspaceModes.edit([&](auto &modes) { modes.insert(m_workspaceId, mode); });
    m_state.analytics().log(state::AppAnalyticsEvents::analysisModeSelected(mode));
}

void FigureUnifiedViewController::addCard(model::FigureCardKind kind)
{
    model::ChartAppearanceSettings ui = m_state.figureUIFor(m_workspaceId);
    ui.autoAxisRange = true;
    m_state.setFigureUI(ui, m_workspaceId);
    changeSelection([&] {
        if (const std::optional<FigureCardRef> ref = createAndAttachXYCard(kind, m_workspaceId, m_state))
            selectOnly(*ref);
    });
}

void FigureUnifiedViewController::selectOnly(const FigureCardRef &ref)
{
    changeSelection([&] {
        setSelectedCards({ref});
        setFocusedCard(ref);
    });
}

std::optional<FigureCardRef> FigureUnifiedViewController::firstAvailableCard() const
{
    const std::optional<model::Figure> figure = m_state.figure().figure(m_workspaceId);
    if (!figure || figure->cardEntries.isEmpty())
        return std::nullopt;
    return figure->cardEntries.first().ref;
}

std::optional<FigureCardRef> FigureUnifiedViewController::createAndAttachXYCard(
    model::FigureCardKind kind, const QUuid &figureId, state::AppState &state)
{
    return state.createAndAttachXYCard(kind, figureId);
}

qsizetype FigureUnifiedViewController::entryCount() const
{
    const std::optional<model::Figure> figure = m_state.figure().figure(m_workspaceId);
    return figure ? figure->cardEntries.size() : 0;
}

void FigureUnifiedViewController::figureSelectionsChanged()
{
    if (!m_isOnScreen || m_changing > 0)
        return;
    const QSet<FigureCardRef> current = selectedCards();
    if (current == m_observedSelection)
        return;
    const QSet<FigureCardRef> previous = std::exchange(m_observedSelection, current);
    changeSelection([&] { followSelectionChange(previous, current); });
}

void FigureUnifiedViewController::figuresChanged()
{
    noticeContent();
    if (!m_isOnScreen || m_changing > 0)
        return;
    const qsizetype count = entryCount();
    if (count == m_observedEntryCount)
        return;
    // Showing, hiding or reordering cards keeps the count and does not come here.
    m_observedEntryCount = count;
    normalizeSelection();
}

void FigureUnifiedViewController::noticeContent()
{
    const std::pair<Content, std::optional<model::AnalysisWorkspaceMode>> now {content(), mode()};
    if (now == m_observedContent)
        return;
    m_observedContent = now;
    Q_EMIT contentChanged();
}

void FigureUnifiedViewController::changeSelection(const std::function<void()> &change)
{
    ++m_changing;
    change();
    --m_changing;
    if (m_changing > 0 || !m_isOnScreen)
        return;
    // Observers hear of a change once it is complete, as the view's own handlers do.
    const QSet<FigureCardRef> current = selectedCards();
    if (current != m_observedSelection) {
        const QSet<FigureCardRef> previous = std::exchange(m_observedSelection, current);
        changeSelection([&] { followSelectionChange(previous, current); });
    }
    if (entryCount() != m_observedEntryCount) {
        m_observedEntryCount = entryCount();
        normalizeSelection();
    }
}

} // namespace korvane::ui

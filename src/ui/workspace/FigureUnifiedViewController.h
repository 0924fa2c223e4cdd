// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureCardRef.h"
#include "model/workspace/AnalysisWorkspaceMode.h"

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>

#include <functional>
#include <optional>

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

/// The rules of one figure's view on the "Analyze & Plot" page: which workspace view it shows
/// (the figure-type chooser, the XY figure or another mode's workspace), keeping the figure's
/// selected and focused cards consistent with its cards, recording the chosen mode, and adding
/// a card of a chosen kind. Everything lives in the state, keyed by the figure's id.
class FigureUnifiedViewController : public QObject
{
    Q_OBJECT

public:
    /// What the figure shows.
    enum class Content {
        /// The figure-type chooser: no mode, no visible card, and other modes are allowed.
        chooser,
        /// The workspace of `mode()`, which is not `xy`.
        modeContent,
        /// The XY figure.
        xyContent,
    };

    FigureUnifiedViewController(
        state::AppState &state, const QUuid &workspaceId, bool showsCrossModeContent, QObject *parent = nullptr);
    ~FigureUnifiedViewController() override;

    state::AppState &state() const { return m_state; }
    const QUuid &workspaceId() const { return m_workspaceId; }
    bool showsCrossModeContent() const { return m_showsCrossModeContent; }

    Content content() const;
    /// The figure's recorded mode; none before one is chosen.
    std::optional<model::AnalysisWorkspaceMode> mode() const;
    /// The cards of the figure's visible entries.
    QSet<model::FigureCardRef> plottedCards() const;

    /// The figure's selection, empty without an entry.
    QSet<model::FigureCardRef> selectedCards() const;
    /// Stores the selection under the figure; an empty set stays stored as empty.
    void setSelectedCards(const QSet<model::FigureCardRef> &cards);
    std::optional<model::FigureCardRef> focusedCard() const;
    /// Focuses the card's layer in the figure, or clears the figure's focus.
    void setFocusedCard(const std::optional<model::FigureCardRef> &card);

    /// The view comes on screen: repairs the selection, then follows selection changes and
    /// changes of the number of card entries until it goes.
    void appear();
    /// Keeps the selection within the figure's cards, fills an empty one with the first card,
    /// and moves a focus that left the selection.
    void normalizeSelection();
    /// The focus after the selection changed from @p previous to @p current.
    void followSelectionChange(const QSet<model::FigureCardRef> &previous, const QSet<model::FigureCardRef> &current);
    /// Records the figure's mode (a heat-map figure gets its heat-map workspace first) and
    /// logs "analysis_mode_selected".
    void selectMode(model::AnalysisWorkspaceMode mode);
    /// Switches the figure's automatic axis range on, adds a card of @p kind and makes it the
    /// only selected and the focused card.
    void addCard(model::FigureCardKind kind);
    void selectOnly(const model::FigureCardRef &ref);
    /// The card of the figure's first entry, visible or hidden.
    std::optional<model::FigureCardRef> firstAvailableCard() const;

    /// Makes a card of @p kind with its defaults and attaches it to the figure; none for
    /// `plot3d` or a figure that does not exist.
    static std::optional<model::FigureCardRef> createAndAttachXYCard(
        model::FigureCardKind kind, const QUuid &figureId, state::AppState &state);

Q_SIGNALS:
    /// What `content()` or `mode()` gives changed.
    void contentChanged();

private:
    qsizetype entryCount() const;
    void figureSelectionsChanged();
    void figuresChanged();
    void noticeContent();
    /// Runs @p change, then reacts to the selection change it made, as an observer would after it.
    void changeSelection(const std::function<void()> &change);

    state::AppState &m_state;
    QUuid m_workspaceId;
    bool m_showsCrossModeContent;
    bool m_isOnScreen = false;
    int m_changing = 0;
    QSet<model::FigureCardRef> m_observedSelection;
    qsizetype m_observedEntryCount = 0;
    std::pair<Content, std::optional<model::AnalysisWorkspaceMode>> m_observedContent;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/Figure.h"
#include "model/figure/FigurePanelLayout.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>

#include <atomic>
#include <functional>
#include <optional>

namespace korvane::model {

/// The figures of the open project with their transient state: the active figure, the
/// selected, focused card and focused layer of each figure, and each figure's panel on the
/// workspace canvas. Lives on the main thread; never empty of figures.
///
/// Assigning a property an equal value stores it without a signal; the store's own
/// operations that edit a property in place signal it whether or not the edit changed it.
class FigureState : public QObject
{
    Q_OBJECT

public:
    using Selections = QMap<QUuid, QSet<FigureCardRef>>;
    using FocusedCards = QMap<QUuid, FigureCardRef>;
    using FocusedLayers = QMap<QUuid, FigureLayerID>;
    using PanelLayouts = QMap<QUuid, FigurePanelLayout>;

    /// One figure "Figure 1" with the default appearance, active, with its panel at the
    /// default place.
    explicit FigureState(QObject *parent = nullptr);

    const QList<Figure> &figures() const;
    void setFigures(const QList<Figure> &figures);
    const QUuid &activeFigureId() const;
    void setActiveFigureId(const QUuid &id);
    /// A figure views have been asked to bring forward; set by callers elsewhere.
    const std::optional<QUuid> &figurePresentationRequestId() const;
    void setFigurePresentationRequestId(const std::optional<QUuid> &id);
    const Selections &figureSelections() const;
    void setFigureSelections(const Selections &selections);
    /// Edits the selections in place, with one signal around the whole edit.
    void editFigureSelections(const std::function<void(Selections &)> &edit);
    const FocusedCards &figureFocusedCards() const;
    void setFigureFocusedCards(const FocusedCards &cards);
    const FocusedLayers &figureFocusedLayers() const;
    void setFigureFocusedLayers(const FocusedLayers &layers);
    const PanelLayouts &panelLayouts() const;
    void setPanelLayouts(const PanelLayouts &layouts);
    /// The layout the canvas returns each panel to after a maximise or minimise.
    const PanelLayouts &panelRestoreLayouts() const;
    void setPanelRestoreLayouts(const PanelLayouts &layouts);

    /// A copy of the first figure with @p id.
    std::optional<Figure> figure(const QUuid &id) const;
    std::optional<qsizetype> figureIndex(const QUuid &id) const;
    /// Makes the figure with @p id active; false, changing nothing, when there is none.
    bool setActiveFigure(const QUuid &id);
    /// Applies @p edit to the active figure, if one has the active id.
    void updateActiveFigure(const std::function<void(Figure &)> &edit);
    void persistUI(const ChartAppearanceSettings &ui);
    void persistUI(const ChartAppearanceSettings &ui, const QUuid &workspaceId);

    /// Appends a new figure and raises its new panel above all others; the active figure stays.
    /// Without a name (or with white space only) it is "Figure " and its 1-based position.
    Figure addFigure(const std::optional<QString> &name, const ChartAppearanceSettings &ui);
    /// Deletes the figure; deleting the only one replaces it by a fresh default figure. The
    /// result is the id of the figure that became active, or none.
    std::optional<QUuid> deleteFigure(const QUuid &id);

    /// Appends an entry for the card unless the figure already holds one; a stored layer
    /// order gets the card at its front.
    void addCardToFigure(const QUuid &figureId, const FigureCardRef &ref);
    /// Removes the card's entries, its layer presentation, the focused layers and the
    /// selection that name it; a focused card moves to a remaining selected card.
    void removeCardFromFigure(const QUuid &figureId, const FigureCardRef &ref);
    void setCardVisibility(const QUuid &figureId, const FigureCardRef &ref, bool isVisible);
    /// The first entry's visibility; true when the figure or the entry is missing.
    bool isCardVisible(const QUuid &figureId, const FigureCardRef &ref) const;
    /// Removes the card from every figure in one assignment; selections and focused cards stay.
    void removeCardFromAllFigures(const FigureCardRef &ref);

    /// Gives the figure's panel the next stacking index; a figure without a panel is left alone.
    void bringToFront(const QUuid &figureId);
    /// Back to one default figure; also clears the presentation request.
    void resetAll();
    /// Installs the panels of a loaded project (after `figures` is assigned): layouts of other
    /// ids are dropped, figures without one get a cascaded default, and new panels go on top.
    void applyLoadedPanelLayouts(
        const std::optional<PanelLayouts> &layouts, const std::optional<PanelLayouts> &restoreLayouts);

Q_SIGNALS:
    void figuresChanged();
    void activeFigureIdChanged();
    void figurePresentationRequestIdChanged();
    void figureSelectionsChanged();
    void figureFocusedCardsChanged();
    void figureFocusedLayersChanged();
    void panelLayoutsChanged();
    void panelRestoreLayoutsChanged();

private:
    /// Reports, once per store and in every build, a use off the thread that owns the store.
    void checkThread() const;
    /// Stores @p value and signals @p changed, unless it equals the stored value.
    template <typename T> void assign(T &member, const T &value, void (FigureState::*changed)());
    void editFigureAt(qsizetype index, const std::function<void(Figure &)> &edit);
    void insertPanelLayout(const QUuid &figureId, const FigurePanelLayout &layout);
    /// @p figure without the card's entries, presentation and focused layers (also the store's).
    Figure withoutCard(Figure figure, const FigureCardRef &ref);
    /// The one default figure of start-up, of a reset and of deleting the last figure.
    void installDefaultFigure(bool clearPresentationRequest);

    QList<Figure> m_figures;
    QUuid m_activeFigureId;
    std::optional<QUuid> m_figurePresentationRequestId;
    Selections m_figureSelections;
    FocusedCards m_figureFocusedCards;
    FocusedLayers m_figureFocusedLayers;
    PanelLayouts m_panelLayouts;
    PanelLayouts m_panelRestoreLayouts;
    /// The stacking index the next raised or created panel receives.
    double m_nextZIndex = 1.0;
    mutable std::atomic<bool> m_offThreadUseReported {false};
};

} // namespace korvane::model

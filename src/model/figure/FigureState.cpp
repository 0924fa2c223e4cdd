// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureState.h"

#include <QtCore/QThread>

#include <algorithm>

namespace korvane::model {

namespace {

const QString defaultFigureName = QStringLiteral("Figure 1");

FigurePanelLayout panelAt(double x, double y, double zIndex)
{
    return {x, y, 1200.0, 780.0, zIndex, false};
}

FigureState::PanelLayouts restrictedTo(const std::optional<FigureState::PanelLayouts> &layouts, const QSet<QUuid> &ids)
{
    FigureState::PanelLayouts result;
    if (!layouts)
        return result;
    for (auto it = layouts->cbegin(); it != layouts->cend(); ++it) {
        if (ids.contains(it.key()))
            result.insert(it.key(), it.value());
    }
    return result;
}

} // namespace

FigureState::FigureState(QObject *parent)
    : QObject(parent)
{
    m_activeFigureId = QUuid::createUuid();
    installDefaultFigure(false);
}

void FigureState::checkThread() const
{
    // A programming error, reported in release builds too, since that is where a stray
    // background use shows up first; once, so a loop of such uses does not flood the log.
    if (QThread::currentThread() != thread() && !m_offThreadUseReported.exchange(true))
        qCritical("FigureState: used off the thread that owns it; the figure store is confined to the main thread.");
}

// ---- Properties -------------------------------------------------------------------------

template <typename T> void FigureState::assign(T &member, const T &value, void (FigureState::*changed)())
{
    checkThread();
    // An equal value is stored silently, so views and loaders may assign freely.
    if (value == member)
        return;
    member = value;
    Q_EMIT(this->*changed)();
}

const QList<Figure> &FigureState::figures() const
{
    return m_figures;
}

void FigureState::setFigures(const QList<Figure> &figures)
{
    assign(m_figures, figures, &FigureState::figuresChanged);
}

const QUuid &FigureState::activeFigureId() const
{
    return m_activeFigureId;
}

void FigureState::setActiveFigureId(const QUuid &id)
{
    assign(m_activeFigureId, id, &FigureState::activeFigureIdChanged);
}

const std::optional<QUuid> &FigureState::figurePresentationRequestId() const
{
    return m_figurePresentationRequestId;
}

void FigureState::setFigurePresentationRequestId(const std::optional<QUuid> &id)
{
    assign(m_figurePresentationRequestId, id, &FigureState::figurePresentationRequestIdChanged);
}

const FigureState::Selections &FigureState::figureSelections() const
{
    return m_figureSelections;
}

void FigureState::setFigureSelections(const Selections &selections)
{
    assign(m_figureSelections, selections, &FigureState::figureSelectionsChanged);
}

void FigureState::editFigureSelections(const std::function<void(Selections &)> &edit)
{
    checkThread();
    edit(m_figureSelections);
    Q_EMIT figureSelectionsChanged();
}

const FigureState::FocusedCards &FigureState::figureFocusedCards() const
{
    return m_figureFocusedCards;
}

void FigureState::setFigureFocusedCards(const FocusedCards &cards)
{
    assign(m_figureFocusedCards, cards, &FigureState::figureFocusedCardsChanged);
}

const FigureState::FocusedLayers &FigureState::figureFocusedLayers() const
{
    return m_figureFocusedLayers;
}

void FigureState::setFigureFocusedLayers(const FocusedLayers &layers)
{
    assign(m_figureFocusedLayers, layers, &FigureState::figureFocusedLayersChanged);
}

const FigureState::PanelLayouts &FigureState::panelLayouts() const
{
    return m_panelLayouts;
}

void FigureState::setPanelLayouts(const PanelLayouts &layouts)
{
    assign(m_panelLayouts, layouts, &FigureState::panelLayoutsChanged);
}

const FigureState::PanelLayouts &FigureState::panelRestoreLayouts() const
{
    return m_panelRestoreLayouts;
}

void FigureState::setPanelRestoreLayouts(const PanelLayouts &layouts)
{
    assign(m_panelRestoreLayouts, layouts, &FigureState::panelRestoreLayoutsChanged);
}

// ---- Figures ----------------------------------------------------------------------------

std::optional<Figure> FigureState::figure(const QUuid &id) const
{
    if (const std::optional<qsizetype> index = figureIndex(id))
        return m_figures[*index];
    return std::nullopt;
}

std::optional<qsizetype> FigureState::figureIndex(const QUuid &id) const
{
    // Figures are few: a linear scan, no index to keep in step.
    for (qsizetype i = 0; i < m_figures.size(); ++i) {
        if (m_figures[i].id == id)
            return i;
    }
    return std::nullopt;
}

bool FigureState::setActiveFigure(const QUuid &id)
{
    if (!figureIndex(id))
        return false;
    setActiveFigureId(id);
    return true;
}

void FigureState::editFigureAt(qsizetype index, const std::function<void(Figure &)> &edit)
{
    checkThread();
    edit(m_figures[index]);
    Q_EMIT figuresChanged();
}

void FigureState::updateActiveFigure(const std::function<void(Figure &)> &edit)
{
    if (const std::optional<qsizetype> index = figureIndex(m_activeFigureId))
        editFigureAt(*index, edit);
}

void FigureState::persistUI(const ChartAppearanceSettings &ui)
{
    updateActiveFigure([&](Figure &figure) { figure.ui = ui; });
}

void FigureState::persistUI(const ChartAppearanceSettings &ui, const QUuid &workspaceId)
{
    if (const std::optional<qsizetype> index = figureIndex(workspaceId))
        editFigureAt(*index, [&](Figure &figure) { figure.ui = ui; });
}

void FigureState::insertPanelLayout(const QUuid &figureId, const FigurePanelLayout &layout)
{
    checkThread();
    m_panelLayouts.insert(figureId, layout);
    Q_EMIT panelLayoutsChanged();
}

Figure FigureState::addFigure(const std::optional<QString> &name, const ChartAppearanceSettings &ui)
{
    checkThread();
    QString trimmed = name ? name->trimmed() : QString();
    // The number counts the figures, not the names: after deletions two figures may share one.
    if (trimmed.isEmpty())
        trimmed = QStringLiteral("Figure ") + QString::number(m_figures.size() + 1);
    const Figure figure = Figure::newFigure(trimmed, ui);
    m_figures.push_back(figure);
    Q_EMIT figuresChanged();
    insertPanelLayout(figure.id, panelAt(60.0, 100.0, m_nextZIndex));
    m_nextZIndex += 1.0;
    return figure;
}

void FigureState::installDefaultFigure(bool clearPresentationRequest)
{
    const Figure figure = Figure::newFigure(defaultFigureName, ChartAppearanceSettings());
    setFigures({figure});
    setActiveFigureId(figure.id);
    if (clearPresentationRequest)
        setFigurePresentationRequestId(std::nullopt);
    setFigureSelections({});
    setFigureFocusedCards({});
    setFigureFocusedLayers({});
    setPanelLayouts({{figure.id, panelAt(40.0, 80.0, 1.0)}});
    setPanelRestoreLayouts({});
    m_nextZIndex = 2.0;
}

std::optional<QUuid> FigureState::deleteFigure(const QUuid &id)
{
    checkThread();
    const std::optional<qsizetype> index = figureIndex(id);
    if (!index)
        return std::nullopt;
    if (m_figures.size() == 1) {
        // A fresh default figure, not the deleted one's appearance; the presentation request stays.
        installDefaultFigure(false);
        return m_activeFigureId;
    }
    m_figures.removeAt(*index);
    Q_EMIT figuresChanged();
    m_panelLayouts.remove(id);
    Q_EMIT panelLayoutsChanged();
    m_panelRestoreLayouts.remove(id);
    Q_EMIT panelRestoreLayoutsChanged();
    m_figureSelections.remove(id);
    Q_EMIT figureSelectionsChanged();
    m_figureFocusedCards.remove(id);
    Q_EMIT figureFocusedCardsChanged();
    m_figureFocusedLayers.remove(id);
    Q_EMIT figureFocusedLayersChanged();
    if (id != m_activeFigureId)
        return std::nullopt;
    setActiveFigureId(m_figures.front().id);
    return m_activeFigureId;
}

// ---- Cards ------------------------------------------------------------------------------

void FigureState::addCardToFigure(const QUuid &figureId, const FigureCardRef &ref)
{
    const std::optional<qsizetype> index = figureIndex(figureId);
    if (!index)
        return;
    editFigureAt(*index, [&](Figure &figure) {
        const bool held = std::any_of(figure.cardEntries.cbegin(), figure.cardEntries.cend(),
            [&](const FigureCardEntry &entry) { return entry.ref == ref; });
        if (held)
            return;
        figure.cardEntries.push_back({QUuid::createUuid(), ref, true});
        // Only a stored order is extended: without one the layers keep their paint order.
        if (figure.layerPresentation.parentOrder)
            figure.layerPresentation.parentOrder->push_front(ref.analysisRef());
    });
}

Figure FigureState::withoutCard(Figure figure, const FigureCardRef &ref)
{
    const AnalysisCardRef card = ref.analysisRef();
    figure.cardEntries.removeIf([&](const FigureCardEntry &entry) { return entry.ref == ref; });
    figure.layerPresentation.remove(card);
    const auto focused = m_figureFocusedLayers.find(figure.id);
    if (focused != m_figureFocusedLayers.end() && focused->card == card) {
        m_figureFocusedLayers.erase(focused);
        Q_EMIT figureFocusedLayersChanged();
    }
    if (figure.focusedLayer && figure.focusedLayer->card == card)
        figure.focusedLayer.reset();
    return figure;
}

void FigureState::removeCardFromFigure(const QUuid &figureId, const FigureCardRef &ref)
{
    const std::optional<qsizetype> index = figureIndex(figureId);
    if (!index)
        return;
    editFigureAt(*index, [&](Figure &figure) { figure = withoutCard(figure, ref); });

    const auto selection = m_figureSelections.find(figureId);
    if (selection != m_figureSelections.end()) {
        // An emptied selection stays in the map as an empty set.
        selection->remove(ref);
        Q_EMIT figureSelectionsChanged();
    }
    const auto focused = m_figureFocusedCards.find(figureId);
    if (focused == m_figureFocusedCards.end() || *focused != ref)
        return;
    if (selection != m_figureSelections.end() && !selection->isEmpty())
        *focused = *selection->cbegin();
    else
        m_figureFocusedCards.erase(focused);
    Q_EMIT figureFocusedCardsChanged();
}

void FigureState::setCardVisibility(const QUuid &figureId, const FigureCardRef &ref, bool isVisible)
{
    const std::optional<qsizetype> index = figureIndex(figureId);
    if (!index)
        return;
    const QList<FigureCardEntry> &entries = m_figures[*index].cardEntries;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].ref == ref) {
            editFigureAt(*index, [&](Figure &figure) { figure.cardEntries[i].isVisible = isVisible; });
            return;
        }
    }
}

bool FigureState::isCardVisible(const QUuid &figureId, const FigureCardRef &ref) const
{
    const std::optional<qsizetype> index = figureIndex(figureId);
    if (!index)
        return true;
    for (const FigureCardEntry &entry : m_figures[*index].cardEntries) {
        if (entry.ref == ref)
            return entry.isVisible;
    }
    return true;
}

void FigureState::removeCardFromAllFigures(const FigureCardRef &ref)
{
    QList<Figure> rebuilt;
    rebuilt.reserve(m_figures.size());
    for (const Figure &figure : std::as_const(m_figures))
        rebuilt.push_back(withoutCard(figure, ref));
    setFigures(rebuilt);
}

// ---- Panels -----------------------------------------------------------------------------

void FigureState::bringToFront(const QUuid &figureId)
{
    const auto layout = m_panelLayouts.constFind(figureId);
    if (layout == m_panelLayouts.cend())
        return;
    FigurePanelLayout raised = *layout;
    raised.zIndex = m_nextZIndex;
    m_nextZIndex += 1.0;
    insertPanelLayout(figureId, raised);
}

void FigureState::resetAll()
{
    installDefaultFigure(true);
}

void FigureState::applyLoadedPanelLayouts(
    const std::optional<PanelLayouts> &layouts, const std::optional<PanelLayouts> &restoreLayouts)
{
    QSet<QUuid> ids;
    for (const Figure &figure : std::as_const(m_figures))
        ids.insert(figure.id);
    PanelLayouts installed = restrictedTo(layouts, ids);
    setPanelRestoreLayouts(restrictedTo(restoreLayouts, ids));
    // The cascade counts every figure's position, also of those that kept a loaded layout.
    for (qsizetype position = 0; position < m_figures.size(); ++position) {
        const QUuid &id = m_figures[position].id;
        if (!installed.contains(id)) {
            const double offset = 20.0 * static_cast<double>(position);
            installed.insert(id, panelAt(40.0 + offset, 80.0 + offset, static_cast<double>(position) + 1.0));
        }
    }
    setPanelLayouts(installed);
    double highest = 0.0;
    for (const FigurePanelLayout &layout : std::as_const(m_panelLayouts))
        highest = std::max(highest, layout.zIndex);
    m_nextZIndex = std::max(highest + 1.0, 1.0);
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/annotation/AnnotationManager.h"
#include "model/coding/Json.h"
#include "model/figure/FigureState.h"
#include "state/persistence/ProjectData.h"
#include "state/persistence/ProjectLoading_p.h"
#include "state/persistence/ProjectLog_p.h"

#include <algorithm>

namespace korvane::state {

namespace {

/// The 3D layer cards that belong to one of @p validPlot3DIds, in order.
template <typename Plot3DChildCard>
QList<Plot3DChildCard> validPlot3DChildren(const QList<Plot3DChildCard> &cards, const QSet<QUuid> &validPlot3DIds)
{
    QList<Plot3DChildCard> kept;
    for (const Plot3DChildCard &card : cards) {
        if (card.sourcePlot3DCardId && validPlot3DIds.contains(*card.sourcePlot3DCardId))
            kept.append(card);
    }
    return kept;
}

template <typename Card> bool holds(const QList<Card> &cards, const QUuid &id)
{
    return std::any_of(cards.cbegin(), cards.cend(), [&](const Card &card) { return card.id == id; });
}

} // namespace

void AppState::applyLoadedHeatMapState(const ProjectData &data)
{
    // A 3D surface display or a fit's surface reopens hidden, whatever was stored.
    QList<model::HeatMapCard> cards = orEmpty(data.heatMapCards);
    for (model::HeatMapCard &card : cards) {
        if (card.displayMode == model::HeatMapDisplayMode::surface3D)
            card.displayMode = model::HeatMapDisplayMode::heatMap2D;
    }
    heatMapCards.set(cards);
    animatedFieldCards.set(data.animatedFieldCards);
    QList<model::HeatMapFitCard> fits = orEmpty(data.heatMapFitCards);
    for (model::HeatMapFitCard &fit : fits)
        fit.showSurface = false;
    heatMapFitCards.set(fits);
    QList<model::HeatMapCustomFitCard> customFits = orEmpty(data.heatMapCustomFitCards);
    for (model::HeatMapCustomFitCard &fit : customFits)
        fit.showSurface = false;
    heatMapCustomFitCards.set(customFits);

    if (data.heatMapWorkspaces && !data.heatMapWorkspaces->isEmpty()) {
        heatMapWorkspaces.set(*data.heatMapWorkspaces);
        activeHeatMapWorkspaceId.set(data.activeHeatMapWorkspaceId.value_or(data.heatMapWorkspaces->first().id));
    } else {
        model::HeatMapWorkspace workspace;
        workspace.name = QStringLiteral("Heatmaps 1");
        for (const model::HeatMapCard &card : std::as_const(cards))
            workspace.plotRefs.append({model::HeatMapPlotRef::Kind::staticHeatMap, card.id});
        const auto visible
            = std::find_if(cards.cbegin(), cards.cend(), [](const auto &card) { return card.isVisible; });
        if (visible != cards.cend())
            workspace.activePlotRef = model::HeatMapPlotRef {model::HeatMapPlotRef::Kind::staticHeatMap, visible->id};
        else if (!cards.isEmpty())
            workspace.activePlotRef = workspace.plotRefs.first();
        heatMapWorkspaces.set({workspace});
        activeHeatMapWorkspaceId.set(workspace.id);
    }
    heatMapPanelLayouts.set(orEmpty(data.heatMapPanelLayouts));
    heatMapPanelRestoreLayouts.set(orEmpty(data.heatMapPanelRestoreLayouts));
    normalizeActiveHeatMapWorkspace();
}

void AppState::applyLoadedPlot3DState(const ProjectData &data)
{
    plot3DCards.set(orEmpty(data.plot3DCards));
    QSet<QUuid> scenes;
    for (const model::Plot3DCard &card : plot3DCards())
        scenes.insert(card.id);
    plot3DScatterCards.set(validPlot3DChildren(orEmpty(data.plot3DScatterCards), scenes));
    plot3DLineCards.set(validPlot3DChildren(orEmpty(data.plot3DLineCards), scenes));
    plot3DFitCards.set(validPlot3DChildren(orEmpty(data.plot3DFitCards), scenes));
    plot3DCustomFitCards.set(validPlot3DChildren(orEmpty(data.plot3DCustomFitCards), scenes));

    if (data.selectedPlot3DCardId && scenes.contains(*data.selectedPlot3DCardId))
        selectedPlot3DCardId.set(data.selectedPlot3DCardId);
    else
        selectedPlot3DCardId.set(plot3DCards().isEmpty() ? std::nullopt : std::optional(plot3DCards().first().id));
    selectedPlot3DSelection.set(validPlot3DSelection(data.selectedPlot3DSelection, scenes));
    // A selection inside a scene wins over a stored selected card naming another scene.
    const std::optional<QUuid> scene = selectedPlot3DSelectionSourceId(selectedPlot3DSelection());
    if (scene && scenes.contains(*scene))
        selectedPlot3DCardId.set(scene);
}

std::optional<model::Plot3DSelection> AppState::validPlot3DSelection(
    const std::optional<model::Plot3DSelection> &selection, const QSet<QUuid> &validPlot3DIds) const
{
    std::optional<model::Plot3DSelection> fallback;
    if (selectedPlot3DCardId())
        fallback = model::Plot3DSelection {model::Plot3DSelection::Kind::scene, *selectedPlot3DCardId()};
    if (!selection)
        return fallback;
    const QUuid &id = selection->cardUUID;
    bool valid = false;
    switch (selection->kind) {
    case model::Plot3DSelection::Kind::scene:
    case model::Plot3DSelection::Kind::baseSurface:
        valid = validPlot3DIds.contains(id);
        break;
    case model::Plot3DSelection::Kind::scatter:
        valid = holds(plot3DScatterCards(), id);
        break;
    case model::Plot3DSelection::Kind::line:
        valid = holds(plot3DLineCards(), id);
        break;
    case model::Plot3DSelection::Kind::fit:
        valid = holds(plot3DFitCards(), id);
        break;
    case model::Plot3DSelection::Kind::customFit:
        valid = holds(plot3DCustomFitCards(), id);
        break;
    }
    return valid ? selection : fallback;
}

void AppState::restoreAnalysisWorkspaceModes(const ProjectData &data)
{
    QSet<QUuid> figureIds;
    for (const model::Figure &figure : m_figure->figures())
        figureIds.insert(figure.id);
    ByCard<model::AnalysisWorkspaceMode> modes;
    if (data.analysisWorkspaceModes) {
        for (auto it = data.analysisWorkspaceModes->cbegin(); it != data.analysisWorkspaceModes->cend(); ++it) {
            const std::optional<QUuid> id = model::uuidFromText(it.key());
            if (id && figureIds.contains(*id))
                modes.insert(*id, it.value());
        }
    } else if (!plot3DCards().isEmpty()) {
        // An earlier document with 3D cards opens its active figure in the 3D workspace.
        modes.insert(m_figure->activeFigureId(), model::AnalysisWorkspaceMode::plot3D);
    }
    analysisWorkspaceModes.set(modes);
}

void AppState::applyLoadedAnnotations(const ProjectData &data)
{
    model::AnnotationManager &store = *m_annotationManager;
    store.setAnnotations(data.analysisAnnotations, QStringLiteral("analysis"));
    store.setAnnotations(data.esScalingAnnotations, QStringLiteral("esScaling"));
    store.setAnnotations(data.heatMapAnnotations.value_or(ProjectData::Annotations()), QStringLiteral("heatMap"));
    store.setAnnotations(data.xyPlotAnnotations, QStringLiteral("xyPlot"));
    store.setAnnotations(data.cdfAnnotations, QStringLiteral("cdf"));
    store.setAnnotations(data.histogramAnnotations, QStringLiteral("histogram"));

    const auto install = [&store](const char *prefix, const ProjectData::ByCard<ProjectData::Annotations> &buckets) {
        for (auto it = buckets.cbegin(); it != buckets.cend(); ++it)
            store.setAnnotations(it.value(), annotationBucketKey(prefix, it.key()));
    };
    if (data.heatMapWorkspaceAnnotations) {
        install("heatMap:", *data.heatMapWorkspaceAnnotations);
    } else if (data.heatMapAnnotations && !data.heatMapAnnotations->isEmpty()) {
        // An earlier document's one heat-map list belongs to the workspace it was shown in.
        QUuid target = activeHeatMapWorkspaceId();
        if (data.activeHeatMapWorkspaceId)
            target = *data.activeHeatMapWorkspaceId;
        else if (!heatMapWorkspaces().isEmpty())
            target = heatMapWorkspaces().first().id;
        store.setAnnotations(*data.heatMapAnnotations, annotationBucketKey("heatMap:", target));
    } else if (!heatMapWorkspaces().isEmpty()) {
        store.setAnnotations({}, annotationBucketKey("heatMap:", heatMapWorkspaces().first().id));
    }

    const QList<model::Figure> &figures = m_figure->figures();
    const auto installPerFigure = [&](const char *prefix, const auto &buckets) {
        if (buckets)
            install(prefix, *buckets);
        else if (!figures.isEmpty())
            store.setAnnotations({}, annotationBucketKey(prefix, figures.first().id));
    };
    installPerFigure("figure:", data.figureAnnotations);
    installPerFigure("plot3D:", data.plot3DAnnotations);
}

void AppState::migrateLegacyCardAnnotationsForLoad()
{
    // Earlier documents kept annotations on the cards: each card's go after the list of the
    // workspace it is shown in, and the cards keep none.
    const auto migrate = [this](auto &cards, const char *cardType, const auto &keyOf) {
        const auto &list = cards();
        if (std::none_of(
                list.cbegin(), list.cend(), [](const auto &card) { return !card._legacyAnnotations.isEmpty(); }))
            return;
        model::AnnotationManager &store = *m_annotationManager;
        for (const auto &card : list) {
            if (card._legacyAnnotations.isEmpty())
                continue;
            const QString key = keyOf(card);
            store.setAnnotations(store.annotations(key) + card._legacyAnnotations, key);
            qCInfo(projectLog).noquote() << QStringLiteral("✅ Migrated %1 legacy annotations from %2 to global state")
                                                .arg(card._legacyAnnotations.size())
                                                .arg(QLatin1String(cardType));
        }
        cards.edit([](auto &edited) {
            for (auto &card : edited)
                card._legacyAnnotations.clear();
        });
    };
    migrate(heatMapCards, "HeatMapCard", [this](const model::HeatMapCard &card) {
        return annotationBucketKey(
            "heatMap:", heatMapWorkspaceIdContainingCard(card.id).value_or(activeHeatMapWorkspaceId()));
    });
    migrate(xyPlotCards, "XYPlotCard", [](const model::XYPlotCard &) { return QStringLiteral("xyPlot"); });
}

} // namespace korvane::state

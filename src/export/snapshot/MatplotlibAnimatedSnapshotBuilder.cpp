// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The animated figures: a line and a field with every frame, and the particle refusal that
// stands until its frame provider exists.
#include "export/package/MatplotlibFigureFileName.h"
#include "export/snapshot/MatplotlibExportSupport.h"
#include "export/snapshot/MatplotlibFigureSnapshotBuilder.h"
#include "export/snapshot/MatplotlibHeatMapSnapshotBuilder.h"
#include "model/animation/AnimatedFieldCard.h"
#include "model/animation/AnimatedFieldFrameProvider.h"
#include "model/animation/AnimatedLineCard.h"
#include "model/animation/AnimatedLineFrameProvider.h"
#include "model/animation/AnimationSourceAvailability.h"
#include "model/figure/FigureCardRef.h"
#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureSeriesColorOwner.h"
#include "model/plot3d/Plot3DCard.h"
#include "model/plot3d/Plot3DScatterCard.h"
#include "model/text/NumberText.h"
#include "state/core/AppState.h"

#include <cmath>
#include <limits>

namespace korvane::exporting {

namespace {

/// Long tables are still stored but no longer drawn, so they are not exported either.
template <typename Source> void animatedRefuseUnavailable(const Source &source)
{
    const model::AnimationSourceAvailability availability = model::AnimationSourceAvailability::evaluate(source);
    if (availability.kind != model::AnimationSourceAvailability::Case::available)
        throw model::AnimationSourceUnavailableError(availability);
}

MatplotlibTimeAnnotationSnapshot animatedLineTimeAnnotation(
    const model::AnimatedLineCard &card, const model::ChartAppearanceSettings &ui)
{
    MatplotlibTimeAnnotationSnapshot caption;
    caption.placement = model::AnimatedFieldTimeAnnotationPlacement::topLeading;
    caption.fontWeight = model::AnimatedFieldFontWeight::regular;
    if (!card.timeAnnotation) {
        caption.isVisible = true;
        caption.prefix = QStringLiteral("t =");
        caption.precision = 4;
        caption.fontSize = ui.tickLabelFontSize;
        caption.color = ui.tickLabelColorData;
        return caption;
    }
    const model::AnimatedLineTimeAnnotation &stored = *card.timeAnnotation;
    caption.isVisible = stored.isVisible;
    caption.prefix = stored.prefix;
    caption.precision = stored.precision;
    caption.fontSize = stored.fontSize.value_or(ui.tickLabelFontSize);
    caption.color = stored.colorData.value_or(ui.tickLabelColorData);
    return caption;
}

model::LineStyle animatedFieldContourLineStyle(model::AnimatedFieldContourLineStyle style)
{
    switch (style) {
    case model::AnimatedFieldContourLineStyle::solid:
        return model::LineStyle::solid;
    case model::AnimatedFieldContourLineStyle::dashed:
        return model::LineStyle::dashed;
    case model::AnimatedFieldContourLineStyle::dotted:
        return model::LineStyle::dotted;
    }
    return model::LineStyle::solid;
}

} // namespace

MatplotlibFigureExportSnapshot MatplotlibFigureSnapshotBuilder::buildAnimatedLine(
    const model::Figure &figure, const QUuid &cardID, const state::AppState &appState)
{
    std::optional<model::AnimatedLineCard> found;
    for (const model::AnimatedLineCard &card : appState.animatedLineCards()) {
        if (card.id == cardID && card.isVisible) {
            found = card;
            break;
        }
    }
    if (!found || !found->source)
        throw MatplotlibFigureExportError::noVisiblePlot();
    model::AnimatedLineCard &card = *found;
    const model::FigureCardRef ref {model::FigureCardKind::animatedLine, card.id};
    model::resolveSeriesColors(card,
        model::resolvedColorVisitor(model::FigureLayerCatalog::resolvedSeriesColors(figure.id, appState.catalogInput()),
            figure.id, ref.analysisRef()));
    animatedRefuseUnavailable(*card.source);

    const auto provider
        = model::AnimatedLineFrameProviderFactory::make(*card.source, appState.variables(), appState.loadedFiles());
    const qint64 count = provider->frameCount();
    if (count <= 0)
        throw MatplotlibFigureExportError::noVisiblePlot();

    MatplotlibAnimatedLineSnapshot line;
    line.times.reserve(count);
    line.xFrames.reserve(count);
    line.yFrames.reserve(count);
    for (qint64 index = 0; index < count; ++index) {
        model::ResolvedAnimatedLineFrame frame = provider->frame(index);
        line.times.append(frame.time);
        line.xFrames.append(std::move(frame.x));
        line.yFrames.append(std::move(frame.y));
    }
    const model::ChartAppearanceSettings &ui = figure.ui;
    line.title = card.title;
    line.xLabel = ui.xAxisLabel;
    line.yLabel = ui.yAxisLabel;
    line.label = card.dataLabel.isEmpty() ? card.title : card.dataLabel;
    line.colorHex = MatplotlibExportSupport::colorText(card.colorData);
    line.lineWidth = card.lineWidth;
    line.showsLine = card.showLine;
    line.showsMarkers = card.showSymbol;
    line.lineStyle = MatplotlibExportSupport::lineStyleText(card.lineStyle);
    line.markerStyle = MatplotlibExportSupport::markerCode(card.symbolType);
    line.markerSize = card.symbolSize;
    const QString markerHex = card.symbolColorData.toHex();
    line.markerColorHex = markerHex.isEmpty() ? std::nullopt : std::optional(markerHex);
    line.timeAnnotation = animatedLineTimeAnnotation(card, ui);
    line.framesPerSecond = card.defaultFPS;
    return {MatplotlibFigureFileName::sanitizedStem(figure.name), line};
}

MatplotlibFigureExportSnapshot MatplotlibFigureSnapshotBuilder::buildAnimatedField(
    const model::HeatMapWorkspace &workspace, const QUuid &cardID, const state::AppState &appState)
{
    const std::optional<model::AnimatedFieldCard> card = appState.resolvedAnimatedFieldCard(cardID, workspace.id);
    if (!card || !card->source)
        throw MatplotlibFigureExportError::noVisiblePlot();
    animatedRefuseUnavailable(card->source);

    const auto provider
        = model::AnimatedFieldFrameProviderFactory::make(*card->source, appState.variables(), appState.loadedFiles());
    // A preparation that fails reports a count of 0.
    const qint64 count = provider->frameCount();
    if (count <= 0)
        throw MatplotlibFigureExportError::noVisiblePlot();

    MatplotlibAnimatedFieldSnapshot field;
    field.times.reserve(count);
    field.zFrames.reserve(count);
    for (qint64 index = 0; index < count; ++index) {
        model::ResolvedAnimatedFieldFrame frame = provider->frame(index);
        if (index == 0) {
            field.xAxis = frame.xAxis;
            field.yAxis = frame.yAxis;
        }
        field.times.append(frame.time);
        field.zFrames.append(std::move(frame.zXFastest));
    }
    const model::AnimatedFieldVisualConfiguration &visual = card->visual;
    field.title = card->title;
    field.subtitle = visual.subtitle;
    field.xLabel = visual.xAxisLabel;
    field.yLabel = visual.yAxisLabel;
    field.colorbarLabel = visual.colorbarLabel;
    field.colorMap = MatplotlibHeatMapSnapshotBuilder::matplotlibColorMap(visual.colorScheme);
    field.showsColorbar = visual.showsColorbar;
    field.showsContours = visual.showsContours;
    // The live field draws 2 ... 30 contour levels.
    field.contourCount = MatplotlibExportSupport::cappedCount(visual.contourCount, 2, 30);
    field.colorRangeMode = visual.colorRangeMode;
    field.manualColorMinimum = visual.manualColorMinimum;
    field.manualColorMaximum = visual.manualColorMaximum;
    field.contourLineWidth = visual.contourLineWidth;
    field.contourLineStyle = MatplotlibExportSupport::lineStyleText(animatedFieldContourLineStyle(
        visual.advanced ? visual.advanced->contourLineStyle : model::AnimatedFieldContourLineStyle::solid));
    field.borderWidth = visual.borderWidth;
    MatplotlibTimeAnnotationSnapshot &caption = field.timeAnnotation;
    caption.isVisible = visual.showsTime;
    caption.prefix = visual.timePrefix;
    caption.precision = visual.timePrecision;
    caption.fontSize = visual.timeFontSize;
    caption.color = visual.timeColor.value_or(visual.tickColor);
    caption.placement
        = visual.advanced ? visual.advanced->timePlacement : model::AnimatedFieldTimeAnnotationPlacement::topLeading;
    caption.fontWeight = visual.advanced ? visual.advanced->timeFontWeight : model::AnimatedFieldFontWeight::medium;
    field.framesPerSecond = card->defaultFPS;
    return {MatplotlibFigureFileName::sanitizedStem(workspace.name), field};
}

MatplotlibFigureExportSnapshot MatplotlibFigureSnapshotBuilder::buildAnimatedParticles(const model::Figure &,
    const model::Plot3DCard &, const model::Plot3DScatterCard &card, const state::AppState &, qint64, qint64)
{
    const model::AnimatedParticleSource &source = *card.animatedSource;
    if (source.hasShape()) {
        throw MatplotlibFigureExportError::unsupportedFigure(
            QStringLiteral("Matplotlib export does not support per-particle shapes yet. Use image or movie export, or "
                           "remove the Shape role."));
    }
    if (source.as<model::AnimatedParticleSource::VariableLongTable>()
        || source.as<model::AnimatedParticleSource::LoadedColumnLongTable>()) {
        throw model::AnimationSourceUnavailableError(
            {model::AnimationSourceAvailability::Case::legacyLongUnsupported, {}});
    }
    // Reading particle frames within the byte budgets needs the particle frame provider and
    // its package frame cache, which are not part of this application yet.
    throw MatplotlibFigureExportError::unsupportedFigure(QStringLiteral(
        "Animated Particles frames cannot be read for Matplotlib export yet. Export a GIF or MP4 instead."));
}

QString MatplotlibFigureSnapshotBuilder::animationBudgetExceededMessage(qint64 estimatedBytes)
{
    constexpr qint64 gigabyte = 1'000'000'000;
    constexpr qint64 megabyte = 1'000'000;
    QString size;
    if (estimatedBytes < gigabyte) {
        const qint64 bytes = std::max<qint64>(estimatedBytes, 0);
        size = QString::number(std::max<qint64>(1, (bytes + megabyte - 1) / megabyte)) + QStringLiteral(" MB");
    } else {
        size = model::formatNumber(double(estimatedBytes) / double(gigabyte), 'f', 1) + QStringLiteral(" GB");
    }
    return QStringLiteral("Matplotlib export of this animation would need about ") + size
        + QStringLiteral(". Lower Max Points or export a movie.");
}

} // namespace korvane::exporting

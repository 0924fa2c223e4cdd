// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapChart.h"

#include "model/annotation/AnnotationManager.h"
#include "model/heatmap/HeatMapChartReferences.h"
#include "model/heatmap/HeatMapGridTask.h"
#include "model/plot3d/SurfaceFunctionSampleEvaluator.h"
#include "model/results/HeatMapChart.h"
#include "model/text/NumberText.h"
#include "model/coding/Json.h"
#include "render/tex/TeXLabelView.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QThreadPool>
#include <QtGui/QFontDatabase>

#include <algorithm>

namespace korvane::render {

namespace {

/// The sampling of the card's z function over its X and Y variables, or none when the function
/// (of a surface kind) or a variable is missing or the function cannot be sampled.
std::optional<model::SurfaceFunctionSampleRequest> liveFunctionRequest(const model::HeatMapCard &card,
    const QList<model::Variable> &variables, const QList<model::DerivedFunction> &derivedFunctions)
{
    const auto function = std::find_if(derivedFunctions.cbegin(), derivedFunctions.cend(),
        [&](const model::DerivedFunction &f) { return f.id == *card.zFunctionId && model::isSurface(f.kind); });
    const auto withId = [&](const std::optional<QUuid> &id) {
        return std::find_if(variables.cbegin(), variables.cend(), [&](const model::Variable &v) { return v.id == id; });
    };
    const auto x = withId(card.xVariableId);
    const auto y = withId(card.yVariableId);
    if (function == derivedFunctions.cend() || x == variables.cend() || y == variables.cend())
        return std::nullopt;
    return model::SurfaceFunctionSampleRequest::make(*function, *x, *y);
}

QFont labelFont(double pixelSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setWeight(QFont::Normal);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

QSizeF labelSize(const QString &text, double fontSize)
{
    if (text.isEmpty())
        return {};
    return TeXRenderer::TeXLabelView(text, labelFont(fontSize), fontSize, 1.0, labelFont, true).size();
}

} // namespace

HeatMapChart::HeatMapChart(Inputs inputs, State initialState)
    : m_inputs(std::move(inputs))
    , m_state(std::move(initialState))
{
}

std::optional<model::ExportConfig> HeatMapChart::effectiveExportConfig() const
{
    if (m_inputs.exportRenderConfig)
        return m_inputs.exportRenderConfig;
    return m_inputs.exportConfig ? m_inputs.exportConfig() : std::nullopt;
}

model::HeatMapChartColors HeatMapChart::colors() const
{
    const model::HeatMapCard card = m_inputs.card.get();
    return {card.backgroundColorData, card.borderColorData, m_inputs.isExport, effectiveExportConfig(),
        m_inputs.exportBackgroundOverride, m_inputs.colorScheme};
}

std::optional<QUuid> HeatMapChart::resolvedAnnotationWorkspaceId() const
{
    const QUuid cardId = m_inputs.card.get().id;
    return model::HeatMapChart::resolvedAnnotationWorkspaceId(m_inputs.annotationWorkspaceId,
        m_inputs.heatMapWorkspaceIdContainingCard ? m_inputs.heatMapWorkspaceIdContainingCard(cardId) : std::nullopt,
        m_inputs.activeHeatMapWorkspaceId ? m_inputs.activeHeatMapWorkspaceId() : std::nullopt);
}

QList<model::PlotAnnotation> HeatMapChart::heatMapAnnotations() const
{
    if (m_inputs.isExport && m_inputs.exportAnnotations)
        return *m_inputs.exportAnnotations;
    const std::optional<QUuid> workspace = resolvedAnnotationWorkspaceId();
    if (!workspace || !m_inputs.annotationManager)
        return {};
    return m_inputs.annotationManager->annotations(model::HeatMapChart::annotationKey(*workspace));
}

QList<model::Variable> HeatMapChart::traceVariables(const model::HeatMapCard &card) const
{
    return model::HeatMapChart::traceVariables(
        card, m_inputs.applicationVariables ? m_inputs.applicationVariables() : QList<model::Variable> {});
}

bool HeatMapChart::matchesDisplayedCard(const model::HeatMapFitCardCommon &fitCard) const
{
    const model::HeatMapCard card = m_inputs.card.get();
    if (card.ownedByAnalysisCardId == fitCard.id)
        return true;
    if (fitCard.overlayHeatMapCardId)
        return *fitCard.overlayHeatMapCardId == card.id;
    if (fitCard.sourceHeatMapCardId)
        return *fitCard.sourceHeatMapCardId == card.id;
    return !card.zFunctionId && card.zVariableId && fitCard.zVariableId && fitCard.xVariableId == card.xVariableId
        && fitCard.yVariableId == card.yVariableId && fitCard.zVariableId == card.zVariableId;
}

bool HeatMapChart::isFitSurfaceDisplayed() const
{
    const bool gaussian = std::any_of(m_inputs.fitCards.cbegin(), m_inputs.fitCards.cend(), [&](const auto &fit) {
        return fit.isVisible && fit.showOverlay && fit.showSurface && matchesDisplayedCard(fit)
            && (m_inputs.gaussianFitResults.contains(fit.id) || m_inputs.gaussianMixtureFitResults.contains(fit.id));
    });
    return gaussian
        || std::any_of(m_inputs.customFitCards.cbegin(), m_inputs.customFitCards.cend(), [&](const auto &fit) {
               return fit.isVisible && fit.showCustomFit && fit.showSurface && matchesDisplayedCard(fit)
                   && m_inputs.customFitResults.contains(fit.id);
           });
}

QList<model::DerivedFunction> HeatMapChart::liveDerivedFunctions() const
{
    return m_inputs.derivedFunctions ? m_inputs.derivedFunctions() : QList<model::DerivedFunction> {};
}

HeatMapChart::Body HeatMapChart::body() const
{
    if (m_state.gridData)
        return Body::chart;
    const bool valid = model::HeatMapChart::hasGridInputs(
        m_inputs.card.get(), m_inputs.variables, liveDerivedFunctions(), m_inputs.frozenFunctionRequest);
    return valid ? Body::runPlaceholder : Body::missingInputPlaceholder;
}

QString HeatMapChart::placeholderText() const
{
    switch (body()) {
    case Body::runPlaceholder:
        return model::HeatMapChart::placeholderRunPrompt(m_inputs.card.get());
    case Body::missingInputPlaceholder:
        return model::HeatMapChart::placeholderMissingInputPrompt(m_inputs.card.get());
    case Body::chart:
        break;
    }
    return {};
}

QString HeatMapChart::gridTaskKey() const
{
    return model::HeatMapChart::gridTaskKey(m_inputs.card.get(), m_inputs.variables, liveDerivedFunctions(),
        m_inputs.frozenFunctionRequest, m_inputs.spectrogramResult);
}

std::optional<HeatMapChart::GridRequest> HeatMapChart::beginGridRun()
{
    const model::HeatMapCard card = m_inputs.card.get();
    const bool notRun = !card.hasRun
        && (card.purpose == model::HeatMapCardPurpose::jointDensity
            || card.purpose == model::HeatMapCardPurpose::spectrogram);
    if (notRun || (card.purpose == model::HeatMapCardPurpose::spectrogram && !m_inputs.spectrogramResult)) {
        m_state.gridData.reset();
        return std::nullopt;
    }
    return GridRequest {card, m_inputs.variables,
        model::HeatMapChart::gridDerivedFunctions(liveDerivedFunctions(), m_inputs.frozenFunctionRequest),
        m_inputs.frozenFunctionRequest, m_inputs.spectrogramResult};
}

bool HeatMapChart::commitGridRun(const QString &runKey, model::HeatMapData grid)
{
    if (gridTaskKey() != runKey)
        return false;
    m_state.gridData = std::move(grid);
    return true;
}

QList<model::HeatMapFitCard> HeatMapChart::shownFitCards(bool model::HeatMapFitCard::*wanted) const
{
    QList<model::HeatMapFitCard> cards;
    for (const model::HeatMapFitCard &fit : m_inputs.fitCards) {
        if (fit.isVisible && fit.showOverlay && fit.*wanted && matchesDisplayedCard(fit))
            cards.append(fit);
    }
    return cards;
}

QList<model::HeatMapCustomFitCard> HeatMapChart::shownCustomFitCards(bool model::HeatMapCustomFitCard::*wanted) const
{
    QList<model::HeatMapCustomFitCard> cards;
    for (const model::HeatMapCustomFitCard &fit : m_inputs.customFitCards) {
        if (fit.isVisible && fit.showCustomFit && fit.*wanted && matchesDisplayedCard(fit))
            cards.append(fit);
    }
    return cards;
}

void HeatMapChart::appendGaussianResult(QStringList &parts, const QUuid &fitId) const
{
    const auto g6 = [](double value) { return model::formatNumber(value, 'g', 6); };
    if (const auto single = m_inputs.gaussianFitResults.constFind(fitId); single != m_inputs.gaussianFitResults.cend()) {
        parts << g6(single->x0) << g6(single->y0) << g6(single->sigmaX) << g6(single->sigmaY) << g6(single->theta)
              << g6(single->amplitude) << g6(single->offset);
    } else if (const auto mixture = m_inputs.gaussianMixtureFitResults.constFind(fitId);
               mixture != m_inputs.gaussianMixtureFitResults.cend()) {
        parts << g6(mixture->offset);
        for (const auto &c : mixture->components)
            parts << g6(c.x0) << g6(c.y0) << g6(c.sigmaX) << g6(c.sigmaY) << g6(c.theta) << g6(c.amplitude);
    } else {
        parts << QStringLiteral("nores");
    }
}

void HeatMapChart::appendCustomResult(QStringList &parts, const QUuid &fitId) const
{
    const auto result = m_inputs.customFitResults.constFind(fitId);
    if (result == m_inputs.customFitResults.cend()) {
        parts << QStringLiteral("nores");
        return;
    }
    parts << model::formatNumber(result->r2, 'g', 6);
    const qsizetype count = std::min(result->paramNames.size(), result->paramValues.size());
    for (qsizetype i = 0; i < count; ++i)
        parts << result->paramNames.at(i) << model::formatNumber(result->paramValues.at(i), 'g', 6);
}

QString HeatMapChart::surfaceTaskKey() const
{
    const auto g6 = [](double value) { return model::formatNumber(value, 'g', 6); };
    const auto f4 = [](double value) { return model::formatNumber(value, 'f', 4); };
    const model::HeatMapData grid = m_state.gridData.value_or(model::HeatMapData {});
    QStringList parts {model::uuidText(m_inputs.card.get().id), g6(grid.xMin), g6(grid.xMax), g6(grid.yMin),
        g6(grid.yMax)};
    for (const model::HeatMapFitCard &fit : shownFitCards(&model::HeatMapFitCard::showSurface)) {
        parts << model::uuidText(fit.id) << f4(fit.overlayColorData.r) << f4(fit.overlayColorData.g)
              << f4(fit.overlayColorData.b) << f4(fit.surfaceOpacity) << fit.surfaceColorScheme
              << model::storedText(fit.model) << QString::number(fit.peakCount);
        appendGaussianResult(parts, fit.id);
    }
    for (const model::HeatMapCustomFitCard &fit : shownCustomFitCards(&model::HeatMapCustomFitCard::showSurface)) {
        parts << model::uuidText(fit.id)
              << (fit.customFitMode == model::CustomFitMode::formula ? QStringLiteral("Formula")
                                                                     : QStringLiteral("Predefined"))
              << fit.fittedFormula() << fit.initialGuesses << f4(fit.surfaceOpacity) << fit.surfaceColorScheme
              << QString::number(fit.contourGridResolution);
        appendCustomResult(parts, fit.id);
    }
    return parts.join(QLatin1Char('|'));
}

HeatMapFitSurfaceTask::Work HeatMapChart::beginFitSurfaceRun() const
{
    HeatMapFitSurfaceTask::Work work;
    work.grid = m_state.gridData.value_or(model::HeatMapData {});
    work.isExport = m_inputs.isExport;
    if (!m_inputs.isExport)
        work.traceVariables = traceVariables(m_inputs.card.get());
    for (const model::HeatMapFitCard &fit : shownFitCards(&model::HeatMapFitCard::showSurface)) {
        const auto single = m_inputs.gaussianFitResults.constFind(fit.id);
        const auto mixture = m_inputs.gaussianMixtureFitResults.constFind(fit.id);
        const bool hasSingle = single != m_inputs.gaussianFitResults.cend();
        const bool hasMixture = mixture != m_inputs.gaussianMixtureFitResults.cend();
        if (hasSingle || hasMixture) {
            work.gaussians.append({fit, hasSingle ? std::optional(*single) : std::nullopt,
                hasMixture ? std::optional(*mixture) : std::nullopt});
        }
    }
    for (const model::HeatMapCustomFitCard &fit : shownCustomFitCards(&model::HeatMapCustomFitCard::showSurface)) {
        if (const auto result = m_inputs.customFitResults.constFind(fit.id); result != m_inputs.customFitResults.cend())
            work.customs.append({fit, *result});
    }
    return work;
}

void HeatMapChart::commitFitSurfaceRun(HeatMapFitSurfaceTask::Outcome outcome)
{
    m_state.fitSurfaceImages = std::move(outcome.fitImages);
    m_state.customSurfaceImages = std::move(outcome.customImages);
    m_state.customSurfaceRanges = std::move(outcome.customRanges);
    if (m_inputs.isExport || !m_inputs.recordPythonExecutionTrace)
        return;
    for (const state::PythonExecutionTraceEntry &entry : outcome.trace)
        m_inputs.recordPythonExecutionTrace(entry);
}

QString HeatMapChart::fitContourTaskKey() const
{
    const auto g6 = [](double value) { return model::formatNumber(value, 'g', 6); };
    const auto f4 = [](double value) { return model::formatNumber(value, 'f', 4); };
    const model::HeatMapData grid = m_state.gridData.value_or(model::HeatMapData {});
    QStringList parts {model::uuidText(m_inputs.card.get().id), g6(grid.xMin), g6(grid.xMax), g6(grid.yMin),
        g6(grid.yMax)};
    const auto appendLook = [&](const auto &fit, const model::CodableColor &color) {
        parts << model::uuidText(fit.id) << model::storedText(fit.contourMode) << fit.contourLevelsText
              << QString::number(fit.contourSigmaMax) << QString::number(fit.contourGridResolution)
              << f4(fit.lineWidth) << model::storedText(fit.lineStyle) << f4(color.r) << f4(color.g) << f4(color.b);
    };
    for (const model::HeatMapFitCard &fit : shownFitCards(&model::HeatMapFitCard::showContours)) {
        appendLook(fit, fit.overlayColorData);
        parts << model::storedText(fit.model) << QString::number(fit.peakCount);
        appendGaussianResult(parts, fit.id);
    }
    for (const model::HeatMapCustomFitCard &fit : shownCustomFitCards(&model::HeatMapCustomFitCard::showContours)) {
        appendLook(fit, fit.customFitColorData);
        parts << fit.fittedFormula();
        appendCustomResult(parts, fit.id);
    }
    return parts.join(QLatin1Char('|'));
}

HeatMapFitContourTask::Work HeatMapChart::beginFitContourRun() const
{
    const model::HeatMapData grid = m_state.gridData.value_or(model::HeatMapData {});
    HeatMapFitContourTask::Work work;
    work.bounds = {grid.xMin, grid.xMax, grid.yMin, grid.yMax};
    work.isExport = m_inputs.isExport;
    if (!m_inputs.isExport)
        work.traceVariables = traceVariables(m_inputs.card.get());
    const auto optionalOf = [](const auto &hash, const QUuid &id) {
        const auto found = hash.constFind(id);
        return found == hash.cend() ? std::nullopt : std::optional(*found);
    };
    for (const model::HeatMapFitCard &fit : shownFitCards(&model::HeatMapFitCard::showContours)) {
        HeatMapFitContourTask::GaussianWork card {fit.id, fit.contourMode, fit.contourSigmaMax, fit.contourLevelsText,
            fit.contourGridResolution, optionalOf(m_inputs.gaussianFitResults, fit.id),
            optionalOf(m_inputs.gaussianMixtureFitResults, fit.id)};
        if (card.single || card.mixture)
            work.gaussians.append(std::move(card));
    }
    for (const model::HeatMapCustomFitCard &fit : shownCustomFitCards(&model::HeatMapCustomFitCard::showContours)) {
        if (const auto result = m_inputs.customFitResults.constFind(fit.id); result != m_inputs.customFitResults.cend()) {
            work.customs.append({fit.id, fit.contourMode, fit.contourSigmaMax, fit.contourLevelsText,
                fit.contourGridResolution, *result});
        }
    }
    return work;
}

void HeatMapChart::commitFitContourRun(HeatMapFitContourTask::Outcome outcome)
{
    m_state.fitMatplotlibContours = std::move(outcome.gaussianContours);
    m_state.customMatplotlibContours = std::move(outcome.customContours);
    if (m_inputs.setHeatMapContourStatus) {
        for (const auto &[cardId, status] : outcome.statuses)
            m_inputs.setHeatMapContourStatus(cardId, status);
    }
    if (m_inputs.isExport || !m_inputs.recordPythonExecutionTrace)
        return;
    for (const state::PythonExecutionTraceEntry &entry : outcome.trace)
        m_inputs.recordPythonExecutionTrace(entry);
}

QString HeatMapChart::gridContourTaskKey() const
{
    return model::HeatMapGridContours::taskKey(m_inputs.card.get(), m_state.gridData.value_or(model::HeatMapData {}));
}

std::optional<HeatMapChart::GridContourRequest> HeatMapChart::beginGridContourRun()
{
    const model::HeatMapCard card = m_inputs.card.get();
    const auto setStatus = [&](const std::optional<QString> &status) {
        if (m_inputs.setGridContourStatus)
            m_inputs.setGridContourStatus(card.id, status);
    };
    if (!card.showGridContours) {
        m_state.cardGridContours.reset();
        setStatus(std::nullopt);
        return std::nullopt;
    }
    const model::HeatMapData grid = m_state.gridData.value_or(model::HeatMapData {});
    QList<double> levels
        = model::HeatMapGridContours::levels(card.gridContourLevelsText, card.gridContourLevelCount, grid.zMin, grid.zMax);
    std::optional<model::HeatMapGridContours::Input> input = model::HeatMapGridContours::input(grid, card.smoothingRadius);
    if (!input) {
        m_state.cardGridContours.reset();
        setStatus(QStringLiteral("No grid"));
        return std::nullopt;
    }
    return GridContourRequest {card.id, std::move(levels), std::move(*input)};
}

void HeatMapChart::commitGridContourRun(
    const GridContourRequest &request, std::optional<python::Gaussian2DContours> result)
{
    const auto setStatus = [&](const QString &status) {
        if (m_inputs.setGridContourStatus)
            m_inputs.setGridContourStatus(request.cardId, status);
    };
    if (!result) {
        m_state.cardGridContours.reset();
        setStatus(QStringLiteral("Failed"));
        return;
    }
    m_state.cardGridContours = std::move(result);
    const python::Gaussian2DContours &contours = *m_state.cardGridContours;
    setStatus(model::HeatMapGridContours::okStatus(contours.levels.size()));
    if (m_inputs.isExport || !m_inputs.recordPythonExecutionTrace)
        return;
    qint64 paths = 0;
    for (const auto &level : contours.segments)
        paths += level.size();
    const qsizetype levelCount = contours.levels.size();
    m_inputs.recordPythonExecutionTrace(state::PythonExecutionTraceEntryFactory::heatMapSupportExecution(request.cardId,
        state::PythonExecutionTraceKind::heatMapContour, QStringLiteral("heatmap-grid-contours"),
        QStringLiteral("Heat map grid contours"), QStringLiteral("gridContours"), traceVariables(m_inputs.card.get()),
        contours.levels, std::max(request.grid.nx, request.grid.ny), paths,
        QStringLiteral("Generated %1 grid contour level(s) and %2 path(s).").arg(levelCount).arg(paths)));
}

HeatMapChartLayout::Input HeatMapChart::layoutInput(const model::HeatMapCard &card) const
{
    return {card, m_inputs.isExport, effectiveExportConfig(), m_inputs.reservesExteriorAxisLabelSpace,
        labelSize(card.xAxisLabel, card.xAxisLabelFontSize), labelSize(card.yAxisLabel, card.yAxisLabelFontSize)};
}

HeatMapChartLayout HeatMapChart::layout(const QSizeF &size) const
{
    return HeatMapChartLayout::compute(layoutInput(m_inputs.card.get()), size);
}

QRectF HeatMapChart::axisLabelHitRect(const HeatMapChartLayout &layout, AxisLabelDragAxis axis) const
{
    const model::HeatMapCard card = m_inputs.card.get();
    if (axis == AxisLabelDragAxis::x)
        return layout.xAxisLabel.translated(card.xAxisLabelXOffset, card.xAxisLabelYOffset);
    return layout.yAxisLabel.translated(card.yAxisLabelXOffset, card.yAxisLabelYOffset);
}

void HeatMapChart::dragAxisLabel(AxisLabelDragAxis axis, const QPointF &translation)
{
    if (m_inputs.isExport || !m_inputs.allowsAnnotationEditing)
        return;
    model::HeatMapCard card = m_inputs.card.get();
    const bool isX = axis == AxisLabelDragAxis::x;
    std::optional<QPointF> &start = isX ? m_state.xAxisLabelDragStartOffsets : m_state.yAxisLabelDragStartOffsets;
    if (!start) {
        start = isX ? QPointF(card.xAxisLabelXOffset, card.xAxisLabelYOffset)
                    : QPointF(card.yAxisLabelXOffset, card.yAxisLabelYOffset);
    }
    const double x = std::clamp(start->x() + translation.x(), -180.0, 180.0);
    const double y = std::clamp(start->y() + translation.y(), -180.0, 180.0);
    (isX ? card.xAxisLabelXOffset : card.yAxisLabelXOffset) = x;
    (isX ? card.xAxisLabelYOffset : card.yAxisLabelYOffset) = y;
    m_inputs.card.set(card);
}

void HeatMapChart::endAxisLabelDrag()
{
    m_state.xAxisLabelDragStartOffsets.reset();
    m_state.yAxisLabelDragStartOffsets.reset();
}

QImage HeatMapChart::toQImage(const model::HeatMapImage &image)
{
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() < qsizetype(image.width) * image.height * 4)
        return {};
    // The QImage shares the bytes: it holds a copy of the byte array until it is gone.
    auto *bytes = new QByteArray(image.pixels);
    return QImage(reinterpret_cast<const uchar *>(bytes->constData()), image.width, image.height, image.width * 4,
        QImage::Format_RGBA8888_Premultiplied, [](void *held) { delete static_cast<QByteArray *>(held); }, bytes);
}

void HeatMapChart::prepareGridData(const model::HeatMapCard &card, const QList<model::Variable> &variables,
    const QList<model::DerivedFunction> &derivedFunctions,
    const std::optional<model::SurfaceFunctionSampleRequest> &frozenFunctionRequest,
    const std::optional<model::SpectrogramResult> &spectrogramResult, const QString &sourceKey, QObject *context,
    std::function<void(model::HeatMapData)> done)
{
    const QPointer<QObject> receiver(context);
    // Posted to the application object, so the receiver is checked on its own (main) thread.
    auto deliver = [receiver, done = std::move(done)](model::HeatMapData grid) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [receiver, done, grid = std::move(grid)] {
                if (receiver)
                    done(grid);
            },
            Qt::QueuedConnection);
    };
    const auto emptyGrid = [sourceKey] {
        model::HeatMapData grid;
        grid.sourceKey = sourceKey;
        return grid;
    };
    if (card.purpose == model::HeatMapCardPurpose::spectrogram) {
        QThreadPool::globalInstance()->start(
            [card, variables, spectrogramResult, sourceKey, deliver = std::move(deliver)] {
                deliver(model::HeatMapChart::generateGridData(card, variables, std::nullopt, spectrogramResult, sourceKey));
            });
        return;
    }
    std::optional<model::SurfaceFunctionSampleRequest> request;
    if (card.zFunctionId) {
        if (frozenFunctionRequest && frozenFunctionRequest->key.functionID == *card.zFunctionId)
            request = frozenFunctionRequest;
        else
            request = liveFunctionRequest(card, variables, derivedFunctions);
        if (!request) {
            deliver(emptyGrid());
            return;
        }
    }
    // The function's z values, one per point pair, take the place of a z variable.
    QThreadPool::globalInstance()->start(
        [card, variables, request = std::move(request), sourceKey, deliver = std::move(deliver), emptyGrid] {
            std::optional<QList<double>> zValues;
            if (request) {
                const std::optional<model::PreparedSurfaceFunctionSamples> samples
                    = model::SurfaceFunctionSampleEvaluator::evaluate(*request);
                if (!samples) {
                    deliver(emptyGrid());
                    return;
                }
                zValues = samples->zValues;
            }
            deliver(model::HeatMapChart::generateGridData(card, variables, zValues, std::nullopt, sourceKey));
        });
}

void HeatMapChart::prepareGridData(const model::HeatMapCard &card, const QList<model::Variable> &variables,
    const QList<model::DerivedFunction> &derivedFunctions,
    const std::optional<model::SpectrogramResult> &spectrogramResult, QObject *context,
    std::function<void(model::HeatMapData)> done)
{
    prepareGridData(card, variables, derivedFunctions, std::nullopt, spectrogramResult, QString(), context,
        std::move(done));
}

} // namespace korvane::render

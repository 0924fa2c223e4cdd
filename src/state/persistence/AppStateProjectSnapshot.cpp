// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/annotation/AnnotationManager.h"
#include "model/coding/Json.h"
#include "model/figure/FigureState.h"
#include "state/assistant/AIState.h"
#include "state/persistence/ProjectData.h"
#include "state/persistence/ProjectDocument.h"
#include "state/persistence/ProjectLoading_p.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFuture>
#include <QtCore/QPromise>
#include <QtCore/QThreadPool>

#include <algorithm>
#include <exception>

namespace korvane::state {

ProjectData AppState::projectDataSnapshot(std::optional<AppMode> mode, std::optional<Tab> tab) const
{
    ProjectData data;

    ProjectData::ByCard<ProjectData::Annotations> figureAnnotations;
    ProjectData::ByCard<ProjectData::Annotations> plot3DAnnotations;
    ProjectData::ByCard<ProjectData::Annotations> heatMapWorkspaceAnnotations;
    for (const model::Figure &figure : m_figure->figures()) {
        figureAnnotations.insert(
            figure.id, m_annotationManager->annotations(annotationBucketKey("figure:", figure.id)));
        plot3DAnnotations.insert(
            figure.id, m_annotationManager->annotations(annotationBucketKey("plot3D:", figure.id)));
    }
    for (const model::HeatMapWorkspace &workspace : heatMapWorkspaces())
        heatMapWorkspaceAnnotations.insert(
            workspace.id, m_annotationManager->annotations(annotationBucketKey("heatMap:", workspace.id)));

    data.version = 1;
    data.loadedFiles = loadedFiles();
    data.pythonExecutionTraceEntries = pythonExecutionTraceEntries();
    data.remoteImportSettings = remoteImportSettings();
    data.variables = variables();
    data.derivedFunctions = derivedFunctions();
    data.categoricalVariables = categoricalVariables();
    QList<model::VariablesPanelSectionID> collapsed(
        collapsedVariablesPanelSections().cbegin(), collapsedVariablesPanelSections().cend());
    std::sort(
        collapsed.begin(), collapsed.end(), [](auto a, auto b) { return model::storedText(a) < model::storedText(b); });
    data.collapsedVariablesPanelSections = collapsed;
    data.savedScripts = m_ai->savedScripts();
    data.chats = m_ai->persistableChats();
    data.activeChatID = m_ai->activeChatID();

    data.analysisFitCards = analysisFitCards();
    data.analysisFitResults = analysisFitResults();
    data.analysisTruncatedResults = analysisTruncatedResults();
    data.binFitCustomResults = binFitCustomResults();
    data.aucCards = aucCards();
    data.esScalingFitCards = esScalingFitCards();
    data.psdCards = psdCards();
    data.psdResults = psdResults();
    data.peakFitCards = peakFitCards();
    data.peakDeconvolutionResults = peakDeconvolutionResults();
    data.spectrogramResults = spectrogramResults();
    data.xyPlotCards = xyPlotCards();
    data.animatedLineCards = animatedLineCards();
    data.dualAxisCards = dualAxisCards();
    data.heatMapCards = heatMapCards();
    data.animatedFieldCards = animatedFieldCards();
    data.heatMapFitCards = heatMapFitCards();
    data.heatMapCustomFitCards = heatMapCustomFitCards();
    data.heatMapWorkspaces = heatMapWorkspaces();
    data.activeHeatMapWorkspaceId = activeHeatMapWorkspaceId();
    data.heatMapPanelLayouts = heatMapPanelLayouts();
    data.heatMapPanelRestoreLayouts = heatMapPanelRestoreLayouts();
    data.plot3DCards = plot3DCards();
    data.plot3DScatterCards = plot3DScatterCards();
    data.plot3DLineCards = plot3DLineCards();
    data.plot3DFitCards = plot3DFitCards();
    data.plot3DCustomFitCards = plot3DCustomFitCards();
    data.selectedPlot3DCardId = selectedPlot3DCardId();
    data.selectedPlot3DSelection = selectedPlot3DSelection();
    data.correlationMatrixCards = correlationMatrixCards();
    data.pieDonutChartCards = pieDonutChartCards();
    data.distributionChartCards = distributionChartCards();
    data.selectedChartsCardRef = selectedChartsCardRef();
    data.composeBoards = composeBoards();
    data.selectedComposeBoardId = selectedComposeBoardId();
    data.cdfCards = cdfCards();
    data.xminDiagnosticCards = xminDiagnosticCards();
    data.xminDiagnosticResults = xminDiagnosticResults();
    data.aucResults = aucResults();
    data.fssCollapseCards = fssCollapseCards();
    data.fssCollapseResults = fssCollapseResults();
    data.histogramCards = histogramCards();
    data.histogramCustomFitCards = histogramCustomFitCards();
    data.histogramBinnedData = histogramBinnedData();
    data.histogramGaussianResults = histogramGaussianResults();
    data.histogramCustomResults = histogramCustomResults();

    data.appMode = mode;
    data.selectedTab = tab;
    data.timeSeriesXVariableId = timeSeriesXVariableId();
    data.timeSeriesYSettings = timeSeriesYSettings();

    data.analysisAnnotations = m_annotationManager->annotations(QStringLiteral("analysis"));
    data.esScalingAnnotations = m_annotationManager->annotations(QStringLiteral("esScaling"));
    data.xyPlotAnnotations = m_annotationManager->annotations(QStringLiteral("xyPlot"));
    data.cdfAnnotations = m_annotationManager->annotations(QStringLiteral("cdf"));
    data.histogramAnnotations = m_annotationManager->annotations(QStringLiteral("histogram"));

    data.figureUI = figureUI();
    data.xyPlotUI = xyPlotUI();
    data.analysisUI = analysisUI();
    data.cdfUI = cdfUI();
    data.esScalingUI = esScalingUI();
    data.histogramUI = histogramUI();
    data.figures = m_figure->figures();
    data.activeFigureId = m_figure->activeFigureId();
    QMap<QString, model::AnalysisWorkspaceMode> modes;
    for (auto it = analysisWorkspaceModes().cbegin(); it != analysisWorkspaceModes().cend(); ++it)
        modes.insert(model::uuidText(it.key()), it.value());
    data.analysisWorkspaceModes = modes;
    data.figurePanelLayouts = m_figure->panelLayouts();
    data.figurePanelRestoreLayouts = m_figure->panelRestoreLayouts();
    data.heatMapWorkspaceAnnotations = heatMapWorkspaceAnnotations;
    data.figureAnnotations = figureAnnotations;
    data.plot3DAnnotations = plot3DAnnotations;
    return data;
}

QByteArray AppState::encodedProjectDataSnapshot() const
{
    return ProjectDocument::encoded(projectDataSnapshot(appMode(), selectedTab()));
}

QByteArray AppState::projectContentFingerprint() const
{
    return ProjectDocument::fingerprint(projectDataSnapshot(std::nullopt, std::nullopt));
}

namespace {

// Runs @p encode on a copy of the snapshot on the worker; a thrown error is kept as it was
// thrown, for the one who waits on the future.
QFuture<QByteArray> encodeSnapshotOnWorker(
    QByteArray (*encode)(const ProjectData &), ProjectData data, QThreadPool *worker)
{
    return QtConcurrent::run(worker ? worker : QThreadPool::globalInstance(),
        [encode, data = std::move(data)](QPromise<QByteArray> &promise) {
            try {
                promise.addResult(encode(data));
            } catch (...) {
                promise.setException(std::current_exception());
            }
        });
}

} // namespace

QFuture<QByteArray> AppState::encodeProjectData(ProjectData data, QThreadPool *worker)
{
    return encodeSnapshotOnWorker(&ProjectDocument::encoded, std::move(data), worker);
}

QFuture<QByteArray> AppState::encodeProjectContentFingerprint(ProjectData data, QThreadPool *worker)
{
    return encodeSnapshotOnWorker(&ProjectDocument::fingerprint, std::move(data), worker);
}

void AppState::markProjectSaved(const std::optional<QByteArray> &precomputedFingerprint)
{
    m_loadedContentBaseline.reset();
    QByteArray fingerprint;
    try {
        fingerprint = precomputedFingerprint ? *precomputedFingerprint : projectContentFingerprint();
    } catch (const model::CodingError &error) {
        errorMessage.set(QStringLiteral("Failed to record saved workspace state: ") + error.message());
        return;
    }
    lastSavedProjectFingerprint.set(fingerprint);
    hasUnsavedProjectChanges.set(false);
    lastAutosaveErrorMessage.set(std::nullopt);
    if (!precomputedFingerprint)
        noteProjectContentSettled(m_projectContentRevision);
}

void AppState::refreshProjectDirtyState(const std::optional<QByteArray> &precomputedFingerprint)
{
    QByteArray fingerprint;
    try {
        fingerprint = precomputedFingerprint ? *precomputedFingerprint : projectContentFingerprint();
    } catch (const model::CodingError &error) {
        recordFingerprintFailure(error.message());
        return;
    }
    if (!precomputedFingerprint)
        noteProjectContentSettled(m_projectContentRevision);
    if (!lastSavedProjectFingerprint())
        settleLoadedContentBaseline();
    if (lastSavedProjectFingerprint()) {
        hasUnsavedProjectChanges.set(fingerprint != *lastSavedProjectFingerprint());
    } else {
        lastSavedProjectFingerprint.set(fingerprint);
        hasUnsavedProjectChanges.set(false);
    }
    if (hasUnsavedProjectChanges())
        currentSaveState.set(SaveState::unsaved());
    else if (lastSuccessfulSaveAt())
        currentSaveState.set(SaveState::saved(*lastSuccessfulSaveAt()));
    else if (hasProjectContent())
        currentSaveState.set(SaveState::unsaved());
    else
        currentSaveState.set(SaveState::noProject());
}

void AppState::recordFingerprintFailure(const QString &reason)
{
    hasUnsavedProjectChanges.set(true);
    lastAutosaveErrorMessage.set(reason);
    currentSaveState.set(SaveState::failed(reason));
}

void AppState::settleLoadedContentBaseline()
{
    if (!m_loadedContentBaseline)
        return;
    const std::shared_ptr<const ProjectData> baseline = std::exchange(m_loadedContentBaseline, nullptr);
    try {
        lastSavedProjectFingerprint.set(ProjectDocument::fingerprint(*baseline));
    } catch (const model::CodingError &error) {
        errorMessage.set(QStringLiteral("Failed to record saved workspace state: ") + error.message());
    }
}

bool AppState::hasProjectContent() const
{
    if (currentProjectURL() || !loadedFiles().isEmpty() || !pythonExecutionTraceEntries().isEmpty())
        return true;
    if (!variables().isEmpty() || !derivedFunctions().isEmpty() || !categoricalVariables().isEmpty())
        return true;
    if (!m_ai->savedScripts().isEmpty() || !m_ai->aiChatHistory().isEmpty())
        return true;
    const bool anyCard = !analysisFitCards().isEmpty() || !aucCards().isEmpty() || !esScalingFitCards().isEmpty()
        || !psdCards().isEmpty() || !peakFitCards().isEmpty() || !xyPlotCards().isEmpty()
        || !animatedLineCards().isEmpty() || !dualAxisCards().isEmpty() || !heatMapCards().isEmpty()
        || !animatedFieldCards().isEmpty() || !heatMapFitCards().isEmpty() || !heatMapCustomFitCards().isEmpty()
        || !correlationMatrixCards().isEmpty() || !pieDonutChartCards().isEmpty() || !distributionChartCards().isEmpty()
        || !composeBoards().isEmpty() || !histogramCards().isEmpty() || !histogramCustomFitCards().isEmpty()
        || !cdfCards().isEmpty() || !xminDiagnosticCards().isEmpty() || !fssCollapseCards().isEmpty()
        || !plot3DCards().isEmpty() || !plot3DScatterCards().isEmpty() || !plot3DLineCards().isEmpty()
        || !plot3DFitCards().isEmpty() || !plot3DCustomFitCards().isEmpty();
    if (anyCard)
        return true;
    const QList<model::Figure> &figures = m_figure->figures();
    return std::any_of(
        figures.cbegin(), figures.cend(), [](const model::Figure &f) { return !f.cardEntries.isEmpty(); });
}

} // namespace korvane::state

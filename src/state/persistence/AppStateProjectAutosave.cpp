// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/annotation/AnnotationManager.h"
#include "model/coding/Json.h"
#include "model/figure/FigureState.h"
#include "state/assistant/AIState.h"
#include "state/persistence/OffMainThread_p.h"
#include "state/persistence/ProjectAutosaveBatch_p.h"
#include "state/persistence/ProjectData.h"
#include "state/persistence/ProjectDocument.h"

namespace korvane::state {

namespace {

// The fields the document holds, and the counters that move when one of them is written with
// an equal-comparing value (variables and files compare by id alone).
bool isProjectContentField(AppStateField field)
{
    switch (field) {
    case AppStateField::analysisWorkspaceModes:
    case AppStateField::loadedFiles:
    case AppStateField::variables:
    case AppStateField::derivedFunctions:
    case AppStateField::categoricalVariables:
    case AppStateField::collapsedVariablesPanelSections:
    case AppStateField::remoteImportSettings:
    case AppStateField::pythonExecutionTraceEntries:
    case AppStateField::dataVersion:
    case AppStateField::variablesRevision:
    case AppStateField::derivedFunctionsRevision:
    case AppStateField::analysisFitCards:
    case AppStateField::aucCards:
    case AppStateField::esScalingFitCards:
    case AppStateField::psdCards:
    case AppStateField::peakFitCards:
    case AppStateField::xyPlotCards:
    case AppStateField::animatedLineCards:
    case AppStateField::dualAxisCards:
    case AppStateField::heatMapCards:
    case AppStateField::animatedFieldCards:
    case AppStateField::histogramCards:
    case AppStateField::histogramCustomFitCards:
    case AppStateField::cdfCards:
    case AppStateField::heatMapFitCards:
    case AppStateField::heatMapCustomFitCards:
    case AppStateField::plot3DCards:
    case AppStateField::plot3DScatterCards:
    case AppStateField::plot3DLineCards:
    case AppStateField::plot3DFitCards:
    case AppStateField::plot3DCustomFitCards:
    case AppStateField::correlationMatrixCards:
    case AppStateField::pieDonutChartCards:
    case AppStateField::distributionChartCards:
    case AppStateField::xminDiagnosticCards:
    case AppStateField::fssCollapseCards:
    case AppStateField::composeBoards:
    case AppStateField::analysisFitResults:
    case AppStateField::analysisTruncatedResults:
    case AppStateField::binFitCustomResults:
    case AppStateField::psdResults:
    case AppStateField::spectrogramResults:
    case AppStateField::peakDeconvolutionResults:
    case AppStateField::xminDiagnosticResults:
    case AppStateField::aucResults:
    case AppStateField::fssCollapseResults:
    case AppStateField::histogramBinnedData:
    case AppStateField::histogramGaussianResults:
    case AppStateField::histogramCustomResults:
    case AppStateField::heatMapWorkspaces:
    case AppStateField::activeHeatMapWorkspaceId:
    case AppStateField::heatMapPanelLayouts:
    case AppStateField::heatMapPanelRestoreLayouts:
    case AppStateField::selectedPlot3DCardId:
    case AppStateField::selectedPlot3DSelection:
    case AppStateField::selectedChartsCardRef:
    case AppStateField::selectedComposeBoardId:
    case AppStateField::figureUI:
    case AppStateField::xyPlotUI:
    case AppStateField::analysisUI:
    case AppStateField::cdfUI:
    case AppStateField::esScalingUI:
    case AppStateField::histogramUI:
    case AppStateField::timeSeriesXVariableId:
    case AppStateField::timeSeriesYSettings:
        return true;
    default:
        return false;
    }
}

} // namespace

QThreadPool &AppState::projectDocumentWorker()
{
    if (!m_projectDocumentWorker) {
        m_projectDocumentWorker = new QThreadPool(this);
        m_projectDocumentWorker->setMaxThreadCount(1);
    }
    return *m_projectDocumentWorker;
}

void AppState::connectProjectDirtySignals()
{
    if (m_projectDirtySignalsConnected)
        return;
    m_projectDirtySignalsConnected = true;
    const auto changed = [this] {
        ++m_projectContentRevision;
        if (projectDirtyObservationIsActive)
            scheduleAutosaveIfNeeded();
    };
    connect(this, &AppState::fieldChanged, this, [changed](AppStateField field) {
        if (isProjectContentField(field))
            changed();
    });
    connect(m_figure, &model::FigureState::figuresChanged, this, changed);
    connect(m_figure, &model::FigureState::activeFigureIdChanged, this, changed);
    connect(m_figure, &model::FigureState::panelLayoutsChanged, this, changed);
    connect(m_figure, &model::FigureState::panelRestoreLayoutsChanged, this, changed);
    connect(m_annotationManager.get(), &model::AnnotationManager::annotationsChanged, this, changed);
    connect(m_ai, &AIState::savedScriptsChanged, this, changed);
    connect(m_ai, &AIState::chatsChanged, this, changed);
    connect(m_ai, &AIState::activeChatIDChanged, this, changed);
}

void AppState::startProjectDirtyObservation()
{
    if (projectDirtyObservationIsActive)
        return;
    projectDirtyObservationIsActive = true;
    connectProjectDirtySignals();
    if (!lastSavedProjectFingerprint() && !m_loadedContentBaseline)
        markProjectSaved(std::nullopt);
}

void AppState::noteProjectContentSettled(quint64 revision)
{
    // Only while every content change is counted.
    if (m_projectDirtySignalsConnected && revision == m_projectContentRevision)
        m_settledProjectContentRevision = revision;
}

void AppState::markProjectUnsaved()
{
    hasUnsavedProjectChanges.set(true);
    currentSaveState.set(SaveState::unsaved());
    scheduleAutosaveIfNeeded();
}

void AppState::scheduleAutosaveIfNeeded()
{
    ++m_projectContentRevision;
    if (isEphemeralOnboardingWorkspace())
        return;
    cancelAutosaveTask(projectAutosaveDebounceTask);
    if (projectAutosaveBatchDepth != 0) {
        projectAutosavePendingAfterBatch = true;
        return;
    }
    auto *task = new QTimer(this);
    task->setSingleShot(true);
    task->setInterval(projectAutosaveDebounceInterval);
    connect(task, &QTimer::timeout, this, &AppState::performDebouncedAutosaveOffMain);
    projectAutosaveDebounceTask = task;
    task->start();
}

void AppState::performDebouncedAutosaveOffMain()
{
    // A newer change replaces the pending task, a load drops it: either way this pass stops at
    // its next check and writes nothing.
    const QPointer<QTimer> task = projectAutosaveDebounceTask;
    const auto cancelled = [this, task] { return !task || task != projectAutosaveDebounceTask; };
    // A reset or a load also fences the write once it is queued on the worker.
    const quint64 generation = *m_projectWorkspaceGeneration;
    const quint64 revision = m_projectContentRevision;

    whenEncoded(
        encodeProjectContentFingerprint(projectDataSnapshot(std::nullopt, std::nullopt), &projectDocumentWorker()),
        this, [this, cancelled, generation, revision](const OffMainBytes &fingerprint) {
            if (cancelled())
                return;
            if (fingerprint.error) {
                recordFingerprintFailure(*fingerprint.error);
                return;
            }
            refreshProjectDirtyState(fingerprint.bytes);
            noteProjectContentSettled(revision);
            if (!hasUnsavedProjectChanges())
                return;
            if (!isAutosaveEnabled()) {
                currentSaveState.set(SaveState::unsaved());
                return;
            }
            whenEncoded(encodeProjectData(projectDataSnapshot(appMode(), selectedTab()), &projectDocumentWorker()),
                this, [this, cancelled, generation, saved = fingerprint.bytes](const OffMainBytes &data) {
                    if (cancelled())
                        return;
                    if (data.error) {
                        const QString message = QStringLiteral("Failed to autosave: ") + *data.error;
                        hasUnsavedProjectChanges.set(true);
                        lastAutosaveErrorMessage.set(message);
                        errorMessage.set(message);
                        currentSaveState.set(SaveState::failed(message));
                        return;
                    }
                    const auto written = [this](std::optional<bool> succeeded) {
                        if (!succeeded)
                            return; // another document replaced the workspace
                        if (*succeeded) {
                            lastAutosaveErrorMessage.set(std::nullopt);
                            return;
                        }
                        hasUnsavedProjectChanges.set(true);
                        lastAutosaveErrorMessage.set(errorMessage());
                        currentSaveState.set(
                            SaveState::failed(errorMessage().value_or(QStringLiteral("Failed to save workspace."))));
                    };
                    if (currentProjectURL())
                        saveProjectOffMain(*currentProjectURL(), data.bytes, saved, written, generation);
                    else
                        writeAnonymousAutosaveOffMain(data.bytes, saved, generation, written);
                });
        });
}

void AppState::withProjectAutosaveBatch(const std::function<void()> &body)
{
    const ProjectAutosaveBatch batch(*this);
    body();
}

} // namespace korvane::state

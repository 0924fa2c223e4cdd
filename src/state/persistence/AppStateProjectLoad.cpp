// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/coding/Json.h"
#include "model/data/SecurityScopedBookmark.h"
#include "model/figure/FigureState.h"
#include "state/assistant/AIState.h"
#include "state/persistence/OffMainThread_p.h"
#include "state/persistence/ProjectAutosaveBatch_p.h"
#include "state/persistence/ProjectData.h"
#include "state/persistence/ProjectDocument.h"
#include "state/persistence/ProjectLoading_p.h"
#include "state/persistence/ProjectLog_p.h"

#include <QtCore/QFileInfo>

namespace korvane::state {

namespace {

/// A document read and decoded off the main thread, or the reason it could not be.
struct DecodedDocument
{
    std::optional<ProjectData> data;
    QString error;
};

DecodedDocument readDocument(const QString &path)
{
    // Every failure comes back as a reason: one thrown past the worker would never reach the user.
    try {
        const ProjectDocument::FileResult file = ProjectDocument::readFile(path);
        if (file.error)
            return {std::nullopt, *file.error};
        return {ProjectDocument::decoded(file.bytes), {}};
    } catch (const model::CodingError &error) {
        return {std::nullopt, error.message()};
    } catch (const std::bad_alloc &) {
        return {std::nullopt, ProjectDocument::notEnoughMemory()};
    } catch (const std::exception &error) {
        return {std::nullopt, QString::fromLocal8Bit(error.what())};
    }
}

} // namespace

void AppState::loadProject(const QUrl &url, bool asAnonymousRecovery)
{
    // An untitled workspace's autosave opens as untitled work again, whoever opens it: as its
    // project file it would be moved aside, pruned or deleted by the autosaves that follow.
    const bool recovery = asAnonymousRecovery || isInAnonymousAutosaveFolder(url.toLocalFile());
    // Reading and decoding a large document takes a while: the window stays responsive, and
    // the workspace is replaced at once when the document is ready.
    runOffMainThread(
        projectDocumentWorker(), this, [path = url.toLocalFile()] { return readDocument(path); },
        [this, url, recovery](const DecodedDocument &document) {
            if (!document.data) {
                cancelAutosaveTask(projectAutosaveDebounceTask);
                reportProjectLoadFailure(document.error);
                return;
            }
            applyDecodedProjectData(*document.data, url, ProjectLoadContext::userFile, recovery);
        });
}

void AppState::reportProjectLoadFailure(const QString &reason)
{
    qCWarning(projectLog).noquote() << QStringLiteral("❌ Failed to load workspace: ") + reason;
    const QString message = QStringLiteral("Failed to load workspace: ") + reason;
    errorMessage.set(message);
    lastAutosaveErrorMessage.set(message);
    currentSaveState.set(SaveState::failed(message));
}

std::optional<QString> AppState::applyProjectData(const QUrl &url, ProjectLoadContext context)
{
    const DecodedDocument document = readDocument(url.toLocalFile());
    if (!document.data) {
        cancelAutosaveTask(projectAutosaveDebounceTask);
        return document.error;
    }
    applyDecodedProjectData(*document.data, url, context);
    return std::nullopt;
}

void AppState::applyDecodedProjectData(
    const ProjectData &data, const QUrl &url, ProjectLoadContext context, bool asAnonymousRecovery)
{
    // The many changes of a load schedule no autosave; a pending one belongs to the workspace
    // being replaced.
    const bool wasObserving = projectDirtyObservationIsActive;
    projectDirtyObservationIsActive = false;
    cancelAutosaveTask(projectAutosaveDebounceTask);
    ++*m_projectWorkspaceGeneration;

    clearProjectScopedTransientStateForLoad();
    clearNonPersistedAnalysisResultsForLoad();
    const MigratedDualAxisCards migrated = migrateDualAxisCards(orEmpty(data.dualAxisCards));
    applyLoadedProjectData(data, migrated);
    applyLoadedHeatMapState(data);
    applyLoadedPlot3DState(data);
    applyLoadedFigureState(data, migrated);
    backfillPlot3DCardFigureMembership();
    normalizeFigureLayers(std::nullopt);
    applyLoadedAnnotations(data);
    migrateLegacyCardAnnotationsForLoad();
    loadActiveFigureUI();
    currentFile.set(loadedFiles().isEmpty() ? std::nullopt : std::optional(loadedFiles().first()));
    if (context == ProjectLoadContext::onboardingDemo)
        finalizeEphemeralOnboardingLoad();
    else
        finalizeProjectLoad(url, asAnonymousRecovery);
    qCInfo(projectLog).noquote() << QStringLiteral("✅ Workspace loaded successfully: %1 variables, %2 files")
                                        .arg(data.variables.size())
                                        .arg(data.loadedFiles.size());
    if (wasObserving)
        startProjectDirtyObservation();
}

MigratedDualAxisCards AppState::migrateDualAxisCards(const QList<model::DualAxisCard> &cards)
{
    MigratedDualAxisCards migrated;
    for (const model::DualAxisCard &card : cards) {
        migrated.cards.append(model::XYPlotCard::fromDualAxisCard(card));
        migrated.idMap.insert(card.id, migrated.cards.last().id);
    }
    return migrated;
}

QList<model::Variable> AppState::migrateProjectVariables(QList<model::Variable> variables)
{
    for (model::Variable &variable : variables) {
        variable.role = model::Variable::inferredRole(
            variable.source, variable.parentFileId, variable.provenance, variable.importMergeOrigin);
        if (!variable.provenance)
            variable.provenance = model::Variable::inferredProvenance(variable.source, variable.role);
    }
    return variables;
}

void AppState::applyLoadedProjectData(const ProjectData &data, const MigratedDualAxisCards &migratedDualAxis)
{
    animatedLineRenderStates.clear();
    animatedFieldRenderStates.clear();
    dataVersion.bump();
    loadedFiles.set(data.loadedFiles);
    importSheet.set(DataImportSheetState());
    pythonExecutionTraceEntries.set(data.pythonExecutionTraceEntries);
    remoteImportSettings.set(data.remoteImportSettings);
    variables.set(migrateProjectVariables(data.variables));
    derivedFunctions.set(orEmpty(data.derivedFunctions));
    categoricalVariables.set(orEmpty(data.categoricalVariables));
    if (data.collapsedVariablesPanelSections)
        collapsedVariablesPanelSections.set(QSet<model::VariablesPanelSectionID>(
            data.collapsedVariablesPanelSections->cbegin(), data.collapsedVariablesPanelSections->cend()));
    else
        resetVariablesPanelSectionsToContentDefaults();

    // The chats' context estimates are the assistant's, made when it first uses a chat.
    m_ai->setSavedScripts(data.savedScripts);
    m_ai->setChats(data.chats);
    if (data.activeChatID && m_ai->indexOfChat(*data.activeChatID))
        m_ai->setActiveChatID(data.activeChatID);
    else
        m_ai->setActiveChatID(data.chats.isEmpty() ? std::nullopt : std::optional(data.chats.first().id));

    analysisFitCards.set(data.analysisFitCards);
    analysisFitResults.set(orEmpty(data.analysisFitResults));
    analysisTruncatedResults.set(orEmpty(data.analysisTruncatedResults));
    binFitCustomResults.set(orEmpty(data.binFitCustomResults));
    aucCards.set(orEmpty(data.aucCards));
    esScalingFitCards.set(data.esScalingFitCards);
    psdCards.set(data.psdCards);
    psdResults.set(data.psdResults);
    peakFitCards.set(data.peakFitCards);
    peakDeconvolutionResults.set(data.peakDeconvolutionResults);
    spectrogramResults.set(data.spectrogramResults);
    // No analysis runs after a load.
    fittingPSDCardIds.set({});
    psdErrorByCardId.set({});
    detectingPeakCardIds.set({});
    fittingPeakCardIds.set({});
    peakFitErrorByCardId.set({});
    xyPlotCards.set(data.xyPlotCards + migratedDualAxis.cards);
    animatedLineCards.set(data.animatedLineCards);
    dualAxisCards.set({});
    correlationMatrixCards.set(orEmpty(data.correlationMatrixCards));
    pieDonutChartCards.set(orEmpty(data.pieDonutChartCards));
    QList<model::DistributionChartCard> distributionCharts = orEmpty(data.distributionChartCards);
    for (model::DistributionChartCard &card : distributionCharts)
        card = sanitizedDistributionChartCard(std::move(card));
    distributionChartCards.set(distributionCharts);
    selectedChartsCardRef.set(repairedChartsSelection(data.selectedChartsCardRef));
    composeBoards.set(orEmpty(data.composeBoards));
    if (data.selectedComposeBoardId)
        selectedComposeBoardId.set(data.selectedComposeBoardId);
    else
        selectedComposeBoardId.set(
            composeBoards().isEmpty() ? std::nullopt : std::optional(composeBoards().first().id));
    selectedComposePanelId.set(std::nullopt);
    cdfCards.set(orEmpty(data.cdfCards));
    xminDiagnosticCards.set(orEmpty(data.xminDiagnosticCards));
    xminDiagnosticResults.set(orEmpty(data.xminDiagnosticResults));
    aucResults.set(orEmpty(data.aucResults));
    fssCollapseCards.set(orEmpty(data.fssCollapseCards));
    fssCollapseResults.set(orEmpty(data.fssCollapseResults));
    histogramCards.set(orEmpty(data.histogramCards));
    histogramCustomFitCards.set(orEmpty(data.histogramCustomFitCards));
    histogramBinnedData.set(orEmpty(data.histogramBinnedData));
    histogramGaussianResults.set(orEmpty(data.histogramGaussianResults));
    histogramCustomResults.set(orEmpty(data.histogramCustomResults));
    appMode.set(data.appMode);
    selectedTab.set(data.selectedTab.value_or(Tab::dataImport));
    timeSeriesXVariableId.set(data.timeSeriesXVariableId);
    timeSeriesYSettings.set(data.timeSeriesYSettings);
}

void AppState::applyLoadedFigureState(const ProjectData &data, const MigratedDualAxisCards &migratedDualAxis)
{
    if (data.figures && !data.figures->isEmpty()) {
        QList<model::Figure> figures = *data.figures;
        for (model::Figure &figure : figures) {
            QList<model::FigureCardEntry> entries;
            for (const model::FigureCardEntry &entry : std::as_const(figure.cardEntries)) {
                if (entry.ref.kind != model::FigureCardKind::dualAxis) {
                    entries.append(entry);
                    continue;
                }
                // A dual-axis entry follows its card into the XY plot card it became.
                const auto migrated = migratedDualAxis.idMap.constFind(entry.ref.cardUUID);
                if (migrated != migratedDualAxis.idMap.cend())
                    entries.append({QUuid::createUuid(), {model::FigureCardKind::xy, *migrated}, entry.isVisible});
            }
            figure.cardEntries = entries;
        }
        m_figure->setFigures(figures);
        m_figure->setActiveFigureId(data.activeFigureId.value_or(figures.first().id));
    } else {
        const model::Figure legacy = legacyFigureWorkspace(data);
        m_figure->setFigures({legacy});
        m_figure->setActiveFigureId(legacy.id);
    }
    m_figure->applyLoadedPanelLayouts(data.figurePanelLayouts, data.figurePanelRestoreLayouts);
    restoreAnalysisWorkspaceModes(data);
}

model::Figure AppState::legacyFigureWorkspace(const ProjectData &data) const
{
    const std::optional<model::ChartAppearanceSettings> stored[]
        = {data.figureUI, data.xyPlotUI, data.histogramUI, data.analysisUI, data.cdfUI, data.esScalingUI};
    model::ChartAppearanceSettings ui = figureUI();
    for (const auto &appearance : stored) {
        if (appearance) {
            ui = *appearance;
            break;
        }
    }
    model::Figure figure = model::Figure::newFigure(QStringLiteral("Figure 1"), ui);
    const auto add = [&figure](model::FigureCardKind kind, const auto &cards) {
        for (const auto &card : cards)
            figure.cardEntries.append({QUuid::createUuid(), {kind, card.id}, true});
    };
    using Kind = model::FigureCardKind;
    add(Kind::xy, xyPlotCards());
    add(Kind::histogram, histogramCards());
    add(Kind::analysis, analysisFitCards());
    add(Kind::auc, aucCards());
    add(Kind::cdf, cdfCards());
    add(Kind::xminDiagnostic, xminDiagnosticCards());
    add(Kind::fssCollapse, fssCollapseCards());
    add(Kind::esScaling, esScalingFitCards());
    return figure;
}

model::DistributionChartCard AppState::sanitizedDistributionChartCard(model::DistributionChartCard card) const
{
    return model::sanitizedDistributionChartCard(std::move(card), variables(), categoricalVariables());
}

void AppState::finalizeProjectLoad(const QUrl &url, bool asAnonymousRecovery)
{
    isEphemeralOnboardingWorkspace.set(false);
    // Recovered work stays untitled, so saving asks for a name; until then it autosaves back
    // into the file it came from.
    m_recoveredAnonymousAutosave.reset();
    m_recoveredAnonymousAutosaveWritten = false;
    if (asAnonymousRecovery) {
        currentProjectURL.set(std::nullopt);
        currentProjectSecurityBookmark.set(std::nullopt);
        m_recoveredAnonymousAutosave = QFileInfo(url.toLocalFile()).canonicalFilePath();
    } else {
        currentProjectURL.set(url);
        currentProjectSecurityBookmark.set(model::SecurityScopedBookmark::bookmarkData(url));
    }
    isAutosaveEnabled.set(true);
    errorMessage.set(std::nullopt);
    recordLoadedContentAsSaved();
    const QDateTime loaded = restoredProjectSaveDate(url, asAnonymousRecovery);
    lastSuccessfulSaveAt.set(loaded);
    currentSaveState.set(SaveState::saved(loaded));
    if (asAnonymousRecovery)
        markLastActiveProjectAsAnonymous();
    else
        lastActiveProjectReference.set({LastActiveProjectReference::UserFile {
            model::SecurityScopedBookmark::bookmarkData(url), url.toLocalFile()}});
}

void AppState::recordLoadedContentAsSaved()
{
    // The fingerprint of a large workspace takes seconds: the worker makes it, ahead of any
    // autosave's, while the window goes on. Until it is back the load counts as unchanged, and
    // a comparison that cannot wait makes it on the spot.
    auto baseline = std::make_shared<const ProjectData>(projectDataSnapshot(std::nullopt, std::nullopt));
    m_loadedContentBaseline = baseline;
    lastSavedProjectFingerprint.set(std::nullopt);
    hasUnsavedProjectChanges.set(false);
    lastAutosaveErrorMessage.set(std::nullopt);
    noteProjectContentSettled(m_projectContentRevision);
    whenEncoded(encodeProjectContentFingerprint(*baseline, &projectDocumentWorker()), this,
        [this, baseline](const OffMainBytes &fingerprint) {
            if (m_loadedContentBaseline != baseline)
                return; // settled, saved or replaced meanwhile
            m_loadedContentBaseline.reset();
            if (fingerprint.error)
                errorMessage.set(QStringLiteral("Failed to record saved workspace state: ") + *fingerprint.error);
            else
                lastSavedProjectFingerprint.set(fingerprint.bytes);
        });
}

void AppState::finalizeEphemeralOnboardingLoad()
{
    m_loadedContentBaseline.reset();
    m_recoveredAnonymousAutosave.reset();
    m_recoveredAnonymousAutosaveWritten = false;
    currentProjectURL.set(std::nullopt);
    currentProjectSecurityBookmark.set(std::nullopt);
    isEphemeralOnboardingWorkspace.set(true);
    isAutosaveEnabled.set(false);
    hasUnsavedProjectChanges.set(false);
    lastAutosaveErrorMessage.set(std::nullopt);
    lastSavedProjectFingerprint.set(std::nullopt);
    lastSuccessfulSaveAt.set(std::nullopt);
    currentSaveState.set(SaveState::noProject());
    errorMessage.set(std::nullopt);
}

QDateTime AppState::restoredProjectSaveDate(const QUrl &url, bool asAnonymousRecovery) const
{
    const QFileInfo file(url.toLocalFile());
    if (asAnonymousRecovery && file.exists())
        return file.lastModified();
    return QDateTime::currentDateTime();
}

} // namespace korvane::state

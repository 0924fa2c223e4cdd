// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/FileParser.h"
#include "io/remote/RemoteConnectionSettings.h"
#include "model/annotation/PlotAnnotation.h"
#include "model/cards/TimeSeriesPlotSettings.h"
#include "model/charts/ChartsCardRef.h"
#include "model/charts/ChartsCategoricalDataResolver.h"
#include "model/charts/PieDonutChartLayout.h"
#include "model/compose/ComposeBoard.h"
#include "model/correlation/CorrelationLegendLayout.h"
#include "model/data/BatchFilterConfig.h"
#include "model/data/CategoricalVariable.h"
#include "model/data/ColumnTransform.h"
#include "model/data/DataFile.h"
#include "model/figure/FigureCatalogInput.h"
#include "model/figure/FigurePanelLayout.h"
#include "model/figure/VariablesPanelScope.h"
#include "model/plot3d/Plot3DSelection.h"
#include "model/results/PlotPoint.h"
#include "python/PythonCall.h"
#include "state/account/AccountAuthPresentation.h"
#include "state/animation/AnimationRenderStates.h"
#include "state/assistant/PendingAssistantPrompt.h"
#include "state/core/AppMode.h"
#include "state/core/AppStateField.h"
#include "state/core/AppStatePlotStyleKey.h"
#include "state/core/AppStateTab.h"
#include "state/core/ObservedField.h"
#include "state/core/Plot3DPendingCameraPose.h"
#include "state/derived/DerivedExportNames.h"
#include "state/derived/DerivedRefreshRequest.h"
#include "state/derived/SurfaceGridAxes.h"
#include "state/derived/XYZVariableNames.h"
#include "state/edits/BatchRowSplit.h"
#include "state/imports/DataImportSheetState.h"
#include "state/imports/MergedFileColumnVariable.h"
#include "state/imports/SplitCalculationInfo.h"
#include "state/layers/FigureLayerVisibilityState.h"
#include "state/layers/HeatMapOverlayRemovalFocus.h"
#include "state/persistence/LastActiveProjectReference.h"
#include "state/persistence/ProjectLoadContext.h"
#include "state/persistence/ProjectUnsavedChangeReason.h"
#include "state/persistence/SaveState.h"
#include "state/runs/AnalysisRunTask.h"
#include "state/runs/HeatMapGridPreparation.h"
#include "state/runs/PeakFitInputs.h"
#include "state/trace/PythonExecutionTraceEntry.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUuid>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

template <typename T> class QFuture;
class QProcessEnvironment;
class QSettings;
class QThreadPool;
class QTimer;

namespace korvane::model {
class AnnotationManager;
class FigureState;
struct DistributionCategoryValue;
struct DistributionChartInputSnapshot;
} // namespace korvane::model

namespace korvane::python {
class PythonEngine;
}

namespace korvane::assistant {
class HostedAIService;
class PCCAssistantService;
} // namespace korvane::assistant

namespace korvane::state {

class AccountState;
class AIState;
class AnimatedFieldPlaybackRegistry;
class AnimatedSurfaceFrameCoordinatorRegistry;
class AppAnalyticsTracking;
enum class AppAnalyticsFigureFamily;
class UndoManager;
class ProjectAlertProvider;
class ProjectFilePanelProvider;
struct MigratedDualAxisCards;
struct ProjectData;

/// What the application hands the state when it builds it; the state keeps these objects for
/// its whole life and owns none of them. Every pointer but the three last is required.
struct AppStateServices
{
    AccountState *account = nullptr;
    AIState *ai = nullptr;
    model::FigureState *figure = nullptr;
    AppAnalyticsTracking *analytics = nullptr;
    /// Holds the pinned-assistant flag.
    QSettings *assistantPresentationDefaults = nullptr;
    /// Holds the last-active project reference.
    QSettings *projectRecoveryDefaults = nullptr;
    assistant::HostedAIService *hostedAIService = nullptr;
    assistant::PCCAssistantService *pccAssistantService = nullptr;
    /// The application's Python engine, started early when the state warms it up.
    python::PythonEngine *pythonEngine = nullptr;
};

/// The application state of the main window: data, cards, results, figures and the session.
/// One object, made once at launch and living on the main thread.
///
/// Each observable field is an `ObservedField` member named as the field: read it with
/// `state.variables()`, assign with `state.variables.set(...)`, change it in place with
/// `state.variables.edit(...)`. Observers connect to `fieldChanged` (see ObservedField.h for
/// when it is sent). Plain fields (caches, bookkeeping, sync flags) are ordinary members and
/// notify nobody. The operations live in one `AppState<Concern>.cpp` per concern, under the
/// concern's folder of src/state/.
class AppState : public QObject, public ObservedFieldOwner
{
    Q_OBJECT

public:
    using Field = AppStateField;
    using Tab = AppStateTab;
    using PlotStyleKey = AppStatePlotStyleKey;
    template <typename T> using Observed = ObservedField<T>;
    /// A field whose type has no value equality: every assignment tells the observers.
    template <typename T> using ObservedAlways = ObservedField<T, FieldNotify::always>;
    template <typename T> using ByCard = QMap<QUuid, T>;

    /// Builds the state: the construction value of every field, then the stored pinned flag
    /// and last-active reference, the active figure's appearance, the first heat-map
    /// workspace and, when @p warmUpPython is true, the start of the Python engine.
    AppState(const AppStateServices &services, bool warmUpPython, QObject *parent = nullptr);
    ~AppState() override;

    /// False when the process runs as a test host, true otherwise.
    static bool shouldWarmUpPythonByDefault();
    /// The test behind it: a test host has "XCTestConfigurationFilePath" or "KORVANE_TEST_HOST"
    /// in its environment (any value) or a loaded bundle whose path ends with ".xctest" (exact
    /// letter case).
    static bool shouldWarmUpPython(const QProcessEnvironment &environment, const QStringList &loadedBundlePaths);

    // ---- Owned objects and services (never replaced) ---------------------------------------

    AccountState &account() const { return *m_account; }
    AIState &ai() const { return *m_ai; }
    model::FigureState &figure() const { return *m_figure; }
    model::AnnotationManager &annotationManager() const { return *m_annotationManager; }
    assistant::HostedAIService *hostedAIService() const { return m_hostedAIService; }
    assistant::PCCAssistantService *pccAssistantService() const { return m_pccAssistantService; }
    AppAnalyticsTracking &analytics() const { return *m_analytics; }
    QSettings &assistantPresentationDefaults() const { return *m_assistantPresentationDefaults; }
    QSettings &projectRecoveryDefaults() const { return *m_projectRecoveryDefaults; }
    python::PythonEngine *pythonEngine() const { return m_pythonEngine; }
    const io::FileParser &fileParser() const { return m_fileParser; }
    AnimatedFieldPlaybackRegistry &animatedSurfacePlaybackRegistry() const
    {
        return *m_animatedSurfacePlaybackRegistry;
    }
    AnimatedSurfaceFrameCoordinatorRegistry &animatedSurfaceFrameCoordinatorRegistry() const
    {
        return *m_animatedSurfaceFrameCoordinatorRegistry;
    }
    /// Identifies this state in the cache keys of the XY plot view.
    const QUuid metalCacheScopeID = QUuid::createUuid();

    // ---- Project and save status ------------------------------------------------------------

    Observed<std::optional<QUrl>> currentProjectURL {this, Field::currentProjectURL};
    Observed<std::optional<QByteArray>> currentProjectSecurityBookmark {this, Field::currentProjectSecurityBookmark};
    Observed<bool> isEphemeralOnboardingWorkspace {this, Field::isEphemeralOnboardingWorkspace, false};
    Observed<std::optional<QUrl>> anonymousAutosaveDirectoryOverride {this, Field::anonymousAutosaveDirectoryOverride};
    Observed<std::optional<QDateTime>> lastSuccessfulSaveAt {this, Field::lastSuccessfulSaveAt};
    Observed<SaveState> currentSaveState {this, Field::currentSaveState, SaveState::noProject()};
    /// Every assignment is written to the user's settings, changed or not.
    Observed<LastActiveProjectReference> lastActiveProjectReference {this, Field::lastActiveProjectReference};
    bool hasAttemptedLastActiveProjectRestore = false;
    Observed<bool> isAutosaveEnabled {this, Field::isAutosaveEnabled, true};
    Observed<bool> hasUnsavedProjectChanges {this, Field::hasUnsavedProjectChanges, false};
    Observed<std::optional<QString>> lastAutosaveErrorMessage {this, Field::lastAutosaveErrorMessage};
    Observed<std::optional<QByteArray>> lastSavedProjectFingerprint {this, Field::lastSavedProjectFingerprint};
    bool projectDirtyObservationIsActive = false;
    /// The one pending autosave.
    QPointer<QTimer> projectAutosaveDebounceTask;
    int projectAutosaveBatchDepth = 0;
    bool projectAutosavePendingAfterBatch = false;
    /// The quiet period after the last content change before the autosave writes.
    std::chrono::milliseconds projectAutosaveDebounceInterval {750};
    /// The main window's file panels and alerts for the workspace commands; none until it
    /// sets them (panels then count as cancelled, alerts as dismissed).
    ProjectFilePanelProvider *projectFilePanels = nullptr;
    ProjectAlertProvider *projectAlerts = nullptr;

    // ---- Mode and assistant presentation ----------------------------------------------------

    Observed<std::optional<AppMode>> appMode {this, Field::appMode, AppMode::basic};
    Observed<bool> isAssistantVisible {this, Field::isAssistantVisible, false};
    /// Every change is written to the user's settings.
    Observed<bool> isAssistantPinned {this, Field::isAssistantPinned, false};
    Observed<std::optional<PendingAssistantPrompt>> pendingAssistantPrompt {this, Field::pendingAssistantPrompt};
    Observed<QUuid> askAILauncherFocusToken {this, Field::askAILauncherFocusToken, QUuid::createUuid()};
    Observed<QUuid> assistantFocusToken {this, Field::assistantFocusToken, QUuid::createUuid()};
    Observed<std::optional<AccountAuthPresentation>> accountAuthPresentation {this, Field::accountAuthPresentation};
    Observed<std::optional<AppModalOwner>> accountAuthPresentationOwner {this, Field::accountAuthPresentationOwner};
    /// The workspace mode per figure id; a figure without an entry is in the XY mode.
    Observed<ByCard<model::AnalysisWorkspaceMode>> analysisWorkspaceModes {this, Field::analysisWorkspaceModes};

    // ---- Data -------------------------------------------------------------------------------

    Observed<QList<model::DataFile>> loadedFiles {this, Field::loadedFiles};
    /// Every assignment or in-place change adds one to `variablesRevision`.
    Observed<QList<model::Variable>> variables {this, Field::variables};
    /// Every assignment or in-place change adds one to `derivedFunctionsRevision`.
    Observed<QList<model::DerivedFunction>> derivedFunctions {this, Field::derivedFunctions};
    Observed<QList<model::CategoricalVariable>> categoricalVariables {this, Field::categoricalVariables};
    Observed<QSet<model::VariablesPanelSectionID>> collapsedVariablesPanelSections {
        this, Field::collapsedVariablesPanelSections, allVariablesPanelSections()};
    /// Files compare by id, so another file with the same id tells nobody.
    Observed<std::optional<model::DataFile>> currentFile {this, Field::currentFile};
    Observed<DataImportSheetState> importSheet {this, Field::importSheet};
    Observed<io::RemoteConnectionSettings> remoteImportSettings {this, Field::remoteImportSettings};
    Observed<QList<PythonExecutionTraceEntry>> pythonExecutionTraceEntries {this, Field::pythonExecutionTraceEntries};
    Observed<QList<QUuid>> previewVariableIds {this, Field::previewVariableIds};
    ObservedAlways<std::optional<SplitCalculationInfo>> lastSplitInfo {this, Field::lastSplitInfo};

    // ---- Revision counters and redraw tokens (views key their caches on them) ----------------

    Observed<qint64> dataVersion {this, Field::dataVersion, 0};
    Observed<qint64> variablesRevision {this, Field::variablesRevision, 0};
    Observed<qint64> derivedFunctionsRevision {this, Field::derivedFunctionsRevision, 0};
    /// One more per write of each result map that counts (see the change handlers).
    Observed<qint64> analysisResultsRevision {this, Field::analysisResultsRevision, 0};
    Observed<qint64> analysisCardsRenderVersion {this, Field::analysisCardsRenderVersion, 0};
    Observed<qint64> histogramBinnedDataVersion {this, Field::histogramBinnedDataVersion, 0};
    Observed<QUuid> figureAxisResetToken {this, Field::figureAxisResetToken, QUuid::createUuid()};
    Observed<QUuid> figureTileToken {this, Field::figureTileToken, QUuid::createUuid()};

    // ---- Analysis cards, one array per kind (implicitly shared: catalogInput() copies none) --

    Observed<QList<model::FitCard>> analysisFitCards {this, Field::analysisFitCards};
    Observed<QList<model::AUCCard>> aucCards {this, Field::aucCards};
    Observed<QList<model::ESFitCard>> esScalingFitCards {this, Field::esScalingFitCards};
    Observed<QList<model::PSDCard>> psdCards {this, Field::psdCards};
    Observed<QList<model::PeakFitCard>> peakFitCards {this, Field::peakFitCards};
    Observed<QList<model::XYPlotCard>> xyPlotCards {this, Field::xyPlotCards};
    Observed<QList<model::AnimatedLineCard>> animatedLineCards {this, Field::animatedLineCards};
    Observed<QList<model::DualAxisCard>> dualAxisCards {this, Field::dualAxisCards};
    ObservedAlways<QList<model::HeatMapCard>> heatMapCards {this, Field::heatMapCards};
    Observed<QList<model::AnimatedFieldCard>> animatedFieldCards {this, Field::animatedFieldCards};
    Observed<QList<model::HistogramCard>> histogramCards {this, Field::histogramCards};
    Observed<QList<model::HistogramCustomFitCard>> histogramCustomFitCards {this, Field::histogramCustomFitCards};
    Observed<QList<model::CDFCard>> cdfCards {this, Field::cdfCards};
    ObservedAlways<QList<model::HeatMapFitCard>> heatMapFitCards {this, Field::heatMapFitCards};
    ObservedAlways<QList<model::HeatMapCustomFitCard>> heatMapCustomFitCards {this, Field::heatMapCustomFitCards};
    Observed<QList<model::Plot3DCard>> plot3DCards {this, Field::plot3DCards};
    Observed<QList<model::Plot3DScatterCard>> plot3DScatterCards {this, Field::plot3DScatterCards};
    Observed<QList<model::Plot3DLineCard>> plot3DLineCards {this, Field::plot3DLineCards};
    Observed<QList<model::Plot3DFitCard>> plot3DFitCards {this, Field::plot3DFitCards};
    Observed<QList<model::Plot3DCustomFitCard>> plot3DCustomFitCards {this, Field::plot3DCustomFitCards};
    ObservedAlways<QList<model::CorrelationMatrixCard>> correlationMatrixCards {this, Field::correlationMatrixCards};
    Observed<QList<model::PieDonutChartCard>> pieDonutChartCards {this, Field::pieDonutChartCards};
    Observed<QList<model::DistributionChartCard>> distributionChartCards {this, Field::distributionChartCards};
    Observed<QList<model::XminDiagnosticCard>> xminDiagnosticCards {this, Field::xminDiagnosticCards};
    Observed<QList<model::FSSCollapseCard>> fssCollapseCards {this, Field::fssCollapseCards};
    Observed<QList<model::ComposeBoard>> composeBoards {this, Field::composeBoards};

    // ---- Analysis results by card id ---------------------------------------------------------

    ObservedAlways<ByCard<model::FitResult>> analysisFitResults {this, Field::analysisFitResults};
    ObservedAlways<ByCard<model::TruncatedFitResult>> analysisTruncatedResults {this, Field::analysisTruncatedResults};
    ObservedAlways<ByCard<model::BinFitCustomResult>> binFitCustomResults {this, Field::binFitCustomResults};
    ObservedAlways<ByCard<model::ESScalingResult>> esScalingResults {this, Field::esScalingResults};
    Observed<ByCard<model::PSDResult>> psdResults {this, Field::psdResults};
    Observed<ByCard<model::SpectrogramResult>> spectrogramResults {this, Field::spectrogramResults};
    Observed<ByCard<model::PeakDeconvolutionResult>> peakDeconvolutionResults {this, Field::peakDeconvolutionResults};
    ObservedAlways<ByCard<model::XminTestResult>> xminDiagnosticResults {this, Field::xminDiagnosticResults};
    Observed<ByCard<model::AUCResult>> aucResults {this, Field::aucResults};
    Observed<ByCard<model::FSSCollapseResult>> fssCollapseResults {this, Field::fssCollapseResults};
    ObservedAlways<ByCard<model::HistogramBinnedData>> histogramBinnedData {this, Field::histogramBinnedData};
    ObservedAlways<ByCard<model::GaussianFitResult>> histogramGaussianResults {this, Field::histogramGaussianResults};
    ObservedAlways<ByCard<model::CustomFitResult>> histogramCustomResults {this, Field::histogramCustomResults};
    Observed<ByCard<model::CDFFitResult>> cdfFitResults {this, Field::cdfFitResults};
    ObservedAlways<ByCard<model::HeatMapGaussian2DFitResult>> heatMapGaussianFitResults {
        this, Field::heatMapGaussianFitResults};
    ObservedAlways<ByCard<model::HeatMapGaussianMixture2DFitResult>> heatMapGaussianMixtureFitResults {
        this, Field::heatMapGaussianMixtureFitResults};
    ObservedAlways<ByCard<model::HeatMapCustomFitResult>> heatMapCustomResults {this, Field::heatMapCustomResults};

    // ---- Runs in progress and status texts ---------------------------------------------------

    Observed<QSet<QUuid>> fittingPSDCardIds {this, Field::fittingPSDCardIds};
    Observed<ByCard<QString>> psdErrorByCardId {this, Field::psdErrorByCardId};
    Observed<QSet<QUuid>> detectingPeakCardIds {this, Field::detectingPeakCardIds};
    Observed<QSet<QUuid>> fittingPeakCardIds {this, Field::fittingPeakCardIds};
    Observed<ByCard<QString>> peakFitErrorByCardId {this, Field::peakFitErrorByCardId};
    Observed<ByCard<QString>> heatMapContourStatus {this, Field::heatMapContourStatus};
    Observed<ByCard<QString>> heatMapGridContourStatus {this, Field::heatMapGridContourStatus};
    Observed<bool> isLoading {this, Field::isLoading, false};
    Observed<bool> isParsing {this, Field::isParsing, false};
    Observed<bool> isStopping {this, Field::isStopping, false};
    Observed<QString> xminProgress {this, Field::xminProgress};
    /// The one error the main window shows, in an alert titled "Error"; none clears it.
    Observed<std::optional<QString>> errorMessage {this, Field::errorMessage};
    /// The running xmin diagnostic, cancelled by its stop action.
    ObservedAlways<std::optional<python::PythonCall>> currentTask {this, Field::currentTask};

    // ---- Heat-map workspaces and panel layouts ----------------------------------------------

    Observed<QList<model::HeatMapWorkspace>> heatMapWorkspaces {this, Field::heatMapWorkspaces};
    Observed<QUuid> activeHeatMapWorkspaceId {this, Field::activeHeatMapWorkspaceId, QUuid::createUuid()};
    Observed<ByCard<model::FigurePanelLayout>> heatMapPanelLayouts {this, Field::heatMapPanelLayouts};
    Observed<ByCard<model::FigurePanelLayout>> heatMapPanelRestoreLayouts {this, Field::heatMapPanelRestoreLayouts};
    /// The stacking index the next raised heat-map panel receives.
    double nextHeatMapZIndex = 1.0;

    // ---- 3D ---------------------------------------------------------------------------------

    Observed<std::optional<QUuid>> selectedPlot3DCardId {this, Field::selectedPlot3DCardId};
    Observed<std::optional<model::Plot3DSelection>> selectedPlot3DSelection {this, Field::selectedPlot3DSelection};
    ByCard<Plot3DPendingCameraPose> pendingPlot3DCameraPoses;
    ByCard<ResolvedAnimatedSurfaceFrame> animatedSurfaceRenderStates;
    ByCard<ResolvedAnimatedLineRenderState> animatedLineRenderStates;
    ByCard<ResolvedAnimatedFieldRenderState> animatedFieldRenderStates;

    // ---- Charts and compose -----------------------------------------------------------------

    Observed<std::optional<model::ChartsCardRef>> selectedChartsCardRef {this, Field::selectedChartsCardRef};
    Observed<std::optional<QUuid>> selectedComposeBoardId {this, Field::selectedComposeBoardId};
    Observed<std::optional<QUuid>> selectedComposePanelId {this, Field::selectedComposePanelId};
    /// How the live correlation view lays out a card's legend. It measures text, which the
    /// state cannot, so the views install it; unset, legend axes cannot be placed.
    std::function<model::CorrelationLiveLegendLayout(
        const model::CorrelationMatrixCard &, const QList<model::Variable> &)>
        correlationLiveLegendLayout;

    // ---- Per-page plot appearance -----------------------------------------------------------

    /// The active figure's appearance. Every assignment copies its style into the page
    /// appearances and, unless `isSwitchingFigure`, stores it into the active figure.
    Observed<model::ChartAppearanceSettings> figureUI {
        this, Field::figureUI, pageAppearance(u"x", u"y", {0, 100}, {0, 100})};
    Observed<model::ChartAppearanceSettings> xyPlotUI {
        this, Field::xyPlotUI, pageAppearance(u"x", u"y", {0, 100}, {0, 100})};
    /// The log-space fit page.
    Observed<model::ChartAppearanceSettings> analysisUI {
        this, Field::analysisUI, pageAppearance(u"x", u"P(x)", {-5, 1}, {-10, 0})};
    Observed<model::ChartAppearanceSettings> cdfUI {
        this, Field::cdfUI, pageAppearance(u"x", u"P(X ≥ x)", {-5, 1}, {-5, 0})};
    Observed<model::ChartAppearanceSettings> esScalingUI {
        this, Field::esScalingUI, pageAppearance(u"s", u"E", {-6, 0}, {-6, 0})};
    Observed<model::ChartAppearanceSettings> histogramUI {
        this, Field::histogramUI, pageAppearance(u"x", u"Density", {0, 100}, {0, 100})};
    /// A copy from `figureUI` into the page appearances is under way.
    bool isSyncingPlotUI = false;
    /// The style of `figureUI` last copied into the page appearances.
    std::optional<PlotStyleKey> lastFigureStyleKey;
    /// The active figure is being switched: `figureUI` is not written back into it.
    bool isSwitchingFigure = false;

    // ---- Session fields of the main window --------------------------------------------------

    Observed<Tab> selectedTab {this, Field::selectedTab, Tab::dataImport};
    Observed<bool> isResetConfirmationPresented {this, Field::isResetConfirmationPresented, false};
    Observed<std::optional<QUuid>> timeSeriesXVariableId {this, Field::timeSeriesXVariableId};
    Observed<ByCard<model::TimeSeriesPlotSettings>> timeSeriesYSettings {this, Field::timeSeriesYSettings};
    /// The annotation copied in an annotations panel, ready to paste.
    std::optional<model::PlotAnnotation> annotationClipboard;

    // ---- Derived members ---------------------------------------------------------------------

    /// The figure catalogues' view of this state; shares the card lists, copies no card.
    model::FigureCatalogInput catalogInput() const;
    /// The stored mode of the figure, `xy` when none is stored.
    model::AnalysisWorkspaceMode analysisWorkspaceMode(const QUuid &figureId) const;

    // ==== Operations, by concern =============================================================

    // ---- Core: variables panel, charts board, workspace queries (core/) ---------------------

    /// Collapses or expands one section; marks the project unsaved when the set changed.
    void setVariablesPanelSection(model::VariablesPanelSectionID section, bool collapsed);
    /// The sections without content: all five, less those that have variables of their role,
    /// derived functions or categorical variables.
    static QSet<model::VariablesPanelSectionID> defaultCollapsedVariablesPanelSections(
        const QList<model::Variable> &variables, const QList<model::DerivedFunction> &derivedFunctions,
        const QList<model::CategoricalVariable> &categoricalVariables);
    /// Removes every numeric and categorical variable; cards keep their references.
    void clearVariablesInventory();
    /// The frames of the charts board: every categorical chart, then every distribution chart.
    QList<model::PieDonutChartLayout::Item> chartsBoardLayoutItems() const;
    /// One more than the highest chart z-index (at least 0 each list), so at least 1.
    double nextChartsBoardZIndex() const;
    /// @p preferred while it names an existing chart, else the first categorical chart, else
    /// the first distribution chart, else none.
    std::optional<model::ChartsCardRef> repairedChartsSelection(
        const std::optional<model::ChartsCardRef> &preferred) const;
    /// Deletes one distribution chart and its figure layers; false when there is none.
    bool deleteDistributionChart(const QUuid &id);
    /// What a pie or donut (stacked-bar) card draws, prepared afresh from the state's
    /// variables on each call (`model::ChartsCategoricalDataResolver`).
    model::ChartsPreparedPieData preparePie(const model::PieDonutChartCard &card) const;
    model::ChartsPreparedStackedBarData prepareStackedBar(const model::PieDonutChartCard &card) const;
    model::ChartsCategoricalContent categoricalContent(const model::PieDonutChartCard &card) const;
    /// A copy of everything the preparation of @p card reads (its data as plain lists, a category
    /// per row, its settings), referring to nothing live; none when the card's variables are
    /// missing. Main thread only.
    std::optional<model::DistributionChartInputSnapshot> distributionInputSnapshot(
        const model::DistributionChartCard &card) const;
    /// The workspace's name in the title bar: its file path, "~" for the home folder, or
    /// "Untitled Workspace".
    QString workspaceDisplayName() const;
    /// The first heat-map workspace whose static plots hold the heat-map card.
    std::optional<QUuid> heatMapWorkspaceIdContainingCard(const QUuid &cardId) const;
    /// The first heat-map workspace whose plots hold the animated field card.
    std::optional<QUuid> heatMapWorkspaceIdContainingAnimatedFieldCard(const QUuid &cardId) const;
    /// Runs once per launch: makes sure the hosted account has a session for the assistant.
    void bootstrapHostedAccountOnLaunch();
    /// Routes a URL from outside: a workspace file opens after the unsaved-changes question,
    /// another file is refused, a wiki link asks for the wiki window (`wikiLinkRequested`),
    /// anything else goes to the account as a sign-in callback.
    void handleIncomingURL(const QUrl &url);

    // ---- Assistant presentation (assistant/) -------------------------------------------------

    bool isThinking() const;
    void setIsThinking(bool thinking);
    QString lastExecutedScriptCode() const;
    std::optional<QUrl> aiWorkingFolder() const;
    std::optional<QUrl> selectedMediaURL() const;
    /// Queues the trimmed text for the assistant and focuses it; blank text does nothing.
    void queueAssistantPrompt(const QString &text);
    /// Shows the assistant (its own window unless pinned) and moves the focus into it.
    void focusAssistant();

    // ---- Python trace (trace/) ----------------------------------------------------------------

    /// Appends the entry, or replaces the earlier one with the same replacement key.
    void recordPythonExecutionTrace(const PythonExecutionTraceEntry &entry);

    // ---- Figures and cards (registry/) -------------------------------------------------------

    const QList<model::Figure> &figures() const;
    void setFigures(const QList<model::Figure> &figures);
    QUuid activeFigureId() const;
    void setActiveFigureId(const QUuid &id);
    const QMap<QUuid, QSet<model::FigureCardRef>> &figureSelections() const;
    void setFigureSelections(const QMap<QUuid, QSet<model::FigureCardRef>> &selections);
    /// The figure's stored appearance; the default appearance when no figure has the id.
    model::ChartAppearanceSettings figureUIFor(const QUuid &figureId) const;
    /// Stores the appearance in the figure and, for the active figure, in `figureUI`.
    void setFigureUI(const model::ChartAppearanceSettings &ui, const QUuid &figureId);
    /// Appends a figure with the current appearance and makes it active.
    void addFigure(const std::optional<QString> &name);
    /// Deletes the figure and the 3D scenes that only it held.
    void deleteFigure(const QUuid &id);
    std::optional<model::Figure> activeFigure() const;
    /// The first figure whose primary entries hold the card.
    std::optional<QUuid> figureId(const model::FigureCardRef &ref) const;

    /// Adds the card to the figure; a card new to it is reported as a created card.
    void addCardToFigure(const QUuid &figureId, const model::FigureCardRef &ref,
        const std::optional<model::FigureCardKind> &analyticsKind = std::nullopt);
    /// Makes a card of @p kind with its defaults and colours the figure does not show yet,
    /// appends it to its list and adds it to the figure; the figure's reference to it. None
    /// for `plot3d` and for an id that names no figure, which then change nothing. A dual-axis
    /// request makes an XY plot card and reports it as dual-axis. The first card of a figure,
    /// when it is a PSD card, turns the axis titles "x" and "y" into its own.
    std::optional<model::FigureCardRef> createAndAttachXYCard(model::FigureCardKind kind, const QUuid &figureId);
    /// Adds a 3D scene to the figure, without layers or a usage event.
    void attachPlot3DCard(const QUuid &cardId, const QUuid &figureId);
    /// Takes the card out of the figure; the card stays in its array.
    void removeCardFromFigure(const QUuid &figureId, const model::FigureCardRef &ref);
    QSet<QUuid> plot3DCardIds(const QUuid &figureId) const;
    /// The figure's 3D scenes in the order of `plot3DCards`.
    QList<model::Plot3DCard> plot3DCardsIn(const QUuid &figureId) const;
    /// After a load: drops references to missing 3D scenes and puts every scene no figure
    /// holds into the first 3D figure, made when there is none.
    void backfillPlot3DCardFigureMembership();

    /// The variables the figure's primary cards use (not functions, colours or exports).
    QSet<QUuid> variableIDsReferencedByFigure(const model::Figure &figure) const;
    /// Switches the figure's scope when its cards went from using no variable to some, or back.
    void reconcileVariablesPanelScope(const QUuid &figureId, const QSet<QUuid> &previousReferencedIDs);
    /// Runs @p mutate and reconciles the scope of every figure that held the card before.
    void reconcileVariablesPanelScopeAroundCardMutation(
        const model::FigureCardRef &ref, const std::function<void()> &mutate);

    // Edit one card in place (nothing happens for a missing id), count a render, and keep the
    // scope of the figures that hold it in step.
    void updateXYPlotCard(const QUuid &id, const std::function<void(model::XYPlotCard &)> &mutate);
    void updateAnimatedLineCard(const QUuid &id, const std::function<void(model::AnimatedLineCard &)> &mutate);
    void updateHistogramCard(const QUuid &id, const std::function<void(model::HistogramCard &)> &mutate);
    void updateHistogramCustomFitCard(
        const QUuid &id, const std::function<void(model::HistogramCustomFitCard &)> &mutate);
    void updateAnalysisFitCard(const QUuid &id, const std::function<void(model::FitCard &)> &mutate);
    void updateAUCCard(const QUuid &id, const std::function<void(model::AUCCard &)> &mutate);
    void updateCDFCard(const QUuid &id, const std::function<void(model::CDFCard &)> &mutate);
    void updateXminDiagnosticCard(const QUuid &id, const std::function<void(model::XminDiagnosticCard &)> &mutate);
    void updateFSSCollapseCard(const QUuid &id, const std::function<void(model::FSSCollapseCard &)> &mutate);
    void updateESScalingFitCard(const QUuid &id, const std::function<void(model::ESFitCard &)> &mutate);
    void updatePSDCard(const QUuid &id, const std::function<void(model::PSDCard &)> &mutate);
    void updatePeakFitCard(const QUuid &id, const std::function<void(model::PeakFitCard &)> &mutate);

    /// Removes a figure card from the whole workspace: figures, its array, results, marks and
    /// caches; a 3D scene with its layer cards.
    void deleteCardGlobally(const model::FigureCardRef &ref);
    /// Removes every card of a panel family ("histogram", "xy", "3d", ..., "all").
    void clearCards(const QString &panel);

    // ---- Appearance sync and heat-map workspaces (registry/) ---------------------------------

    /// Copies the style of `figureUI` into the page appearances when it changed since last time.
    void syncPlotUIFromFigure();
    /// Copies the style of a page appearance into `figureUI` (and so into the active figure)
    /// when it differs; the other pages follow at the next assignment of `figureUI`.
    void syncFigureUIFromChild(const model::ChartAppearanceSettings &child);
    /// Copies the active figure's appearance into `figureUI` without writing it back.
    void loadActiveFigureUI();

    /// The first heat-map workspace with the id.
    std::optional<model::HeatMapWorkspace> heatMapWorkspace(const QUuid &id) const;
    /// Appends a workspace under the trimmed name ("Heatmaps <n>" for none or a blank one),
    /// makes it active and puts its new panel on top.
    void addHeatMapWorkspace(const std::optional<QString> &name);
    /// Activates the heat-map workspace of the figure (the one with the figure's id), made
    /// under the figure's name when missing.
    void ensureHeatMapWorkspace(const QUuid &figureId);
    /// Makes an existing workspace the active one; an unknown id changes nothing.
    void setActiveHeatMapWorkspace(const QUuid &id);
    /// Raises the workspace's panel above all others, when it has one.
    void bringHeatMapWorkspaceToFront(const QUuid &id);
    /// Shows the heat-map card (none: no plot) in the active workspace, unchecked.
    void setActiveHeatMapCard(const std::optional<QUuid> &cardId);
    /// Shows one of the active workspace's plots (none: no plot); another plot changes nothing.
    void setActiveHeatMapPlot(const std::optional<model::HeatMapPlotRef> &plot);
    /// Adds the card to its list (unless a card with its id is there) and shows it as the
    /// active workspace's plot.
    void addHeatMapCardToActiveWorkspace(const model::HeatMapCard &card);
    void addAnimatedFieldCardToActiveWorkspace(const model::AnimatedFieldCard &card);
    /// Lists the fit card once in the workspace's fit cards.
    void registerHeatMapFitCard(const QUuid &fitId, const QUuid &workspaceId);
    void registerHeatMapCustomFitCard(const QUuid &fitId, const QUuid &workspaceId);
    /// One layout per heat-map workspace and a stacking counter above them all.
    void normalizeHeatMapPanelLayouts();
    /// Fit-card membership of every workspace, then the active workspace's plots, active
    /// plot, card visibility and the panel layouts.
    void normalizeActiveHeatMapWorkspace();
    void backfillHeatMapFitCardMembership();
    /// Makes the active plot's card the only visible heat-map or animated field card.
    void syncHeatMapCardVisibility();

    /// The heat-map card a fit shows when it has none of its own: owned by the fit, built from
    /// its variables and binning; none without x and y (and z for a surface fit).
    static std::optional<model::HeatMapCard> makeOwnedDisplayCard(const model::HeatMapFitCard &fit);
    static std::optional<model::HeatMapCard> makeOwnedDisplayCard(const model::HeatMapCustomFitCard &fit);
    /// The heat-map card that shows a heat-map fit or custom fit, made when it has none.
    std::optional<QUuid> ensureDisplayCard(const QUuid &analysisId);
    /// The heat map of a workspace that shows a fit, and whether it was just listed there.
    struct WorkspaceDisplayCard
    {
        QUuid cardID;
        bool insertedReference = false;
    };
    /// The fit's source or overlay card when the workspace lists it, else its display card
    /// (brought in step or made), listed in the workspace when it was not.
    std::optional<WorkspaceDisplayCard> resolveWorkspaceDisplayCard(const QUuid &analysisId, const QUuid &workspaceId);
    /// When a figure switches to the heat-map mode: its workspace (or a first one) is active,
    /// lists only existing heat maps and shows one of them when it can.
    void ensureHeatMapWorkspaceCardForAnalysisWorkspace(const std::optional<QUuid> &figureId);
    /// Deletes every heat-map card the fit owns, and their places in the workspaces.
    void deleteOwnedDisplayCard(const QUuid &analysisId);
    /// Deletes the heat-map cards the fit owns that no workspace lists and the fit does not name.
    void deleteOwnedDisplayCardIfUnreferenced(const QUuid &analysisId);
    /// Deletes a heat-map card with its spectrogram and its places in figures and workspaces;
    /// the fits drawn on it stay, shown by display cards of their own. False, changing
    /// nothing, when no heat-map card has the id.
    bool deleteHeatMapCard(const QUuid &id);
    /// Deletes a heat-map fit (custom fit) card with its results, its layers in every figure,
    /// its workspace listings and its display card; false when there is none.
    bool deleteHeatMapFitCard(const QUuid &id);
    bool deleteHeatMapCustomFitCard(const QUuid &id);
    /// Deletes an animated field card, its render state and its plots in every workspace;
    /// false when there is none.
    bool deleteAnimatedFieldCard(const QUuid &id);

    /// Selects and focuses a card of the figure (the active one by default) and presents it.
    void revealInFigure(const model::FigureCardRef &ref, const std::optional<QUuid> &workspaceId = std::nullopt);
    /// The figure that receives the assistant's new card of @p mode: the active one when it
    /// fits, else a new one; it is named, given the mode, raised and presented.
    QUuid prepareFigureForAssistantPlot(
        model::AnalysisWorkspaceMode mode, const std::optional<QString> &preferredName = std::nullopt);

    // ---- Figure layers (layers/) ---------------------------------------------------------------

    /// Whether the list of the card's kind holds a card with its id.
    bool containsCard(const model::AnalysisCardRef &ref) const;
    /// Takes a card out of every figure's supplemental entries, presentation and focus.
    void removeProjectSupplementalCardReferences(const model::AnalysisCardRef &ref);
    /// Brings the stored layer data of one figure (or all) in line with its cards.
    void normalizeFigureLayers(const std::optional<QUuid> &figureId = std::nullopt);
    /// The 3D scene of a 3D scatter, line, fit or custom-fit card; none for other kinds.
    std::optional<QUuid> sourcePlot3DCardID(const model::AnalysisCardRef &ref) const;
    /// The scatter, line, fit and custom-fit cards of a 3D scene, in that order.
    QList<model::AnalysisCardRef> plot3DChildRefs(const QUuid &sourceSceneID) const;
    /// Deletes a 3D layer card and its figure entries.
    void deletePlot3DChildGlobally(const model::AnalysisCardRef &ref);

    /// Shows or hides a card's layer or one of its outputs in its figure; registers "Show
    /// Layer" or "Hide Layer" when something changed.
    void setFigureLayerVisibility(const model::FigureLayerID &layer, bool isVisible, UndoManager *undoManager);
    /// Everything the figure stores about its layers' visibility; none for a missing figure.
    std::optional<FigureLayerVisibilityState> figureLayerVisibilityState(const QUuid &figureID) const;
    /// Writes the snapshot back over the keys of @p changes and, when that changed the figure,
    /// registers the way back under @p actionName.
    void restoreFigureLayerVisibilityState(const FigureLayerVisibilityState &state,
        const FigureLayerVisibilityChangeSet &changes, const QUuid &figureID, const QString &actionName,
        UndoManager *undoManager);

    /// Makes a member's layer (or output) its figure's focused layer, and brings the focused
    /// card, the heat-map workspace and the 3D and charts selections in line with it.
    void focusFigureLayer(const model::FigureLayerID &layer);
    void clearFigureLayerFocus(const QUuid &figureId);

    /// Stores the requested order of the figure's layers, completed with the members it leaves
    /// out (grouped by scene in a 3D figure); registers "Reorder Layers".
    void reorderFigureLayers(
        const QUuid &figureID, const QList<model::AnalysisCardRef> &order, UndoManager *undoManager);
    /// Registers the step that puts @p restoring back as the figure's stored order.
    void registerFigureLayerOrderUndo(
        const QUuid &figureID, const std::optional<QList<model::AnalysisCardRef>> &restoring, UndoManager *undoManager);
    /// Makes an existing card a layer of the figure through the entry its kind takes.
    void attachFigureLayer(const model::AnalysisCardRef &card, const QUuid &figureID);
    /// @p current with the cards of @p refs put back next to their nearest neighbours of the
    /// recorded order @p original.
    static std::optional<QList<model::AnalysisCardRef>> restoringPlot3DGroupOrder(
        const std::optional<QList<model::AnalysisCardRef>> &current,
        const std::optional<QList<model::AnalysisCardRef>> &original, const QSet<model::AnalysisCardRef> &refs);

    /// Takes a layer out of its figure: a primary or supplemental card leaves the figure and
    /// stays in the project ("Remove Layer"), a heat map leaves the figure's workspace ("Remove
    /// Heat Map"), a 3D scene leaves with its layer cards ("Remove Layer"), a heat-map overlay
    /// is deleted ("Delete Overlay"), a heat-map fit is deleted from the project and an
    /// animated field leaves the workspace (neither undoable). Other outputs stay.
    void removeFigureLayer(const model::FigureLayerID &layer, UndoManager *undoManager);
    /// Appends an overlay series to a heat map the workspace shows and focuses its layer;
    /// registers "Add Overlay". None when the workspace does not show the heat map.
    std::optional<QUuid> addHeatMapOverlay(
        const QUuid &parentCardID, const QUuid &workspaceID, UndoManager *undoManager);
    /// Deletes an overlay series and its layer entries in every figure showing the heat map;
    /// registers "Delete Overlay".
    void removeHeatMapOverlay(const QUuid &overlayID, const QUuid &parentCardID, const QUuid &workspaceID,
        UndoManager *undoManager, const HeatMapOverlayRemovalFocus &focusAfterRemoval);

    // Copies of cards as a figure shows them, made on each call and never stored.

    /// The figure's 3D scene to draw (the preferred one when the figure has it, else its
    /// first), none when that scene is hidden.
    std::optional<model::Plot3DCard> visiblePlot3DCard(
        const QUuid &figureID, const std::optional<QUuid> &preferredID) const;
    /// The scene's scatter (line) layers that are members of the figure, with its visibility
    /// and series colours.
    QList<model::Plot3DScatterCard> resolvedPlot3DScatterCards(const QUuid &sceneID, const QUuid &figureID) const;
    QList<model::Plot3DLineCard> resolvedPlot3DLineCards(const QUuid &sceneID, const QUuid &figureID) const;
    /// The heat map as the workspace's figure shows it; none when the figure does not show it.
    std::optional<model::HeatMapCard> resolvedHeatMapCard(const QUuid &cardID, const QUuid &workspaceID) const;
    /// Every heat-map fit (custom fit) card, with the heat-map figure's visibility and colours
    /// of its fit layer; the stored cards for any other figure.
    QList<model::HeatMapFitCard> resolvedHeatMapFitCards(const std::optional<QUuid> &figureID) const;
    QList<model::HeatMapCustomFitCard> resolvedHeatMapCustomFitCards(const std::optional<QUuid> &figureID) const;
    /// The animated field card when the figure shows it.
    std::optional<model::AnimatedFieldCard> resolvedAnimatedFieldCard(const QUuid &cardID, const QUuid &figureID) const;
    /// Whether a heat-map figure's layer list hides the animated field.
    bool isAnimatedFieldHidden(const QUuid &cardID, const QUuid &figureID) const;
    /// Shows or hides the fit layer of a heat-map fit in every heat-map figure holding it; no undo.
    void setHeatMapFitLayerVisibility(const model::AnalysisCardRef &card, bool isVisible);
    /// The pie, donut and stacked-bar (distribution) charts the figure shows, with their paint
    /// ranks from its layer order as `zIndex`, in painting order.
    QList<model::PieDonutChartCard> resolvedChartCards(const QUuid &figureID) const;
    QList<model::DistributionChartCard> resolvedDistributionCards(const QUuid &figureID) const;

    /// Moves a correlation card's legend to the given axes, clamped to its canvas; a missing
    /// axis keeps the live layout's. Registers "Move Correlation Colorbar".
    void setCorrelationLegendAxes(
        const QUuid &cardID, std::optional<double> x, std::optional<double> y, UndoManager *undoManager);
    /// Stores a legend position and bar height in the card and registers the way back.
    void restoreCorrelationLegendGeometry(const QUuid &cardID,
        const std::optional<model::CorrelationCanvasOffset> &position, double height, UndoManager *undoManager);

    /// Deletes a pie or donut chart (a correlation matrix) from the project and every figure;
    /// false when there is none. No undo of their own.
    bool deletePieDonutChart(const QUuid &id);
    bool deleteCorrelationMatrixCard(const QUuid &id);
    /// Deletes a chart card of the three chart kinds with an undo that puts it back into its
    /// list and its figures ("Delete from Project"); false for other kinds or a missing card.
    bool deleteSupplementalCardFromProject(const model::AnalysisCardRef &ref, UndoManager *undoManager);
    /// The figure's shown correlation matrix, the first of the project's order, as shown.
    std::optional<model::CorrelationMatrixCard> visibleCorrelationCard(const QUuid &figureID) const;
    /// Clears the figure's correlation views in one undo group ("Reset Correlations"): a card
    /// another figure holds leaves this figure, any other is deleted. False when the figure has
    /// no correlation matrix.
    bool resetCorrelationViews(const QUuid &figureID, UndoManager *undoManager);

    /// After a 3D layer card was made or moved to another scene: shows it in the figures that
    /// show its scene (attaching scene or card where needed) and out of those that no longer
    /// do. The figure that now shows it, or none.
    std::optional<QUuid> reconcileFigureOwnedPlot3DChild(const model::AnalysisCardRef &ref,
        const std::optional<QUuid> &previousSceneID, const std::optional<QUuid> &sourceSceneID,
        std::optional<bool> requestedVisibility);

    /// Takes an unlocked panel off a board; the selection lets go of it. False when nothing changed.
    bool removeComposePanel(const QUuid &boardId, const QUuid &panelId);

    // ---- Persistence (persistence/) -------------------------------------------------------------

    /// The reference stored in the user's settings; none when missing or unreadable.
    LastActiveProjectReference loadLastActiveProjectReference() const;
    /// Writes `lastActiveProjectReference` to the user's settings.
    void persistLastActiveProjectReference();
    /// Marks the content changed and schedules the autosave.
    void markProjectUnsaved();

    /// The document of the workspace's content (main thread only; never fails).
    ProjectData projectDataSnapshot(std::optional<AppMode> appMode, std::optional<Tab> selectedTab) const;
    /// The project document with the current mode and tab; throws model::CodingError.
    QByteArray encodedProjectDataSnapshot() const;
    /// The content fingerprint (no mode, no tab, sorted keys); throws model::CodingError.
    QByteArray projectContentFingerprint() const;
    /// The document bytes of @p data, encoded on @p worker (the application's pool when none)
    /// so a large workspace never holds up the main thread; a coding error comes back through
    /// the future as thrown.
    static QFuture<QByteArray> encodeProjectData(ProjectData data, QThreadPool *worker = nullptr);
    /// The content fingerprint of @p data, encoded the same way.
    static QFuture<QByteArray> encodeProjectContentFingerprint(ProjectData data, QThreadPool *worker = nullptr);
    /// Records the fingerprint (computed now when none is given) as the saved content.
    void markProjectSaved(const std::optional<QByteArray> &precomputedFingerprint);
    /// Recomputes the unsaved-changes flag and the save status from the fingerprint.
    void refreshProjectDirtyState(const std::optional<QByteArray> &precomputedFingerprint);
    /// Whether the workspace holds anything worth saving (a file, data, cards, chats...).
    bool hasProjectContent() const;

    /// Starts noticing content changes; the content now is the baseline when none is recorded.
    void startProjectDirtyObservation();
    /// Restarts the debounce of the autosave, or defers it while a batch is open.
    void scheduleAutosaveIfNeeded();
    /// The autosave of a quiet period: fingerprint, compare, encode and write off the main thread.
    void performDebouncedAutosaveOffMain();
    /// Runs @p body with autosaving held back; the outermost batch schedules it once after.
    void withProjectAutosaveBatch(const std::function<void()> &body);

    /// Encodes, writes and reads project documents off the main thread, one job at a time, so
    /// writes land in the order they were asked for.
    QThreadPool &projectDocumentWorker();

    /// Writes the workspace to @p url (encoding it now unless the bytes are given); true on
    /// success. Failures are reported on `errorMessage` and the save status.
    bool saveProject(const QUrl &url, const std::optional<QByteArray> &precomputedData,
        const std::optional<QByteArray> &precomputedFingerprint);
    /// Asks whether to save before the workspace is replaced or closed; false stops the caller.
    bool confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason reason);

    /// The user's data folder + "/Korvane/Autosaves" (not created here).
    QString defaultAnonymousAutosaveDirectory() const;
    /// Writes an untitled workspace to "anonymous-current.vorn"; true when it wrote the file.
    bool writeAnonymousAutosaveIfNeeded(
        const std::optional<QByteArray> &precomputedData, const std::optional<QByteArray> &precomputedFingerprint);
    /// Removes the untitled workspace's autosave file if this session wrote it; an earlier
    /// session's is kept. The workspace stops autosaving into a recovered file.
    void deleteAnonymousAutosaveIfPresent();
    void markLastActiveProjectAsAnonymous();
    /// The launch step, once per state: no project open means no last project. Before it, an
    /// earlier build's autosaves move into the autosave folder.
    void startFreshWorkspaceForLaunchIfNeeded();

    /// Opens a project document in place of the workspace: read and decoded off the main
    /// thread, then applied at once; a failure is reported and changes nothing. A file of the
    /// autosave folder opens as untitled recovered work, as @p asAnonymousRecovery asks.
    void loadProject(const QUrl &url, bool asAnonymousRecovery);
    /// The whole load of the document at @p url, synchronously; the reason it failed, or none.
    std::optional<QString> applyProjectData(const QUrl &url, ProjectLoadContext context);
    /// Applies a decoded document (the load's steps after reading).
    void applyDecodedProjectData(
        const ProjectData &data, const QUrl &url, ProjectLoadContext context, bool asAnonymousRecovery = false);
    static MigratedDualAxisCards migrateDualAxisCards(const QList<model::DualAxisCard> &cards);
    void applyLoadedProjectData(const ProjectData &data, const MigratedDualAxisCards &migratedDualAxis);
    void applyLoadedFigureState(const ProjectData &data, const MigratedDualAxisCards &migratedDualAxis);
    static QList<model::Variable> migrateProjectVariables(QList<model::Variable> variables);
    /// The one figure of a document that stores none.
    model::Figure legacyFigureWorkspace(const ProjectData &data) const;
    model::DistributionChartCard sanitizedDistributionChartCard(model::DistributionChartCard card) const;
    void applyLoadedHeatMapState(const ProjectData &data);
    void applyLoadedPlot3DState(const ProjectData &data);
    std::optional<model::Plot3DSelection> validPlot3DSelection(
        const std::optional<model::Plot3DSelection> &selection, const QSet<QUuid> &validPlot3DIds) const;
    void restoreAnalysisWorkspaceModes(const ProjectData &data);
    void applyLoadedAnnotations(const ProjectData &data);
    void migrateLegacyCardAnnotationsForLoad();
    void finalizeProjectLoad(const QUrl &url, bool asAnonymousRecovery);
    void finalizeEphemeralOnboardingLoad();
    /// The last save the title area reports for a loaded file: the time of the load, or for
    /// recovered untitled work the time the file was last written.
    QDateTime restoredProjectSaveDate(const QUrl &url, bool asAnonymousRecovery) const;

    // ---- Imports (imports/) ----------------------------------------------------------------------

    // Every operation that adds loaded files runs inside an import arrival, which collects the
    // files of one user action and, when it ends, selects them on the import page and makes
    // the current file follow. Import work finishes on the main thread; the returned futures
    // tell when (and rethrow a failure that was already reported on `errorMessage`).

    /// Runs @p body as an import arrival (@p returnTab: the page the user came from), or as
    /// part of the arrival already running, which then only takes a first return tab. The
    /// arrival closes when the body's future finishes, also when it fails.
    QFuture<void> performImportArrival(std::optional<Tab> returnTab, const std::function<QFuture<void>()> &body);
    /// Appends the files to `loadedFiles` as arrivals of the running arrival, or of one of
    /// their own. The only way imports add loaded files.
    void appendImportedFiles(const QList<model::DataFile> &files);

    /// The parser settings of every file import: detected delimiter, no skipped rows, "#"
    /// comments, detected header.
    static io::FileParser::Configuration defaultImportConfiguration();
    /// Imports one table file: size check, parse off the main thread, unique name, current
    /// file, trace entry. A failure is put on `errorMessage` and then fails the future.
    QFuture<void> importFile(const QUrl &url);
    /// Imports several files, parsed in parallel and added in the order they finish (with
    /// @p shouldMerge also their merge); never fails, reports on `errorMessage`.
    QFuture<void> importMultipleFiles(const QList<QUrl> &urls, bool shouldMerge);
    /// Imports pasted table text (none: the clipboard holds no text); @p hasHeader "yes", "no"
    /// or anything else for detection.
    void importFromClipboard(const std::optional<QString> &clipboardText, const QString &delimiter, qint64 skipRows,
        const QString &commentChar, const QString &hasHeader);

    /// Files chosen by the import command on @p originTab: another tab switches to the import
    /// page first and is offered as the way back.
    QFuture<void> importChosenFiles(const QList<QUrl> &urls, Tab originTab);
    /// One file through importFile, more through importMultipleFiles without merging; failures
    /// stay on `errorMessage`.
    QFuture<void> importDataFiles(const QList<QUrl> &urls);
    /// Files dropped on the main window: a workspace document alone is opened, one among other
    /// files refused with a message, anything else imported as chosen on the selected tab.
    QFuture<void> openDroppedFiles(const QList<QUrl> &urls);
    /// The import page's Update Preview: parses @p file's source again off the main thread and
    /// puts the result in its place with its identity (reloadedFilePreservingIdentity), as the
    /// current file when the page has it selected, with one trace section per file. Only a
    /// file's newest reparse is applied: an earlier one that ends later changes nothing. Gives
    /// true when applied; a failure is put on `errorMessage` and gives false.
    QFuture<bool> reloadFilePreview(const model::DataFile &file, const io::FileParser::Configuration &configuration);

    /// A numeric variable from the column's values (of @p sourceFile, or "Manual" without one).
    void createVariable(
        const QString &name, const model::DataColumn &column, const std::optional<model::DataFile> &sourceFile);
    /// One variable per usable column of the files, named "<file>: <column>", leaving out names
    /// that exist already; one autosave for the whole action.
    void importAllColumns(const QList<model::DataFile> &files);
    /// A numeric variable from values; without @p role: imported for a merge origin or a parent
    /// file, else user.
    void createVariable(const QString &name, const QList<double> &data, const QString &source,
        const std::optional<model::Variable::Role> &role, const std::optional<model::VariableProvenance> &provenance,
        const std::optional<model::ImportedMergeOrigin> &importMergeOrigin, const std::optional<QUuid> &parentFileId,
        const std::optional<QString> &parentColumnName, const std::optional<QList<qint64>> &originalIndices,
        const std::optional<model::BatchFilterConfig> &traceFilters);
    /// Replaces the variable's values (its row indices stay as they were); its name, or none
    /// for no values or no such variable.
    std::optional<QString> replaceVariableData(const QUuid &id, const QList<double> &values);
    /// @p parsed (a new parse of @p original) with the original's identity, merged columns,
    /// companion file and inputs, and its bookmark when the parse has none.
    static model::DataFile reloadedFilePreservingIdentity(
        const model::DataFile &original, const model::DataFile &parsed);
    /// One variable from the same column of several loaded files, one file after another.
    /// Throws MergedFileColumnVariableError and then changes nothing.
    MergedFileColumnVariableResult createMergedVariableFromFileColumn(const QString &name, const QString &fileScope,
        const std::optional<qint64> &columnNumber, const std::optional<QString> &columnName, const QStringList &fileIds,
        const std::optional<QString> &fileNameContains);

    /// The files' columns matched by name and their rows appended, as a new file named @p name
    /// over them; one file is returned unchanged, none gives none. Changes nothing.
    static std::optional<model::DataFile> mergeDataFiles(const QList<model::DataFile> &files, const QString &name);
    /// The import window's merge: "Merged_<first name>", added and made current, with a trace
    /// entry. None for fewer than two files.
    std::optional<model::DataFile> mergeFiles(const QList<model::DataFile> &files);
    /// The assistant's merge of the loaded files with these id texts, in loaded order.
    void mergeFilesByIds(const QStringList &ids, const QString &name);
    /// Takes a merged or derived file away again, handing the current file back to one of its
    /// inputs; refused with a message while one of its inputs is missing.
    void undoCombinedFile(const model::DataFile &file);

    /// The first loaded file with the id; none for no id.
    std::optional<model::DataFile> loadedFile(const std::optional<QUuid> &id) const;
    /// The first loaded file holding a column with the column's id (merged columns included).
    std::optional<model::DataFile> loadedFile(const model::DataColumn &column) const;
    /// Adds a file an animation derived from a loaded file (its first input), under a name no
    /// loaded file has ("pos 2.csv"), and makes it current. Throws
    /// model::AnimatedFieldFrameProviderError when that input is not loaded.
    model::DataFile registerDerivedAnimationFile(const model::DataFile &file);
    /// Removes the loaded file with the file's id; the variables made from it stay.
    void removeFile(const model::DataFile &file);
    /// The assistant's rename of a loaded file by its id text; `currentFile` keeps its copy.
    void renameFileById(const QString &id, const QString &newName);
    /// Gives the loaded file a companion file for the split, or none.
    void setAssistantFile(const QUuid &fileId, const std::optional<QUuid> &assistantId);

    /// Removes every variable with the variable's id; the revision advances even when none did.
    void removeVariable(const model::Variable &variable);
    /// Renames the first variable with the id, the name taken as given.
    void renameVariable(const QUuid &id, const QString &name);
    void removeCategoricalVariable(const model::CategoricalVariable &variable);
    void renameCategoricalVariable(const QUuid &id, const QString &name);

    /// @p baseName when no numeric or categorical variable has it, else the first free
    /// "<baseName>-v<n>" from n = 2 (exact, case-sensitive, untrimmed). The variable @p ignoring
    /// does not hold its name for this question.
    QString getUniqueVariableName(const QString &baseName, const std::optional<QUuid> &ignoring = std::nullopt) const;
    /// A copy of the first variable with @p id.
    std::optional<model::Variable> getVariable(const QUuid &id) const;

    /// "Open Workspace...": the unsaved-changes question, the open panel, the load.
    void triggerProjectImport();
    /// "Save Workspace As...": ends editing, asks for a file and saves there.
    void triggerProjectExport();
    /// The save command: to the workspace's file, or as "Save Workspace As..." without one.
    void saveProjectFromMenu();
    /// The save panel for the workspace document, proposing "Workspace.vorn".
    std::optional<QUrl> presentProjectSavePanel();
    /// Before a load: figure focus, animation playback and caches, the running task, the
    /// assistant's chats and transient state, the selected compose panel.
    void clearProjectScopedTransientStateForLoad();
    /// Before a load: every analysis result table, the in-progress sets and error texts.
    void clearNonPersistedAnalysisResultsForLoad();
    /// The 3D scene a selection belongs to.
    std::optional<QUuid> selectedPlot3DSelectionSourceId(const std::optional<model::Plot3DSelection> &selection) const;

    // ---- Workspace reset (workspace/) -----------------------------------------------------------

    /// Empties the workspace: no data, cards, results, chats or project; one empty figure and
    /// heat-map workspace; default appearances. Asks nothing and cannot be undone; the empty
    /// workspace counts as saved, and change tracking resumes only when it was on.
    void resetAll();

    // ---- Column edits (edits/) -------------------------------------------------------------------
    // Each edit finds the loaded file and then the column by id (parsed columns first, then the
    // added ones); an id that matches nothing makes it a silent no-op. With an undo manager it
    // registers one named step. The file shown in the data view follows the edited file.

    /// Renames the column and everything that names it: its header, merge origin and the
    /// variables made from it (which take the column's name); "Rename Column".
    void renameColumn(const QUuid &fileId, const QUuid &columnId, const QString &newName, UndoManager *undoManager);
    /// Transforms the column's values and those of the numeric variables made from it; named by
    /// the transform. A custom formula that does not compile to a function of x is refused with
    /// a message and changes nothing.
    void transformColumn(
        const QUuid &fileId, const QUuid &columnId, const model::ColumnTransform &transform, UndoManager *undoManager);
    /// Appends an empty column "Col_<n>" to the file's added columns; "Add Column".
    void addColumn(const QUuid &fileId, UndoManager *undoManager);
    /// Takes the column (and a parsed column's header) out of the file; "Delete Column".
    void removeColumn(const QUuid &fileId, const QUuid &columnId, UndoManager *undoManager);
    /// Replaces the column's values by @p values padded with NaN or cut to the file's row
    /// count; "Fill Column".
    void fillColumn(const QUuid &fileId, const QUuid &columnId, const QList<double> &values, UndoManager *undoManager);

    // Variables made in a batch from chosen columns of loaded files, and aligned on common rows.

    /// One variable per requested column name (the first one filtered) over the kept rows of
    /// every file, and before and after variables when the rows are split; one autosave.
    void createVariablesUnified(const QList<model::DataFile> &files, const QStringList &columnNames,
        const model::BatchFilterConfig &filterConfig);
    /// A text variable under a unique name, traced; its id.
    QUuid createCategoricalVariable(const QString &name, const QStringList &values, const QString &source,
        const std::optional<model::ImportedMergeOrigin> &importMergeOrigin, const std::optional<QUuid> &parentFileId,
        const std::optional<QString> &parentColumnName, const std::optional<QList<qint64>> &originalIndices,
        const std::optional<model::BatchFilterConfig> &traceFilters);
    /// One "_aligned" variable per chosen variable, all holding the rows that every one of them
    /// holds and that pass the filters; failures go to `errorMessage`.
    void intersectVariables(const QSet<QUuid> &variableIds, const model::BatchFilterConfig &config);

    // ---- Derived outputs (derived/) --------------------------------------------------------------
    // Every export and refresh writes its outputs through the four registry operations. An
    // export keeps the ids they return on its card and passes them back next time, so the same
    // outputs are replaced in place. Asynchronous exports report to @p done once, on the main
    // thread; the returned call cancels the engine work.

    /// Replaces the variable @p id in place (a non-empty @p name renames it as given), or appends
    /// a derived variable under a unique name; non-finite values are stored as NaN. Either way
    /// the variable is derived and fresh. Returns its id.
    QUuid upsertFitVariable(const std::optional<QUuid> &id, const QString &name, const QList<double> &data,
        const QString &source, const std::optional<model::VariableProvenance> &provenance);
    /// Replaces the function @p id, else the card's earlier function of the same output kind,
    /// keeping its id and creation time; else appends @p function. Stored fresh; returns its id.
    QUuid upsertDerivedFunction(const std::optional<QUuid> &id, const model::DerivedFunction &function);
    /// Removes the function and clears every card field that draws or records it.
    void deleteDerivedFunction(const QUuid &id);
    /// Flags every refreshable output of the source card as stale with @p reason.
    void markDerivedOutputsStale(const QUuid &sourceId, const QString &reason);

    /// The card's fitted curve (power law, truncated or custom, first stored) as a function.
    std::optional<QString> exportPDFCardFunction(const QUuid &cardId);
    /// The histogram's Gaussian fit, else its custom fit, as a function.
    std::optional<QString> exportHistogramFitFunction(const QUuid &cardId);
    /// The provenance of a PDF card's fit function: refreshable, named after the card's
    /// `fitLabel` or "PDF fit: " and the variable.
    static model::VariableProvenance pdfFitFunctionProvenance(const model::FitCard &card, const QString &variableName);
    /// The provenance of a histogram's fit function: not refreshable, named after the card's
    /// `dataLabel` or "Histogram fit: " and the variable.
    static model::VariableProvenance histogramFitFunctionProvenance(
        const model::HistogramCard &card, const QString &variableName);
    /// The formula of a sum of @p componentCount Gaussians ("A1 * exp(...) + A2 * ..."); one
    /// unnumbered Gaussian for a count of one or less.
    static QString gaussianFormula(qint64 componentCount);
    /// The fitted functions of the XY analysis cards, not yet stored.
    static model::DerivedFunction derivedFunction(const model::FitResult &result, const model::FitCard &card);
    static model::DerivedFunction derivedFunction(const model::TruncatedFitResult &result, const model::FitCard &card);
    static model::DerivedFunction derivedFunction(const model::BinFitCustomResult &result, const model::FitCard &card);
    static model::DerivedFunction derivedFunction(
        const model::GaussianFitResult &result, const model::HistogramCard &card);
    static model::DerivedFunction derivedFunction(
        const model::CustomFitResult &result, const model::HistogramCard &card);

    /// A label made safe as part of a name: trimmed, every character that is no letter or
    /// number as "_", runs of "_" joined and stripped at the ends; @p fallback, as given, when
    /// nothing is left.
    static QString sanitizedDerivedOutputBase(const QString &text, const QString &fallback);
    /// The provenance of a PDF card's variables: refreshable, named after its `dataLabel` or
    /// "PDF card: " and the variable.
    static model::VariableProvenance pdfCardProvenance(
        const model::FitCard &card, const QString &variableName, model::VariableProvenance::OutputKind outputKind);
    static model::VariableProvenance xminDiagnosticProvenance(const model::XminDiagnosticCard &card,
        const model::XminTestResult &result, model::VariableProvenance::OutputKind outputKind);
    /// The scaling function of a collapse over its master curve: the fitted model when it has
    /// one, else the empirical curve.
    static model::DerivedFunction derivedFunction(const model::FSSCollapseResult &result,
        const model::FSSCollapseCard &card, const model::PlotPoints &masterPoints);
    /// E = A * S^gamma, named after the card's labels or its variables.
    model::DerivedFunction derivedFunction(const model::ESScalingResult &result, const model::ESFitCard &card) const;
    /// The fitted 1/f^alpha law; none when the fit cannot make one.
    std::optional<model::DerivedFunction> derivedFunction(
        const model::PSDResult &result, const model::PSDCard &card) const;

    // The variable exports of analysis cards. Each records its outputs' ids on the card;
    // a card or result that is missing exports nothing (some with their message).

    /// The bins, bin widths and fitted line of the card's first stored fit, and its function.
    std::optional<PDFCardVariableNames> exportPDFCardVariables(const QUuid &cardId);
    /// The scanned xmin candidates and their distances.
    std::optional<XminDiagnosticVariableNames> exportXminDiagnosticVariables(const QUuid &cardId);
    std::optional<QString> exportFSSCollapseFunction(const QUuid &cardId);
    /// The master curve in log10 coordinates, then the scaling function.
    std::optional<FSSCollapseVariableNames> exportFSSCollapseVariables(const QUuid &cardId);
    std::optional<QString> exportESScalingFunction(const QUuid &cardId);
    /// The binned points and the fitted line in log10 coordinates, then the scaling function.
    std::optional<ESScalingVariableNames> exportESScalingVariables(const QUuid &cardId);
    std::optional<QString> exportPSDFitFunction(const QUuid &cardId);
    /// The spectrum, and the fit function when the result has a usable fit.
    std::optional<PSDVariableNames> exportPSDVariables(const QUuid &cardId);
    /// One variable per column of the peak table: centres, heights, widths, areas.
    std::optional<PeakTableVariableNames> exportPeakTableVariables(const QUuid &cardId);
    /// The fitted curves: x, total, baseline and one per component.
    std::optional<PeakCurveVariableNames> exportPeakDeconvolutionCurves(const QUuid &cardId);

    /// The Gaussian fit evaluated at the card's data points, saved as a Z variable.
    std::optional<QString> exportHeatMapFitZVariable(const QUuid &cardId);
    /// The custom fit evaluated at the card's data points by the engine, saved as a Z variable.
    python::PythonCall exportHeatMapCustomFitZVariable(
        const QUuid &cardId, std::function<void(std::optional<QString>)> done);
    /// The fitted surface of a heat-map fit card as a derived surface function.
    std::optional<QString> exportHeatMapFitFunction(const QUuid &cardId);
    std::optional<QString> exportHeatMapCustomFitFunction(const QUuid &cardId);
    /// The heat map's cells as three derived variables: centres and values.
    std::optional<XYZVariableNames> exportHeatMapBinnedVariables(const QUuid &cardId);
    /// A spectrogram card's grid as three derived variables of one row per cell, frequency-major:
    /// time (x), frequency (y) and power (z); their stored names.
    std::optional<XYZVariableNames> exportSpectrogramVariables(const QUuid &cardId);
    /// The fitted surface sampled on its grid as three derived variables.
    std::optional<XYZVariableNames> exportHeatMapFitSurfaceVariables(const QUuid &cardId);
    python::PythonCall exportHeatMapCustomFitSurfaceVariables(
        const QUuid &cardId, std::function<void(std::optional<XYZVariableNames>)> done);

    // Refresh of stale outputs.

    /// Runs the source card of the variable or function @p id again and rebuilds that card's
    /// outputs from the new result; @p done gets true when the card was recomputed and at least
    /// one output rebuilt. Refreshes run one after another, and a refresh of a card that is
    /// already waiting or running joins it, so one recompute serves every output of a card.
    /// Cancelling @p task stops the run it started, which fails as the refresh.
    void refreshDerivedOutputAndRecompute(
        const QUuid &id, std::function<void(bool)> done = {}, const AnalysisRunTask &task = {});
    /// Rebuilds the outputs of a card of @p kind from its stored result, by the exports the card
    /// recorded; true when an export produced something.
    bool refreshDerivedSource(model::VariableProvenance::SourceKind kind, const QUuid &sourceId);
    /// The xmin search range of a card: 10^min to 10^max of its typed exponents, when it uses
    /// one and they rise.
    static std::optional<std::pair<double, double>> resolvedXminRange(const model::XminDiagnosticCard &card);
    /// The hard upper limit of a truncated card that uses one: 10^ its typed exponent.
    static std::optional<double> resolvedHardXmax(const model::XminDiagnosticCard &card);

    // Fitted heat-map surfaces: evaluation, sampling grid and export names (pure).

    /// z at (x[i], y[i]) for i below the shorter count; NaN where a coordinate is not finite, a
    /// width is zero or z is not finite.
    static QList<double> evaluateGaussian2D(
        const model::HeatMapGaussian2DFitResult &result, const QList<double> &xValues, const QList<double> &yValues);
    /// The offset plus every component's term; NaN where any term is.
    static QList<double> evaluateGaussianMixture2D(const model::HeatMapGaussianMixture2DFitResult &result,
        const QList<double> &xValues, const QList<double> &yValues);
    /// The cell centres of a grid over the two variables' ranges; empty when a bound is not finite.
    static SurfaceGridAxes surfaceGridAxes(const model::Variable &xVariable, const model::Variable &yVariable,
        std::optional<qint64> binsX, std::optional<qint64> binsY, qint64 fallbackResolution);
    /// "surface_fit_x_<base>_<short id>" and its y and z siblings.
    static XYZVariableNames surfaceVariableNames(const QString &label, const QString &fallback, const QUuid &id);
    /// "surface_function_<base>_<short id>".
    static QString surfaceFunctionName(const QString &label, const QString &fallback, const QUuid &id);

    // ---- Analysis runs (runs/) --------------------------------------------------------------
    // A run reports to @p done once, on the main thread: at once when it ends before calling the
    // engine, else when the engine has answered. Cancelling @p task stands in for cancelling
    // the task that awaits the run. Runs that answer with a record report failures as the
    // record's error and in `errorMessage` behind their prefix; they store nothing (but the FSS
    // collapse). Runs that answer true or false store and trace their results themselves.

    /// A power law fitted to the variable's binned density in log space (or to the pre-binned
    /// bins); the bin count is clamped to 1...1000.
    void fitPowerLaw(const model::Variable &variable, qint64 nBins, model::BinningType binningType,
        std::optional<double> xmin, std::optional<double> xmax, const std::optional<QList<double>> &preBinnedCenters,
        const std::optional<QList<double>> &preBinnedDensities, AnalysisRunCompletion<model::FitResult> done,
        const AnalysisRunTask &task = {});
    void fitTruncatedPowerLaw(const model::Variable &variable, qint64 nBins, model::BinningType binningType,
        std::optional<double> xmin, std::optional<double> xmax, const std::optional<QList<double>> &preBinnedCenters,
        const std::optional<QList<double>> &preBinnedDensities, AnalysisRunCompletion<model::TruncatedFitResult> done,
        const AnalysisRunTask &task = {});
    /// The typed formula fitted in log space; the record takes the card's id.
    void fitBinFitCustom(const QUuid &cardId, const model::Variable &variable, qint64 nBins,
        model::BinningType binningType, const QString &formula, std::optional<double> xmin, std::optional<double> xmax,
        const std::optional<QString> &initialGuesses, const std::optional<QList<double>> &preBinnedCenters,
        const std::optional<QList<double>> &preBinnedDensities, AnalysisRunCompletion<model::BinFitCustomResult> done,
        const AnalysisRunTask &task = {});
    /// The empirical CCDF of the variable with a tail fit of @p fitType.
    void computeCDF(const model::Variable &variable, std::optional<double> xmin, std::optional<double> xmax,
        model::CDFCard::FitMode fitType, AnalysisRunCompletion<model::CDFFitResult> done,
        const AnalysisRunTask &task = {});
    /// The xmin sweep; `xminProgress` shows its progress while it runs. An older
    /// `errorMessage` stays unless the sweep fails.
    void computeXminTest(const model::Variable &variable, const QString &distributionType,
        std::optional<std::pair<double, double>> xminRange, std::optional<double> xmax, bool detailedSweep,
        AnalysisRunCompletion<model::XminTestResult> done, const AnalysisRunTask &task = {});
    /// The FSS collapse of the card's rows, read from its typed settings; stores the result,
    /// marks the card's outputs stale and traces it. Leaves the busy flags alone.
    void computeFSSCollapse(
        const QUuid &cardId, AnalysisRunCompletion<model::FSSCollapseResult> done, const AnalysisRunTask &task = {});
    /// E = A * S^gamma of the paired samples; leaves `isStopping` alone.
    void esScalingFit(const model::Variable &sVariable, const model::Variable &eVariable, bool doBinning, qint64 nBins,
        std::optional<double> sMin, std::optional<double> sMax, AnalysisRunCompletion<model::ESScalingResult> done,
        const AnalysisRunTask &task = {});
    /// The density histogram of the variable; leaves the busy flags alone.
    void computeHistogramBins(const model::Variable &variable, qint64 nBins, std::optional<double> xmin,
        std::optional<double> xmax, AnalysisRunCompletion<model::HistogramBinnedData> done,
        const AnalysisRunTask &task = {});

    /// The heat-map chart's grid preparation, which the surface fits need; the application
    /// installs it. Without it a surface fit fails.
    HeatMapGridPreparation heatMapGridPreparation;
    /// A rotated Gaussian fitted to the source card's grid (at least 20 cells), inside the fit
    /// card's region of interest when it has one.
    void fitHeatMapGaussian2D(const model::HeatMapFitCard &fitCard, const model::HeatMapCard &sourceCard,
        AnalysisRunCompletion<model::HeatMapGaussian2DFitResult> done, const AnalysisRunTask &task = {});
    /// max(peakCount, 2) Gaussians (at most 6 fitted), with 25 cells for each asked for.
    void fitHeatMapGaussianMixture2D(const model::HeatMapFitCard &fitCard, const model::HeatMapCard &sourceCard,
        AnalysisRunCompletion<model::HeatMapGaussianMixture2DFitResult> done, const AnalysisRunTask &task = {});
    /// The card's formula (typed or predefined) fitted to the grid (at least 20 cells).
    void fitHeatMapCustom2D(const model::HeatMapCustomFitCard &fitCard, const model::HeatMapCard &sourceCard,
        AnalysisRunCompletion<model::HeatMapCustomFitResult> done, const AnalysisRunTask &task = {});

    /// The PSD of the card's signal with its power-law fit, stored under the card; failures
    /// also go to `psdErrorByCardId`. False on every failure.
    void runPSDFit(const QUuid &cardId, std::function<void(bool)> done, const AnalysisRunTask &task = {});
    /// The spectrogram of a spectrogram heat-map card, stored under the card, whose default
    /// titles follow it. False on every failure.
    void runSpectrogram(const QUuid &cardId, std::function<void(bool)> done, const AnalysisRunTask &task = {});

    /// The card's variables and window texts read as the numbers of one peak analysis.
    PeakFitInputsResolution resolvePeakFitInputs(const QUuid &cardId) const;
    /// The card's five detection thresholds read as numbers.
    static PeakDetectionParametersResolution resolvePeakDetectionParameters(const model::PeakFitCard &card);
    /// Replaces the card's seeds with one per detected peak; failures also go to
    /// `peakFitErrorByCardId`. False on every failure.
    void detectPeaksForCard(const QUuid &cardId, std::function<void(bool)> done, const AnalysisRunTask &task = {});
    /// Fits the card's enabled seeds (detected first when it has none) and stores the result
    /// under the card. False on every failure, and when the card was deleted meanwhile.
    void runPeakDeconvolution(const QUuid &cardId, std::function<void(bool)> done, const AnalysisRunTask &task = {});

    /// The trimmed figure name the assistant asked for; none for no name, a blank one or the
    /// title of a workspace mode.
    static std::optional<QString> customAssistantFigureName(const std::optional<QString> &name);
    /// Keeps the grid-contour status of existing heat-map cards only (after a card is deleted).
    void pruneHeatMapGridContourStatus();
    /// The assistant's file filter, which filters nothing: it writes its console line and
    /// answers false, so the caller reports the filter as not supported.
    [[nodiscard]] bool filterFileById(const QString &id, const QString &criteria);

    // Axis ranges of the analysis charts, recomputed from the stored cards, variables and
    // results. Each writes xMin, xMax, yMin, yMax one change at a time and leaves the ranges as
    // they were when it finds nothing to show.

    /// Data units: the binned histograms' edges and the fits' curves, y from 0 to a rounded top.
    void updateHistogramAxisRanges();
    /// Whole decades of the CDF results' positive values; y up to 0 (a probability of 1).
    void updateCDFAxisRanges();
    /// The shown XY cards' data (non-finite values skipped) and error bars, with 10% margins.
    void updateXYAxisRanges();
    /// Decimal logarithms of the shown energy-size cards' clouds, binned points and fitted lines.
    void updateESScalingAxisRanges();
    /// The histogram's upper y bound for a tallest bar @p value: one nice step (1, 2, 5 or 10
    /// times a power of ten, about a fifth of the value) above the first multiple at or above it.
    static double histogramSmartYAxisMax(double value);

    // ---- Undo (undo/) ---------------------------------------------------------------------------

    /// The application's one undo history; undoable operations take it as their optional
    /// `UndoManager *` (see state/undo/UndoManager.h).
    UndoManager &undoManager() const { return *m_undoManager; }

Q_SIGNALS:
    /// An observable field changed (or was written in place, or has no equality).
    void fieldChanged(korvane::state::AppStateField field);
    /// A wiki link came in; the wiki window shows it.
    void wikiLinkRequested(const QUrl &url);
    /// The assistant should show in its own window (it is not pinned to the main window).
    void assistantWindowRequested();

private:
    friend class AppStateCardClearing;

    void fieldStored(Field field, bool told) override;
    static QSet<model::VariablesPanelSectionID> allVariablesPanelSections();
    static model::ChartAppearanceSettings pageAppearance(
        QStringView xLabel, QStringView yLabel, std::pair<double, double> xRange, std::pair<double, double> yRange);

    /// A category per row of the source's variable; none when the variable is gone.
    std::optional<QList<std::optional<model::DistributionCategoryValue>>> distributionLabels(
        const model::DistributionGroupSource &source) const;
    void expandVariablesPanelSection(model::VariablesPanelSectionID section);
    void resetVariablesPanelSectionsToContentDefaults();
    QList<QUuid> figureIds(const model::FigureCardRef &ref) const;
    /// The variables the figure references now; empty for a missing figure.
    QSet<QUuid> referencedVariablesOf(const QUuid &figureId) const;
    /// The referenced variables of each listed figure, before a change.
    QMap<QUuid, QSet<QUuid>> referencedVariablesByFigure(const QList<QUuid> &figureIds) const;
    void recordFigureCardCreated(const QUuid &workspaceId, model::AnalysisWorkspaceMode workspaceMode,
        AppAnalyticsFigureFamily family, const QString &kind);

    // Project persistence.
    void connectProjectDirtySignals();
    /// Records that the unsaved-changes flag was decided for the content at @p revision; it
    /// stands while no content change follows.
    void noteProjectContentSettled(quint64 revision);
    /// The unsaved-changes flag for the question: as it stands when nothing changed since it was
    /// decided, else from a fingerprint made on the worker while the window waits.
    void refreshProjectDirtyStateForQuestion();
    void recordFingerprintFailure(const QString &reason);
    /// The bookkeeping of a successful save to @p url, on the main thread.
    void recordProjectFileSaved(const QUrl &url, const std::optional<QByteArray> &fingerprint);
    void recordProjectSaveFailure(const QString &reason);
    /// Saves the snapshot to @p url on the document worker; @p done gets whether it saved, or
    /// none when another document replaced the workspace meanwhile (nothing is recorded then).
    /// An autosave passes the workspace generation it was made for: the worker writes nothing
    /// once a reset or a load has raised it.
    void saveProjectOffMain(const QUrl &url, const std::optional<QByteArray> &precomputedData,
        const std::optional<QByteArray> &precomputedFingerprint, std::function<void(std::optional<bool>)> done,
        std::optional<quint64> autosaveGeneration = std::nullopt);
    /// The untitled workspace's own autosave file: the recovered file it was opened from, or
    /// "anonymous-current.vorn" in the autosave folder.
    QString anonymousAutosaveFilePath() const;
    QString anonymousAutosaveDirectory() const;
    /// The doubled folder an earlier build wrote its autosaves into.
    QString earlierBuildAnonymousAutosaveDirectory() const;
    void moveEarlierBuildAnonymousAutosaves();
    /// Whether @p path lies in the autosave folder (or the earlier build's), links resolved.
    bool isInAnonymousAutosaveFolder(const QString &path) const;
    /// Whether @p path is the workspace's own file, its project file or the recovered file it
    /// autosaves into (links resolved): never moved, pruned or deleted as an autosave.
    bool isWorkspaceOwnFile(const QString &path) const;
    /// Makes the anonymous autosave folder and keeps an earlier session's file; the reason it
    /// could not, or none.
    std::optional<QString> prepareAnonymousAutosaveFolder();
    /// Moves an earlier session's anonymous autosave aside, once per session.
    std::optional<QString> setAsideEarlierAnonymousAutosave();
    /// Writes the anonymous autosave on the document worker, unless a reset or a load raised
    /// the workspace generation past @p generation first; @p done gets the outcome.
    void writeAnonymousAutosaveOffMain(
        const QByteArray &data, const QByteArray &fingerprint, quint64 generation, std::function<void(bool)> done);
    bool recordAnonymousAutosave(const std::optional<QString> &failure, const std::optional<QByteArray> &fingerprint);
    void reportProjectLoadFailure(const QString &reason);
    /// Makes the content just loaded the saved baseline; its fingerprint is made on the worker.
    void recordLoadedContentAsSaved();
    /// The fingerprint of a loaded baseline still on the worker, made now.
    void settleLoadedContentBaseline();

    // Refreshes of derived outputs, one source card at a time; the first is the one running.
    void refreshDerivedSourceAndRecompute(model::VariableProvenance::SourceKind kind, const QUuid &sourceId,
        std::function<void(bool)> done, const AnalysisRunTask &task);
    void startNextDerivedRefresh();
    QList<DerivedRefreshRequest> m_derivedRefreshes;
    bool m_derivedRefreshRunning = false;

    // Column edits and batch variables (edits/).
    /// The kept rows of a batch file divided at the alpha value where the metric column peaks
    /// (in the file, or in its assistant file); publishes `lastSplitInfo`. None: no split.
    std::optional<BatchRowSplit> splitBatchRows(
        const model::DataFile &file, const QList<qsizetype> &keptRows, const model::BatchFilterConfig &config);
    /// Aligns variables without a source file by position; lengths must agree.
    void alignBatchVariables(const QList<model::Variable> &selectedVars, const model::BatchFilterConfig &config);

    // Imports (imports/).
    void closeImportArrival(const DataImportArrivalToken &token, const std::optional<QUuid> &currentFileIDAtStart);
    void syncCurrentFileToImportSelection();
    /// @p name, or "<name> (<n>)" from n = 2 when one of @p existingNames (default: the loaded
    /// files' names) has it.
    QString makeUniqueLoadedFileName(const QString &name, const std::optional<QSet<QString>> &existingNames) const;
    /// The merge origin of a column named @p columnName (trimmed, case-blind) across @p files;
    /// none unless it came from two or more differently named files.
    static std::optional<model::ImportedMergeOrigin> importMergeOrigin(
        const QString &columnName, const QList<model::DataFile> &files);
    /// The column's texts, or its numbers as "%.15g" texts (empty for NaN).
    static QStringList strings(const model::DataColumn &column);

    AccountState *m_account;
    AIState *m_ai;
    model::FigureState *m_figure;
    AppAnalyticsTracking *m_analytics;
    QSettings *m_assistantPresentationDefaults;
    QSettings *m_projectRecoveryDefaults;
    assistant::HostedAIService *m_hostedAIService;
    assistant::PCCAssistantService *m_pccAssistantService;
    python::PythonEngine *m_pythonEngine;
    io::FileParser m_fileParser;
    std::unique_ptr<model::AnnotationManager> m_annotationManager;
    std::unique_ptr<AnimatedFieldPlaybackRegistry> m_animatedSurfacePlaybackRegistry;
    std::unique_ptr<AnimatedSurfaceFrameCoordinatorRegistry> m_animatedSurfaceFrameCoordinatorRegistry;
    std::unique_ptr<UndoManager> m_undoManager;
    /// The document worker: a child object, made on first use.
    QThreadPool *m_projectDocumentWorker = nullptr;
    bool m_projectDirtySignalsConnected = false;
    bool m_anonymousAutosaveSetAside = false;
    /// The recovered file the untitled workspace autosaves into (its canonical path), and
    /// whether this session has written it.
    std::optional<QString> m_recoveredAnonymousAutosave;
    bool m_recoveredAnonymousAutosaveWritten = false;
    /// One more per reset and per loaded document, so work begun for the workspace before is
    /// not applied to it; shared with the worker, which checks it just before an autosave writes.
    std::shared_ptr<std::atomic<quint64>> m_projectWorkspaceGeneration = std::make_shared<std::atomic<quint64>>(0);
    /// One more per content change noticed; the revision for which the unsaved-changes flag was
    /// last decided, if none has been noticed since.
    quint64 m_projectContentRevision = 0;
    std::optional<quint64> m_settledProjectContentRevision;
    /// The content a load recorded as saved, until the worker hands back its fingerprint.
    std::shared_ptr<const ProjectData> m_loadedContentBaseline;
    /// Per file, the number of its latest Update Preview; an earlier reparse is not applied.
    QHash<QUuid, quint64> m_previewReloadGenerations;
};

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/annotation/AnnotationManager.h"
#include "model/figure/FigureState.h"
#include "python/PythonEngine.h"
#include "state/animation/AnimatedFieldPlaybackRegistry.h"
#include "state/animation/AnimatedSurfaceFrameCoordinatorRegistry.h"
#include "state/core/AppStateSettings.h"
#include "state/undo/UndoManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTimer>

namespace korvane::state {

AppState::AppState(const AppStateServices &services, bool warmUpPython, QObject *parent)
    : QObject(parent)
    , m_account(services.account)
    , m_ai(services.ai)
    , m_figure(services.figure)
    , m_analytics(services.analytics)
    , m_assistantPresentationDefaults(services.assistantPresentationDefaults)
    , m_projectRecoveryDefaults(services.projectRecoveryDefaults)
    , m_hostedAIService(services.hostedAIService)
    , m_pccAssistantService(services.pccAssistantService)
    , m_pythonEngine(services.pythonEngine)
    , m_annotationManager(std::make_unique<model::AnnotationManager>())
    , m_animatedSurfacePlaybackRegistry(std::make_unique<AnimatedFieldPlaybackRegistry>())
    , m_animatedSurfaceFrameCoordinatorRegistry(std::make_unique<AnimatedSurfaceFrameCoordinatorRegistry>())
    , m_undoManager(std::make_unique<UndoManager>(*this))
{
    Q_ASSERT(
        m_account && m_ai && m_figure && m_analytics && m_assistantPresentationDefaults && m_projectRecoveryDefaults);

    // Every field holds its construction value now; from here on each assignment runs the
    // field's change handler.
    isAssistantPinned.set(AppStateSettings::assistantPinned.read(*m_assistantPresentationDefaults));
    lastActiveProjectReference.set(loadLastActiveProjectReference());

    const std::optional<model::Figure> active = m_figure->figure(m_figure->activeFigureId());
    figureUI.set(active ? active->ui : model::ChartAppearanceSettings());
    syncPlotUIFromFigure();

    if (heatMapWorkspaces().isEmpty()) {
        model::HeatMapWorkspace first;
        first.name = QStringLiteral("Heatmaps 1");
        heatMapWorkspaces.set({first});
        activeHeatMapWorkspaceId.set(first.id);
    }
    normalizeHeatMapPanelLayouts();

    // The engine starts on its own thread; the state does not wait for it.
    if (warmUpPython && m_pythonEngine)
        m_pythonEngine->start();
}

AppState::~AppState() = default;

bool AppState::shouldWarmUpPythonByDefault()
{
    // The nearest thing to the platform's loaded bundles here is the running program itself.
    return shouldWarmUpPython(QProcessEnvironment::systemEnvironment(), {QCoreApplication::applicationFilePath()});
}

bool AppState::shouldWarmUpPython(const QProcessEnvironment &environment, const QStringList &loadedBundlePaths)
{
    // Our own test programs mark themselves with KORVANE_TEST_HOST (tests/common/TestMain.cpp).
    if (environment.contains(QStringLiteral("XCTestConfigurationFilePath"))
        || environment.contains(QStringLiteral("KORVANE_TEST_HOST")))
        return false;
    for (const QString &path : loadedBundlePaths) {
        if (path.endsWith(QStringLiteral(".xctest"), Qt::CaseSensitive))
            return false;
    }
    return true;
}

void AppState::fieldStored(Field field, bool told)
{
    // The change handlers run on every assignment, told or not.
    switch (field) {
    case Field::variables:
        variablesRevision.bump();
        break;
    case Field::derivedFunctions:
        derivedFunctionsRevision.bump();
        break;
    case Field::analysisFitResults:
    case Field::analysisTruncatedResults:
    case Field::binFitCustomResults:
    case Field::esScalingResults:
    case Field::psdResults:
    case Field::spectrogramResults:
    case Field::peakDeconvolutionResults:
    case Field::xminDiagnosticResults:
    case Field::aucResults:
    case Field::fssCollapseResults:
    case Field::histogramBinnedData:
    case Field::histogramGaussianResults:
    case Field::histogramCustomResults:
    case Field::cdfFitResults:
        analysisResultsRevision.bump();
        break;
    case Field::isAssistantPinned:
        if (told)
            AppStateSettings::assistantPinned.write(*m_assistantPresentationDefaults, isAssistantPinned());
        break;
    case Field::lastActiveProjectReference:
        persistLastActiveProjectReference();
        break;
    case Field::figureUI:
        syncPlotUIFromFigure();
        if (!isSwitchingFigure)
            m_figure->persistUI(figureUI());
        break;
    case Field::xyPlotUI:
        syncFigureUIFromChild(xyPlotUI());
        break;
    case Field::analysisUI:
        syncFigureUIFromChild(analysisUI());
        break;
    case Field::cdfUI:
        syncFigureUIFromChild(cdfUI());
        break;
    case Field::esScalingUI:
        syncFigureUIFromChild(esScalingUI());
        break;
    case Field::histogramUI:
        syncFigureUIFromChild(histogramUI());
        break;
    default:
        break;
    }
    if (told)
        Q_EMIT fieldChanged(field);
}

QSet<model::VariablesPanelSectionID> AppState::allVariablesPanelSections()
{
    const auto sections = model::storedCases<model::VariablesPanelSectionID>();
    return QSet<model::VariablesPanelSectionID>(sections.begin(), sections.end());
}

model::ChartAppearanceSettings AppState::pageAppearance(
    QStringView xLabel, QStringView yLabel, std::pair<double, double> xRange, std::pair<double, double> yRange)
{
    model::ChartAppearanceSettings settings(xLabel.toString(), yLabel.toString());
    std::tie(settings.xMin, settings.xMax) = xRange;
    std::tie(settings.yMin, settings.yMax) = yRange;
    return settings;
}

model::FigureCatalogInput AppState::catalogInput() const
{
    model::FigureCatalogInput input;
    input.xyPlotCards = xyPlotCards();
    input.dualAxisCards = dualAxisCards();
    input.histogramCards = histogramCards();
    input.histogramCustomFitCards = histogramCustomFitCards();
    input.analysisFitCards = analysisFitCards();
    input.cdfCards = cdfCards();
    input.xminDiagnosticCards = xminDiagnosticCards();
    input.aucCards = aucCards();
    input.esScalingFitCards = esScalingFitCards();
    input.psdCards = psdCards();
    input.peakFitCards = peakFitCards();
    input.fssCollapseCards = fssCollapseCards();
    input.heatMapCards = heatMapCards();
    input.heatMapFitCards = heatMapFitCards();
    input.heatMapCustomFitCards = heatMapCustomFitCards();
    input.plot3DCards = plot3DCards();
    input.plot3DScatterCards = plot3DScatterCards();
    input.plot3DLineCards = plot3DLineCards();
    input.plot3DFitCards = plot3DFitCards();
    input.plot3DCustomFitCards = plot3DCustomFitCards();
    input.correlationMatrixCards = correlationMatrixCards();
    input.pieDonutChartCards = pieDonutChartCards();
    input.distributionChartCards = distributionChartCards();
    input.animatedLineCards = animatedLineCards();
    input.animatedFieldCards = animatedFieldCards();
    input.variables = variables();
    input.derivedFunctions = derivedFunctions();
    input.analysisFitResults = analysisFitResults();
    input.analysisTruncatedResults = analysisTruncatedResults();
    input.binFitCustomResults = binFitCustomResults();
    input.cdfFitResults = cdfFitResults();
    input.histogramBinnedData = histogramBinnedData();
    input.histogramGaussianResults = histogramGaussianResults();
    input.histogramCustomResults = histogramCustomResults();
    input.aucResults = aucResults();
    input.xminDiagnosticResults = xminDiagnosticResults();
    input.fssCollapseResults = fssCollapseResults();
    input.esScalingResults = esScalingResults();
    input.psdResults = psdResults();
    input.peakDeconvolutionResults = peakDeconvolutionResults();
    input.heatMapGaussianFitResults = heatMapGaussianFitResults();
    input.heatMapGaussianMixtureFitResults = heatMapGaussianMixtureFitResults();
    input.heatMapCustomResults = heatMapCustomResults();
    input.spectrogramResults = spectrogramResults();
    input.figures = m_figure->figures();
    input.heatMapWorkspaces = heatMapWorkspaces();
    input.analysisWorkspaceModes = analysisWorkspaceModes();
    return input;
}

model::AnalysisWorkspaceMode AppState::analysisWorkspaceMode(const QUuid &figureId) const
{
    return analysisWorkspaceModes().value(figureId, model::AnalysisWorkspaceMode::xy);
}

} // namespace korvane::state

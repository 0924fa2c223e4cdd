// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteConnectionSettings.h"
#include "model/annotation/PlotAnnotation.h"
#include "model/appearance/ChartAppearanceSettings.h"
#include "model/assistant/AIChat.h"
#include "model/cards/TimeSeriesPlotSettings.h"
#include "model/charts/ChartsCardRef.h"
#include "model/compose/ComposeBoard.h"
#include "model/data/CategoricalVariable.h"
#include "model/data/DataFile.h"
#include "model/figure/FigureCatalogInput.h"
#include "model/figure/FigurePanelLayout.h"
#include "model/figure/VariablesPanelScope.h"
#include "model/plot3d/Plot3DSelection.h"
#include "state/assistant/AISavedScript.h"
#include "state/core/AppMode.h"
#include "state/core/AppStateTab.h"
#include "state/trace/PythonExecutionTraceEntry.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::state {

/// The project document: the whole persistent content of the state, one member per top-level
/// key, in the document's order. Members with a value when their key is missing are plain;
/// the others stay absent when missing and are written only when present. A plain value
/// holding no reference to the live state, so it may be encoded on any thread.
struct ProjectData
{
    template <typename T> using ByCard = QMap<QUuid, T>;
    using Annotations = QList<model::PlotAnnotation>;

    qint64 version = 1;
    QList<model::DataFile> loadedFiles;
    QList<PythonExecutionTraceEntry> pythonExecutionTraceEntries;
    io::RemoteConnectionSettings remoteImportSettings;
    QList<model::Variable> variables;
    std::optional<QList<model::DerivedFunction>> derivedFunctions;
    std::optional<QList<model::CategoricalVariable>> categoricalVariables;
    std::optional<QList<model::VariablesPanelSectionID>> collapsedVariablesPanelSections;
    QList<AISavedScript> savedScripts;
    QList<model::AIChat> chats;
    std::optional<QUuid> activeChatID;
    QList<model::FitCard> analysisFitCards;
    std::optional<ByCard<model::FitResult>> analysisFitResults;
    std::optional<ByCard<model::TruncatedFitResult>> analysisTruncatedResults;
    std::optional<ByCard<model::BinFitCustomResult>> binFitCustomResults;
    std::optional<QList<model::AUCCard>> aucCards;
    QList<model::ESFitCard> esScalingFitCards;
    QList<model::PSDCard> psdCards;
    ByCard<model::PSDResult> psdResults;
    QList<model::PeakFitCard> peakFitCards;
    ByCard<model::PeakDeconvolutionResult> peakDeconvolutionResults;
    ByCard<model::SpectrogramResult> spectrogramResults;
    QList<model::XYPlotCard> xyPlotCards;
    QList<model::AnimatedLineCard> animatedLineCards;
    std::optional<QList<model::DualAxisCard>> dualAxisCards;
    std::optional<QList<model::HeatMapCard>> heatMapCards;
    QList<model::AnimatedFieldCard> animatedFieldCards;
    std::optional<QList<model::HeatMapFitCard>> heatMapFitCards;
    std::optional<QList<model::HeatMapCustomFitCard>> heatMapCustomFitCards;
    std::optional<QList<model::HeatMapWorkspace>> heatMapWorkspaces;
    std::optional<QUuid> activeHeatMapWorkspaceId;
    std::optional<ByCard<model::FigurePanelLayout>> heatMapPanelLayouts;
    std::optional<ByCard<model::FigurePanelLayout>> heatMapPanelRestoreLayouts;
    std::optional<QList<model::Plot3DCard>> plot3DCards;
    std::optional<QList<model::Plot3DScatterCard>> plot3DScatterCards;
    std::optional<QList<model::Plot3DLineCard>> plot3DLineCards;
    std::optional<QList<model::Plot3DFitCard>> plot3DFitCards;
    std::optional<QList<model::Plot3DCustomFitCard>> plot3DCustomFitCards;
    std::optional<QUuid> selectedPlot3DCardId;
    std::optional<model::Plot3DSelection> selectedPlot3DSelection;
    std::optional<QList<model::CorrelationMatrixCard>> correlationMatrixCards;
    std::optional<QList<model::PieDonutChartCard>> pieDonutChartCards;
    std::optional<QList<model::DistributionChartCard>> distributionChartCards;
    std::optional<model::ChartsCardRef> selectedChartsCardRef;
    std::optional<QList<model::ComposeBoard>> composeBoards;
    std::optional<QUuid> selectedComposeBoardId;
    std::optional<QList<model::CDFCard>> cdfCards;
    std::optional<QList<model::XminDiagnosticCard>> xminDiagnosticCards;
    std::optional<ByCard<model::XminTestResult>> xminDiagnosticResults;
    std::optional<ByCard<model::AUCResult>> aucResults;
    std::optional<QList<model::FSSCollapseCard>> fssCollapseCards;
    std::optional<ByCard<model::FSSCollapseResult>> fssCollapseResults;
    std::optional<QList<model::HistogramCard>> histogramCards;
    std::optional<QList<model::HistogramCustomFitCard>> histogramCustomFitCards;
    std::optional<ByCard<model::HistogramBinnedData>> histogramBinnedData;
    std::optional<ByCard<model::GaussianFitResult>> histogramGaussianResults;
    std::optional<ByCard<model::CustomFitResult>> histogramCustomResults;
    /// Never part of the content fingerprint.
    std::optional<AppMode> appMode;
    /// Never part of the content fingerprint.
    std::optional<AppStateTab> selectedTab;
    std::optional<QUuid> timeSeriesXVariableId;
    ByCard<model::TimeSeriesPlotSettings> timeSeriesYSettings;
    Annotations analysisAnnotations;
    Annotations esScalingAnnotations;
    /// Read from earlier documents (empty when missing); a snapshot never fills it.
    std::optional<Annotations> heatMapAnnotations;
    Annotations xyPlotAnnotations;
    Annotations cdfAnnotations;
    Annotations histogramAnnotations;
    std::optional<model::ChartAppearanceSettings> figureUI;
    std::optional<model::ChartAppearanceSettings> xyPlotUI;
    std::optional<model::ChartAppearanceSettings> analysisUI;
    std::optional<model::ChartAppearanceSettings> cdfUI;
    std::optional<model::ChartAppearanceSettings> esScalingUI;
    std::optional<model::ChartAppearanceSettings> histogramUI;
    std::optional<QList<model::Figure>> figures;
    std::optional<QUuid> activeFigureId;
    /// Keyed by the figure id's text, as stored.
    std::optional<QMap<QString, model::AnalysisWorkspaceMode>> analysisWorkspaceModes;
    std::optional<ByCard<model::FigurePanelLayout>> figurePanelLayouts;
    std::optional<ByCard<model::FigurePanelLayout>> figurePanelRestoreLayouts;
    std::optional<ByCard<Annotations>> heatMapWorkspaceAnnotations;
    std::optional<ByCard<Annotations>> figureAnnotations;
    std::optional<ByCard<Annotations>> plot3DAnnotations;
};

/// The XY plot cards that a document's dual-axis cards became, and for each dual-axis card id
/// the id of its XY plot card (the same id).
struct MigratedDualAxisCards
{
    QList<model::XYPlotCard> cards;
    QMap<QUuid, QUuid> idMap;
};

/// Reading is all or nothing: a value of the wrong type anywhere fails the whole document,
/// except "timeSeriesYSettings", read as an id map, else as the earlier array of settings
/// (filed under each one's id), else as an empty map.
void encode(model::Json &out, const ProjectData &value);
void decode(const model::Json &in, ProjectData &value);

} // namespace korvane::state

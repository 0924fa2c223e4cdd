// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/persistence/ProjectData.h"

#include "model/coding/RecordMembers.h"

namespace korvane::state {

namespace {

// Every top-level key of the document, in its order.
constexpr auto projectMembers = [](auto &data, auto &&visit) {
    visit("version", data.version);
    visit("loadedFiles", data.loadedFiles);
    visit("pythonExecutionTraceEntries", data.pythonExecutionTraceEntries);
    visit("remoteImportSettings", data.remoteImportSettings);
    visit("variables", data.variables);
    visit("derivedFunctions", data.derivedFunctions);
    visit("categoricalVariables", data.categoricalVariables);
    visit("collapsedVariablesPanelSections", data.collapsedVariablesPanelSections);
    visit("savedScripts", data.savedScripts);
    visit("chats", data.chats);
    visit("activeChatID", data.activeChatID);
    visit("analysisFitCards", data.analysisFitCards);
    visit("analysisFitResults", data.analysisFitResults);
    visit("analysisTruncatedResults", data.analysisTruncatedResults);
    visit("binFitCustomResults", data.binFitCustomResults);
    visit("aucCards", data.aucCards);
    visit("esScalingFitCards", data.esScalingFitCards);
    visit("psdCards", data.psdCards);
    visit("psdResults", data.psdResults);
    visit("peakFitCards", data.peakFitCards);
    visit("peakDeconvolutionResults", data.peakDeconvolutionResults);
    visit("spectrogramResults", data.spectrogramResults);
    visit("xyPlotCards", data.xyPlotCards);
    visit("animatedLineCards", data.animatedLineCards);
    visit("dualAxisCards", data.dualAxisCards);
    visit("heatMapCards", data.heatMapCards);
    visit("animatedFieldCards", data.animatedFieldCards);
    visit("heatMapFitCards", data.heatMapFitCards);
    visit("heatMapCustomFitCards", data.heatMapCustomFitCards);
    visit("heatMapWorkspaces", data.heatMapWorkspaces);
    visit("activeHeatMapWorkspaceId", data.activeHeatMapWorkspaceId);
    visit("heatMapPanelLayouts", data.heatMapPanelLayouts);
    visit("heatMapPanelRestoreLayouts", data.heatMapPanelRestoreLayouts);
    visit("plot3DCards", data.plot3DCards);
    visit("plot3DScatterCards", data.plot3DScatterCards);
    visit("plot3DLineCards", data.plot3DLineCards);
    visit("plot3DFitCards", data.plot3DFitCards);
    visit("plot3DCustomFitCards", data.plot3DCustomFitCards);
    visit("selectedPlot3DCardId", data.selectedPlot3DCardId);
    visit("selectedPlot3DSelection", data.selectedPlot3DSelection);
    visit("correlationMatrixCards", data.correlationMatrixCards);
    visit("pieDonutChartCards", data.pieDonutChartCards);
    visit("distributionChartCards", data.distributionChartCards);
    visit("selectedChartsCardRef", data.selectedChartsCardRef);
    visit("composeBoards", data.composeBoards);
    visit("selectedComposeBoardId", data.selectedComposeBoardId);
    visit("cdfCards", data.cdfCards);
    visit("xminDiagnosticCards", data.xminDiagnosticCards);
    visit("xminDiagnosticResults", data.xminDiagnosticResults);
    visit("aucResults", data.aucResults);
    visit("fssCollapseCards", data.fssCollapseCards);
    visit("fssCollapseResults", data.fssCollapseResults);
    visit("histogramCards", data.histogramCards);
    visit("histogramCustomFitCards", data.histogramCustomFitCards);
    visit("histogramBinnedData", data.histogramBinnedData);
    visit("histogramGaussianResults", data.histogramGaussianResults);
    visit("histogramCustomResults", data.histogramCustomResults);
    visit("appMode", data.appMode);
    visit("selectedTab", data.selectedTab);
    visit("timeSeriesXVariableId", data.timeSeriesXVariableId);
    visit("timeSeriesYSettings", data.timeSeriesYSettings);
    visit("analysisAnnotations", data.analysisAnnotations);
    visit("esScalingAnnotations", data.esScalingAnnotations);
    visit("heatMapAnnotations", data.heatMapAnnotations);
    visit("xyPlotAnnotations", data.xyPlotAnnotations);
    visit("cdfAnnotations", data.cdfAnnotations);
    visit("histogramAnnotations", data.histogramAnnotations);
    visit("figureUI", data.figureUI);
    visit("xyPlotUI", data.xyPlotUI);
    visit("analysisUI", data.analysisUI);
    visit("cdfUI", data.cdfUI);
    visit("esScalingUI", data.esScalingUI);
    visit("histogramUI", data.histogramUI);
    visit("figures", data.figures);
    visit("activeFigureId", data.activeFigureId);
    visit("analysisWorkspaceModes", data.analysisWorkspaceModes);
    visit("figurePanelLayouts", data.figurePanelLayouts);
    visit("figurePanelRestoreLayouts", data.figurePanelRestoreLayouts);
    visit("heatMapWorkspaceAnnotations", data.heatMapWorkspaceAnnotations);
    visit("figureAnnotations", data.figureAnnotations);
    visit("plot3DAnnotations", data.plot3DAnnotations);
};

using TimeSeriesSettings = ProjectData::ByCard<model::TimeSeriesPlotSettings>;

// The settings map, or the earlier array of settings filed under each one's id (the later of
// two with one id wins); anything unreadable is an empty map.
TimeSeriesSettings timeSeriesSettings(const model::KeyedDecoder &document)
{
    if (const std::optional<TimeSeriesSettings> map
        = document.tolerant<std::optional<TimeSeriesSettings>>("timeSeriesYSettings", std::nullopt))
        return *map;
    TimeSeriesSettings filed;
    for (const model::TimeSeriesPlotSettings &settings :
        document.tolerant<QList<model::TimeSeriesPlotSettings>>("timeSeriesYSettings", {}))
        filed.insert(settings.id, settings);
    return filed;
}

} // namespace

void encode(model::Json &out, const ProjectData &value)
{
    out = model::encodeMembers(value, projectMembers);
}

void decode(const model::Json &in, ProjectData &value)
{
    const model::KeyedDecoder document(in, "ProjectData");
    ProjectData data;
    projectMembers(data, [&](std::string_view key, auto &member) {
        using Member = std::remove_reference_t<decltype(member)>;
        if constexpr (std::is_same_v<Member, TimeSeriesSettings>)
            member = timeSeriesSettings(document);
        else if constexpr (model::IsOptionalMember<Member>::value)
            member = document.optional<typename Member::value_type>(key);
        else
            document.read(key, member);
    });
    // The one list that is read with an empty default but never written.
    if (!data.heatMapAnnotations)
        data.heatMapAnnotations.emplace();
    value = std::move(data);
}

} // namespace korvane::state

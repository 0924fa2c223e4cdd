// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/automation/AutomationID.h"
#include "model/coding/Json.h"

#include "common/TestSupport.h"

#include <QtCore/QSet>

using namespace korvane::model;
using T = AutomationScenarioTag;

namespace {

QStringList values(const QList<AutomationIdentifier> &identifiers)
{
    QStringList list;
    for (const AutomationIdentifier &identifier : identifiers)
        list.append(identifier.value);
    return list;
}

const AutomationCatalogGroup *findGroup(const QList<AutomationCatalogGroup> &catalog, const QString &name)
{
    for (const AutomationCatalogGroup &group : catalog) {
        if (group.name == name)
            return &group;
    }
    return nullptr;
}

const QList<T> workspaceTags {
    T::workspaceXY, T::workspaceHeatMap, T::workspacePlot3D, T::workspaceCorrelations, T::workspaceCharts};

} // namespace

TEST(AutomationID, SingleIdentifierValues)
{
    struct Case
    {
        const AutomationIdentifier &(*constant)();
        const char *value;
    };
    const Case cases[] = {
        {&AutomationID::topbarWikiButton, "topbar-wiki-button"},
        {&AutomationID::topbarAccountButton, "topbar-account-button"},
        {&AutomationID::topbarAskAgentField, "topbar-ask-agent-field"},
        {&AutomationID::topbarAppearanceMenu, "topbar-appearance-menu"},
        {&AutomationID::fullscreenAppBar, "fullscreen-app-bar"},
        {&AutomationID::topbarAskAgentControl, "topbar-ask-agent-control"},
        {&AutomationID::dataImportCreateVariables, "data-import-create-variables"},
        {&AutomationID::dataImportAddData, "data-import-add-data"},
        {&AutomationID::dataImportFileList, "data-import-file-list"},
        {&AutomationID::dataImportUpdatePreview, "data-import-update-preview"},
        {&AutomationID::dataImportMerge, "data-import-merge"},
        {&AutomationID::dataImportBrowseFiles, "data-import-browse-files"},
        {&AutomationID::dataImportFromServer, "data-import-from-server"},
        {&AutomationID::dataImportPasteClipboard, "data-import-paste-clipboard"},
        {&AutomationID::dataImportResetAll, "data-import-reset-all"},
        {&AutomationID::dataImportSelectVariablesExport, "data-import-select-variables-export"},
        {&AutomationID::dataPreviewTable, "data-preview-table"},
        {&AutomationID::dataPreviewEmptyState, "data-preview-empty-state"},
        {&AutomationID::dataImportWorkspaceSummary, "data-import-workspace-summary"},
        {&AutomationID::figurePanelMaximizeControl, "figure-panel-maximize-control"},
        {&AutomationID::figurePanelMinimizeControl, "figure-panel-minimize-control"},
        {&AutomationID::figurePanelDeleteControl, "figure-panel-delete-control"},
        {&AutomationID::pythonExecutionTraceCollapsedControl, "python-execution-trace-collapsed-control"},
        {&AutomationID::workspaceHeaderExport, "workspace-header-export"},
        {&AutomationID::workspaceNewFigure, "workspace-new-figure"},
        {&AutomationID::workspaceTile, "workspace-tile"},
        {&AutomationID::figureCanvasScrollArea, "figure-canvas-scroll-area"},
        {&AutomationID::analysisWorkspaceInspector, "analysis-workspace-inspector"},
        {&AutomationID::pythonExecutionTracePanel, "python-execution-trace-panel"},
        {&AutomationID::animatedSurfaceSource, "card-plot3d-animated-surface-source"},
        {&AutomationID::animatedParticleMaxPoints, "card-plot3d-animated-particle-max-points"},
        {&AutomationID::xyCardVariableX, "card-xy-picker-x"},
        {&AutomationID::xyCardVariableY, "card-xy-picker-y"},
        {&AutomationID::xyCardPlotType, "card-xy-plot-type"},
        {&AutomationID::xyCardRibbonLowerVariable, "card-xy-ribbon-y-low"},
        {&AutomationID::xyCardRibbonUpperVariable, "card-xy-ribbon-y-high"},
        {&AutomationID::fitCardVariable, "card-fit-variable"},
        {&AutomationID::fitCardDensitiesVariable, "card-fit-densities-y"},
        {&AutomationID::fitCardFitType, "card-fit-type"},
        {&AutomationID::esCardVariableS, "card-es-variable-s"},
        {&AutomationID::esCardVariableE, "card-es-variable-e"},
        {&AutomationID::psdCardVariableSignal, "card-psd-variable-signal"},
        {&AutomationID::psdCardVariableTime, "card-psd-variable-time"},
        {&AutomationID::peakCardVariableX, "card-peak-variable-x"},
        {&AutomationID::peakCardVariableY, "card-peak-variable-y"},
        {&AutomationID::heatMapCardVariableX, "card-heatmap-picker-x"},
        {&AutomationID::heatMapCardVariableY, "card-heatmap-picker-y"},
        {&AutomationID::heatMapCardVariableZ, "card-heatmap-picker-z"},
        {&AutomationID::heatMapCardSpectrogramSignal, "card-heatmap-spectrogram-signal"},
        {&AutomationID::heatMapCardSpectrogramTime, "card-heatmap-spectrogram-time"},
        {&AutomationID::heatMapCardAggregationMode, "card-heatmap-aggregation-mode"},
        {&AutomationID::chartsCardCategorySource, "card-charts-category-source"},
        {&AutomationID::chartsCardValueVariable, "card-charts-value-variable"},
        {&AutomationID::chartsCardStackedDateSource, "card-charts-stacked-date-source"},
        {&AutomationID::chartsCardStackedCategorySource, "card-charts-stacked-category-source"},
        {&AutomationID::chartsCardStackedCountVariable, "card-charts-stacked-count-variable"},
        {&AutomationID::chartsCardWideValueVariables, "card-charts-wide-value-variables"},
        {&AutomationID::xyCardAxisSide, "card-xy-axis-side"},
        {&AutomationID::xyCardStepPosition, "card-xy-step-position"},
        {&AutomationID::xyCardRibbonMode, "card-xy-ribbon-mode"},
        {&AutomationID::fitCardBinning, "card-fit-binning"},
        {&AutomationID::heatMapCardBinShape, "card-heatmap-bin-shape"},
        {&AutomationID::heatMapCardDensityValueMode, "card-heatmap-density-value-mode"},
        {&AutomationID::chartsCardType, "card-charts-type"},
        {&AutomationID::chartsCardDataShape, "card-charts-data-shape"},
        {&AutomationID::chartsCardSort, "card-charts-sort"},
        {&AutomationID::correlationsInspectorMode, "card-correlations-mode"},
        {&AutomationID::correlationsCardDisplay, "card-correlations-display"},
        {&AutomationID::correlationsCardOrdering, "card-correlations-ordering"},
        {&AutomationID::animatedSurfaceLoop, "card-plot3d-animated-surface-loop"},
        {&AutomationID::animatedParticleAllPoints, "card-plot3d-animated-particle-all-points"},
        {&AutomationID::plot3DCameraAzimuth, "card-plot3d-camera-azimuth"},
        {&AutomationID::plot3DVisualHeight, "card-plot3d-visual-height"},
        {&AutomationID::animatedSurfaceTimeline, "card-plot3d-animated-surface-timeline"},
        {&AutomationID::animatedSurfaceFPS, "card-plot3d-animated-surface-fps"},
        {&AutomationID::animatedFieldTimeline, "card-heatmap-animated-field-timeline"},
        {&AutomationID::correlationsCardThreshold, "card-correlations-threshold"},
        {&AutomationID::correlationsCardCellSize, "card-correlations-cell-size"},
        {&AutomationID::composePanelEditSnapshot, "compose-panel-edit-snapshot"},
        {&AutomationID::composePanelRefreshSnapshot, "compose-panel-refresh-snapshot"},
        {&AutomationID::exportResetToDefaults, "export-reset-to-defaults"},
        {&AutomationID::exportCancel, "export-cancel"},
        {&AutomationID::exportConfirm, "export-confirm"},
        {&AutomationID::composeToolbarExportBoard, "compose-toolbar-export-board"},
        {&AutomationID::exportSizeWidth, "export-size-width"},
        {&AutomationID::exportSizeHeight, "export-size-height"},
        {&AutomationID::exportAspectCustomWidth, "export-aspect-custom-width"},
        {&AutomationID::exportAspectCustomHeight, "export-aspect-custom-height"},
        {&AutomationID::exportDPICustom, "export-dpi-custom"},
        {&AutomationID::exportSizePresetMenu, "export-size-preset-menu"},
        {&AutomationID::composeAddFigureMenu, "compose-add-figure-menu"},
        {&AutomationID::exportAspectMenu, "export-aspect-menu"},
        {&AutomationID::exportTrimEmptyEdges, "export-trim-empty-edges"},
        {&AutomationID::exportPresentationRootLayer, "export-presentation-root-layer"},
        {&AutomationID::composeBoardCanvas, "compose-board-canvas"},
        {&AutomationID::exportPanelShell, "export-panel-shell"},
        {&AutomationID::assistantHeaderChatHistoryButton, "assistant.header.chat-history-button"},
        {&AutomationID::assistantHeaderNewChatButton, "assistant.header.new-chat-button"},
        {&AutomationID::assistantPinButton, "assistant.pin-button"},
        {&AutomationID::assistantInputStopButton, "assistant.input.stop-button"},
        {&AutomationID::assistantInputSendButton, "assistant.input.send-button"},
        {&AutomationID::assistantConfirmationConfirmButton, "assistant.confirmation.confirm-button"},
        {&AutomationID::assistantConfirmationCancelButton, "assistant.confirmation.cancel-button"},
        {&AutomationID::assistantInputText, "assistant.input.text"},
        {&AutomationID::assistantFooterModelSelector, "assistant.footer.model-selector"},
        {&AutomationID::assistantFooterThinkingSelector, "assistant.footer.thinking-selector"},
        {&AutomationID::assistantConfirmationCard, "assistant.confirmation-card"},
        {&AutomationID::assistantExecutionStatus, "assistant.execution-status"},
        {&AutomationID::settingsWindowRoot, "settings-window-root"},
        {&AutomationID::accountAuthAppleButton, "account-auth-apple-button"},
        {&AutomationID::accountAuthGoogleButton, "account-auth-google-button"},
        {&AutomationID::accountAuthCreateEmailField, "account-auth-create-email-field"},
        {&AutomationID::accountAuthCreatePasswordField, "account-auth-create-password-field"},
        {&AutomationID::accountAuthExistingEmailField, "account-auth-existing-email-field"},
        {&AutomationID::accountAuthExistingPasswordField, "account-auth-existing-password-field"},
        {&AutomationID::accountAuthEmailDisclosure, "account-auth-email-disclosure"},
        {&AutomationID::accountAuthSheet, "account-auth-sheet"},
        {&AutomationID::onboardingTourPrimaryAction, "onboarding-tour-primary-action"},
        {&AutomationID::onboardingDemoWorkspaceReturnButton, "onboarding-demo-workspace-return-button"},
        {&AutomationID::onboardingTourCoachCard, "onboarding-tour-coach-card"},
        {&AutomationID::onboardingDemoWorkspaceBanner, "onboarding-demo-workspace-banner"},
        {&AutomationID::onboardingCommandLBadge, "onboarding-command-l-badge"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.constant().value, QString::fromUtf8(c.value));
}

TEST(AutomationID, FamilyMembers)
{
    struct Case
    {
        const char *name;
        QStringList members;
    };
    const Case cases[] = {
        {"top-level-tab", {"top-level-tab-1", "top-level-tab-2", "top-level-tab-3"}},
        {"analysis-mode",
            {"analysis-mode-xy", "analysis-mode-heatMap", "analysis-mode-plot3D", "analysis-mode-correlations",
                "analysis-mode-charts"}},
        {"analysis-inspector-section",
            {"analysis-inspector-section-variables", "analysis-inspector-section-results",
                "analysis-inspector-section-formatting", "analysis-inspector-section-annotations"}},
        {"analysis-workspace-transient-panel",
            {"analysis-workspace-transient-panel-addPlot", "analysis-workspace-transient-panel-runAnalysis"}},
        {"workspace-header", {"workspace-header-addPlot", "workspace-header-runAnalysis"}},
        {"workspace-xy-addPlot-item", {"workspace-xy-addPlot-xy", "workspace-xy-addPlot-animated-line"}},
        {"workspace-xy-runAnalysis-item",
            {"workspace-xy-runAnalysis-histogram", "workspace-xy-runAnalysis-analysis", "workspace-xy-runAnalysis-cdf",
                "workspace-xy-runAnalysis-xmin-diagnostic", "workspace-xy-runAnalysis-auc",
                "workspace-xy-runAnalysis-fss-collapse", "workspace-xy-runAnalysis-es-scaling",
                "workspace-xy-runAnalysis-psd", "workspace-xy-runAnalysis-peak-deconvolution"}},
        {"workspace-heatMap-addPlot-item",
            {"workspace-heatMap-addPlot-heat-map", "workspace-heatMap-addPlot-overlay-series",
                "workspace-heatMap-addPlot-animated-field"}},
        {"workspace-heatMap-runAnalysis-item",
            {"workspace-heatMap-runAnalysis-joint-density-map", "workspace-heatMap-runAnalysis-density-gaussian-fit",
                "workspace-heatMap-runAnalysis-density-custom-fit",
                "workspace-heatMap-runAnalysis-surface-gaussian-fit",
                "workspace-heatMap-runAnalysis-surface-custom-fit", "workspace-heatMap-runAnalysis-spectrogram"}},
        {"workspace-plot3D-addPlot-item",
            {"workspace-plot3D-addPlot-surface", "workspace-plot3D-addPlot-scatter", "workspace-plot3D-addPlot-line",
                "workspace-plot3D-addPlot-animated-surface", "workspace-plot3D-addPlot-animated-particles"}},
        {"workspace-correlations-addPlot-item", {"workspace-correlations-addPlot-correlation-view"}},
        {"workspace-charts-addPlot-item",
            {"workspace-charts-addPlot-chart", "workspace-charts-addPlot-stacked-bar",
                "workspace-charts-addPlot-distribution-chart"}},
        {"card-plot3d-picker", {"card-plot3d-picker-x", "card-plot3d-picker-y", "card-plot3d-picker-z"}},
        {"export-appearance", {"export-appearance-Paper", "export-appearance-Dark", "export-appearance-Transparent"}},
        {"export-format", {"export-format-PNG Image", "export-format-JPEG Image", "export-format-Vector PDF"}},
        {"export-size-mode", {"export-size-mode-Preset", "export-size-mode-Custom"}},
        {"export-size-unit", {"export-size-unit-mm", "export-size-unit-in", "export-size-unit-px"}},
        {"export-dpi", {"export-dpi-300", "export-dpi-600"}},
        {"compose-board-panel",
            {"compose-board-panel-0", "compose-board-panel-1", "compose-board-panel-2", "compose-board-panel-3",
                "compose-board-panel-4"}},
        {"assistant.demo.try-this",
            {"assistant.demo.file-operations-trim-split.try-this",
                "assistant.demo.file-operations-filter-summarize.try-this",
                "assistant.demo.synthetic-variables.try-this", "assistant.demo.batch-workflows.try-this",
                "assistant.demo.transformations.try-this", "assistant.demo.distribution-fits.try-this",
                "assistant.demo.heavy-tail-analysis.try-this", "assistant.demo.correlations.try-this",
                "assistant.demo.scaling-laws.try-this", "assistant.demo.density-fitting.try-this",
                "assistant.demo.xy-plots.try-this", "assistant.demo.heat-map-visualization.try-this",
                "assistant.demo.three-d-surfaces.try-this", "assistant.demo.categorical-charts.try-this",
                "assistant.demo.compose-export.try-this"}},
        {"settings-section",
            {"settings-section-account", "settings-section-appearance", "settings-section-assistant",
                "settings-section-updates", "settings-section-keyboardShortcuts"}},
    };
    const QList<AutomationCatalogGroup> catalog = AutomationID::catalog();
    for (const Case &c : cases) {
        const AutomationCatalogGroup *group = findGroup(catalog, QString::fromUtf8(c.name));
        ASSERT_TRUE(group) << c.name;
        EXPECT_EQ(values(group->identifiers), c.members) << c.name;
    }
    EXPECT_EQ(AutomationID::topLevelTab().pattern, QStringLiteral("top-level-tab-\\(shortcutNumber)"));
    EXPECT_EQ(
        AutomationID::assistantDemoTryThis().pattern, QStringLiteral("assistant.demo.\\(capability.id).try-this"));
    EXPECT_EQ(AutomationID::exportDPI().pattern, QStringLiteral("export-dpi-\\(choice.rawValue)"));
}

TEST(AutomationID, EveryAttachableValueIsDistinct)
{
    QSet<QString> seen;
    QSet<QString> familyNames;
    qsizetype singles = 0;
    for (const AutomationCatalogGroup &group : AutomationID::catalog()) {
        const bool single = group.identifiers.size() == 1 && group.identifiers.first().value == group.name;
        singles += single ? 1 : 0;
        if (!single)
            familyNames.insert(group.name);
        for (const AutomationIdentifier &identifier : group.identifiers) {
            EXPECT_FALSE(seen.contains(identifier.value)) << identifier.value.toStdString();
            seen.insert(identifier.value);
        }
    }
    EXPECT_EQ(seen.size(), 208);
    EXPECT_EQ(singles, 122);
    EXPECT_EQ(familyNames.size(), 21);
    EXPECT_FALSE(familyNames.intersects(seen));
}

TEST(AutomationID, FamiliesDeriveAnyParameter)
{
    const AutomationIdentifierFamily<int> &tabs = AutomationID::topLevelTab();
    EXPECT_EQ(tabs(2), tabs.members[1]);
    const AutomationIdentifier outside = tabs(7);
    EXPECT_EQ(outside.value, QStringLiteral("top-level-tab-7"));
    EXPECT_EQ(outside.description, tabs.description);
    EXPECT_EQ(outside.scenarios, QList<T> {T::topBar});
    EXPECT_EQ(AutomationID::composeBoardPanel()(5).value, QStringLiteral("compose-board-panel-5"));
    EXPECT_EQ(AutomationID::exportDPI()(150).value, QStringLiteral("export-dpi-150"));
    EXPECT_EQ(
        AutomationID::exportFormat()(QStringLiteral("PNG Image")).value, QStringLiteral("export-format-PNG Image"));
}

TEST(AutomationID, ScenariosAndAddressing)
{
    const auto &panel = AutomationID::analysisWorkspaceTransientPanel();
    EXPECT_EQ(panel.scenarios, workspaceTags);
    EXPECT_EQ(panel(QStringLiteral("runAnalysis")).scenarios, (QList<T> {T::workspaceXY, T::workspaceHeatMap}));
    EXPECT_EQ(panel(QStringLiteral("addPlot")).scenarios, workspaceTags);
    const auto &sections = AutomationID::settingsSection();
    for (const AutomationIdentifier &member : sections.members) {
        const bool updates = member.value == QLatin1String("settings-section-updates");
        EXPECT_EQ(member.scenarios, updates ? QList<T> {} : QList<T> {T::settingsWindow}) << member.value.toStdString();
    }
    EXPECT_EQ(AutomationID::workspaceNewFigure().scenarios, QList<T> {T::workspaceChooser} + workspaceTags);
    EXPECT_EQ(AutomationID::dataPreviewTable().scenarios, (QList<T> {T::importPhase, T::importLoadedFiles}));
    EXPECT_EQ(AutomationID::onboardingCommandLBadge().scenarios, QList<T> {T::topBar});

    QStringList unscheduled;
    QStringList byTitle;
    for (const AutomationCatalogGroup &group : AutomationID::catalog()) {
        for (const AutomationIdentifier &identifier : group.identifiers) {
            if (identifier.scenarios.isEmpty() && group.identifiers.size() == 1)
                unscheduled.append(identifier.value);
            if (identifier.addressing == AutomationAddressing::byTitle)
                byTitle.append(identifier.value);
        }
    }
    EXPECT_EQ(unscheduled,
        (QStringList {"fullscreen-app-bar", "card-plot3d-animated-particle-max-points",
            "card-plot3d-animated-particle-all-points", "card-heatmap-animated-field-timeline", "export-panel-shell",
            "assistant.input.stop-button", "assistant.footer.model-selector", "assistant.footer.thinking-selector",
            "assistant.execution-status", "account-auth-apple-button", "onboarding-demo-workspace-return-button",
            "onboarding-demo-workspace-banner"}));
    EXPECT_EQ(byTitle, (QStringList {"assistant.footer.model-selector", "assistant.footer.thinking-selector"}));
}

TEST(AutomationID, QuotedDescriptions)
{
    const QString cells
        = QStringLiteral("It is an AXGroup of AXButton cells; select an option by pressing the cell with that title.");
    for (const AutomationCatalogGroup &group : AutomationID::catalog()) {
        if (group.kind != AutomationControlKind::tabSelector || group.name == QLatin1String("export-aspect-menu"))
            continue;
        EXPECT_TRUE(group.identifiers.first().description.endsWith(QLatin1Char(' ') + cells))
            << group.name.toStdString();
    }
    EXPECT_EQ(AutomationID::exportAspectMenu().description,
        QStringLiteral("Aspect-ratio selector in the export options panel. It is an AXGroup of AXButton cells, one per "
                       "preset; select a preset by pressing the cell with that title (no menu to open)."));
    EXPECT_EQ(AutomationID::fullscreenAppBar().precondition,
        QStringLiteral(
            "Present only while the main window is in macOS full screen; used to measure the content top edge."));
    EXPECT_EQ(AutomationID::exportPanelShell().description,
        QStringLiteral(
            "Container for the export options panel. Attached in source but not exposed in the accessibility tree; "
            "address the export presentation by export-presentation-root-layer instead."));
    EXPECT_EQ(AutomationID::fitCardFitType().description,
        QStringLiteral("Fit-model selector on a distribution/fit card. The control carries no visible title, so this "
                       "identifier is its only addressing — there is no by-title fallback."));
    EXPECT_EQ(AutomationID::assistantFooterThinkingSelector().precondition,
        QStringLiteral("Always rendered in the assistant footer — as an interactive menu or an unavailable label — but "
                       "addressed by title, not identifier."));
    EXPECT_EQ(AutomationID::exportDPI().description,
        QStringLiteral("Resolution chip in the export options panel — 300 or 600 DPI."));
    EXPECT_EQ(
        AutomationID::settingsSection().description, QStringLiteral("Sidebar row selecting one Settings section."));
    EXPECT_TRUE(AutomationID::animatedFieldTimeline().precondition.endsWith(
        QStringLiteral("Not presence-staged: the lane has no animated heat-map field fixture yet.")));
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/automation/AutomationID.h"

namespace korvane::model::AutomationID {

namespace {

using S = AutomationSurface;
using K = AutomationControlKind;
using T = AutomationScenarioTag;

const QList<T> &workspaceTags()
{
    static const QList<T> tags {
        T::workspaceXY, T::workspaceHeatMap, T::workspacePlot3D, T::workspaceCorrelations, T::workspaceCharts};
    return tags;
}

const QList<T> &chooserAndWorkspaceTags()
{
    static const QList<T> tags = QList<T> {T::workspaceChooser} + workspaceTags();
    return tags;
}

// The sentence that ends the description of a tab selector.
QString tabSelectorCells()
{
    return QStringLiteral(
        " It is an AXGroup of AXButton cells; select an option by pressing the cell with that title.");
}

AutomationIdentifier single(QString value, S surface, K kind, QString description, QList<T> scenarios,
    QString precondition, AutomationAddressing addressing = AutomationAddressing::identifier)
{
    return {std::move(value), surface, kind, std::move(description), std::move(scenarios), std::move(precondition),
        addressing};
}

QString parameterText(int parameter)
{
    return QString::number(parameter);
}

const QString &parameterText(const QString &parameter)
{
    return parameter;
}

// A family whose members are a fixed prefix, the parameter's text and a fixed suffix.
template <typename P>
AutomationIdentifierFamily<P> family(QString name, S surface, K kind, QString description, QList<T> scenarios,
    QString precondition, QString pattern, QString prefix, const QList<P> &parameters, QString suffix = {},
    std::function<QList<T>(const P &)> scenariosFor = {})
{
    AutomationIdentifierFamily<P> made;
    made.name = std::move(name);
    made.surface = surface;
    made.kind = kind;
    made.description = std::move(description);
    made.scenarios = std::move(scenarios);
    made.precondition = std::move(precondition);
    made.pattern = std::move(pattern);
    made.derive = [prefix, suffix](const P &parameter) { return prefix + parameterText(parameter) + suffix; };
    made.scenariosFor = std::move(scenariosFor);
    for (const P &parameter : parameters)
        made.members.append(made(parameter));
    return made;
}

template <typename P> AutomationCatalogGroup group(const AutomationIdentifierFamily<P> &family)
{
    return {family.name, family.surface, family.kind, family.members};
}

AutomationCatalogGroup group(const AutomationIdentifier &identifier)
{
    return {identifier.value, identifier.surface, identifier.kind, {identifier}};
}

} // namespace

// ---- The main window's title bar.

const AutomationIdentifier &topbarWikiButton()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("topbar-wiki-button"), S::topbar, K::button,
        QStringLiteral("Opens the in-app wiki window."), {T::topBar},
        QStringLiteral("Always visible in the title bar."));
    return identifier;
}

const AutomationIdentifier &topbarAccountButton()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("topbar-account-button"), S::topbar, K::button,
        QStringLiteral("Opens the account menu or the sign-in sheet."), {T::topBar},
        QStringLiteral("Always visible in the title bar."));
    return identifier;
}

const AutomationIdentifier &topbarAskAgentField()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("topbar-ask-agent-field"), S::topbar, K::field,
        QStringLiteral(
            "Text field of the title bar's Ask Agent capsule; confirming it sends the typed request to the assistant."),
        {T::topBar}, QStringLiteral("Always visible in the title bar; type into it and confirm it (AXConfirm)."));
    return identifier;
}

const AutomationIdentifier &topbarAppearanceMenu()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("topbar-appearance-menu"), S::topbar, K::menu,
        QStringLiteral("Menu choosing the appearance: system, light or dark."), {T::topBar},
        QStringLiteral("Always visible in the title bar; open it with AXShowMenu and pick an item by title."));
    return identifier;
}

const AutomationIdentifier &fullscreenAppBar()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("fullscreen-app-bar"), S::topbar, K::container,
        QStringLiteral("Container for the app's own title bar row while the main window is in macOS full screen. Not "
                       "presence-provable: the lane runs windowed, where this row is not rendered at all."),
        {},
        QStringLiteral(
            "Present only while the main window is in macOS full screen; used to measure the content top edge."));
    return identifier;
}

const AutomationIdentifier &topbarAskAgentControl()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("topbar-ask-agent-control"), S::topbar, K::container,
            QStringLiteral("Wrapper around the title bar's Ask Agent capsule. ADDRESSING ONLY — the identified element "
                           "is a contained AXGroup with no actions, and it opens nothing: topbar-ask-agent-field is "
                           "already present inside it at launch."),
            {T::topBar},
            QStringLiteral("Always visible in the title bar. Do NOT drive it: AXPress on this identifier returns "
                           "success and does nothing, and no descendant exposes AXPress. To act, type into "
                           "topbar-ask-agent-field and confirm it (the field exposes AXShowMenu / AXConfirm)."));
    return identifier;
}

const AutomationIdentifierFamily<int> &topLevelTab()
{
    static const AutomationIdentifierFamily<int> made = family<int>(QStringLiteral("top-level-tab"), S::topbar, K::tab,
        QStringLiteral("Top-level tab of the main window: 1 Import & Assign, 2 Analyze & Plot, 3 Compose & Export."),
        {T::topBar}, QStringLiteral("Always visible in the title bar."),
        QStringLiteral("top-level-tab-\\(shortcutNumber)"), QStringLiteral("top-level-tab-"), {1, 2, 3});
    return made;
}

// ---- The Import & Assign phase.

const AutomationIdentifier &dataImportCreateVariables()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("data-import-create-variables"), S::dataImport, K::button,
            QStringLiteral("Creates variables from the selected columns of the loaded files."), {T::importLoadedFiles},
            QStringLiteral("Visible on the Import & Assign page once at least one file is loaded."));
    return identifier;
}

const AutomationIdentifier &dataImportAddData()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("data-import-add-data"), S::dataImport,
        K::button, QStringLiteral("Adds another data file to the import."), {T::importLoadedFiles},
        QStringLiteral("Visible on the Import & Assign page once at least one file is loaded."));
    return identifier;
}

const AutomationIdentifier &dataImportFileList()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("data-import-file-list"), S::dataImport,
        K::button, QStringLiteral("Shows the list of loaded files to switch between them."), {T::importLoadedFiles},
        QStringLiteral("Visible on the Import & Assign page once at least one file is loaded."));
    return identifier;
}

const AutomationIdentifier &dataImportUpdatePreview()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("data-import-update-preview"), S::dataImport,
        K::button,
        QStringLiteral("Parses the selected file again with the current parser settings and refreshes its preview."),
        {T::importLoadedFiles},
        QStringLiteral("Visible on the Import & Assign page once at least one file is loaded."));
    return identifier;
}

const AutomationIdentifier &dataImportMerge()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("data-import-merge"), S::dataImport, K::button,
        QStringLiteral("Opens the merge of several loaded files into one table."), {T::importLoadedFiles},
        QStringLiteral("Visible on the Import & Assign page once at least one file is loaded."));
    return identifier;
}

const AutomationIdentifier &dataImportBrowseFiles()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("data-import-browse-files"), S::dataImport,
        K::button, QStringLiteral("Opens the file panel to choose local data files."), {T::importPhase},
        QStringLiteral("Visible on the Import & Assign page while no file is loaded."));
    return identifier;
}

const AutomationIdentifier &dataImportFromServer()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("data-import-from-server"), S::dataImport,
        K::button, QStringLiteral("Opens the remote import panel (SFTP or FTP)."), {T::importPhase},
        QStringLiteral("Visible on the Import & Assign page while no file is loaded."));
    return identifier;
}

const AutomationIdentifier &dataImportPasteClipboard()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("data-import-paste-clipboard"), S::dataImport,
        K::button, QStringLiteral("Imports the table text on the clipboard as a new file."), {T::importPhase},
        QStringLiteral("Visible on the Import & Assign page while no file is loaded."));
    return identifier;
}

const AutomationIdentifier &dataImportResetAll()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("data-import-reset-all"), S::dataImport,
        K::button, QStringLiteral("Removes every loaded file and starts the import afresh."), {T::importPhase},
        QStringLiteral("Visible on the Import & Assign page."));
    return identifier;
}

const AutomationIdentifier &dataImportSelectVariablesExport()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("data-import-select-variables-export"),
        S::dataImport, K::button, QStringLiteral("Chooses variables to export as a table file."), {T::importPhase},
        QStringLiteral("Visible on the Import & Assign page."));
    return identifier;
}

const AutomationIdentifier &dataPreviewTable()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("data-preview-table"), S::dataImport, K::container,
            QStringLiteral("The Import & Assign sheet region: the first-run source cards with no files, or the preview "
                           "pane of the selected file (parsed table or the no-file placeholder) — the identifier names "
                           "the region, not the table."),
            {T::importPhase, T::importLoadedFiles}, QStringLiteral("Always present on the Import & Assign page."));
    return identifier;
}

const AutomationIdentifier &dataPreviewEmptyState()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("data-preview-empty-state"), S::dataImport,
        K::container, QStringLiteral("Placeholder shown in the preview region while no file is loaded."),
        {T::importPhase}, QStringLiteral("Visible on the Import & Assign page while no file is loaded."));
    return identifier;
}

const AutomationIdentifier &dataImportWorkspaceSummary()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("data-import-workspace-summary"), S::dataImport, K::text,
            QStringLiteral("Subtitle counting the workspace's files and variables. Read its accessibility value (\"0 "
                           "files • 0 variables\" at a plain launch) to confirm that an import or a variable creation "
                           "has landed; never make it a containing element, which would lose the value."),
            {T::importPhase, T::importLoadedFiles}, QStringLiteral("Always visible on the Import & Assign page."));
    return identifier;
}

// ---- The analysis workspace chrome and the Python trace panel.

const AutomationIdentifier &figurePanelMaximizeControl()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("figure-panel-maximize-control"), S::workspace,
        K::button, QStringLiteral("Maximises the figure panel to fill the workspace."), workspaceTags(),
        QStringLiteral("Visible on the header of a figure panel in an analysis workspace."));
    return identifier;
}

const AutomationIdentifier &figurePanelMinimizeControl()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("figure-panel-minimize-control"), S::workspace,
        K::button, QStringLiteral("Minimises the figure panel."), workspaceTags(),
        QStringLiteral("Visible on the header of a figure panel in an analysis workspace."));
    return identifier;
}

const AutomationIdentifier &figurePanelDeleteControl()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("figure-panel-delete-control"), S::workspace,
        K::button, QStringLiteral("Deletes the figure after confirmation."), workspaceTags(),
        QStringLiteral("Visible on the header of a figure panel in an analysis workspace."));
    return identifier;
}

const AutomationIdentifier &pythonExecutionTraceCollapsedControl()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("python-execution-trace-collapsed-control"), S::workspace, K::button,
            QStringLiteral("Collapsed Python trace control showing the number of trace sections; pressing it expands "
                           "the trace panel."),
            {T::pythonTrace},
            QStringLiteral("Visible at the bottom of the analysis pages while the trace panel is collapsed."));
    return identifier;
}

const AutomationIdentifier &workspaceHeaderExport()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("workspace-header-export"), S::workspace,
        K::button, QStringLiteral("Opens the export options for the focused figure."), workspaceTags(),
        QStringLiteral("Visible in the workspace header; enabled when the figure has content to export."));
    return identifier;
}

const AutomationIdentifier &workspaceNewFigure()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("workspace-new-figure"), S::workspace,
        K::button, QStringLiteral("Adds a new figure to the workspace."), chooserAndWorkspaceTags(),
        QStringLiteral("Visible in the workspace chrome of Analyze & Plot."));
    return identifier;
}

const AutomationIdentifier &workspaceTile()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("workspace-tile"), S::workspace, K::button,
        QStringLiteral("Tiles the figure panels side by side."), chooserAndWorkspaceTags(),
        QStringLiteral("Visible in the workspace chrome of Analyze & Plot."));
    return identifier;
}

const AutomationIdentifier &figureCanvasScrollArea()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("figure-canvas-scroll-area"), S::workspace,
        K::container, QStringLiteral("Scroll area that holds the figure panels of the workspace."), workspaceTags(),
        QStringLiteral("Visible in every chosen analysis workspace."));
    return identifier;
}

const AutomationIdentifier &analysisWorkspaceInspector()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("analysis-workspace-inspector"), S::workspace,
        K::panel, QStringLiteral("The workspace inspector beside the figures, with its accordion sections."),
        workspaceTags(), QStringLiteral("Visible in every chosen analysis workspace."));
    return identifier;
}

const AutomationIdentifier &pythonExecutionTracePanel()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("python-execution-trace-panel"), S::workspace,
        K::panel, QStringLiteral("Expanded Python trace panel with the script preview and its export buttons."),
        {T::pythonTrace}, QStringLiteral("Visible after pressing python-execution-trace-collapsed-control."));
    return identifier;
}

const AutomationIdentifierFamily<QString> &analysisMode()
{
    static const AutomationIdentifierFamily<QString> made = family<QString>(QStringLiteral("analysis-mode"),
        S::workspace, K::tile, QStringLiteral("Tile choosing the workspace mode of a new figure."),
        {T::workspaceChooser}, QStringLiteral("Visible while the figure's workspace mode is not chosen yet."),
        QStringLiteral("analysis-mode-\\(mode.rawValue)"), QStringLiteral("analysis-mode-"),
        {QStringLiteral("xy"), QStringLiteral("heatMap"), QStringLiteral("plot3D"), QStringLiteral("correlations"),
            QStringLiteral("charts")});
    return made;
}

const AutomationIdentifierFamily<QString> &analysisInspectorSection()
{
    static const AutomationIdentifierFamily<QString> made
        = family<QString>(QStringLiteral("analysis-inspector-section"), S::workspace, K::row,
            QStringLiteral(
                "Accordion section header of the workspace inspector; pressing it expands or collapses the section."),
            workspaceTags(), QStringLiteral("Visible in every chosen analysis workspace."),
            QStringLiteral("analysis-inspector-section-\\(section.rawValue)"),
            QStringLiteral("analysis-inspector-section-"),
            {QStringLiteral("variables"), QStringLiteral("results"), QStringLiteral("formatting"),
                QStringLiteral("annotations")});
    return made;
}

const AutomationIdentifierFamily<QString> &analysisWorkspaceTransientPanel()
{
    static const AutomationIdentifierFamily<QString> made
        = family<QString>(QStringLiteral("analysis-workspace-transient-panel"), S::workspace, K::panel,
            QStringLiteral("Transient panel opened by a workspace header action."), workspaceTags(),
            QStringLiteral("Present after pressing the matching workspace header action."),
            QStringLiteral("analysis-workspace-transient-panel-\\(action.rawValue)"),
            QStringLiteral("analysis-workspace-transient-panel-"),
            {QStringLiteral("addPlot"), QStringLiteral("runAnalysis")}, {}, [](const QString &action) {
                // The run-analysis panel exists only in the X&Y and heat-map workspaces.
                return action == QLatin1String("runAnalysis") ? QList<T> {T::workspaceXY, T::workspaceHeatMap}
                                                              : workspaceTags();
            });
    return made;
}

const AutomationIdentifierFamily<QString> &workspaceHeaderAction()
{
    static const AutomationIdentifierFamily<QString> made = family<QString>(QStringLiteral("workspace-header"),
        S::workspace, K::button, QStringLiteral("Workspace header action opening its transient panel."),
        workspaceTags(), QStringLiteral("Visible in every chosen analysis workspace."),
        QStringLiteral("workspace-header-\\(kind.rawValue)"), QStringLiteral("workspace-header-"),
        {QStringLiteral("addPlot"), QStringLiteral("runAnalysis")});
    return made;
}

const AutomationIdentifierFamily<QString> &xyAddPlotItem()
{
    static const AutomationIdentifierFamily<QString> made
        = family<QString>(QStringLiteral("workspace-xy-addPlot-item"), S::workspace, K::menuItem,
            QStringLiteral("Add-plot item of the X&Y workspace; pressing it adds the named plot."), {T::workspaceXY},
            QStringLiteral("Visible in the X&Y add-plot panel."), QStringLiteral("workspace-xy-addPlot-\\(id)"),
            QStringLiteral("workspace-xy-addPlot-"), {QStringLiteral("xy"), QStringLiteral("animated-line")});
    return made;
}

const AutomationIdentifierFamily<QString> &xyRunAnalysisItem()
{
    static const AutomationIdentifierFamily<QString> made
        = family<QString>(QStringLiteral("workspace-xy-runAnalysis-item"), S::workspace, K::menuItem,
            QStringLiteral("Run-analysis item of the X&Y workspace; pressing it adds the named analysis card."),
            {T::workspaceXY}, QStringLiteral("Visible in the X&Y run-analysis panel."),
            QStringLiteral("workspace-xy-runAnalysis-\\(id)"), QStringLiteral("workspace-xy-runAnalysis-"),
            {QStringLiteral("histogram"), QStringLiteral("analysis"), QStringLiteral("cdf"),
                QStringLiteral("xmin-diagnostic"), QStringLiteral("auc"), QStringLiteral("fss-collapse"),
                QStringLiteral("es-scaling"), QStringLiteral("psd"), QStringLiteral("peak-deconvolution")});
    return made;
}

const AutomationIdentifierFamily<QString> &heatMapAddPlotItem()
{
    static const AutomationIdentifierFamily<QString> made
        = family<QString>(QStringLiteral("workspace-heatMap-addPlot-item"), S::workspace, K::menuItem,
            QStringLiteral("Add-plot item of the heat-map workspace; pressing it adds the named plot."),
            {T::workspaceHeatMap}, QStringLiteral("Visible in the heat-map add-plot panel."),
            QStringLiteral("workspace-heatMap-addPlot-\\(id)"), QStringLiteral("workspace-heatMap-addPlot-"),
            {QStringLiteral("heat-map"), QStringLiteral("overlay-series"), QStringLiteral("animated-field")});
    return made;
}

const AutomationIdentifierFamily<QString> &heatMapRunAnalysisItem()
{
    static const AutomationIdentifierFamily<QString> made
        = family<QString>(QStringLiteral("workspace-heatMap-runAnalysis-item"), S::workspace, K::menuItem,
            QStringLiteral("Run-analysis item of the heat-map workspace; pressing it adds the named analysis."),
            {T::workspaceHeatMap}, QStringLiteral("Visible in the heat-map run-analysis panel."),
            QStringLiteral("workspace-heatMap-runAnalysis-\\(id)"), QStringLiteral("workspace-heatMap-runAnalysis-"),
            {QStringLiteral("joint-density-map"), QStringLiteral("density-gaussian-fit"),
                QStringLiteral("density-custom-fit"), QStringLiteral("surface-gaussian-fit"),
                QStringLiteral("surface-custom-fit"), QStringLiteral("spectrogram")});
    return made;
}

const AutomationIdentifierFamily<QString> &plot3DAddPlotItem()
{
    static const AutomationIdentifierFamily<QString> made
        = family<QString>(QStringLiteral("workspace-plot3D-addPlot-item"), S::workspace, K::menuItem,
            QStringLiteral("Add-plot item of the 3D workspace; pressing it adds the named plot."), {T::workspacePlot3D},
            QStringLiteral("Visible in the 3D add-plot panel."), QStringLiteral("workspace-plot3D-addPlot-\\(id)"),
            QStringLiteral("workspace-plot3D-addPlot-"),
            {QStringLiteral("surface"), QStringLiteral("scatter"), QStringLiteral("line"),
                QStringLiteral("animated-surface"), QStringLiteral("animated-particles")});
    return made;
}

const AutomationIdentifierFamily<QString> &correlationsAddPlotItem()
{
    static const AutomationIdentifierFamily<QString> made
        = family<QString>(QStringLiteral("workspace-correlations-addPlot-item"), S::workspace, K::menuItem,
            QStringLiteral("Add-plot item of the correlations workspace; pressing it adds a correlation view."),
            {T::workspaceCorrelations}, QStringLiteral("Visible in the correlations add-plot panel."),
            QStringLiteral("workspace-correlations-addPlot-\\(id)"), QStringLiteral("workspace-correlations-addPlot-"),
            {QStringLiteral("correlation-view")});
    return made;
}

const AutomationIdentifierFamily<QString> &chartsAddPlotItem()
{
    static const AutomationIdentifierFamily<QString> made
        = family<QString>(QStringLiteral("workspace-charts-addPlot-item"), S::workspace, K::menuItem,
            QStringLiteral("Add-plot item of the charts workspace; pressing it adds the named chart."),
            {T::workspaceCharts}, QStringLiteral("Visible in the charts add-plot panel."),
            QStringLiteral("workspace-charts-addPlot-\\(id)"), QStringLiteral("workspace-charts-addPlot-"),
            {QStringLiteral("chart"), QStringLiteral("stacked-bar"), QStringLiteral("distribution-chart")});
    return made;
}

// ---- The editors of analysis cards.

const AutomationIdentifier &animatedSurfaceSource()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-plot3d-animated-surface-source"),
        S::card, K::button, QStringLiteral("Opens the source wizard of an animated surface."), {T::workspacePlot3D},
        QStringLiteral("Exists when an animated surface card exists and its inspector section is expanded."));
    return identifier;
}

const AutomationIdentifier &animatedParticleMaxPoints()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-plot3d-animated-particle-max-points"),
        S::card, K::field, QStringLiteral("Field for the largest number of particles drawn per frame."), {},
        QStringLiteral("Renders only for an animated particle card while \"all points\" is off; not presence-staged."));
    return identifier;
}

const AutomationIdentifier &xyCardVariableX()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-xy-picker-x"), S::card, K::menu,
        QStringLiteral("Picker of the X variable of an X&Y plot card. Its menu items are the runtime variable names, "
                       "addressed by title."),
        {T::workspaceXY}, QStringLiteral("Exists when an X&Y plot card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &xyCardVariableY()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-xy-picker-y"), S::card, K::menu,
        QStringLiteral("Picker of the Y variable of an X&Y plot card. Its menu items are the runtime variable names, "
                       "addressed by title."),
        {T::workspaceXY}, QStringLiteral("Exists when an X&Y plot card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &xyCardPlotType()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-xy-plot-type"), S::card, K::menu,
        QStringLiteral("Menu choosing how an X&Y series is drawn (line, scatter and the other plot types)."),
        {T::workspaceXY}, QStringLiteral("Exists when an X&Y plot card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &xyCardRibbonLowerVariable()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-xy-ribbon-y-low"), S::card, K::menu,
        QStringLiteral("Picker of the lower band variable of an X&Y ribbon. Its menu items are the runtime variable "
                       "names, addressed by title."),
        {T::workspaceXY},
        QStringLiteral("Exists when an X&Y plot card's ribbon uses variables and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &xyCardRibbonUpperVariable()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-xy-ribbon-y-high"), S::card, K::menu,
        QStringLiteral("Picker of the upper band variable of an X&Y ribbon. Its menu items are the runtime variable "
                       "names, addressed by title."),
        {T::workspaceXY},
        QStringLiteral("Exists when an X&Y plot card's ribbon uses variables and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &fitCardVariable()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-fit-variable"), S::card, K::menu,
        QStringLiteral("Picker of the variable a distribution fit reads. Its menu items are the runtime variable "
                       "names, addressed by title."),
        {T::workspaceXY}, QStringLiteral("Exists when a fit card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &fitCardDensitiesVariable()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-fit-densities-y"), S::card, K::menu,
        QStringLiteral("Picker of the density variable of a fit to pre-binned data. Its menu items are the runtime "
                       "variable names, addressed by title."),
        {T::workspaceXY},
        QStringLiteral("Exists when a fit card uses pre-binned densities and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &fitCardFitType()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-fit-type"), S::card, K::menu,
        QStringLiteral("Fit-model selector on a distribution/fit card. The control carries no visible title, so this "
                       "identifier is its only addressing — there is no by-title fallback."),
        {T::workspaceXY}, QStringLiteral("Exists when a fit card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &esCardVariableS()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-es-variable-s"), S::card, K::menu,
        QStringLiteral("Picker of the size variable S of an energy–size scaling card. Its menu items are the runtime "
                       "variable names, addressed by title."),
        {T::workspaceXY},
        QStringLiteral("Exists when an energy–size scaling card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &esCardVariableE()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-es-variable-e"), S::card, K::menu,
        QStringLiteral("Picker of the energy variable E of an energy–size scaling card. Its menu items are the runtime "
                       "variable names, addressed by title."),
        {T::workspaceXY},
        QStringLiteral("Exists when an energy–size scaling card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &psdCardVariableSignal()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-psd-variable-signal"), S::card, K::menu,
        QStringLiteral("Picker of the signal variable of a power spectral density card. Its menu items are the runtime "
                       "variable names, addressed by title."),
        {T::workspaceXY}, QStringLiteral("Exists when a PSD card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &psdCardVariableTime()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-psd-variable-time"), S::card, K::menu,
        QStringLiteral("Picker of the time variable of a power spectral density card. Its menu items are the runtime "
                       "variable names, addressed by title."),
        {T::workspaceXY}, QStringLiteral("Exists when a PSD card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &peakCardVariableX()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-peak-variable-x"), S::card, K::menu,
        QStringLiteral("Picker of the X variable of a peak deconvolution card. Its menu items are the runtime variable "
                       "names, addressed by title."),
        {T::workspaceXY}, QStringLiteral("Exists when a peak card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &peakCardVariableY()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-peak-variable-y"), S::card, K::menu,
        QStringLiteral("Picker of the Y variable of a peak deconvolution card. Its menu items are the runtime variable "
                       "names, addressed by title."),
        {T::workspaceXY}, QStringLiteral("Exists when a peak card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &heatMapCardVariableX()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-heatmap-picker-x"), S::card, K::menu,
        QStringLiteral("Picker of the X variable of a heat-map card. Its menu items are the runtime variable names, "
                       "addressed by title."),
        {T::workspaceHeatMap}, QStringLiteral("Exists when a heat-map card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &heatMapCardVariableY()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-heatmap-picker-y"), S::card, K::menu,
        QStringLiteral("Picker of the Y variable of a heat-map card. Its menu items are the runtime variable names, "
                       "addressed by title."),
        {T::workspaceHeatMap}, QStringLiteral("Exists when a heat-map card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &heatMapCardVariableZ()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-heatmap-picker-z"), S::card, K::menu,
        QStringLiteral("Picker of the Z variable of a scalar-field heat-map card. Its menu items are the runtime "
                       "variable names, addressed by title."),
        {T::workspaceHeatMap},
        QStringLiteral("Exists when a scalar-field heat-map card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &heatMapCardSpectrogramSignal()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-heatmap-spectrogram-signal"), S::card,
        K::menu,
        QStringLiteral("Picker of the signal variable of a spectrogram card. Its menu items are the runtime variable "
                       "names, addressed by title."),
        {T::workspaceHeatMap}, QStringLiteral("Exists when a spectrogram card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &heatMapCardSpectrogramTime()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-heatmap-spectrogram-time"), S::card,
        K::menu,
        QStringLiteral("Picker of the time variable of a spectrogram card. Its menu items are the runtime variable "
                       "names, addressed by title."),
        {T::workspaceHeatMap}, QStringLiteral("Exists when a spectrogram card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &heatMapCardAggregationMode()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-heatmap-aggregation-mode"), S::card,
        K::menu, QStringLiteral("Menu choosing how values falling into one heat-map bin are aggregated."),
        {T::workspaceHeatMap}, QStringLiteral("Exists when a heat-map card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &chartsCardCategorySource()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("card-charts-category-source"), S::card, K::menu,
            QStringLiteral("Picker of the categorical source of a chart card; its items are the runtime variable "
                           "names, addressed by title."),
            {T::workspaceCharts}, QStringLiteral("Exists when a chart card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &chartsCardValueVariable()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("card-charts-value-variable"), S::card, K::menu,
            QStringLiteral("Picker of the value variable of a chart card. Its menu items are the runtime variable "
                           "names, addressed by title."),
            {T::workspaceCharts}, QStringLiteral("Exists when a chart card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &chartsCardStackedDateSource()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("card-charts-stacked-date-source"), S::card, K::menu,
            QStringLiteral("Picker of the date source of a stacked-bar chart; its items are the runtime variable "
                           "names, addressed by title."),
            {T::workspaceCharts},
            QStringLiteral("Exists when a stacked-bar chart card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &chartsCardStackedCategorySource()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("card-charts-stacked-category-source"), S::card, K::menu,
            QStringLiteral("Picker of the category source of a stacked-bar chart; its items are the runtime variable "
                           "names, addressed by title."),
            {T::workspaceCharts},
            QStringLiteral("Exists when a stacked-bar chart card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &chartsCardStackedCountVariable()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("card-charts-stacked-count-variable"), S::card, K::menu,
            QStringLiteral("Picker of the count variable of a stacked-bar chart. Its menu items are the runtime "
                           "variable names, addressed by title."),
            {T::workspaceCharts},
            QStringLiteral("Exists when a stacked-bar chart card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &chartsCardWideValueVariables()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("card-charts-wide-value-variables"), S::card, K::menu,
            QStringLiteral("Picker of the value variables of a chart in wide data shape. Its menu items are the "
                           "runtime variable names, addressed by title."),
            {T::workspaceCharts},
            QStringLiteral("Exists when a chart card uses the wide data shape and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &xyCardAxisSide()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-xy-axis-side"), S::card, K::tabSelector,
        QStringLiteral("Selector of the Y axis (left or right) an X&Y series is drawn against.") + tabSelectorCells(),
        {T::workspaceXY}, QStringLiteral("Exists when an X&Y plot card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &xyCardStepPosition()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-xy-step-position"), S::card,
        K::tabSelector, QStringLiteral("Selector of where a stepped X&Y line changes level.") + tabSelectorCells(),
        {T::workspaceXY},
        QStringLiteral("Exists when an X&Y plot card is drawn as steps and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &xyCardRibbonMode()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-xy-ribbon-mode"), S::card,
        K::tabSelector, QStringLiteral("Selector of the ribbon mode of an X&Y series.") + tabSelectorCells(),
        {T::workspaceXY}, QStringLiteral("Exists when an X&Y plot card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &fitCardBinning()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-fit-binning"), S::card, K::tabSelector,
        QStringLiteral("Selector of linear or logarithmic binning of a distribution fit.") + tabSelectorCells(),
        {T::workspaceXY}, QStringLiteral("Exists when a fit card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &heatMapCardBinShape()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-heatmap-bin-shape"), S::card,
        K::tabSelector, QStringLiteral("Selector of the bin shape of a heat map.") + tabSelectorCells(),
        {T::workspaceHeatMap}, QStringLiteral("Exists when a heat-map card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &heatMapCardDensityValueMode()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-heatmap-density-value-mode"), S::card,
        K::tabSelector, QStringLiteral("Selector of what a joint-density heat map shows per bin.") + tabSelectorCells(),
        {T::workspaceHeatMap},
        QStringLiteral("Exists when a joint-density heat-map card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &chartsCardType()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-charts-type"), S::card, K::tabSelector,
        QStringLiteral("Selector of the chart type of a chart card.") + tabSelectorCells(), {T::workspaceCharts},
        QStringLiteral("Exists when a chart card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &chartsCardDataShape()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("card-charts-data-shape"), S::card, K::tabSelector,
            QStringLiteral("Selector of the data shape (long or wide) of a chart card.") + tabSelectorCells(),
            {T::workspaceCharts}, QStringLiteral("Exists when a chart card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &chartsCardSort()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-charts-sort"), S::card, K::tabSelector,
        QStringLiteral("Selector of the category order of a chart card.") + tabSelectorCells(), {T::workspaceCharts},
        QStringLiteral("Exists when a chart card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &correlationsInspectorMode()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("card-correlations-mode"), S::card, K::tabSelector,
            QStringLiteral("Display selector of a correlation card on the workspace inspector rail; the same setting "
                           "as card-correlations-display on the expanded card row.")
                + tabSelectorCells(),
            {T::workspaceCorrelations},
            QStringLiteral("Exists when a correlation card exists and the workspace inspector shows it."));
    return identifier;
}

const AutomationIdentifier &correlationsCardDisplay()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("card-correlations-display"), S::card, K::tabSelector,
            QStringLiteral("Display selector of a correlation card on its expanded card row; the same setting as "
                           "card-correlations-mode on the workspace inspector rail.")
                + tabSelectorCells(),
            {T::workspaceCorrelations},
            QStringLiteral("Exists when a correlation card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &correlationsCardOrdering()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("card-correlations-ordering"), S::card, K::tabSelector,
            QStringLiteral("Selector of the variable ordering of a correlation matrix.") + tabSelectorCells(),
            {T::workspaceCorrelations},
            QStringLiteral("Exists when a correlation card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &animatedSurfaceLoop()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-plot3d-animated-surface-loop"), S::card,
        K::toggle, QStringLiteral("Switch making an animated surface play in a loop."), {T::workspacePlot3D},
        QStringLiteral("Exists when an animated surface card exists and its inspector section is expanded."));
    return identifier;
}

const AutomationIdentifier &animatedParticleAllPoints()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-plot3d-animated-particle-all-points"),
        S::card, K::toggle, QStringLiteral("Switch drawing every particle of each frame instead of a capped number."),
        {}, QStringLiteral("Renders only for an animated particle card with a loaded source; not presence-staged."));
    return identifier;
}

const AutomationIdentifier &plot3DCameraAzimuth()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-plot3d-camera-azimuth"), S::card,
        K::slider, QStringLiteral("Slider turning the 3D camera around the vertical axis."), {T::workspacePlot3D},
        QStringLiteral("Exists when a 3D plot card exists and its inspector section is expanded."));
    return identifier;
}

const AutomationIdentifier &plot3DVisualHeight()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-plot3d-visual-height"), S::card,
        K::slider, QStringLiteral("Slider setting the drawn height of the 3D plot box."), {T::workspacePlot3D},
        QStringLiteral("Exists when a 3D plot card exists and its inspector section is expanded."));
    return identifier;
}

const AutomationIdentifier &animatedSurfaceTimeline()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("card-plot3d-animated-surface-timeline"), S::card, K::slider,
            QStringLiteral("Timeline slider choosing the frame of an animated surface."), {T::workspacePlot3D},
            QStringLiteral("Exists when an animated surface card has frames and its inspector section is expanded."));
    return identifier;
}

const AutomationIdentifier &animatedSurfaceFPS()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-plot3d-animated-surface-fps"), S::card,
        K::slider, QStringLiteral("Slider setting the frames per second of an animated surface."), {T::workspacePlot3D},
        QStringLiteral("Exists when an animated surface card exists and its inspector section is expanded."));
    return identifier;
}

const AutomationIdentifier &animatedFieldTimeline()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-heatmap-animated-field-timeline"),
        S::card, K::slider, QStringLiteral("Timeline slider choosing the frame of an animated heat-map field."), {},
        QStringLiteral("Exists when an animated field card has frames and its card row is expanded. Not "
                       "presence-staged: the lane has no animated heat-map field fixture yet."));
    return identifier;
}

const AutomationIdentifier &correlationsCardThreshold()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("card-correlations-threshold"), S::card,
        K::slider, QStringLiteral("Slider setting the correlation strength below which links and cells are hidden."),
        {T::workspaceCorrelations},
        QStringLiteral("Exists when a correlation card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifier &correlationsCardCellSize()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("card-correlations-cell-size"), S::card, K::slider,
            QStringLiteral("Slider setting the cell size of the correlation matrix."), {T::workspaceCorrelations},
            QStringLiteral("Exists when a correlation card exists and its card row is expanded."));
    return identifier;
}

const AutomationIdentifierFamily<QString> &plot3DCardVariablePicker()
{
    static const AutomationIdentifierFamily<QString> made
        = family<QString>(QStringLiteral("card-plot3d-picker"), S::card, K::menu,
            QStringLiteral("Picker of one axis variable of a 3D plot card. Its menu items are the runtime variable "
                           "names, addressed by title."),
            {T::workspacePlot3D},
            QStringLiteral("Exists when a 3D plot card exists and its inspector section is expanded."),
            QStringLiteral("card-plot3d-picker-\\(axis)"), QStringLiteral("card-plot3d-picker-"),
            {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    return made;
}

// ---- The Compose & Export board and the export options panel.

const AutomationIdentifier &composePanelEditSnapshot()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("compose-panel-edit-snapshot"), S::compose,
        K::button, QStringLiteral("Opens the figure of the selected board panel for editing."), {T::composeBoard},
        QStringLiteral("Visible when a board panel is selected on the compose board."));
    return identifier;
}

const AutomationIdentifier &composePanelRefreshSnapshot()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("compose-panel-refresh-snapshot"), S::compose,
        K::button, QStringLiteral("Renders the selected board panel again from its figure."), {T::composeBoard},
        QStringLiteral("Visible when a board panel is selected on the compose board."));
    return identifier;
}

const AutomationIdentifier &exportResetToDefaults()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("export-reset-to-defaults"), S::compose,
        K::button, QStringLiteral("Resets the export options to their defaults."), {T::exportSheet},
        QStringLiteral("Visible while the export options panel is presented for a figure with content."));
    return identifier;
}

const AutomationIdentifier &exportCancel()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("export-cancel"), S::compose, K::button,
        QStringLiteral("Closes the export options without exporting."), {T::exportSheet},
        QStringLiteral("Visible while the export options panel is presented for a figure with content."));
    return identifier;
}

const AutomationIdentifier &exportConfirm()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("export-confirm"), S::compose, K::button,
        QStringLiteral("Exports with the chosen options."), {T::exportSheet},
        QStringLiteral("Visible while the export options panel is presented for a figure with content."));
    return identifier;
}

const AutomationIdentifier &composeToolbarExportBoard()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("compose-toolbar-export-board"), S::compose,
        K::button, QStringLiteral("Opens the export options for the whole board."), {T::composeBoard},
        QStringLiteral("Visible in the compose toolbar while a board is selected."));
    return identifier;
}

const AutomationIdentifier &exportSizeWidth()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("export-size-width"), S::compose, K::field,
        QStringLiteral("Field for the export width in the chosen unit."), {T::exportSheet},
        QStringLiteral("Visible while the export options panel is presented for a figure with content."));
    return identifier;
}

const AutomationIdentifier &exportSizeHeight()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("export-size-height"), S::compose, K::field,
        QStringLiteral("Field for the export height in the chosen unit."), {T::exportSheet},
        QStringLiteral("Visible while the export options panel is presented for a figure with content."));
    return identifier;
}

const AutomationIdentifier &exportAspectCustomWidth()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("export-aspect-custom-width"), S::compose,
        K::field, QStringLiteral("Width term of a custom aspect ratio."), {T::exportSheet},
        QStringLiteral("Visible in the export options panel when the custom aspect ratio is chosen."));
    return identifier;
}

const AutomationIdentifier &exportAspectCustomHeight()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("export-aspect-custom-height"), S::compose,
        K::field, QStringLiteral("Height term of a custom aspect ratio."), {T::exportSheet},
        QStringLiteral("Visible in the export options panel when the custom aspect ratio is chosen."));
    return identifier;
}

const AutomationIdentifier &exportDPICustom()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("export-dpi-custom"), S::compose, K::field,
        QStringLiteral("Field for a custom raster resolution in DPI."), {T::exportSheet},
        QStringLiteral("Visible in the export options panel for raster formats."));
    return identifier;
}

const AutomationIdentifier &exportSizePresetMenu()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("export-size-preset-menu"), S::compose, K::menu,
            QStringLiteral("Size-preset popup in the export options panel; its items are preset names and are "
                           "addressed by title. Drive it with AXShowMenu, not AXPress — see the precondition."),
            {T::exportSheet},
            QStringLiteral("Visible in the export options panel in preset size mode. The element is a menu button "
                           "whose only action is AXShowMenu; select an item by its title together with its menu-item "
                           "role, because item titles collide with other menu buttons on the same sheet."));
    return identifier;
}

const AutomationIdentifier &composeAddFigureMenu()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("compose-add-figure-menu"), S::compose, K::menu,
            QStringLiteral(
                "Menu adding a figure to the board as a new panel; its items are figure names, addressed by title."),
            {T::composeBoard}, QStringLiteral("Visible in the compose toolbar while a board is selected."));
    return identifier;
}

const AutomationIdentifier &exportAspectMenu()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("export-aspect-menu"), S::compose, K::tabSelector,
            QStringLiteral("Aspect-ratio selector in the export options panel. It is an AXGroup of AXButton cells, one "
                           "per preset; select a preset by pressing the cell with that title (no menu to open)."),
            {T::exportSheet},
            QStringLiteral("Visible while the export options panel is presented for a figure with content."));
    return identifier;
}

const AutomationIdentifier &exportTrimEmptyEdges()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("export-trim-empty-edges"), S::compose,
        K::toggle, QStringLiteral("Switch trimming empty edges from the exported image."), {T::exportSheet},
        QStringLiteral("Visible while the export options panel is presented for a figure with content."));
    return identifier;
}

const AutomationIdentifier &exportPresentationRootLayer()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("export-presentation-root-layer"), S::compose,
        K::container,
        QStringLiteral(
            "Root overlay layer that hosts the export presentation. Carries containment, so it is an addressing anchor "
            "only: an accessibility press on it returns success and does nothing, and it carries no value to read."),
        {T::exportSheet},
        QStringLiteral("Present while the export presentation is shown. Staging it needs a populated figure: enabling "
                       "the export button is not enough."));
    return identifier;
}

const AutomationIdentifier &composeBoardCanvas()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("compose-board-canvas"), S::compose,
        K::container, QStringLiteral("Canvas of the compose board holding its panels."), {T::composeBoard},
        QStringLiteral("Visible in Compose & Export while a board is selected."));
    return identifier;
}

const AutomationIdentifier &exportPanelShell()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("export-panel-shell"), S::compose, K::sheet,
        QStringLiteral(
            "Container for the export options panel. Attached in source but not exposed in the accessibility tree; "
            "address the export presentation by export-presentation-root-layer instead."),
        {}, QStringLiteral("Present while the export options panel is presented."));
    return identifier;
}

const AutomationIdentifierFamily<QString> &exportAppearanceMode()
{
    static const AutomationIdentifierFamily<QString> made = family<QString>(QStringLiteral("export-appearance"),
        S::compose, K::button,
        QStringLiteral("Appearance chip of the export options panel (paper, dark or transparent)."), {T::exportSheet},
        QStringLiteral("Visible while the export options panel is presented for a figure with content."),
        QStringLiteral("export-appearance-\\(mode.rawValue)"), QStringLiteral("export-appearance-"),
        {QStringLiteral("Paper"), QStringLiteral("Dark"), QStringLiteral("Transparent")});
    return made;
}

const AutomationIdentifierFamily<QString> &exportFormat()
{
    static const AutomationIdentifierFamily<QString> made
        = family<QString>(QStringLiteral("export-format"), S::compose, K::button,
            QStringLiteral("Format chip of the export options panel (PNG, JPEG or vector PDF)."), {T::exportSheet},
            QStringLiteral("Visible while the export options panel is presented for a figure with content."),
            QStringLiteral("export-format-\\(format.rawValue)"), QStringLiteral("export-format-"),
            {QStringLiteral("PNG Image"), QStringLiteral("JPEG Image"), QStringLiteral("Vector PDF")});
    return made;
}

const AutomationIdentifierFamily<QString> &exportSizeMode()
{
    static const AutomationIdentifierFamily<QString> made
        = family<QString>(QStringLiteral("export-size-mode"), S::compose, K::button,
            QStringLiteral("Size-mode chip of the export options panel (preset or custom size)."), {T::exportSheet},
            QStringLiteral("Visible while the export options panel is presented for a figure with content."),
            QStringLiteral("export-size-mode-\\(mode.rawValue)"), QStringLiteral("export-size-mode-"),
            {QStringLiteral("Preset"), QStringLiteral("Custom")});
    return made;
}

const AutomationIdentifierFamily<QString> &exportSizeUnit()
{
    static const AutomationIdentifierFamily<QString> made = family<QString>(QStringLiteral("export-size-unit"),
        S::compose, K::button, QStringLiteral("Unit chip of the export size (millimetres, inches or pixels)."),
        {T::exportSheet}, QStringLiteral("Visible in the export options panel in custom size mode."),
        QStringLiteral("export-size-unit-\\(unit.rawValue)"), QStringLiteral("export-size-unit-"),
        {QStringLiteral("mm"), QStringLiteral("in"), QStringLiteral("px")});
    return made;
}

const AutomationIdentifierFamily<int> &exportDPI()
{
    static const AutomationIdentifierFamily<int> made = family<int>(QStringLiteral("export-dpi"), S::compose, K::button,
        QStringLiteral("Resolution chip in the export options panel — 300 or 600 DPI."), {T::exportSheet},
        QStringLiteral("Visible in the export options panel for raster formats."),
        QStringLiteral("export-dpi-\\(choice.rawValue)"), QStringLiteral("export-dpi-"), {300, 600});
    return made;
}

const AutomationIdentifierFamily<int> &composeBoardPanel()
{
    static const AutomationIdentifierFamily<int> made = family<int>(QStringLiteral("compose-board-panel"), S::compose,
        K::panel,
        QStringLiteral("A panel placed on the compose board, keyed by its position in the z-order sort. The ordinal is "
                       "only stable until the next interaction that reorders panels. Each panel carries containment, "
                       "so an accessibility press does nothing; resolve the identifier to a position and click it."),
        {T::composeBoard}, QStringLiteral("Exists for each panel of the selected board."),
        QStringLiteral("compose-board-panel-\\(index)"), QStringLiteral("compose-board-panel-"), {0, 1, 2, 3, 4});
    return made;
}

// ---- The assistant.

const AutomationIdentifier &assistantHeaderChatHistoryButton()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("assistant.header.chat-history-button"),
        S::assistant, K::button, QStringLiteral("Shows the list of earlier chats."), {T::assistantSurface},
        QStringLiteral("Visible whenever the assistant surface is open."));
    return identifier;
}

const AutomationIdentifier &assistantHeaderNewChatButton()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("assistant.header.new-chat-button"),
        S::assistant, K::button, QStringLiteral("Starts a new chat."), {T::assistantSurface},
        QStringLiteral("Visible whenever the assistant surface is open."));
    return identifier;
}

const AutomationIdentifier &assistantPinButton()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("assistant.pin-button"), S::assistant,
        K::button, QStringLiteral("Pins the assistant beside the workspace or releases it."), {T::assistantSurface},
        QStringLiteral("Visible whenever the assistant surface is open."));
    return identifier;
}

const AutomationIdentifier &assistantInputStopButton()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("assistant.input.stop-button"), S::assistant, K::button,
            QStringLiteral("Stops the assistant run currently in flight. Not presence-tagged: it exists only mid-run; "
                           "the runtime-smoke harness observes it by waiting for its absence at run completion."),
            {}, QStringLiteral("Replaces the send button while an assistant run is in flight."));
    return identifier;
}

const AutomationIdentifier &assistantInputSendButton()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("assistant.input.send-button"), S::assistant,
        K::button, QStringLiteral("Sends the typed request to the assistant."), {T::assistantSurface},
        QStringLiteral("Visible while no run is in flight; enabled when the input holds text."));
    return identifier;
}

const AutomationIdentifier &assistantConfirmationConfirmButton()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("assistant.confirmation.confirm-button"),
        S::assistant, K::button, QStringLiteral("Confirms the proposed Python or app commands so that they run."),
        {T::assistantConfirmation},
        QStringLiteral("Visible on the confirmation card while the assistant waits for confirmation."));
    return identifier;
}

const AutomationIdentifier &assistantConfirmationCancelButton()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("assistant.confirmation.cancel-button"), S::assistant, K::button,
            QStringLiteral("Declines the proposed Python or app commands."), {T::assistantConfirmation},
            QStringLiteral("Visible on the confirmation card while the assistant waits for confirmation."));
    return identifier;
}

const AutomationIdentifier &assistantInputText()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("assistant.input.text"), S::assistant,
        K::field, QStringLiteral("Text input of the assistant's composer."), {T::assistantSurface},
        QStringLiteral("Visible whenever the assistant surface is open."));
    return identifier;
}

const AutomationIdentifier &assistantFooterModelSelector()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("assistant.footer.model-selector"),
        S::assistant, K::menu, QStringLiteral("Menu choosing the model the chat runs on."), {},
        QStringLiteral("Visible in the assistant footer whenever the assistant surface is open; addressed by title, "
                       "not identifier."),
        AutomationAddressing::byTitle);
    return identifier;
}

const AutomationIdentifier &assistantFooterThinkingSelector()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("assistant.footer.thinking-selector"),
        S::assistant, K::menu, QStringLiteral("Menu choosing the model's reasoning effort."), {},
        QStringLiteral("Always rendered in the assistant footer — as an interactive menu or an unavailable label — but "
                       "addressed by title, not identifier."),
        AutomationAddressing::byTitle);
    return identifier;
}

const AutomationIdentifier &assistantConfirmationCard()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("assistant.confirmation-card"), S::assistant,
        K::container, QStringLiteral("Card listing the Python and app commands that wait for confirmation."),
        {T::assistantConfirmation}, QStringLiteral("Visible while the assistant waits for confirmation of a command."));
    return identifier;
}

const AutomationIdentifier &assistantExecutionStatus()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("assistant.execution-status"), S::assistant,
        K::container, QStringLiteral("Status line of the step the assistant is running."), {},
        QStringLiteral("Present only while an assistant run is in flight."));
    return identifier;
}

const AutomationIdentifierFamily<QString> &assistantDemoTryThis()
{
    static const AutomationIdentifierFamily<QString> made = family<QString>(QStringLiteral("assistant.demo.try-this"),
        S::assistant, K::button,
        QStringLiteral("Try-this button of one demonstration capability; pressing it fills the composer with the "
                       "capability's example request."),
        {T::assistantSurface},
        QStringLiteral("Visible in the assistant's empty chat while the demonstration list is shown."),
        QStringLiteral("assistant.demo.\\(capability.id).try-this"), QStringLiteral("assistant.demo."),
        {QStringLiteral("file-operations-trim-split"), QStringLiteral("file-operations-filter-summarize"),
            QStringLiteral("synthetic-variables"), QStringLiteral("batch-workflows"), QStringLiteral("transformations"),
            QStringLiteral("distribution-fits"), QStringLiteral("heavy-tail-analysis"), QStringLiteral("correlations"),
            QStringLiteral("scaling-laws"), QStringLiteral("density-fitting"), QStringLiteral("xy-plots"),
            QStringLiteral("heat-map-visualization"), QStringLiteral("three-d-surfaces"),
            QStringLiteral("categorical-charts"), QStringLiteral("compose-export")},
        QStringLiteral(".try-this"));
    return made;
}

// ---- The Settings window.

const AutomationIdentifier &settingsWindowRoot()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("settings-window-root"), S::settings,
        K::container, QStringLiteral("Root view of the Settings window."), {T::settingsWindow},
        QStringLiteral("Visible while the Settings window is open."));
    return identifier;
}

const AutomationIdentifierFamily<QString> &settingsSection()
{
    static const AutomationIdentifierFamily<QString> made = family<QString>(QStringLiteral("settings-section"),
        S::settings, K::row, QStringLiteral("Sidebar row selecting one Settings section."), {T::settingsWindow},
        QStringLiteral("Visible in the Settings window's sidebar. The Updates row exists only in builds of the direct "
                       "distribution channel, which is why its member carries no scenario."),
        QStringLiteral("settings-section-\\(section.rawValue)"), QStringLiteral("settings-section-"),
        {QStringLiteral("account"), QStringLiteral("appearance"), QStringLiteral("assistant"),
            QStringLiteral("updates"), QStringLiteral("keyboardShortcuts")},
        {}, [](const QString &section) {
            // The Updates section exists only in builds of the direct distribution channel.
            return section == QLatin1String("updates") ? QList<T> {} : QList<T> {T::settingsWindow};
        });
    return made;
}

// ---- The account sign-in sheet.

const AutomationIdentifier &accountAuthAppleButton()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("account-auth-apple-button"), S::billing,
        K::button, QStringLiteral("Starts Sign in with Apple."), {},
        QStringLiteral("Rendered only in builds that offer native Sign in with Apple."));
    return identifier;
}

const AutomationIdentifier &accountAuthGoogleButton()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("account-auth-google-button"), S::billing,
        K::button, QStringLiteral("Starts the Google sign-in in the browser."), {T::accountAuthSheet},
        QStringLiteral("Visible while the account sign-in sheet is presented."));
    return identifier;
}

const AutomationIdentifier &accountAuthCreateEmailField()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("account-auth-create-email-field"), S::billing,
        K::field, QStringLiteral("Email field for creating an account."), {T::accountAuthSheet},
        QStringLiteral("Visible in the sign-in sheet after the email disclosure is expanded."));
    return identifier;
}

const AutomationIdentifier &accountAuthCreatePasswordField()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("account-auth-create-password-field"),
        S::billing, K::field, QStringLiteral("Password field for creating an account."), {T::accountAuthSheet},
        QStringLiteral("Visible in the sign-in sheet after the email disclosure is expanded."));
    return identifier;
}

const AutomationIdentifier &accountAuthExistingEmailField()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("account-auth-existing-email-field"),
        S::billing, K::field, QStringLiteral("Email field for signing in to an existing account."),
        {T::accountAuthSheet}, QStringLiteral("Visible in the sign-in sheet after the email disclosure is expanded."));
    return identifier;
}

const AutomationIdentifier &accountAuthExistingPasswordField()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("account-auth-existing-password-field"),
        S::billing, K::field, QStringLiteral("Password field for signing in to an existing account."),
        {T::accountAuthSheet}, QStringLiteral("Visible in the sign-in sheet after the email disclosure is expanded."));
    return identifier;
}

const AutomationIdentifier &accountAuthEmailDisclosure()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("account-auth-email-disclosure"), S::billing,
        K::container,
        QStringLiteral("Wrapper around the email sign-in disclosure. ADDRESSING ONLY — do not press it: press the "
                       "disclosure triangle inside it, labelled \"Continue with Email\", by its role."),
        {T::accountAuthSheet},
        QStringLiteral("Visible while the account sign-in sheet is presented. Do not press this element; to expand the "
                       "email fields press the disclosure triangle \"Continue with Email\" inside it by role."));
    return identifier;
}

const AutomationIdentifier &accountAuthSheet()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("account-auth-sheet"), S::billing, K::sheet,
        QStringLiteral("The account sign-in sheet."), {T::accountAuthSheet},
        QStringLiteral("Presented from the title bar's account button while signed out."));
    return identifier;
}

// ---- The onboarding tour and its demonstration workspace.

const AutomationIdentifier &onboardingTourPrimaryAction()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("onboarding-tour-primary-action"),
        S::onboarding, K::button, QStringLiteral("Advances the onboarding tour to its next step."), {T::onboardingTour},
        QStringLiteral("Visible on the coach card while the onboarding tour is running."));
    return identifier;
}

const AutomationIdentifier &onboardingDemoWorkspaceReturnButton()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("onboarding-demo-workspace-return-button"),
        S::onboarding, K::button, QStringLiteral("Leaves the demonstration workspace and returns to the user's own."),
        {}, QStringLiteral("Visible on the demonstration-workspace banner while the demonstration workspace is open."));
    return identifier;
}

const AutomationIdentifier &onboardingTourCoachCard()
{
    static const AutomationIdentifier identifier
        = single(QStringLiteral("onboarding-tour-coach-card"), S::onboarding, K::container,
            QStringLiteral("Coach card explaining the current step of the onboarding tour."), {T::onboardingTour},
            QStringLiteral("Visible while the onboarding tour is running; the presence lane stages it with "
                           "KORVANE_ONBOARDING_RUNTIME_SMOKE=1, which leaves the tour store uncompleted so the tour "
                           "opens at launch."));
    return identifier;
}

const AutomationIdentifier &onboardingDemoWorkspaceBanner()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("onboarding-demo-workspace-banner"),
        S::onboarding, K::container, QStringLiteral("Banner marking the demonstration workspace."), {},
        QStringLiteral("Visible while the demonstration workspace is open."));
    return identifier;
}

const AutomationIdentifier &onboardingCommandLBadge()
{
    static const AutomationIdentifier identifier = single(QStringLiteral("onboarding-command-l-badge"), S::onboarding,
        K::text, QStringLiteral("Badge showing the keyboard shortcut that opens the assistant."), {T::topBar},
        QStringLiteral("Visible in the title bar after launch."));
    return identifier;
}

QList<AutomationCatalogGroup> catalog()
{
    return {
        group(topbarWikiButton()),
        group(topbarAccountButton()),
        group(topbarAskAgentField()),
        group(topbarAppearanceMenu()),
        group(fullscreenAppBar()),
        group(topbarAskAgentControl()),
        group(topLevelTab()),
        group(dataImportCreateVariables()),
        group(dataImportAddData()),
        group(dataImportFileList()),
        group(dataImportUpdatePreview()),
        group(dataImportMerge()),
        group(dataImportBrowseFiles()),
        group(dataImportFromServer()),
        group(dataImportPasteClipboard()),
        group(dataImportResetAll()),
        group(dataImportSelectVariablesExport()),
        group(dataPreviewTable()),
        group(dataPreviewEmptyState()),
        group(dataImportWorkspaceSummary()),
        group(figurePanelMaximizeControl()),
        group(figurePanelMinimizeControl()),
        group(figurePanelDeleteControl()),
        group(pythonExecutionTraceCollapsedControl()),
        group(workspaceHeaderExport()),
        group(workspaceNewFigure()),
        group(workspaceTile()),
        group(figureCanvasScrollArea()),
        group(analysisWorkspaceInspector()),
        group(pythonExecutionTracePanel()),
        group(analysisMode()),
        group(analysisInspectorSection()),
        group(analysisWorkspaceTransientPanel()),
        group(workspaceHeaderAction()),
        group(xyAddPlotItem()),
        group(xyRunAnalysisItem()),
        group(heatMapAddPlotItem()),
        group(heatMapRunAnalysisItem()),
        group(plot3DAddPlotItem()),
        group(correlationsAddPlotItem()),
        group(chartsAddPlotItem()),
        group(animatedSurfaceSource()),
        group(animatedParticleMaxPoints()),
        group(xyCardVariableX()),
        group(xyCardVariableY()),
        group(xyCardPlotType()),
        group(xyCardRibbonLowerVariable()),
        group(xyCardRibbonUpperVariable()),
        group(fitCardVariable()),
        group(fitCardDensitiesVariable()),
        group(fitCardFitType()),
        group(esCardVariableS()),
        group(esCardVariableE()),
        group(psdCardVariableSignal()),
        group(psdCardVariableTime()),
        group(peakCardVariableX()),
        group(peakCardVariableY()),
        group(heatMapCardVariableX()),
        group(heatMapCardVariableY()),
        group(heatMapCardVariableZ()),
        group(heatMapCardSpectrogramSignal()),
        group(heatMapCardSpectrogramTime()),
        group(heatMapCardAggregationMode()),
        group(chartsCardCategorySource()),
        group(chartsCardValueVariable()),
        group(chartsCardStackedDateSource()),
        group(chartsCardStackedCategorySource()),
        group(chartsCardStackedCountVariable()),
        group(chartsCardWideValueVariables()),
        group(xyCardAxisSide()),
        group(xyCardStepPosition()),
        group(xyCardRibbonMode()),
        group(fitCardBinning()),
        group(heatMapCardBinShape()),
        group(heatMapCardDensityValueMode()),
        group(chartsCardType()),
        group(chartsCardDataShape()),
        group(chartsCardSort()),
        group(correlationsInspectorMode()),
        group(correlationsCardDisplay()),
        group(correlationsCardOrdering()),
        group(animatedSurfaceLoop()),
        group(animatedParticleAllPoints()),
        group(plot3DCameraAzimuth()),
        group(plot3DVisualHeight()),
        group(animatedSurfaceTimeline()),
        group(animatedSurfaceFPS()),
        group(animatedFieldTimeline()),
        group(correlationsCardThreshold()),
        group(correlationsCardCellSize()),
        group(plot3DCardVariablePicker()),
        group(composePanelEditSnapshot()),
        group(composePanelRefreshSnapshot()),
        group(exportResetToDefaults()),
        group(exportCancel()),
        group(exportConfirm()),
        group(composeToolbarExportBoard()),
        group(exportSizeWidth()),
        group(exportSizeHeight()),
        group(exportAspectCustomWidth()),
        group(exportAspectCustomHeight()),
        group(exportDPICustom()),
        group(exportSizePresetMenu()),
        group(composeAddFigureMenu()),
        group(exportAspectMenu()),
        group(exportTrimEmptyEdges()),
        group(exportPresentationRootLayer()),
        group(composeBoardCanvas()),
        group(exportPanelShell()),
        group(exportAppearanceMode()),
        group(exportFormat()),
        group(exportSizeMode()),
        group(exportSizeUnit()),
        group(exportDPI()),
        group(composeBoardPanel()),
        group(assistantHeaderChatHistoryButton()),
        group(assistantHeaderNewChatButton()),
        group(assistantPinButton()),
        group(assistantInputStopButton()),
        group(assistantInputSendButton()),
        group(assistantConfirmationConfirmButton()),
        group(assistantConfirmationCancelButton()),
        group(assistantInputText()),
        group(assistantFooterModelSelector()),
        group(assistantFooterThinkingSelector()),
        group(assistantConfirmationCard()),
        group(assistantExecutionStatus()),
        group(assistantDemoTryThis()),
        group(settingsWindowRoot()),
        group(settingsSection()),
        group(accountAuthAppleButton()),
        group(accountAuthGoogleButton()),
        group(accountAuthCreateEmailField()),
        group(accountAuthCreatePasswordField()),
        group(accountAuthExistingEmailField()),
        group(accountAuthExistingPasswordField()),
        group(accountAuthEmailDisclosure()),
        group(accountAuthSheet()),
        group(onboardingTourPrimaryAction()),
        group(onboardingDemoWorkspaceReturnButton()),
        group(onboardingTourCoachCard()),
        group(onboardingDemoWorkspaceBanner()),
        group(onboardingCommandLBadge()),
    };
}

} // namespace korvane::model::AutomationID

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/automation/AutomationIdentifier.h"

/// The one catalogue of automation identifiers: each constant is a single identifier or a
/// family, built once on first use. Families whose parameter is an enumeration case of another
/// area take that case's raw text ("PNG Image", "heatMap").
namespace korvane::model::AutomationID {

// ---- The main window's title bar.

const AutomationIdentifier &topbarWikiButton();
const AutomationIdentifier &topbarAccountButton();
const AutomationIdentifier &topbarAskAgentField();
const AutomationIdentifier &topbarAppearanceMenu();
const AutomationIdentifier &fullscreenAppBar();
const AutomationIdentifier &topbarAskAgentControl();
const AutomationIdentifierFamily<int> &topLevelTab();

// ---- The Import & Assign phase.

const AutomationIdentifier &dataImportCreateVariables();
const AutomationIdentifier &dataImportAddData();
const AutomationIdentifier &dataImportFileList();
const AutomationIdentifier &dataImportUpdatePreview();
const AutomationIdentifier &dataImportMerge();
const AutomationIdentifier &dataImportBrowseFiles();
const AutomationIdentifier &dataImportFromServer();
const AutomationIdentifier &dataImportPasteClipboard();
const AutomationIdentifier &dataImportResetAll();
const AutomationIdentifier &dataImportSelectVariablesExport();
const AutomationIdentifier &dataPreviewTable();
const AutomationIdentifier &dataPreviewEmptyState();
const AutomationIdentifier &dataImportWorkspaceSummary();

// ---- The analysis workspace chrome and the Python trace panel.

const AutomationIdentifier &figurePanelMaximizeControl();
const AutomationIdentifier &figurePanelMinimizeControl();
const AutomationIdentifier &figurePanelDeleteControl();
const AutomationIdentifier &pythonExecutionTraceCollapsedControl();
const AutomationIdentifier &workspaceHeaderExport();
const AutomationIdentifier &workspaceNewFigure();
const AutomationIdentifier &workspaceTile();
const AutomationIdentifier &figureCanvasScrollArea();
const AutomationIdentifier &analysisWorkspaceInspector();
const AutomationIdentifier &pythonExecutionTracePanel();
const AutomationIdentifierFamily<QString> &analysisMode();
const AutomationIdentifierFamily<QString> &analysisInspectorSection();
const AutomationIdentifierFamily<QString> &analysisWorkspaceTransientPanel();
const AutomationIdentifierFamily<QString> &workspaceHeaderAction();
const AutomationIdentifierFamily<QString> &xyAddPlotItem();
const AutomationIdentifierFamily<QString> &xyRunAnalysisItem();
const AutomationIdentifierFamily<QString> &heatMapAddPlotItem();
const AutomationIdentifierFamily<QString> &heatMapRunAnalysisItem();
const AutomationIdentifierFamily<QString> &plot3DAddPlotItem();
const AutomationIdentifierFamily<QString> &correlationsAddPlotItem();
const AutomationIdentifierFamily<QString> &chartsAddPlotItem();

// ---- The editors of analysis cards.

const AutomationIdentifier &animatedSurfaceSource();
const AutomationIdentifier &animatedParticleMaxPoints();
const AutomationIdentifier &xyCardVariableX();
const AutomationIdentifier &xyCardVariableY();
const AutomationIdentifier &xyCardPlotType();
const AutomationIdentifier &xyCardRibbonLowerVariable();
const AutomationIdentifier &xyCardRibbonUpperVariable();
const AutomationIdentifier &fitCardVariable();
const AutomationIdentifier &fitCardDensitiesVariable();
const AutomationIdentifier &fitCardFitType();
const AutomationIdentifier &esCardVariableS();
const AutomationIdentifier &esCardVariableE();
const AutomationIdentifier &psdCardVariableSignal();
const AutomationIdentifier &psdCardVariableTime();
const AutomationIdentifier &peakCardVariableX();
const AutomationIdentifier &peakCardVariableY();
const AutomationIdentifier &heatMapCardVariableX();
const AutomationIdentifier &heatMapCardVariableY();
const AutomationIdentifier &heatMapCardVariableZ();
const AutomationIdentifier &heatMapCardSpectrogramSignal();
const AutomationIdentifier &heatMapCardSpectrogramTime();
const AutomationIdentifier &heatMapCardAggregationMode();
const AutomationIdentifier &chartsCardCategorySource();
const AutomationIdentifier &chartsCardValueVariable();
const AutomationIdentifier &chartsCardStackedDateSource();
const AutomationIdentifier &chartsCardStackedCategorySource();
const AutomationIdentifier &chartsCardStackedCountVariable();
const AutomationIdentifier &chartsCardWideValueVariables();
const AutomationIdentifier &xyCardAxisSide();
const AutomationIdentifier &xyCardStepPosition();
const AutomationIdentifier &xyCardRibbonMode();
const AutomationIdentifier &fitCardBinning();
const AutomationIdentifier &heatMapCardBinShape();
const AutomationIdentifier &heatMapCardDensityValueMode();
const AutomationIdentifier &chartsCardType();
const AutomationIdentifier &chartsCardDataShape();
const AutomationIdentifier &chartsCardSort();
const AutomationIdentifier &correlationsInspectorMode();
const AutomationIdentifier &correlationsCardDisplay();
const AutomationIdentifier &correlationsCardOrdering();
const AutomationIdentifier &animatedSurfaceLoop();
const AutomationIdentifier &animatedParticleAllPoints();
const AutomationIdentifier &plot3DCameraAzimuth();
const AutomationIdentifier &plot3DVisualHeight();
const AutomationIdentifier &animatedSurfaceTimeline();
const AutomationIdentifier &animatedSurfaceFPS();
const AutomationIdentifier &animatedFieldTimeline();
const AutomationIdentifier &correlationsCardThreshold();
const AutomationIdentifier &correlationsCardCellSize();
const AutomationIdentifierFamily<QString> &plot3DCardVariablePicker();

// ---- The Compose & Export board and the export options panel.

const AutomationIdentifier &composePanelEditSnapshot();
const AutomationIdentifier &composePanelRefreshSnapshot();
const AutomationIdentifier &exportResetToDefaults();
const AutomationIdentifier &exportCancel();
const AutomationIdentifier &exportConfirm();
const AutomationIdentifier &composeToolbarExportBoard();
const AutomationIdentifier &exportSizeWidth();
const AutomationIdentifier &exportSizeHeight();
const AutomationIdentifier &exportAspectCustomWidth();
const AutomationIdentifier &exportAspectCustomHeight();
const AutomationIdentifier &exportDPICustom();
const AutomationIdentifier &exportSizePresetMenu();
const AutomationIdentifier &composeAddFigureMenu();
const AutomationIdentifier &exportAspectMenu();
const AutomationIdentifier &exportTrimEmptyEdges();
const AutomationIdentifier &exportPresentationRootLayer();
const AutomationIdentifier &composeBoardCanvas();
const AutomationIdentifier &exportPanelShell();
const AutomationIdentifierFamily<QString> &exportAppearanceMode();
const AutomationIdentifierFamily<QString> &exportFormat();
const AutomationIdentifierFamily<QString> &exportSizeMode();
const AutomationIdentifierFamily<QString> &exportSizeUnit();
const AutomationIdentifierFamily<int> &exportDPI();
const AutomationIdentifierFamily<int> &composeBoardPanel();

// ---- The assistant.

const AutomationIdentifier &assistantHeaderChatHistoryButton();
const AutomationIdentifier &assistantHeaderNewChatButton();
const AutomationIdentifier &assistantPinButton();
const AutomationIdentifier &assistantInputStopButton();
const AutomationIdentifier &assistantInputSendButton();
const AutomationIdentifier &assistantConfirmationConfirmButton();
const AutomationIdentifier &assistantConfirmationCancelButton();
const AutomationIdentifier &assistantInputText();
const AutomationIdentifier &assistantFooterModelSelector();
const AutomationIdentifier &assistantFooterThinkingSelector();
const AutomationIdentifier &assistantConfirmationCard();
const AutomationIdentifier &assistantExecutionStatus();
const AutomationIdentifierFamily<QString> &assistantDemoTryThis();

// ---- The Settings window.

const AutomationIdentifier &settingsWindowRoot();
const AutomationIdentifierFamily<QString> &settingsSection();

// ---- The account sign-in sheet.

const AutomationIdentifier &accountAuthAppleButton();
const AutomationIdentifier &accountAuthGoogleButton();
const AutomationIdentifier &accountAuthCreateEmailField();
const AutomationIdentifier &accountAuthCreatePasswordField();
const AutomationIdentifier &accountAuthExistingEmailField();
const AutomationIdentifier &accountAuthExistingPasswordField();
const AutomationIdentifier &accountAuthEmailDisclosure();
const AutomationIdentifier &accountAuthSheet();

// ---- The onboarding tour and its demonstration workspace.

const AutomationIdentifier &onboardingTourPrimaryAction();
const AutomationIdentifier &onboardingDemoWorkspaceReturnButton();
const AutomationIdentifier &onboardingTourCoachCard();
const AutomationIdentifier &onboardingDemoWorkspaceBanner();
const AutomationIdentifier &onboardingCommandLBadge();

/// Every constant in catalogue order: 122 single identifiers and 21 families.
QList<AutomationCatalogGroup> catalog();

} // namespace korvane::model::AutomationID

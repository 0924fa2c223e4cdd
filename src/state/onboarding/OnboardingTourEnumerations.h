// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"

namespace korvane::state {

/// The steps of the onboarding tour, in order.
enum class OnboardingTourStepID {
    welcome,
    phaseMap,
    importPreview,
    workspaceModes,
    editableCard,
    composeBoard,
    agentDraft,
    runDemo,
    demoResult,
};

/// What started a tour run.
enum class OnboardingTourPresentationSource { automatic, help };

/// The network state the tour knows of.
enum class OnboardingTourNetworkState { unknown, offline, online };

/// Why the tour ended.
enum class OnboardingTourExitReason { completed, notNow, skipped, closed };

/// The tour's demonstrations.
enum class OnboardingTourDemoID { transformations };

/// The elements of the main window a tour step can point at; three only measure the chrome
/// (`workspaceContentTop`, `fullscreenAppBar`, `workspaceTitleToolbar`).
enum class OnboardingTourTargetID {
    workspaceContentTop,
    fullscreenAppBar,
    workspaceTitleToolbar,
    phaseGroup,
    importValueFlow,
    importDropZone,
    createVariablesAction,
    workspaceModeSelector,
    editableCardAndFigure,
    singleFigureExport,
    composeBoard,
    commandLBadge,
    pinnedAssistant,
    assistantPinButton,
};

/// The tour version reported in usage events; this tour is `v2`.
enum class OnboardingTourAnalyticsVersion { v1, v2 };

} // namespace korvane::state

template <> struct korvane::model::StoredEnum<korvane::state::OnboardingTourStepID>
{
    using E = korvane::state::OnboardingTourStepID;
    static constexpr const char *name = "OnboardingTourStepID";
    static constexpr EnumText<E> texts[] = {
        {E::welcome, "welcome"},
        {E::phaseMap, "phase_map"},
        {E::importPreview, "import_preview"},
        {E::workspaceModes, "workspace_modes"},
        {E::editableCard, "editable_card"},
        {E::composeBoard, "compose_board"},
        {E::agentDraft, "agent_draft"},
        {E::runDemo, "run_demo"},
        {E::demoResult, "demo_result"},
    };
};

template <> struct korvane::model::StoredEnum<korvane::state::OnboardingTourPresentationSource>
{
    using E = korvane::state::OnboardingTourPresentationSource;
    static constexpr const char *name = "OnboardingTourPresentationSource";
    static constexpr EnumText<E> texts[] = {{E::automatic, "automatic"}, {E::help, "help"}};
};

template <> struct korvane::model::StoredEnum<korvane::state::OnboardingTourNetworkState>
{
    using E = korvane::state::OnboardingTourNetworkState;
    static constexpr const char *name = "OnboardingTourNetworkState";
    static constexpr EnumText<E> texts[] = {{E::unknown, "unknown"}, {E::offline, "offline"}, {E::online, "online"}};
};

template <> struct korvane::model::StoredEnum<korvane::state::OnboardingTourExitReason>
{
    using E = korvane::state::OnboardingTourExitReason;
    static constexpr const char *name = "OnboardingTourExitReason";
    static constexpr EnumText<E> texts[]
        = {{E::completed, "completed"}, {E::notNow, "not_now"}, {E::skipped, "skipped"}, {E::closed, "closed"}};
};

template <> struct korvane::model::StoredEnum<korvane::state::OnboardingTourDemoID>
{
    using E = korvane::state::OnboardingTourDemoID;
    static constexpr const char *name = "OnboardingTourDemoID";
    static constexpr EnumText<E> texts[] = {{E::transformations, "transformations"}};
};

template <> struct korvane::model::StoredEnum<korvane::state::OnboardingTourAnalyticsVersion>
{
    using E = korvane::state::OnboardingTourAnalyticsVersion;
    static constexpr const char *name = "OnboardingTourAnalyticsVersion";
    static constexpr EnumText<E> texts[] = {{E::v1, "v1"}, {E::v2, "v2"}};
};

template <> struct korvane::model::StoredEnum<korvane::state::OnboardingTourTargetID>
{
    using E = korvane::state::OnboardingTourTargetID;
    static constexpr const char *name = "OnboardingTourTargetID";
    static constexpr EnumText<E> texts[] = {
        {E::workspaceContentTop, "workspaceContentTop"},
        {E::fullscreenAppBar, "fullscreenAppBar"},
        {E::workspaceTitleToolbar, "workspaceTitleToolbar"},
        {E::phaseGroup, "phaseGroup"},
        {E::importValueFlow, "importValueFlow"},
        {E::importDropZone, "importDropZone"},
        {E::createVariablesAction, "createVariablesAction"},
        {E::workspaceModeSelector, "workspaceModeSelector"},
        {E::editableCardAndFigure, "editableCardAndFigure"},
        {E::singleFigureExport, "singleFigureExport"},
        {E::composeBoard, "composeBoard"},
        {E::commandLBadge, "commandLBadge"},
        {E::pinnedAssistant, "pinnedAssistant"},
        {E::assistantPinButton, "assistantPinButton"},
    };
};

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace korvane::model {

/// The area of the interface a control belongs to.
enum class AutomationSurface { topbar, dataImport, workspace, card, compose, assistant, settings, billing, onboarding };

/// What kind of element an identified control is.
enum class AutomationControlKind {
    button,
    field,
    tab,
    tile,
    menu,
    tabSelector,
    menuItem,
    toggle,
    slider,
    row,
    container,
    panel,
    sheet,
    text,
};

/// A staged state of the application in which a presence check expects a control.
enum class AutomationScenarioTag {
    topBar,
    importPhase,
    importLoadedFiles,
    workspaceChooser,
    workspaceXY,
    workspaceHeatMap,
    workspacePlot3D,
    workspaceCorrelations,
    workspaceCharts,
    pythonTrace,
    exportSheet,
    composeBoard,
    assistantSurface,
    assistantWindow,
    assistantConfirmation,
    settingsWindow,
    accountAuthSheet,
    onboardingTour,
};

/// How automation finds a control: by its identifier, or by its visible title.
enum class AutomationAddressing { identifier, byTitle };

/// One stable identifier of a control and the documentation automation needs. Only `value`
/// reaches the running interface: it becomes the widget's objectName. Compared and hashed over
/// all seven fields.
struct AutomationIdentifier
{
    QString value;
    AutomationSurface surface = AutomationSurface::topbar;
    AutomationControlKind kind = AutomationControlKind::button;
    QString description;
    /// The staged states in which a presence check expects the control; empty for controls no
    /// presence check asserts.
    QList<AutomationScenarioTag> scenarios;
    /// When the control exists, is visible or is enabled, and how a check reaches it.
    QString precondition;
    AutomationAddressing addressing = AutomationAddressing::identifier;

    friend bool operator==(const AutomationIdentifier &, const AutomationIdentifier &) = default;
};

size_t qHash(const AutomationIdentifier &identifier, size_t seed = 0) noexcept;

/// What the catalogue lists of one constant, a single identifier or a family: its name (the
/// family's catalogue name, or the identifier's value), area, kind and the identifiers it can
/// attach.
struct AutomationCatalogGroup
{
    QString name;
    AutomationSurface surface = AutomationSurface::topbar;
    AutomationControlKind kind = AutomationControlKind::button;
    QList<AutomationIdentifier> identifiers;
};

/// A set of identifiers that share everything but their value, derived from a parameter (an
/// integer, a text, or an enumeration case's raw text).
template <typename Parameter> struct AutomationIdentifierFamily
{
    /// The family's own catalogue name; never attached to a control.
    QString name;
    AutomationSurface surface = AutomationSurface::topbar;
    AutomationControlKind kind = AutomationControlKind::button;
    QString description;
    QList<AutomationScenarioTag> scenarios;
    QString precondition;
    AutomationAddressing addressing = AutomationAddressing::identifier;
    /// The template of member values for people, e.g. "top-level-tab-\(shortcutNumber)".
    QString pattern;
    std::function<QString(const Parameter &)> derive;
    /// When set, gives each member its own scenarios instead of the shared ones.
    std::function<QList<AutomationScenarioTag>(const Parameter &)> scenariosFor;
    /// The members derived from the family's parameter list when it was built, in that order.
    QList<AutomationIdentifier> members;

    /// The member for @p parameter; any parameter derives one, in the member list or not.
    AutomationIdentifier operator()(const Parameter &parameter) const
    {
        return {derive(parameter), surface, kind, description, scenariosFor ? scenariosFor(parameter) : scenarios,
            precondition, addressing};
    }
};

} // namespace korvane::model

namespace korvane::model {

template <> struct StoredEnum<AutomationSurface>
{
    using E = AutomationSurface;
    static constexpr const char *name = "AutomationSurface";
    static constexpr EnumText<E> texts[] = {
        {E::topbar, "topbar"},
        {E::dataImport, "import"},
        {E::workspace, "workspace"},
        {E::card, "card"},
        {E::compose, "compose"},
        {E::assistant, "assistant"},
        {E::settings, "settings"},
        {E::billing, "billing"},
        {E::onboarding, "onboarding"},
    };
};

template <> struct StoredEnum<AutomationControlKind>
{
    using E = AutomationControlKind;
    static constexpr const char *name = "AutomationControlKind";
    static constexpr EnumText<E> texts[] = {
        {E::button, "button"},
        {E::field, "field"},
        {E::tab, "tab"},
        {E::tile, "tile"},
        {E::menu, "menu"},
        {E::tabSelector, "tab-selector"},
        {E::menuItem, "menu-item"},
        {E::toggle, "toggle"},
        {E::slider, "slider"},
        {E::row, "row"},
        {E::container, "container"},
        {E::panel, "panel"},
        {E::sheet, "sheet"},
        {E::text, "text"},
    };
};

template <> struct StoredEnum<AutomationScenarioTag>
{
    using E = AutomationScenarioTag;
    static constexpr const char *name = "AutomationScenarioTag";
    static constexpr EnumText<E> texts[] = {
        {E::topBar, "top-bar"},
        {E::importPhase, "import-phase"},
        {E::importLoadedFiles, "import-loaded-files"},
        {E::workspaceChooser, "workspace-chooser"},
        {E::workspaceXY, "workspace-xy"},
        {E::workspaceHeatMap, "workspace-heat-map"},
        {E::workspacePlot3D, "workspace-plot3d"},
        {E::workspaceCorrelations, "workspace-correlations"},
        {E::workspaceCharts, "workspace-charts"},
        {E::pythonTrace, "python-trace"},
        {E::exportSheet, "export-sheet"},
        {E::composeBoard, "compose-board"},
        {E::assistantSurface, "assistant-surface"},
        {E::assistantWindow, "assistant-window"},
        {E::assistantConfirmation, "assistant-confirmation"},
        {E::settingsWindow, "settings-window"},
        {E::accountAuthSheet, "account-auth-sheet"},
        {E::onboardingTour, "onboarding-tour"},
    };
};

template <> struct StoredEnum<AutomationAddressing>
{
    using E = AutomationAddressing;
    static constexpr const char *name = "AutomationAddressing";
    static constexpr EnumText<E> texts[] = {
        {E::identifier, "identifier"},
        {E::byTitle, "by-title"},
    };
};

} // namespace korvane::model

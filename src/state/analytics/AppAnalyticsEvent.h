// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"
#include "model/figure/FigureCardRef.h"
#include "model/workspace/AnalysisWorkspaceMode.h"
#include "state/onboarding/OnboardingTourEnumerations.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <variant>

namespace korvane::state {

/// A parameter value of a usage event: text, a 64-bit integer, a double or a Boolean.
using AppAnalyticsValue = std::variant<QString, qint64, double, bool>;

/// The names of the usage events; `rawValue()` gives the text sent.
enum class AppAnalyticsEventName {
    appSessionStart,
    appSessionEnd,
    analysisModeSelected,
    figureCardCreated,
    onboardingStarted,
    onboardingStepViewed,
    onboardingExited,
    onboardingDemoRequested,
};

QString rawValue(AppAnalyticsEventName name);

/// The parameter names of usage events. Every value sent is text but "engagement_seconds", an
/// integer. The first four are the default parameters the sender adds to every event.
enum class AppAnalyticsParameter {
    appEnvironment,
    distributionChannel,
    appVersion,
    appBuild,
    engagementSeconds,
    workspaceMode,
    figureFamily,
    figureKind,
    creationSource,
    onboardingSource,
    onboardingVersion,
    onboardingStep,
    onboardingExitReason,
    onboardingDemoID,
    networkState,
};

/// The name the event carries for @p parameter ("workspace_mode", ...).
QString rawValue(AppAnalyticsParameter parameter);

/// Who created a card: the user, or the assistant running an application command.
enum class AppAnalyticsCreationSource { manualUI, assistantCommand };

/// "manual_ui" or "assistant_command".
QString rawValue(AppAnalyticsCreationSource source);

/// The creation source of the work running now: `manualUI` unless a `Binding` says otherwise.
/// The assistant binds `assistantCommand` around its execution of application commands.
class AppAnalyticsCreationSourceContext
{
public:
    static AppAnalyticsCreationSource current();

    /// Sets the creation source for the life of the binding; bindings nest.
    class Binding
    {
    public:
        explicit Binding(AppAnalyticsCreationSource source);
        ~Binding();
        Binding(const Binding &) = delete;
        Binding &operator=(const Binding &) = delete;

    private:
        AppAnalyticsCreationSource m_previous;
    };
};

/// The family of the figure that received a card, named like the workspace modes.
enum class AppAnalyticsFigureFamily { xy, heatMap, plot3D, correlations, charts };

QString rawValue(AppAnalyticsFigureFamily family);

/// How events name a workspace mode: "xy", "heat_map", "plot_3d", "correlations", "charts".
QString analyticsName(model::AnalysisWorkspaceMode mode);

/// How events name a figure card kind ("xy", "animated_line", ..., "plot3d").
QString analyticsKind(model::FigureCardKind kind);

/// One usage event: a name and its parameters keyed by parameter name. Built by the
/// constructors of `AppAnalyticsEvents`; the fields may also be set by hand, which is what the
/// contract guards against.
struct AppAnalyticsEvent
{
    AppAnalyticsEvent() = default;
    /// Stores the name's text and keys each parameter by its text.
    AppAnalyticsEvent(AppAnalyticsEventName name, const QMap<AppAnalyticsParameter, AppAnalyticsValue> &parameters);

    QString name;
    QMap<QString, AppAnalyticsValue> parameters;

    friend bool operator==(const AppAnalyticsEvent &, const AppAnalyticsEvent &) = default;
};

/// The constructors of every usage event; raisers never assemble events by hand.
namespace AppAnalyticsEvents {

/// "app_session_start".
AppAnalyticsEvent appSessionStart();
/// "app_session_end" with the whole seconds: rounded, halves away from zero, negatives as 0.
AppAnalyticsEvent appSessionEnd(double engagementSeconds);
/// "analysis_mode_selected".
AppAnalyticsEvent analysisModeSelected(model::AnalysisWorkspaceMode mode);
/// "figure_card_created", with the creation source of the current work.
AppAnalyticsEvent figureCardCreated(
    model::AnalysisWorkspaceMode workspaceMode, AppAnalyticsFigureFamily family, const QString &kind);
/// "onboarding_started".
AppAnalyticsEvent onboardingStarted(OnboardingTourPresentationSource source, OnboardingTourAnalyticsVersion version);
/// "onboarding_step_viewed".
AppAnalyticsEvent onboardingStepViewed(OnboardingTourStepID step);
/// "onboarding_exited".
AppAnalyticsEvent onboardingExited(OnboardingTourExitReason reason);
/// "onboarding_demo_requested".
AppAnalyticsEvent onboardingDemoRequested(
    OnboardingTourNetworkState networkState, OnboardingTourAnalyticsVersion version, OnboardingTourDemoID demoID);

} // namespace AppAnalyticsEvents

/// What may be sent: the parameters each event may carry, the names never sent, and the size
/// limits.
namespace AppAnalyticsContract {

/// Names that could carry the user's content or identity.
const QSet<QString> &forbiddenParameterNames();
/// The parameters each event may carry (upper bounds; the default parameters are in none).
const QMap<AppAnalyticsEventName, QList<AppAnalyticsParameter>> &eventParameters();
/// What keeps @p event from being sent, in the order the rules run; empty when it may be sent.
/// Only names and counts are looked at, never values.
QStringList validationIssues(const AppAnalyticsEvent &event);

} // namespace AppAnalyticsContract

} // namespace korvane::state

template <> struct korvane::model::StoredEnum<korvane::state::AppAnalyticsEventName>
{
    using E = korvane::state::AppAnalyticsEventName;
    static constexpr const char *name = "AppAnalyticsEventName";
    static constexpr EnumText<E> texts[] = {
        {E::appSessionStart, "app_session_start"},
        {E::appSessionEnd, "app_session_end"},
        {E::analysisModeSelected, "analysis_mode_selected"},
        {E::figureCardCreated, "figure_card_created"},
        {E::onboardingStarted, "onboarding_started"},
        {E::onboardingStepViewed, "onboarding_step_viewed"},
        {E::onboardingExited, "onboarding_exited"},
        {E::onboardingDemoRequested, "onboarding_demo_requested"},
    };
};

template <> struct korvane::model::StoredEnum<korvane::state::AppAnalyticsParameter>
{
    using E = korvane::state::AppAnalyticsParameter;
    static constexpr const char *name = "AppAnalyticsParameter";
    static constexpr EnumText<E> texts[] = {
        {E::appEnvironment, "app_environment"},
        {E::distributionChannel, "distribution_channel"},
        {E::appVersion, "app_version"},
        {E::appBuild, "app_build"},
        {E::engagementSeconds, "engagement_seconds"},
        {E::workspaceMode, "workspace_mode"},
        {E::figureFamily, "figure_family"},
        {E::figureKind, "figure_kind"},
        {E::creationSource, "creation_source"},
        {E::onboardingSource, "onboarding_source"},
        {E::onboardingVersion, "onboarding_version"},
        {E::onboardingStep, "onboarding_step"},
        {E::onboardingExitReason, "onboarding_exit_reason"},
        {E::onboardingDemoID, "onboarding_demo_id"},
        {E::networkState, "network_state"},
    };
};

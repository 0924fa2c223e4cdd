// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/analytics/AppAnalyticsEvent.h"
#include "state/analytics/AppAnalyticsTracking.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using state::AppAnalyticsEvent;
using state::AppAnalyticsValue;
using Parameters = QMap<QString, AppAnalyticsValue>;
namespace Events = state::AppAnalyticsEvents;

AppAnalyticsEvent handMade(const QString &name, const QStringList &parameterNames)
{
    AppAnalyticsEvent event;
    event.name = name;
    for (const QString &parameter : parameterNames)
        event.parameters.insert(parameter, QStringLiteral("x"));
    return event;
}

TEST(AppAnalyticsContract, NamesAreTheTextsSent)
{
    const QStringList eventNames {"app_session_start", "app_session_end", "analysis_mode_selected",
        "figure_card_created", "onboarding_started", "onboarding_step_viewed", "onboarding_exited",
        "onboarding_demo_requested"};
    QStringList names;
    for (const auto name : model::storedCases<state::AppAnalyticsEventName>())
        names.append(state::rawValue(name));
    EXPECT_EQ(names, eventNames);

    const QStringList parameterNames {"app_environment", "distribution_channel", "app_version", "app_build",
        "engagement_seconds", "workspace_mode", "figure_family", "figure_kind", "creation_source", "onboarding_source",
        "onboarding_version", "onboarding_step", "onboarding_exit_reason", "onboarding_demo_id", "network_state"};
    names.clear();
    for (const auto parameter : model::storedCases<state::AppAnalyticsParameter>())
        names.append(state::rawValue(parameter));
    EXPECT_EQ(names, parameterNames);
}

TEST(AppAnalyticsContract, ConstructorsBuildValidEventsWithTheirValues)
{
    using state::OnboardingTourAnalyticsVersion;
    const struct
    {
        AppAnalyticsEvent event;
        const char *name;
        Parameters parameters;
    } cases[] = {
        {Events::appSessionStart(), "app_session_start", {}},
        {Events::appSessionEnd(12.6), "app_session_end", {{"engagement_seconds", qint64(13)}}},
        {Events::analysisModeSelected(model::AnalysisWorkspaceMode::plot3D), "analysis_mode_selected",
            {{"workspace_mode", QStringLiteral("plot_3d")}}},
        {Events::figureCardCreated(model::AnalysisWorkspaceMode::charts, state::AppAnalyticsFigureFamily::charts,
             QStringLiteral("stacked_bar")),
            "figure_card_created",
            {{"workspace_mode", QStringLiteral("charts")}, {"figure_family", QStringLiteral("charts")},
                {"figure_kind", QStringLiteral("stacked_bar")}, {"creation_source", QStringLiteral("manual_ui")}}},
        {Events::onboardingStarted(state::OnboardingTourPresentationSource::help, OnboardingTourAnalyticsVersion::v2),
            "onboarding_started",
            {{"onboarding_source", QStringLiteral("help")}, {"onboarding_version", QStringLiteral("v2")}}},
        {Events::onboardingStepViewed(state::OnboardingTourStepID::phaseMap), "onboarding_step_viewed",
            {{"onboarding_step", QStringLiteral("phase_map")}}},
        {Events::onboardingExited(state::OnboardingTourExitReason::notNow), "onboarding_exited",
            {{"onboarding_exit_reason", QStringLiteral("not_now")}}},
        {Events::onboardingDemoRequested(state::OnboardingTourNetworkState::offline, OnboardingTourAnalyticsVersion::v1,
             state::OnboardingTourDemoID::transformations),
            "onboarding_demo_requested",
            {{"network_state", QStringLiteral("offline")}, {"onboarding_version", QStringLiteral("v1")},
                {"onboarding_demo_id", QStringLiteral("transformations")}}},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(example.event.name, QString::fromUtf8(example.name));
        EXPECT_EQ(example.event.parameters, example.parameters);
        EXPECT_EQ(state::AppAnalyticsContract::validationIssues(example.event), QStringList());
    }
}

TEST(AppAnalyticsContract, TheOnboardingTextsAreTheTours)
{
    const std::pair<state::OnboardingTourStepID, const char *> steps[] = {
        {state::OnboardingTourStepID::welcome, "welcome"},
        {state::OnboardingTourStepID::importPreview, "import_preview"},
        {state::OnboardingTourStepID::workspaceModes, "workspace_modes"},
        {state::OnboardingTourStepID::editableCard, "editable_card"},
        {state::OnboardingTourStepID::composeBoard, "compose_board"},
        {state::OnboardingTourStepID::agentDraft, "agent_draft"}, {state::OnboardingTourStepID::runDemo, "run_demo"},
        {state::OnboardingTourStepID::demoResult, "demo_result"}};
    for (const auto &[step, text] : steps) {
        EXPECT_EQ(std::get<QString>(Events::onboardingStepViewed(step).parameters.value("onboarding_step")),
            QString::fromUtf8(text));
    }
    const std::pair<state::OnboardingTourExitReason, const char *> reasons[]
        = {{state::OnboardingTourExitReason::completed, "completed"},
            {state::OnboardingTourExitReason::skipped, "skipped"}, {state::OnboardingTourExitReason::closed, "closed"}};
    for (const auto &[reason, text] : reasons) {
        EXPECT_EQ(std::get<QString>(Events::onboardingExited(reason).parameters.value("onboarding_exit_reason")),
            QString::fromUtf8(text));
    }
}

TEST(AppAnalyticsContract, EngagementSecondsRoundHalvesAwayFromZeroAndNeverGoNegative)
{
    const std::pair<double, qint64> cases[] = {
        {0.49, 0}, {0.5, 1}, {59.5, 60}, {-0.4, 0}, {2.4, 2}, {2.5, 3}, {-2.5, 0}, {90.4, 90}, {1e300, qint64(9e18)}};
    for (const auto &[seconds, reported] : cases) {
        EXPECT_EQ(std::get<qint64>(Events::appSessionEnd(seconds).parameters.value("engagement_seconds")), reported)
            << seconds;
    }
}

TEST(AppAnalyticsContract, ValidationReportsEveryBrokenRuleInOrder)
{
    QStringList twentySix;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        twentySix.append(QStringLiteral("p_") + QLatin1Char(letter));
    const QStringList twentyFiveAllowed = twentySix.mid(0, 25);

    const struct
    {
        const char *label;
        AppAnalyticsEvent event;
        QStringList issues;
    } cases[] = {
        {"a 41-character name", handMade(QString(41, QLatin1Char('e')), {}),
            {"event name exceeds 40 characters", "unknown event name"}},
        {"a 40-character name", handMade(QString(40, QLatin1Char('e')), {}), {"unknown event name"}},
        {"26 parameters", handMade("figure_card_created", twentySix),
            {"event has more than 25 parameters", "event uses unexpected parameters: " + twentySix.join(',')}},
        {"25 parameters", handMade("figure_card_created", twentyFiveAllowed),
            {"event uses unexpected parameters: " + twentyFiveAllowed.join(',')}},
        {"forbidden names", handMade("figure_card_created", {"prompt", "workspace_mode", "email"}),
            {"event uses forbidden parameters: email,prompt", "event uses unexpected parameters: email,prompt"}},
        {"a default parameter", handMade("figure_card_created", {"app_version"}),
            {"event uses unexpected parameters: app_version"}},
        {"no parameters", handMade("app_session_start", {}), {}},
        {"fewer parameters than allowed", handMade("onboarding_demo_requested", {"network_state"}), {}},
        {"an unknown name", handMade("app_crashed", {"something_else"}), {"unknown event name"}},
        {"an unknown name with a forbidden parameter", handMade("App_Session_Start", {"file_path"}),
            {"event uses forbidden parameters: file_path", "unknown event name"}},
    };
    for (const auto &example : cases)
        EXPECT_EQ(state::AppAnalyticsContract::validationIssues(example.event), example.issues) << example.label;
}

TEST(AppAnalyticsContract, EveryForbiddenNameIsRefused)
{
    const QStringList forbidden {"prompt", "file_path", "file_name", "column_name", "email", "user_id", "app_user_id",
        "supabase_user_id", "generated_code", "error_message"};
    EXPECT_EQ(
        state::AppAnalyticsContract::forbiddenParameterNames(), QSet<QString>(forbidden.begin(), forbidden.end()));
    for (const QString &name : forbidden) {
        EXPECT_EQ(state::AppAnalyticsContract::validationIssues(handMade("app_session_end", {name})).first(),
            "event uses forbidden parameters: " + name);
    }
}

TEST(AppAnalyticsTrackers, RecordingKeepsEveryEventInArrivalOrderUnchecked)
{
    state::RecordingAppAnalytics recording;
    const AppAnalyticsEvent invalid = handMade("not_an_event", {"email"});
    recording.log(Events::appSessionStart());
    recording.log(invalid);
    EXPECT_EQ(recording.events(), (QList<AppAnalyticsEvent> {Events::appSessionStart(), invalid}));
    EXPECT_EQ(state::NoopAppAnalytics::shared(), state::NoopAppAnalytics::shared());
}

} // namespace
} // namespace korvane

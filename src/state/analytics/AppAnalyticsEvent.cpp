// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/analytics/AppAnalyticsEvent.h"

#include <algorithm>
#include <cmath>

namespace korvane::state {

namespace {

// Main thread only, like every raiser of events.
AppAnalyticsCreationSource currentCreationSource = AppAnalyticsCreationSource::manualUI;

} // namespace

QString rawValue(AppAnalyticsEventName name)
{
    return model::storedText(name);
}

QString rawValue(AppAnalyticsParameter parameter)
{
    return model::storedText(parameter);
}

QString rawValue(AppAnalyticsCreationSource source)
{
    return source == AppAnalyticsCreationSource::assistantCommand ? QStringLiteral("assistant_command")
                                                                  : QStringLiteral("manual_ui");
}

AppAnalyticsCreationSource AppAnalyticsCreationSourceContext::current()
{
    return currentCreationSource;
}

AppAnalyticsCreationSourceContext::Binding::Binding(AppAnalyticsCreationSource source)
    : m_previous(currentCreationSource)
{
    currentCreationSource = source;
}

AppAnalyticsCreationSourceContext::Binding::~Binding()
{
    currentCreationSource = m_previous;
}

QString rawValue(AppAnalyticsFigureFamily family)
{
    // A family is written as the workspace mode of the same name.
    using model::AnalysisWorkspaceMode;
    switch (family) {
    case AppAnalyticsFigureFamily::heatMap:
        return analyticsName(AnalysisWorkspaceMode::heatMap);
    case AppAnalyticsFigureFamily::plot3D:
        return analyticsName(AnalysisWorkspaceMode::plot3D);
    case AppAnalyticsFigureFamily::correlations:
        return analyticsName(AnalysisWorkspaceMode::correlations);
    case AppAnalyticsFigureFamily::charts:
        return analyticsName(AnalysisWorkspaceMode::charts);
    case AppAnalyticsFigureFamily::xy:
        break;
    }
    return analyticsName(AnalysisWorkspaceMode::xy);
}

QString analyticsName(model::AnalysisWorkspaceMode mode)
{
    using model::AnalysisWorkspaceMode;
    switch (mode) {
    case AnalysisWorkspaceMode::xy:
        return QStringLiteral("xy");
    case AnalysisWorkspaceMode::heatMap:
        return QStringLiteral("heat_map");
    case AnalysisWorkspaceMode::plot3D:
        return QStringLiteral("plot_3d");
    case AnalysisWorkspaceMode::correlations:
        return QStringLiteral("correlations");
    case AnalysisWorkspaceMode::charts:
        return QStringLiteral("charts");
    }
    return {};
}

QString analyticsKind(model::FigureCardKind kind)
{
    using model::FigureCardKind;
    switch (kind) {
    case FigureCardKind::xy:
        return QStringLiteral("xy");
    case FigureCardKind::animatedLine:
        return QStringLiteral("animated_line");
    case FigureCardKind::histogram:
        return QStringLiteral("histogram");
    case FigureCardKind::histogramCustomFit:
        return QStringLiteral("histogram_custom_fit");
    case FigureCardKind::analysis:
        return QStringLiteral("analysis");
    case FigureCardKind::auc:
        return QStringLiteral("auc");
    case FigureCardKind::cdf:
        return QStringLiteral("cdf");
    case FigureCardKind::xminDiagnostic:
        return QStringLiteral("xmin_diagnostic");
    case FigureCardKind::fssCollapse:
        return QStringLiteral("fss_collapse");
    case FigureCardKind::esScaling:
        return QStringLiteral("es_scaling");
    case FigureCardKind::psd:
        return QStringLiteral("psd");
    case FigureCardKind::peakFit:
        return QStringLiteral("peak_fit");
    case FigureCardKind::dualAxis:
        return QStringLiteral("dual_axis");
    case FigureCardKind::plot3d:
        return QStringLiteral("plot3d");
    }
    return {};
}

AppAnalyticsEvent::AppAnalyticsEvent(
    AppAnalyticsEventName eventName, const QMap<AppAnalyticsParameter, AppAnalyticsValue> &eventParameters)
    : name(rawValue(eventName))
{
    for (auto it = eventParameters.cbegin(); it != eventParameters.cend(); ++it)
        parameters.insert(rawValue(it.key()), it.value());
}

namespace AppAnalyticsEvents {

AppAnalyticsEvent appSessionStart()
{
    return AppAnalyticsEvent(AppAnalyticsEventName::appSessionStart, {});
}

AppAnalyticsEvent appSessionEnd(double engagementSeconds)
{
    // std::round takes halves away from zero; the bound keeps the conversion to an integer defined.
    const double seconds = std::round(std::min(engagementSeconds, 9.0e18));
    return AppAnalyticsEvent(AppAnalyticsEventName::appSessionEnd,
        {{AppAnalyticsParameter::engagementSeconds, seconds > 0 ? static_cast<qint64>(seconds) : qint64(0)}});
}

AppAnalyticsEvent analysisModeSelected(model::AnalysisWorkspaceMode mode)
{
    return AppAnalyticsEvent(
        AppAnalyticsEventName::analysisModeSelected, {{AppAnalyticsParameter::workspaceMode, analyticsName(mode)}});
}

AppAnalyticsEvent figureCardCreated(
    model::AnalysisWorkspaceMode workspaceMode, AppAnalyticsFigureFamily family, const QString &kind)
{
    return AppAnalyticsEvent(AppAnalyticsEventName::figureCardCreated,
        {
            {AppAnalyticsParameter::workspaceMode, analyticsName(workspaceMode)},
            {AppAnalyticsParameter::figureFamily, rawValue(family)},
            {AppAnalyticsParameter::figureKind, kind},
            {AppAnalyticsParameter::creationSource, rawValue(AppAnalyticsCreationSourceContext::current())},
        });
}

AppAnalyticsEvent onboardingStarted(OnboardingTourPresentationSource source, OnboardingTourAnalyticsVersion version)
{
    return AppAnalyticsEvent(AppAnalyticsEventName::onboardingStarted,
        {
            {AppAnalyticsParameter::onboardingSource, model::storedText(source)},
            {AppAnalyticsParameter::onboardingVersion, model::storedText(version)},
        });
}

AppAnalyticsEvent onboardingStepViewed(OnboardingTourStepID step)
{
    return AppAnalyticsEvent(AppAnalyticsEventName::onboardingStepViewed,
        {{AppAnalyticsParameter::onboardingStep, model::storedText(step)}});
}

AppAnalyticsEvent onboardingExited(OnboardingTourExitReason reason)
{
    return AppAnalyticsEvent(AppAnalyticsEventName::onboardingExited,
        {{AppAnalyticsParameter::onboardingExitReason, model::storedText(reason)}});
}

AppAnalyticsEvent onboardingDemoRequested(
    OnboardingTourNetworkState networkState, OnboardingTourAnalyticsVersion version, OnboardingTourDemoID demoID)
{
    return AppAnalyticsEvent(AppAnalyticsEventName::onboardingDemoRequested,
        {
            {AppAnalyticsParameter::networkState, model::storedText(networkState)},
            {AppAnalyticsParameter::onboardingVersion, model::storedText(version)},
            {AppAnalyticsParameter::onboardingDemoID, model::storedText(demoID)},
        });
}

} // namespace AppAnalyticsEvents

namespace AppAnalyticsContract {

namespace {

constexpr qsizetype maximumEventNameLength = 40;
constexpr qsizetype maximumParameterCount = 25;

QString sortedNames(QStringList names)
{
    names.sort();
    return names.join(QLatin1Char(','));
}

} // namespace

const QSet<QString> &forbiddenParameterNames()
{
    static const QSet<QString> names {QStringLiteral("prompt"), QStringLiteral("file_path"),
        QStringLiteral("file_name"), QStringLiteral("column_name"), QStringLiteral("email"), QStringLiteral("user_id"),
        QStringLiteral("app_user_id"), QStringLiteral("supabase_user_id"), QStringLiteral("generated_code"),
        QStringLiteral("error_message")};
    return names;
}

const QMap<AppAnalyticsEventName, QList<AppAnalyticsParameter>> &eventParameters()
{
    using E = AppAnalyticsEventName;
    using P = AppAnalyticsParameter;
    static const QMap<E, QList<P>> parameters {
        {E::appSessionStart, {}},
        {E::appSessionEnd, {P::engagementSeconds}},
        {E::analysisModeSelected, {P::workspaceMode}},
        {E::figureCardCreated, {P::workspaceMode, P::figureFamily, P::figureKind, P::creationSource}},
        {E::onboardingStarted, {P::onboardingSource, P::onboardingVersion}},
        {E::onboardingStepViewed, {P::onboardingStep}},
        {E::onboardingExited, {P::onboardingExitReason}},
        {E::onboardingDemoRequested, {P::networkState, P::onboardingVersion, P::onboardingDemoID}},
    };
    return parameters;
}

QStringList validationIssues(const AppAnalyticsEvent &event)
{
    QStringList issues;
    if (event.name.size() > maximumEventNameLength)
        issues.append(QStringLiteral("event name exceeds 40 characters"));
    if (event.parameters.size() > maximumParameterCount)
        issues.append(QStringLiteral("event has more than 25 parameters"));

    const QStringList names = event.parameters.keys();
    QStringList forbidden;
    for (const QString &name : names) {
        if (forbiddenParameterNames().contains(name))
            forbidden.append(name);
    }
    if (!forbidden.isEmpty())
        issues.append(QStringLiteral("event uses forbidden parameters: ") + sortedNames(forbidden));

    const std::optional<AppAnalyticsEventName> known = model::enumFromStoredText<AppAnalyticsEventName>(event.name);
    if (!known || !eventParameters().contains(*known)) {
        issues.append(QStringLiteral("unknown event name"));
        return issues;
    }
    QSet<QString> allowed;
    for (const AppAnalyticsParameter parameter : eventParameters().value(*known))
        allowed.insert(rawValue(parameter));
    QStringList unexpected;
    for (const QString &name : names) {
        if (!allowed.contains(name))
            unexpected.append(name);
    }
    if (!unexpected.isEmpty())
        issues.append(QStringLiteral("event uses unexpected parameters: ") + sortedNames(unexpected));
    return issues;
}

} // namespace AppAnalyticsContract

} // namespace korvane::state

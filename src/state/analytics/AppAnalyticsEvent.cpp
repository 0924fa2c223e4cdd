// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/analytics/AppAnalyticsEvent.h"

namespace korvane::state {

namespace {

// Main thread only, like every raiser of events.
AppAnalyticsCreationSource currentCreationSource = AppAnalyticsCreationSource::manualUI;

} // namespace

QString rawValue(AppAnalyticsParameter parameter)
{
    switch (parameter) {
    case AppAnalyticsParameter::workspaceMode:
        return QStringLiteral("workspace_mode");
    case AppAnalyticsParameter::figureFamily:
        return QStringLiteral("figure_family");
    case AppAnalyticsParameter::figureKind:
        return QStringLiteral("figure_kind");
    case AppAnalyticsParameter::creationSource:
        return QStringLiteral("creation_source");
    }
    return {};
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
    const QString &eventName, const QMap<AppAnalyticsParameter, AppAnalyticsValue> &eventParameters)
    : name(eventName)
{
    for (auto it = eventParameters.cbegin(); it != eventParameters.cend(); ++it)
        parameters.insert(rawValue(it.key()), it.value());
}

AppAnalyticsEvent AppAnalyticsEvents::figureCardCreated(
    model::AnalysisWorkspaceMode workspaceMode, AppAnalyticsFigureFamily family, const QString &kind)
{
    return AppAnalyticsEvent(QStringLiteral("figure_card_created"),
        {
            {AppAnalyticsParameter::workspaceMode, analyticsName(workspaceMode)},
            {AppAnalyticsParameter::figureFamily, rawValue(family)},
            {AppAnalyticsParameter::figureKind, kind},
            {AppAnalyticsParameter::creationSource, rawValue(AppAnalyticsCreationSourceContext::current())},
        });
}

} // namespace korvane::state

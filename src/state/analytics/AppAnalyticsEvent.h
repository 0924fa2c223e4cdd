// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureCardRef.h"
#include "model/workspace/AnalysisWorkspaceMode.h"

#include <QtCore/QMap>
#include <QtCore/QString>

#include <variant>

namespace korvane::state {

/// A parameter value of a usage event.
using AppAnalyticsValue = std::variant<QString, qint64, double, bool>;

/// The parameter names of usage events.
enum class AppAnalyticsParameter { workspaceMode, figureFamily, figureKind, creationSource };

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

/// One usage event: a name and its parameters keyed by parameter name.
struct AppAnalyticsEvent
{
    AppAnalyticsEvent() = default;
    AppAnalyticsEvent(const QString &name, const QMap<AppAnalyticsParameter, AppAnalyticsValue> &parameters);

    QString name;
    QMap<QString, AppAnalyticsValue> parameters;

    friend bool operator==(const AppAnalyticsEvent &, const AppAnalyticsEvent &) = default;
};

/// The constructors of the events the state raises.
namespace AppAnalyticsEvents {

/// "figure_card_created", with the creation source of the current work.
AppAnalyticsEvent figureCardCreated(
    model::AnalysisWorkspaceMode workspaceMode, AppAnalyticsFigureFamily family, const QString &kind);

} // namespace AppAnalyticsEvents

} // namespace korvane::state

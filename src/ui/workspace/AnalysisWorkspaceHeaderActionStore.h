// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"
#include "model/figure/FigureLayerID.h"
#include "ui/workspace/AnalysisWorkspaceAvailability.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>

#include <array>
#include <functional>
#include <optional>

namespace korvane::ui {

/// The two header actions that open a transient panel; the raw value ("addPlot",
/// "runAnalysis") ends their automation identifiers.
enum class AnalysisWorkspaceHeaderActionKind { addPlot, runAnalysis };

inline constexpr std::array<AnalysisWorkspaceHeaderActionKind, 2> allAnalysisWorkspaceHeaderActionKinds {
    AnalysisWorkspaceHeaderActionKind::addPlot, AnalysisWorkspaceHeaderActionKind::runAnalysis};

/// "addPlot" or "runAnalysis".
QString rawValue(AnalysisWorkspaceHeaderActionKind kind);

struct AnalysisWorkspaceHeaderActionAvailabilityTag;
using AnalysisWorkspaceHeaderActionAvailability
    = AnalysisWorkspaceAvailabilityOf<AnalysisWorkspaceHeaderActionAvailabilityTag>;

/// The export button of a workspace's header.
struct AnalysisWorkspaceHeaderExportAction
{
    AnalysisWorkspaceHeaderActionAvailability availability;
    /// The tooltip.
    QString help;
    /// Also the title of its contextual help.
    QString accessibilityLabel;
    /// Starts the workspace's export; called on the main thread.
    std::function<void()> perform;

    /// Disabled with "Export action loading for this figure.", help and label "Export", and
    /// an action that does nothing.
    static AnalysisWorkspaceHeaderExportAction loading();
};

/// One command of a workspace's own in the header; its title is its identity in the row.
struct AnalysisWorkspaceHeaderCanvasAction
{
    QString title;
    QString systemImage;
    bool isDestructive = false;
    AnalysisWorkspaceHeaderActionAvailability availability;
    /// While disabled, a help icon shows the reason.
    bool explainsUnavailability = false;
    QString help;
    std::function<void()> perform;
};

/// What one workspace offers in its header. Made afresh each time the workspace registers;
/// it holds actions and is not comparable.
struct AnalysisWorkspaceHeaderActionConfiguration
{
    AnalysisWorkspaceHeaderActionAvailability addPlotAvailability;
    AnalysisWorkspaceHeaderActionAvailability runAnalysisAvailability;
    AnalysisWorkspaceHeaderExportAction exportAction;
    QList<AnalysisWorkspaceHeaderCanvasAction> canvasActions;

    /// The availability of the action of @p kind.
    const AnalysisWorkspaceHeaderActionAvailability &availability(AnalysisWorkspaceHeaderActionKind kind) const;

    /// Both actions disabled with "Action loading for this figure.", the loading export
    /// action and no canvas actions: what a workspace shows until it registers.
    static AnalysisWorkspaceHeaderActionConfiguration loading();
};

/// The open transient panel of one workspace: which one, the control group that opened it
/// (none when opened without an anchor) and the layer it was opened for.
struct AnalysisWorkspaceActionPresentation
{
    AnalysisWorkspaceHeaderActionKind kind = AnalysisWorkspaceHeaderActionKind::addPlot;
    std::optional<QUuid> anchorID;
    std::optional<model::FigureLayerID> source;

    friend bool operator==(const AnalysisWorkspaceActionPresentation &, const AnalysisWorkspaceActionPresentation &)
        = default;
};

/// What each workspace of the figure canvas offers in its header right now, and which
/// transient panel (at most one) is open in it; keyed by the workspace's UUID (a figure's
/// id). The canvas makes one and hands it to every panel; main thread only.
///
/// Every change below signals the map it touches, also when the map stays as it was; only
/// `unregisterMissingWorkspaces` signals open panels just when they changed.
class AnalysisWorkspaceHeaderActionStore : public QObject
{
    Q_OBJECT

public:
    explicit AnalysisWorkspaceHeaderActionStore(QObject *parent = nullptr);
    ~AnalysisWorkspaceHeaderActionStore() override;

    /// Stores the workspace's configuration, replacing an earlier one; closes its open panel
    /// when the new configuration disables that panel's kind.
    void registerConfiguration(
        const AnalysisWorkspaceHeaderActionConfiguration &configuration, const QUuid &workspaceId);
    /// Drops the workspace's configuration, then its open panel.
    void unregister(const QUuid &workspaceId);
    /// Keeps only the configurations and panels of the workspaces in @p workspaceIds.
    void unregisterMissingWorkspaces(const QSet<QUuid> &workspaceIds);

    /// The registered configuration, or the loading one.
    AnalysisWorkspaceHeaderActionConfiguration configuration(const QUuid &workspaceId) const;
    /// The kind of the workspace's open panel when it was opened with @p anchorID (both
    /// absent, or both present and equal); none otherwise.
    std::optional<AnalysisWorkspaceHeaderActionKind> activePanel(
        const QUuid &workspaceId, const std::optional<QUuid> &anchorID = std::nullopt) const;
    /// The open panel of the workspace with its anchor and source, if any.
    std::optional<AnalysisWorkspaceActionPresentation> activePresentation(const QUuid &workspaceId) const;

    /// Opens, switches, closes (the same request again) or, with no @p kind, closes the
    /// workspace's panel. A kind its configuration disables (or the loading configuration's)
    /// changes nothing.
    void setActivePanel(const std::optional<AnalysisWorkspaceHeaderActionKind> &kind, const QUuid &workspaceId,
        const std::optional<QUuid> &anchorID = std::nullopt,
        const std::optional<model::FigureLayerID> &source = std::nullopt);

Q_SIGNALS:
    void configurationsChanged();
    void activePanelsChanged();

private:
    QHash<QUuid, AnalysisWorkspaceHeaderActionConfiguration> m_configurations;
    QHash<QUuid, AnalysisWorkspaceActionPresentation> m_activePanels;
};

} // namespace korvane::ui

namespace korvane::model {

template <> struct StoredEnum<ui::AnalysisWorkspaceHeaderActionKind>
{
    static constexpr const char *name = "AnalysisWorkspaceHeaderActionKind";
    static constexpr EnumText<ui::AnalysisWorkspaceHeaderActionKind> texts[] = {
        {ui::AnalysisWorkspaceHeaderActionKind::addPlot, "addPlot"},
        {ui::AnalysisWorkspaceHeaderActionKind::runAnalysis, "runAnalysis"},
    };
};

} // namespace korvane::model

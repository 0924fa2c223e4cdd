// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

struct AnalysisWorkspace;

/// One plot of a heat-map workspace: a static heat-map card or an animated field card.
struct HeatMapPlotRef
{
    enum class Kind { staticHeatMap, animatedField };

    Kind kind = Kind::staticHeatMap;
    QUuid cardUUID;

    friend bool operator==(const HeatMapPlotRef &, const HeatMapPlotRef &) = default;
};

/// A named group of heat-map plots.
struct HeatMapWorkspace
{
    QUuid id;
    QString name;
    /// The plots in display order.
    QList<HeatMapPlotRef> plotRefs;
    /// The plot that has the focus.
    std::optional<HeatMapPlotRef> activePlotRef;

    /// The card UUIDs of the static heat-map plots, in order.
    QList<QUuid> cardIds() const;
    /// The workspace view: one visible entry per static heat-map plot, the active static plot
    /// as focused card, and an appearance titled "X" and "Y".
    AnalysisWorkspace analysisWorkspace() const;
};

} // namespace korvane::model

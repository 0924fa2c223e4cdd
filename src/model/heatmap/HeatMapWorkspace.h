// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QHashFunctions>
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

/// Hashes the kind, then the UUID.
size_t qHash(const HeatMapPlotRef &ref, size_t seed = 0) noexcept;

/// `{"<case>": {"_0": "<UUID>"}}`; exactly one of the two case keys.
void encode(Json &out, const HeatMapPlotRef &value);
void decode(const Json &in, HeatMapPlotRef &value);

/// A named group of heat-map and animated-field plots with the fit cards drawn on them. The
/// record keeps what it is given: keeping it consistent with the cards is the state's work.
struct HeatMapWorkspace
{
    QUuid id = QUuid::createUuid();
    QString name;
    /// The plots in display order; static and animated plots may alternate.
    QList<HeatMapPlotRef> plotRefs;
    QList<QUuid> fitCardIds;
    QList<QUuid> customFitCardIds;
    /// The plot shown and edited.
    std::optional<HeatMapPlotRef> activePlotRef;

    /// The card UUIDs of the static heat-map plots, in order.
    QList<QUuid> cardIds() const;
    /// Replaces the static plots by @p ids: they take the static slots among the animated
    /// plots in order, extra ids go to the end and unused static slots are dropped.
    void setCardIds(const QList<QUuid> &ids);
    /// The workspace view: one visible entry per static heat-map plot, the active static plot
    /// as focused card, and an appearance titled "X" and "Y".
    AnalysisWorkspace analysisWorkspace() const;

    friend bool operator==(const HeatMapWorkspace &, const HeatMapWorkspace &) = default;
};

/// Writes the older keys "cardIds" and "activeCardId" beside the plot references. Every key
/// is optional on reading; without "plotRefs" or "activePlotRef" the older keys are read.
void encode(Json &out, const HeatMapWorkspace &value);
void decode(const Json &in, HeatMapWorkspace &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::model {

/// What a composition panel shows: a whole figure (or heat-map workspace) or one card, by kind
/// and UUID. Holds no copy of the source and does not check that it exists.
struct ComposeSourceRef
{
    /// The kinds in their stored order; the position is what hashing feeds.
    enum class Kind {
        figure, ///< a figure, or else the heat-map workspace with the id
        workspaceXYCard,
        histogramCard,
        cdfCard,
        heatMapCard,
        esScalingCard,
        analysisFitCard,
        correlationMatrixCard,
        pieDonutChart,
        distributionChart,
        plot3DCard,
    };

    Kind kind = Kind::figure;
    QUuid id;

    /// The kind's name for people ("Figure", "Plot Data", "Pie / Donut", ...).
    QString kindTitle() const;

    friend bool operator==(const ComposeSourceRef &, const ComposeSourceRef &) = default;
};

/// The kind's position, then the UUID.
size_t qHash(const ComposeSourceRef &ref, size_t seed = 0) noexcept;

/// `{"<case>": {"_0": "<UUID>"}}`; exactly one case key, others ignored.
void encode(Json &out, const ComposeSourceRef &value);
void decode(const Json &in, ComposeSourceRef &value);

} // namespace korvane::model

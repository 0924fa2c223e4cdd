// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::model {

/// One output (sub-layer) of a card, independent of any figure. Five cases name an item of
/// the card's own settings by its UUID; the others carry nothing.
struct FigureOutputKey
{
    enum class Kind {
        primary,
        data,
        fit,
        additionalSeries, ///< an extra series of an XY plot or dual-axis card
        heatMapOverlay, ///< an overlay series of a heat-map card
        functionOverlay, ///< a function overlay of an XY plot card
        operation, ///< a data operation of an XY plot card
        runningAverage, ///< the trend overlay of an XY plot card
        fssSeries, ///< a dataset row of a finite-size-scaling collapse card
        fssMaster,
        peakComponents,
        peakMarkers,
    };

    /// A case without payload.
    constexpr FigureOutputKey(Kind kind = Kind::primary)
        : kind(kind)
    { }
    /// A case with payload; @p item is ignored by the cases without one.
    FigureOutputKey(Kind kind, const QUuid &item)
        : kind(kind)
        , item(hasPayload(kind) ? item : QUuid())
    { }

    static bool hasPayload(Kind kind);

    Kind kind;
    /// The item the output names; null for the cases without payload.
    QUuid item;

    /// "primary", "data", ..., or the case's prefix ("series:", "heatMapOverlay:",
    /// "function:", "operation:", "fss:") followed by the upper-case UUID.
    QString stableKey() const;

    friend bool operator==(const FigureOutputKey &a, const FigureOutputKey &b)
    {
        return a.kind == b.kind && (!hasPayload(a.kind) || a.item == b.item);
    }
};

/// The case, then the UUID of the cases with payload.
size_t qHash(const FigureOutputKey &key, size_t seed = 0) noexcept;

/// `{"<case>": {}}`, or `{"<case>": {"_0": "<UUID>"}}` for the cases with payload; reading
/// ignores keys that are no case name and fails unless exactly one is present.
void encode(Json &out, const FigureOutputKey &value);
void decode(const Json &in, FigureOutputKey &value);

} // namespace korvane::model

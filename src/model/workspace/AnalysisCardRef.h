// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/figure/FigureCardRef.h"
#include "model/workspace/AnalysisCardKind.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// A card of any kind, named by its kind and UUID. Does not check that the card exists.
struct AnalysisCardRef
{
    AnalysisCardKind kind = AnalysisCardKind::xy;
    QUuid cardUUID;

    /// The text identity: the kind's prefix ("xy:", "hist:", "correlation:" ...) followed by
    /// the upper-case card UUID.
    QString id() const;
    /// The figure reference of the same card for the 14 kinds that can be primary entries of
    /// an XY figure; none for the others.
    std::optional<FigureCardRef> xyWorkspaceRef() const;

    friend bool operator==(const AnalysisCardRef &, const AnalysisCardRef &) = default;
};

/// Hashes the kind's ordinal, then the UUID.
size_t qHash(const AnalysisCardRef &ref, size_t seed = 0) noexcept;

/// `{"kind": ..., "cardId": ...}`; both keys required.
void encode(Json &out, const AnalysisCardRef &value);
void decode(const Json &in, AnalysisCardRef &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

struct DistributionChartCard;
struct PieDonutChartCard;

/// A card of the charts board: a pie, donut or stacked-bar card, or a distribution card.
/// Does not check that the card exists.
struct ChartsCardRef
{
    enum class Kind { categorical, distribution };

    Kind kind = Kind::categorical;
    QUuid cardUUID;

    friend bool operator==(const ChartsCardRef &, const ChartsCardRef &) = default;
};

/// Hashes the kind, then the UUID.
size_t qHash(const ChartsCardRef &ref, size_t seed = 0) noexcept;

/// `{"<case>": {"_0": "<UUID>"}}`; exactly one of the two case keys.
void encode(Json &out, const ChartsCardRef &value);
void decode(const Json &in, ChartsCardRef &value);

/// The charts board's selection after loading or deleting: @p preferred while a card of its
/// kind with its id exists, else the first categorical card, else the first distribution
/// card, else none.
std::optional<ChartsCardRef> repairedChartsSelection(const std::optional<ChartsCardRef> &preferred,
    const QList<PieDonutChartCard> &categoricalCards, const QList<DistributionChartCard> &distributionCards);

} // namespace korvane::model

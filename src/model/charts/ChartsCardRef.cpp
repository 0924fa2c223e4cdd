// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartsCardRef.h"

#include "model/charts/DistributionChartCard.h"
#include "model/charts/PieDonutChartCard.h"
#include "model/coding/IdCase.h"

#include <algorithm>

namespace korvane::model {

namespace {

const std::initializer_list<std::string_view> refCases {"categorical", "distribution"};

template <typename Card> bool hasCard(const QList<Card> &cards, const QUuid &id)
{
    return std::any_of(cards.cbegin(), cards.cend(), [&](const Card &card) { return card.id == id; });
}

} // namespace

size_t qHash(const ChartsCardRef &ref, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(ref.kind), ref.cardUUID);
}

void encode(Json &out, const ChartsCardRef &value)
{
    out = encodeIdCase(value.kind, value.cardUUID, refCases);
}

void decode(const Json &in, ChartsCardRef &value)
{
    const auto [kind, id] = decodeIdCase<ChartsCardRef::Kind>(in, refCases, "ChartsCardRef");
    value = {kind, id};
}

std::optional<ChartsCardRef> repairedChartsSelection(const std::optional<ChartsCardRef> &preferred,
    const QList<PieDonutChartCard> &categoricalCards, const QList<DistributionChartCard> &distributionCards)
{
    if (preferred) {
        const bool exists = preferred->kind == ChartsCardRef::Kind::categorical
            ? hasCard(categoricalCards, preferred->cardUUID)
            : hasCard(distributionCards, preferred->cardUUID);
        if (exists)
            return preferred;
    }
    if (!categoricalCards.isEmpty())
        return ChartsCardRef {ChartsCardRef::Kind::categorical, categoricalCards.first().id};
    if (!distributionCards.isEmpty())
        return ChartsCardRef {ChartsCardRef::Kind::distribution, distributionCards.first().id};
    return std::nullopt;
}

} // namespace korvane::model

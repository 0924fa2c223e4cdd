// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QUuid>

namespace korvane::model {

/// One x/y variable pair of an ensemble XY plot card.
struct EnsembleSourcePair
{
    QUuid xID;
    QUuid yID;

    friend bool operator==(const EnsembleSourcePair &, const EnsembleSourcePair &) = default;
};

inline size_t qHash(const EnsembleSourcePair &pair, size_t seed = 0) noexcept
{
    return qHashMulti(seed, pair.xID, pair.yID);
}

void encode(Json &out, const EnsembleSourcePair &value);
void decode(const Json &in, EnsembleSourcePair &value);

} // namespace korvane::model

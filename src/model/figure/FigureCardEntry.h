// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/figure/FigureCardRef.h"

#include <QtCore/QUuid>

namespace korvane::model {

/// One card's membership among a figure's primary entries.
struct FigureCardEntry
{
    /// The identity of the entry, not of the card.
    QUuid id;
    FigureCardRef ref;
    bool isVisible = true;

    friend bool operator==(const FigureCardEntry &, const FigureCardEntry &) = default;
};

/// `{"id", "ref", "isVisible"}`; all three keys required.
void encode(Json &out, const FigureCardEntry &value);
void decode(const Json &in, FigureCardEntry &value);

} // namespace korvane::model

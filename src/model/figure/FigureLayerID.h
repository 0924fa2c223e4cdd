// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/figure/FigureOutputKey.h"
#include "model/workspace/AnalysisCardRef.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// One layer of one card in one figure: the card's parent layer without an output, one of
/// its outputs with one. Nothing checks that the card or the output still exists.
struct FigureLayerID
{
    QUuid figureID;
    AnalysisCardRef card;
    std::optional<FigureOutputKey> output;

    friend bool operator==(const FigureLayerID &, const FigureLayerID &) = default;
};

/// The figure, the card, whether an output is present and the output.
size_t qHash(const FigureLayerID &id, size_t seed = 0) noexcept;

/// `{"figureID", "card", "output"}`; "output" is written only when present and may be
/// missing or null on reading.
void encode(Json &out, const FigureLayerID &value);
void decode(const Json &in, FigureLayerID &value);

} // namespace korvane::model

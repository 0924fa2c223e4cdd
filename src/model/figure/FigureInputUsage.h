// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureLayerID.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::model {

struct FigureCatalogInput;

/// One input a layer reads: a numeric variable, a categorical variable or a derived function,
/// by the id stored in the card (which need not name an existing record).
struct FigureInputID
{
    enum class Kind { numeric, categorical, function };

    Kind kind = Kind::numeric;
    QUuid id;

    friend bool operator==(const FigureInputID &, const FigureInputID &) = default;
};

size_t qHash(const FigureInputID &input, size_t seed = 0) noexcept;

/// One use of an input by one output layer of a figure, in a role ("X", "Density", ...).
struct FigureInputUse
{
    FigureInputID input;
    /// The figure, the member's card and always an output.
    FigureLayerID target;
    QString role;

    friend bool operator==(const FigureInputUse &, const FigureInputUse &) = default;
};

size_t qHash(const FigureInputUse &use, size_t seed = 0) noexcept;

/// Which inputs the layers of a figure read.
namespace FigureInputUsage {

/// The uses of every member of the figure, in member order and each card's own order, the
/// first of equal uses kept; hidden members count, missing cards give nothing.
QList<FigureInputUse> uses(const QUuid &figureID, const FigureCatalogInput &state);

} // namespace FigureInputUsage

} // namespace korvane::model

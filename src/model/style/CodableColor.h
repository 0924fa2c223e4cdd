// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

namespace korvane::model {

/// The stored form of every colour: sRGB red, green, blue and opacity, each nominally 0...1.
/// Components are never clamped: an extended-range colour keeps what it was given.
struct CodableColor
{
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 0.0;

    /// "#RRGGBB" from the red, green and blue components held to 0...1 (NaN as 0); alpha is
    /// not part of the text.
    QString toHex() const;

    friend bool operator==(const CodableColor &, const CodableColor &) = default;
};

size_t qHash(const CodableColor &color, size_t seed = 0) noexcept;

void encode(Json &out, const CodableColor &value);
void decode(const Json &in, CodableColor &value);

} // namespace korvane::model

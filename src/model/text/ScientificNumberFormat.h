// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QString>

#include <exception>
#include <optional>

namespace korvane::model {

/// The precision options of a numeric field's text: a fixed number of decimals, or none for up
/// to six decimals without trailing zeros.
struct FloatingPointFormatStyle
{
    std::optional<int> fractionLength;

    friend bool operator==(const FloatingPointFormatStyle &, const FloatingPointFormatStyle &) = default;
};

/// The format of numeric text fields: the style's precision, always with "." as decimal
/// separator and without grouping whatever the user's region; typed text is read leniently
/// (a decimal comma and exponents are accepted).
struct ScientificNumberFormat
{
    FloatingPointFormatStyle style;

    /// Reads typed text for a numeric field.
    struct Strategy
    {
        /// The value of @p text as FigureNumeralFormat::parseNumber reads it; throws
        /// InvalidInput when that gives none.
        double parse(const QString &text) const;

        friend bool operator==(const Strategy &, const Strategy &) = default;
    };

    /// Typed text that is no finite number. Carries no message: fields show nothing.
    struct InvalidInput : std::exception
    {
        enum class Case { number };
        Case which = Case::number;
    };

    QString format(double value) const;
    Strategy parseStrategy() const { return {}; }

    friend bool operator==(const ScientificNumberFormat &, const ScientificNumberFormat &) = default;
};

size_t qHash(const ScientificNumberFormat &format, size_t seed = 0) noexcept;

/// {"fractionLength": n}, or {} without a precision.
void encode(Json &out, const FloatingPointFormatStyle &value);
void decode(const Json &in, FloatingPointFormatStyle &value);
/// {"style": ...}; "style" is required.
void encode(Json &out, const ScientificNumberFormat &value);
void decode(const Json &in, ScientificNumberFormat &value);
/// An empty object; whatever is stored is ignored.
void encode(Json &out, const ScientificNumberFormat::Strategy &value);
void decode(const Json &in, ScientificNumberFormat::Strategy &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Numbers that cards keep as the text the user typed are read only when used. These are the
// shared steps: trim, then read the whole rest as a finite number (C rules, any locale).

#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// What trimming removes from both ends of a typed text.
enum class TypedTextTrim {
    whiteSpaceAndLineBreaks, ///< every Unicode space and line break
    blanks, ///< spaces and tabs only: line breaks stay and make the text unreadable
};

/// Whether a "," reads as a decimal point.
enum class DecimalComma { rejected, accepted };

/// @p text without what @p trim removes at both ends.
QStringView trimmedTypedText(QStringView text, TypedTextTrim trim = TypedTextTrim::whiteSpaceAndLineBreaks);

/// The whole of @p trimmed read as a finite floating-point number; none when it is empty,
/// unreadable or infinite or not a number.
std::optional<double> finiteNumber(QStringView trimmed, DecimalComma comma = DecimalComma::rejected);

/// Both steps at once: the typed number, or none for an empty, unreadable or non-finite text.
std::optional<double> typedNumber(QStringView text, DecimalComma comma = DecimalComma::rejected,
    TypedTextTrim trim = TypedTextTrim::whiteSpaceAndLineBreaks);

} // namespace korvane::model

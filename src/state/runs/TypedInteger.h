// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

#include <optional>

namespace korvane::state {

/// A whole number a card keeps as typed text: the text without white space and line breaks at
/// both ends, read as a decimal integer with an optional "+" or "-" sign and nothing else
/// ("16.0", "1e3" and blanks inside are no integers); none when it is empty, not such a
/// number, or beyond a 64-bit integer.
std::optional<qint64> typedInteger(QStringView text);

} // namespace korvane::state

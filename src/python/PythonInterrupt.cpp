// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/PythonInterrupt.h"

#include <charconv>

namespace korvane::python {

std::optional<quint64> parseFitThreadId(const QByteArray &value)
{
    const char *first = value.constData();
    const char *last = first + value.size();
    if (first != last && *first == '+')
        ++first;
    // from_chars refuses a sign of its own, so "-5" and "+-5" fail here.
    quint64 id = 0;
    const auto [end, error] = std::from_chars(first, last, id);
    if (first == last || error != std::errc() || end != last || id == 0)
        return std::nullopt;
    return id;
}

} // namespace korvane::python

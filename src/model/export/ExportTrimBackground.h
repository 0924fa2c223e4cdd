// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QtGlobal>

namespace korvane::model {

/// The background an exported image is trimmed against when empty edges are trimmed: an
/// opaque or translucent colour of four 8-bit channels, or transparency.
struct ExportTrimBackground
{
    enum class Kind { color, transparent };

    Kind kind = Kind::transparent;
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    quint8 alpha = 0;

    static constexpr ExportTrimBackground color(quint8 red, quint8 green, quint8 blue, quint8 alpha)
    {
        return {Kind::color, red, green, blue, alpha};
    }
    static constexpr ExportTrimBackground transparent() { return {}; }

    friend bool operator==(const ExportTrimBackground &, const ExportTrimBackground &) = default;
};

} // namespace korvane::model

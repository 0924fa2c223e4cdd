// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

namespace korvane::model {

/// The time the source wizards propose for a variable or column offered as a frame.
struct AnimatedFrameTimeSuggestion
{
    AnimatedFrameTimeSuggestion() = delete;

    /// The number after a "t" or "time" tag in @p name, else the number that ends the name,
    /// else @p fallbackOrdinal. Never fails.
    static double suggest(const QString &name, qint64 fallbackOrdinal);
};

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/xy/FigureMetalBufferCache.h"

#include <atomic>

namespace korvane::render {

qint64 FigureMetalBufferCache::nextMonotonicRevision()
{
    static std::atomic<qint64> counter {0};
    return ++counter;
}

} // namespace korvane::render

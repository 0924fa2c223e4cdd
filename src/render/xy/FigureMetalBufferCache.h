// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QtGlobal>

namespace korvane::render {

/// The cache of the live renderers' vertex buffers. So far only its revision counter, which
/// every pass cache of every XY view stamps its contents with.
class FigureMetalBufferCache
{
public:
    FigureMetalBufferCache() = delete;

    /// The next value of the process-wide revision counter, which starts at 0 and is raised
    /// before use: the first revision is 1 and no two revisions are ever equal.
    static qint64 nextMonotonicRevision();
};

} // namespace korvane::render

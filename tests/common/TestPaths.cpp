// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

namespace korvane::test {

// The checkout's folder reaches the tests through this one file only, so every other test
// object compiles the same in any checkout and the compiler cache can share it.
QString sourcePath(const QString &relativePath)
{
    return QStringLiteral(KORVANE_SOURCE_DIR "/") + relativePath;
}

} // namespace korvane::test

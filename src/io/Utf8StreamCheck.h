// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <string_view>

namespace korvane::io {

/// Checks text read piece by piece as UTF-8 (no overlong forms, surrogates or code points past
/// U+10FFFF); a character cut between two pieces is completed by the next one.
class Utf8StreamCheck
{
public:
    /// Whether @p bytes continue the text as valid UTF-8 so far.
    bool accept(std::string_view bytes);
    /// Whether the text read so far ends between characters.
    bool isComplete() const { return m_pendingSize == 0; }
    /// Starts again at the beginning of a text.
    void reset() { m_pendingSize = 0; }

private:
    unsigned char m_pending[4] = {};
    int m_pendingSize = 0;
};

} // namespace korvane::io

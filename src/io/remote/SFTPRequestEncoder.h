// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/SFTPPacket.h"

#include <QtCore/QByteArray>

namespace korvane::io {

/// Writes requests as SFTP frames: uint32 length, type byte, payload.
class SFTPRequestEncoder
{
public:
    SFTPRequestEncoder() = delete;
    /// Appends the whole frame of @p request to @p out.
    static void encode(const SFTPRequest &request, QByteArray &out);
    static QByteArray encode(const SFTPRequest &request);
};

} // namespace korvane::io

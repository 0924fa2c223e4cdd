// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/SFTPPacket.h"

#include <QtCore/QByteArray>

#include <optional>

namespace korvane::io {

/// Cuts the inbound byte stream into SFTP frames and reads each as a response. Bytes may arrive
/// in any pieces; an incomplete frame waits for the rest. Faults throw SFTPError.
class SFTPResponseDecoder
{
public:
    /// The largest accepted frame length (type byte and payload).
    static constexpr quint32 defaultMaximumPacketLength = 16 * 1024 * 1024;

    explicit SFTPResponseDecoder(quint32 maximumPacketLength = defaultMaximumPacketLength);

    /// Adds received bytes.
    void append(QByteArrayView bytes);
    /// The next complete response, or none when more bytes are needed. A frame longer than the
    /// maximum is refused as soon as its length is known, before its body arrives.
    std::optional<SFTPResponse> decodeNext();
    /// Bytes held for a frame not yet complete.
    qsizetype bufferedBytes() const { return m_buffer.size() - m_start; }

    /// Reads one frame body (type byte and payload).
    static SFTPResponse decodePacket(QByteArrayView packet);

private:
    quint32 m_maximumPacketLength;
    QByteArray m_buffer;
    qsizetype m_start = 0;
};

} // namespace korvane::io

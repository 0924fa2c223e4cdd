// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/SFTPResponseDecoder.h"

#include "io/remote/SFTPByteBuffer.h"
#include "io/remote/SFTPError.h"

#include <QtCore/QtEndian>

#include <algorithm>

namespace korvane::io {

std::optional<SFTPPacketKind> sftpPacketKind(quint8 byte)
{
    switch (byte) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 11:
    case 12:
    case 16:
    case 101:
    case 102:
    case 103:
    case 104:
        return SFTPPacketKind(byte);
    default:
        return std::nullopt;
    }
}

std::optional<quint32> responseRequestID(const SFTPResponse &response)
{
    return std::visit(
        [](const auto &r) -> std::optional<quint32> {
            if constexpr (std::is_same_v<std::decay_t<decltype(r)>, sftp::Version>)
                return std::nullopt;
            else
                return r.requestID;
        },
        response);
}

SFTPResponseDecoder::SFTPResponseDecoder(quint32 maximumPacketLength)
    : m_maximumPacketLength(maximumPacketLength)
{
}

void SFTPResponseDecoder::append(QByteArrayView bytes)
{
    // Drop consumed bytes before growing, so the buffer stays near one frame.
    if (m_start > 0 && (m_start == m_buffer.size() || m_start >= 1024 * 1024)) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    m_buffer.append(bytes.data(), bytes.size());
}

std::optional<SFTPResponse> SFTPResponseDecoder::decodeNext()
{
    const qsizetype available = m_buffer.size() - m_start;
    if (available < 4)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(m_buffer.constData() + m_start);
    if (length == 0)
        throw SFTPError::invalidPacket(QStringLiteral("SFTP packet length must include a packet type."));
    if (length > m_maximumPacketLength)
        throw SFTPError::invalidPacket(QStringLiteral("SFTP packet length exceeds the supported maximum."));
    if (quint64(available) < quint64(length) + 4)
        return std::nullopt;
    const QByteArrayView packet(m_buffer.constData() + m_start + 4, qsizetype(length));
    m_start += 4 + qsizetype(length);
    return decodePacket(packet);
}

SFTPResponse SFTPResponseDecoder::decodePacket(QByteArrayView packet)
{
    SFTPByteReader reader(packet);
    const std::optional<SFTPPacketKind> kind = sftpPacketKind(reader.readByte());
    if (!kind)
        throw SFTPError::invalidPacket(QStringLiteral("Missing packet type."));
    switch (*kind) {
    case SFTPPacketKind::version:
        // Extension pairs after the number are ignored.
        return sftp::Version {reader.readUInt32()};
    case SFTPPacketKind::status: {
        SFTPStatus status;
        status.requestID = reader.readUInt32();
        status.code = reader.readUInt32();
        status.message = reader.readSFTPString();
        status.language = reader.readSFTPString();
        return status;
    }
    case SFTPPacketKind::handle: {
        sftp::Handle handle;
        handle.requestID = reader.readUInt32();
        handle.handle.bytes = reader.readSFTPBytes();
        return handle;
    }
    case SFTPPacketKind::data: {
        sftp::Data data;
        data.requestID = reader.readUInt32();
        data.bytes = reader.readSFTPBytes();
        return data;
    }
    case SFTPPacketKind::name: {
        sftp::Name name;
        name.requestID = reader.readUInt32();
        const quint32 count = reader.readUInt32();
        // The count is the server's word: reserve no more than the packet can hold (an entry
        // takes at least two empty strings and a flags word).
        name.entries.reserve(qsizetype(std::min<quint64>(count, quint64(reader.remaining() / 12))));
        for (quint32 i = 0; i < count; ++i) {
            SFTPNameComponent entry;
            entry.filename = reader.readSFTPString();
            entry.longname = reader.readSFTPString();
            entry.attributes = reader.readSFTPAttributes();
            name.entries.append(std::move(entry));
        }
        return name;
    }
    default:
        throw SFTPError::unexpectedResponse(QStringLiteral("Received a client request packet from the server."));
    }
}

} // namespace korvane::io

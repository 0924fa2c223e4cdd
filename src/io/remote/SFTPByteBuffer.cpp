// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/SFTPByteBuffer.h"

#include "io/remote/SFTPError.h"

#include <QtCore/QStringDecoder>
#include <QtCore/QtEndian>

namespace korvane::io {

quint8 SFTPByteReader::readByte()
{
    if (remaining() < 1)
        throw SFTPError::invalidPacket(QStringLiteral("Missing integer."));
    return quint8(m_bytes[m_position++]);
}

quint32 SFTPByteReader::readUInt32()
{
    if (remaining() < 4)
        throw SFTPError::invalidPacket(QStringLiteral("Missing integer."));
    const quint32 value = qFromBigEndian<quint32>(m_bytes.data() + m_position);
    m_position += 4;
    return value;
}

quint64 SFTPByteReader::readUInt64()
{
    if (remaining() < 8)
        throw SFTPError::invalidPacket(QStringLiteral("Missing integer."));
    const quint64 value = qFromBigEndian<quint64>(m_bytes.data() + m_position);
    m_position += 8;
    return value;
}

QByteArray SFTPByteReader::readSFTPBytes()
{
    if (remaining() < 4)
        throw SFTPError::invalidPacket(QStringLiteral("Missing string length."));
    const quint32 count = qFromBigEndian<quint32>(m_bytes.data() + m_position);
    if (quint64(count) > quint64(remaining() - 4))
        throw SFTPError::invalidPacket(QStringLiteral("Truncated string payload."));
    m_position += 4;
    QByteArray value(m_bytes.data() + m_position, qsizetype(count));
    m_position += count;
    return value;
}

QString SFTPByteReader::readSFTPString()
{
    // QString::fromUtf8 replaces every invalid sequence with U+FFFD.
    return QString::fromUtf8(readSFTPBytes());
}

SFTPFileAttributes SFTPByteReader::readSFTPAttributes()
{
    SFTPFileAttributes attributes;
    const quint32 flags = readUInt32();
    if (flags & 0x1)
        attributes.size = readUInt64();
    if (flags & 0x2) {
        readUInt32();
        readUInt32();
    }
    if (flags & 0x4)
        attributes.permissions = readUInt32();
    if (flags & 0x8) {
        readUInt32();
        attributes.modificationTime = QDateTime::fromSecsSinceEpoch(qint64(readUInt32()), Qt::UTC);
    }
    if (flags & 0x80000000u) {
        const quint32 count = readUInt32();
        for (quint32 i = 0; i < count; ++i) {
            readSFTPBytes();
            readSFTPBytes();
        }
    }
    return attributes;
}

namespace sftpwrite {

void byte(QByteArray &out, quint8 value)
{
    out.append(char(value));
}

void uint32(QByteArray &out, quint32 value)
{
    char buffer[4];
    qToBigEndian(value, buffer);
    out.append(buffer, 4);
}

void uint64(QByteArray &out, quint64 value)
{
    char buffer[8];
    qToBigEndian(value, buffer);
    out.append(buffer, 8);
}

void bytes(QByteArray &out, QByteArrayView value)
{
    uint32(out, quint32(value.size()));
    out.append(value.data(), value.size());
}

void string(QByteArray &out, const QString &value)
{
    bytes(out, value.toUtf8());
}

void attributes(QByteArray &out, const SFTPFileAttributes &value)
{
    std::optional<qint64> seconds;
    if (value.modificationTime) {
        const qint64 s = value.modificationTime->toSecsSinceEpoch();
        if (s >= 0 && s <= qint64(0xFFFFFFFFu))
            seconds = s;
    }
    quint32 flags = 0;
    if (value.size)
        flags |= 0x1;
    if (value.permissions)
        flags |= 0x4;
    if (seconds)
        flags |= 0x8;
    uint32(out, flags);
    if (value.size)
        uint64(out, *value.size);
    if (value.permissions)
        uint32(out, *value.permissions);
    if (seconds) {
        uint32(out, 0);
        uint32(out, quint32(*seconds));
    }
}

} // namespace sftpwrite

} // namespace korvane::io

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/SFTPPacket.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

namespace korvane::io {

/// Reads SSH/SFTP fields (big-endian integers, length-prefixed strings) from a byte range and
/// consumes what it reads; running out of bytes throws SFTPError::invalidPacket.
class SFTPByteReader
{
public:
    explicit SFTPByteReader(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    quint8 readByte();
    quint32 readUInt32();
    quint64 readUInt64();
    QByteArray readSFTPBytes();
    /// UTF-8 with invalid bytes replaced by U+FFFD; never fails on the text itself.
    QString readSFTPString();
    SFTPFileAttributes readSFTPAttributes();

    qsizetype remaining() const { return m_bytes.size() - m_position; }

private:
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

/// Appends SSH/SFTP fields to a byte array.
namespace sftpwrite {
void byte(QByteArray &out, quint8 value);
void uint32(QByteArray &out, quint32 value);
void uint64(QByteArray &out, quint64 value);
void bytes(QByteArray &out, QByteArrayView value);
void string(QByteArray &out, const QString &value);
/// Modification times outside 0 to 2^32-1 seconds are left out.
void attributes(QByteArray &out, const SFTPFileAttributes &value);
} // namespace sftpwrite

} // namespace korvane::io

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The packet values of SFTP version 3, read-only subset. Wire format: SFTPRequestEncoder and
// SFTPResponseDecoder.

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>
#include <variant>

namespace korvane::io {

/// The packet-type byte; a byte not listed here has no kind.
enum class SFTPPacketKind : quint8 {
    initialize = 1,
    version = 2,
    open = 3,
    close = 4,
    read = 5,
    openDirectory = 11,
    readDirectory = 12,
    realpath = 16,
    status = 101,
    handle = 102,
    data = 103,
    name = 104,
};

/// The kind of @p byte, or none.
std::optional<SFTPPacketKind> sftpPacketKind(quint8 byte);

/// An opaque handle string exactly as the server sent it.
struct SFTPHandle
{
    QByteArray bytes;
    friend bool operator==(const SFTPHandle &, const SFTPHandle &) = default;
};

struct SFTPFileAttributes
{
    std::optional<quint64> size;
    /// POSIX mode bits including the file-type bits.
    std::optional<quint32> permissions;
    std::optional<QDateTime> modificationTime;
    friend bool operator==(const SFTPFileAttributes &, const SFTPFileAttributes &) = default;
};

struct SFTPNameComponent
{
    QString filename;
    /// The server's listing line, kept but not interpreted.
    QString longname;
    SFTPFileAttributes attributes;
    friend bool operator==(const SFTPNameComponent &, const SFTPNameComponent &) = default;
};

struct SFTPStatus
{
    quint32 requestID = 0;
    quint32 code = 0;
    QString message;
    QString language;
    friend bool operator==(const SFTPStatus &, const SFTPStatus &) = default;
};

namespace sftp {

struct Initialize
{
    quint32 version = 3;
    friend bool operator==(const Initialize &, const Initialize &) = default;
};
struct Realpath
{
    quint32 requestID = 0;
    QString path;
    friend bool operator==(const Realpath &, const Realpath &) = default;
};
struct OpenDirectory
{
    quint32 requestID = 0;
    QString path;
    friend bool operator==(const OpenDirectory &, const OpenDirectory &) = default;
};
struct ReadDirectory
{
    quint32 requestID = 0;
    SFTPHandle handle;
    friend bool operator==(const ReadDirectory &, const ReadDirectory &) = default;
};
struct OpenFileReadOnly
{
    quint32 requestID = 0;
    QString path;
    friend bool operator==(const OpenFileReadOnly &, const OpenFileReadOnly &) = default;
};
struct ReadFile
{
    quint32 requestID = 0;
    SFTPHandle handle;
    quint64 offset = 0;
    quint32 length = 0;
    friend bool operator==(const ReadFile &, const ReadFile &) = default;
};
struct Close
{
    quint32 requestID = 0;
    SFTPHandle handle;
    friend bool operator==(const Close &, const Close &) = default;
};

struct Version
{
    quint32 version = 0;
    friend bool operator==(const Version &, const Version &) = default;
};
struct Handle
{
    quint32 requestID = 0;
    SFTPHandle handle;
    friend bool operator==(const Handle &, const Handle &) = default;
};
struct Data
{
    quint32 requestID = 0;
    QByteArray bytes;
    friend bool operator==(const Data &, const Data &) = default;
};
struct Name
{
    quint32 requestID = 0;
    QList<SFTPNameComponent> entries;
    friend bool operator==(const Name &, const Name &) = default;
};

} // namespace sftp

/// What the client sends.
using SFTPRequest = std::variant<sftp::Initialize, sftp::Realpath, sftp::OpenDirectory, sftp::ReadDirectory,
                                 sftp::OpenFileReadOnly, sftp::ReadFile, sftp::Close>;
/// What the server answers.
using SFTPResponse = std::variant<sftp::Version, SFTPStatus, sftp::Handle, sftp::Data, sftp::Name>;

/// The request id a response answers; none for VERSION.
std::optional<quint32> responseRequestID(const SFTPResponse &response);

} // namespace korvane::io

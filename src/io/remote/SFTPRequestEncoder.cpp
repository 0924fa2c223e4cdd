// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/SFTPRequestEncoder.h"

#include "io/remote/SFTPByteBuffer.h"

namespace korvane::io {

namespace {

// Open flag SSH_FXF_READ.
constexpr quint32 openForReading = 1;

void writeBody(QByteArray &body, const SFTPRequest &request)
{
    using namespace sftpwrite;
    std::visit(
        [&body](const auto &r) {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, sftp::Initialize>) {
                byte(body, quint8(SFTPPacketKind::initialize));
                uint32(body, r.version);
            } else if constexpr (std::is_same_v<R, sftp::Realpath>) {
                byte(body, quint8(SFTPPacketKind::realpath));
                uint32(body, r.requestID);
                string(body, r.path);
            } else if constexpr (std::is_same_v<R, sftp::OpenDirectory>) {
                byte(body, quint8(SFTPPacketKind::openDirectory));
                uint32(body, r.requestID);
                string(body, r.path);
            } else if constexpr (std::is_same_v<R, sftp::ReadDirectory>) {
                byte(body, quint8(SFTPPacketKind::readDirectory));
                uint32(body, r.requestID);
                bytes(body, r.handle.bytes);
            } else if constexpr (std::is_same_v<R, sftp::OpenFileReadOnly>) {
                byte(body, quint8(SFTPPacketKind::open));
                uint32(body, r.requestID);
                string(body, r.path);
                uint32(body, openForReading);
                attributes(body, SFTPFileAttributes {});
            } else if constexpr (std::is_same_v<R, sftp::ReadFile>) {
                byte(body, quint8(SFTPPacketKind::read));
                uint32(body, r.requestID);
                bytes(body, r.handle.bytes);
                uint64(body, r.offset);
                uint32(body, r.length);
            } else {
                static_assert(std::is_same_v<R, sftp::Close>);
                byte(body, quint8(SFTPPacketKind::close));
                uint32(body, r.requestID);
                bytes(body, r.handle.bytes);
            }
        },
        request);
}

} // namespace

void SFTPRequestEncoder::encode(const SFTPRequest &request, QByteArray &out)
{
    QByteArray body;
    body.reserve(256);
    writeBody(body, request);
    sftpwrite::uint32(out, quint32(body.size()));
    out.append(body);
}

QByteArray SFTPRequestEncoder::encode(const SFTPRequest &request)
{
    QByteArray out;
    encode(request, out);
    return out;
}

} // namespace korvane::io

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include "io/remote/SFTPByteBuffer.h"
#include "io/remote/SFTPError.h"
#include "io/remote/SFTPRequestEncoder.h"
#include "io/remote/SFTPResponseDecoder.h"

using namespace korvane::io;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

QByteArray frame(const QByteArray &body)
{
    QByteArray out;
    sftpwrite::uint32(out, quint32(body.size()));
    return out + body;
}

// The diagnostic text of the SFTPError that decoding @p bytes throws.
QString decodeFailure(const QByteArray &bytes, quint32 maximum = SFTPResponseDecoder::defaultMaximumPacketLength)
{
    SFTPResponseDecoder decoder(maximum);
    decoder.append(bytes);
    try {
        decoder.decodeNext();
    } catch (const SFTPError &error) {
        return error.text();
    }
    return QStringLiteral("(no error)");
}

SFTPResponse decodeOne(const QByteArray &bytes)
{
    SFTPResponseDecoder decoder;
    decoder.append(bytes);
    std::optional<SFTPResponse> response = decoder.decodeNext();
    EXPECT_TRUE(response.has_value());
    EXPECT_FALSE(decoder.decodeNext().has_value());
    return response.value_or(SFTPResponse {});
}

} // namespace

TEST(SFTPPacketCodec, RequestBytes)
{
    const SFTPHandle handle {QByteArray("h1")};
    const struct
    {
        SFTPRequest request;
        const char *bytes;
    } cases[] = {
        {sftp::Initialize {3}, "00000005" "01" "00000003"},
        {sftp::Realpath {1, QStringLiteral(".")}, "0000000a" "10" "00000001" "00000001" "2e"},
        {sftp::OpenDirectory {2, QStringLiteral("/d")}, "0000000b" "0b" "00000002" "00000002" "2f64"},
        {sftp::ReadDirectory {3, handle}, "0000000b" "0c" "00000003" "00000002" "6831"},
        {sftp::OpenFileReadOnly {7, QStringLiteral("/data/a.csv")},
         "0000001c" "03" "00000007" "0000000b" "2f646174612f612e637376" "00000001" "00000000"},
        {sftp::ReadFile {0xFFFFFFFFu, handle, 0x0102030405060708ull, 1048576},
         "00000017" "05" "ffffffff" "00000002" "6831" "0102030405060708" "00100000"},
        {sftp::Close {9, handle}, "0000000b" "04" "00000009" "00000002" "6831"},
        {sftp::Realpath {1, QStringLiteral("é")}, "0000000b" "10" "00000001" "00000002" "c3a9"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SFTPRequestEncoder::encode(c.request).toHex(), QByteArray(c.bytes)) << c.bytes;
}

TEST(SFTPPacketCodec, ResponseKinds)
{
    EXPECT_EQ(decodeOne(frame(hex("02" "00000003" "00000004" "61626364" "00000001" "31"))), SFTPResponse(sftp::Version {3}));
    EXPECT_EQ(decodeOne(frame(hex("65" "00000004" "00000002" "00000002" "6e6f" "00000002" "656e"))),
              SFTPResponse(SFTPStatus {4, 2, QStringLiteral("no"), QStringLiteral("en")}));
    EXPECT_EQ(decodeOne(frame(hex("66" "00000005" "00000003" "00ff01"))),
              SFTPResponse(sftp::Handle {5, SFTPHandle {QByteArray("\x00\xff\x01", 3)}}));
    EXPECT_EQ(decodeOne(frame(hex("67" "00000006" "00000000"))), SFTPResponse(sftp::Data {6, {}}));
    // Bytes after the last field are ignored.
    EXPECT_EQ(decodeOne(frame(hex("67" "00000006" "00000001" "41" "dead"))), SFTPResponse(sftp::Data {6, "A"}));
    EXPECT_EQ(decodeOne(frame(hex("68" "00000007" "00000000"))), SFTPResponse(sftp::Name {7, {}}));

    // Flags 0xF: size, uid/gid skipped, permissions, atime skipped, mtime. Then 0x80000000
    // with two extension pairs skipped. The second name holds an invalid UTF-8 byte.
    const QByteArray name = frame(hex("68" "00000008" "00000002"
                                      "00000001" "61" "00000002" "6c61"
                                      "0000000f" "0000000000000400" "000003e8" "000003e9" "000041ed" "00000001" "5f5e1000"
                                      "00000003" "62ff63" "00000000"
                                      "80000000" "00000002" "00000001" "78" "00000000" "00000001" "79" "00000001" "7a"));
    SFTPNameComponent a {QStringLiteral("a"), QStringLiteral("la"), {}};
    a.attributes.size = 1024;
    a.attributes.permissions = 040755;
    a.attributes.modificationTime = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);
    const SFTPNameComponent b {QStringLiteral("b\uFFFDc"), QString(), {}};
    EXPECT_EQ(decodeOne(name), SFTPResponse(sftp::Name {8, {a, b}}));
}

TEST(SFTPPacketCodec, FramesSplitAndMerged)
{
    const QByteArray one = frame(hex("67" "00000001" "00000003" "616263"));
    const QByteArray two = frame(hex("65" "00000002" "00000001" "00000000" "00000000"));
    const QByteArray both = one + two;
    SFTPResponseDecoder decoder;
    // One byte at a time: a response appears exactly when its last byte arrives.
    for (qsizetype i = 0; i < both.size(); ++i) {
        decoder.append(both.mid(i, 1));
        const std::optional<SFTPResponse> response = decoder.decodeNext();
        if (i == one.size() - 1)
            EXPECT_EQ(response, SFTPResponse(sftp::Data {1, "abc"}));
        else if (i == both.size() - 1)
            EXPECT_EQ(response, SFTPResponse(SFTPStatus {2, 1, {}, {}}));
        else
            EXPECT_FALSE(response) << i;
    }
    decoder.append(both);
    EXPECT_EQ(decoder.decodeNext(), SFTPResponse(sftp::Data {1, "abc"}));
    EXPECT_EQ(decoder.decodeNext(), SFTPResponse(SFTPStatus {2, 1, {}, {}}));
    EXPECT_FALSE(decoder.decodeNext());
    EXPECT_EQ(decoder.bufferedBytes(), 0);
}

TEST(SFTPPacketCodec, LengthLimit)
{
    // A frame of exactly the maximum decodes; one byte more is refused from its length alone.
    QByteArray body = hex("67" "00000001");
    const quint32 maximum = 16 * 1024 * 1024;
    sftpwrite::uint32(body, maximum - 9);
    body.append(QByteArray(maximum - 9, 'x'));
    ASSERT_EQ(quint32(body.size()), maximum);
    SFTPResponseDecoder decoder;
    decoder.append(frame(body));
    const std::optional<SFTPResponse> response = decoder.decodeNext();
    ASSERT_TRUE(response);
    EXPECT_EQ(std::get<sftp::Data>(*response).bytes.size(), qsizetype(maximum - 9));

    EXPECT_EQ(decodeFailure(hex("01000001")), QStringLiteral("SFTP packet length exceeds the supported maximum."));
    EXPECT_EQ(decodeFailure(hex("00000000")), QStringLiteral("SFTP packet length must include a packet type."));
}

TEST(SFTPPacketCodec, MalformedPackets)
{
    const struct
    {
        const char *body;
        const char *text;
    } cases[] = {
        {"69" "00000001" "00000000", "Missing packet type."},
        {"c9" "00000001", "Missing packet type."},
        {"00", "Missing packet type."},
        {"01" "00000003", "Received a client request packet from the server."},
        {"03" "00000001", "Received a client request packet from the server."},
        {"02", "Missing integer."},
        {"65" "00000001" "00000000", "Missing string length."},
        {"65" "00000001" "00000000" "00000005" "6162", "Truncated string payload."},
        {"67" "00000001" "ffffffff", "Truncated string payload."},
        {"68" "00000001" "00000001" "00000000" "00000000", "Missing integer."},
        {"68" "00000001" "00000001" "00000000" "00000000" "00000001", "Missing integer."},
        // A count of 2^32-1 with two entries present: the third entry's first field is missing.
        {"68" "00000001" "ffffffff" "00000000" "00000000" "00000000" "00000000" "00000000" "00000000",
         "Missing string length."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decodeFailure(frame(hex(c.body))), QString::fromUtf8(c.text)) << c.body;

    try {
        SFTPResponseDecoder decoder;
        decoder.append(frame(hex("01" "00000003")));
        decoder.decodeNext();
        FAIL();
    } catch (const SFTPError &error) {
        EXPECT_EQ(error.kind(), SFTPError::Kind::unexpectedResponse);
    }
}

TEST(SFTPPacketCodec, AttributesWriting)
{
    QByteArray empty;
    sftpwrite::attributes(empty, {});
    EXPECT_EQ(empty.toHex(), QByteArray("00000000"));
    SFTPFileAttributes all;
    all.size = 5;
    all.permissions = 0644;
    all.modificationTime = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC).addMSecs(700);
    QByteArray written;
    sftpwrite::attributes(written, all);
    EXPECT_EQ(written.toHex(), QByteArray("0000000d" "0000000000000005" "000001a4" "00000000" "000003e8"));
    SFTPByteReader reader(written);
    SFTPFileAttributes back = reader.readSFTPAttributes();
    EXPECT_EQ(back.modificationTime, QDateTime::fromSecsSinceEpoch(1000, Qt::UTC));
}

TEST(SFTPPacketCodec, ErrorTexts)
{
    EXPECT_EQ(SFTPError::invalidPacket(QStringLiteral("x")).description(), QStringLiteral("The SFTP server sent an invalid response."));
    EXPECT_EQ(SFTPError::unexpectedResponse(QStringLiteral("x")).description(),
              QStringLiteral("The SFTP server sent an unexpected response."));
    EXPECT_EQ(SFTPError::unsupportedVersion(2).description(), QStringLiteral("The SFTP server uses unsupported protocol version 2."));
    EXPECT_EQ(SFTPError::status(2, {}).description(), QStringLiteral("The selected remote file or folder no longer exists."));
    EXPECT_EQ(SFTPError::status(3, {}).description(),
              QStringLiteral("The SFTP server denied permission to read this file or folder."));
    EXPECT_EQ(SFTPError::status(4, {}).description(), QStringLiteral("The SFTP server reported an error."));
    EXPECT_EQ(SFTPError::status(3, QStringLiteral("Nope")).description(), QStringLiteral("Nope"));
    EXPECT_EQ(SFTPError::timeout(QStringLiteral("startup")).description(), QStringLiteral("The SFTP startup timed out."));
    EXPECT_EQ(SFTPError::connectionClosed().description(), QStringLiteral("The SFTP connection closed unexpectedly."));
}

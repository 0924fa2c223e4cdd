// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include "io/remote/SFTPByteBuffer.h"
#include "io/remote/SFTPChannelPipeline.h"
#include "io/remote/SFTPError.h"

using namespace korvane::io;

namespace {

QByteArray statusFrame(quint32 id, quint32 code)
{
    QByteArray body;
    sftpwrite::byte(body, 101);
    sftpwrite::uint32(body, id);
    sftpwrite::uint32(body, code);
    sftpwrite::bytes(body, {});
    sftpwrite::bytes(body, {});
    QByteArray frame;
    sftpwrite::uint32(frame, quint32(body.size()));
    return frame + body;
}

std::future<SFTPResponse> wait(SFTPChannelPipeline &pipeline, quint32 id)
{
    return pipeline.demultiplexer.pendingResponses[id].get_future();
}

bool ready(std::future<SFTPResponse> &future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The SFTPError a failed future holds.
SFTPError failure(std::future<SFTPResponse> &future)
{
    try {
        future.get();
    } catch (const SFTPError &error) {
        return error;
    }
    return SFTPError::invalidPacket(QStringLiteral("(no error)"));
}

void feed(SFTPChannelPipeline &pipeline, const QByteArray &bytes)
{
    pipeline.channelRead(bytes.constData(), bytes.size());
}

} // namespace

TEST(SFTPChannelPipeline, AnswersFindTheirRequestsInAnyOrder)
{
    SFTPChannelPipeline pipeline({});
    auto five = wait(pipeline, 5);
    auto six = wait(pipeline, 6);
    feed(pipeline, statusFrame(6, 0) + statusFrame(9, 0));
    ASSERT_TRUE(ready(six));
    EXPECT_EQ(std::get<SFTPStatus>(six.get()).requestID, 6u);
    // Nobody waits for 9: dropped, and 5 keeps waiting on an open channel.
    EXPECT_EQ(pipeline.demultiplexer.unmatchedResponses(), 1);
    EXPECT_FALSE(ready(five));
    EXPECT_TRUE(pipeline.isActive());
    feed(pipeline, statusFrame(5, 1));
    EXPECT_EQ(std::get<SFTPStatus>(five.get()).code, 1u);
    EXPECT_TRUE(pipeline.demultiplexer.pendingResponses.empty());

    // A VERSION with nobody waiting for one is ignored.
    feed(pipeline, QByteArray::fromHex("000000050200000003"));
    EXPECT_TRUE(pipeline.isActive());
}

TEST(SFTPChannelPipeline, TheChannelsEndFailsEverythingWaiting)
{
    SFTPChannelPipeline pipeline({});
    pipeline.demultiplexer.versionPromise.emplace();
    auto version = pipeline.demultiplexer.versionPromise->get_future();
    auto one = wait(pipeline, 1);
    auto two = wait(pipeline, 2);
    auto three = wait(pipeline, 3);
    pipeline.channelInactive();
    for (auto *future : {&version, &one, &two, &three})
        EXPECT_EQ(failure(*future), SFTPError::connectionClosed());
    EXPECT_TRUE(pipeline.demultiplexer.pendingResponses.empty());
    EXPECT_FALSE(pipeline.demultiplexer.versionPromise.has_value());
}

TEST(SFTPChannelPipeline, ADecodingFaultFailsEverythingAndClosesTheChannel)
{
    int closes = 0;
    SFTPChannelPipeline pipeline([&closes] { ++closes; });
    auto one = wait(pipeline, 1);
    auto two = wait(pipeline, 2);
    // A length over the limit is refused before any of its body arrives.
    feed(pipeline, QByteArray::fromHex("01000001"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(pipeline.isActive());
    EXPECT_EQ(failure(one).kind(), SFTPError::Kind::invalidPacket);
    EXPECT_EQ(failure(two).kind(), SFTPError::Kind::invalidPacket);

    SFTPChannelPipeline second({});
    auto three = wait(second, 3);
    feed(second, QByteArray::fromHex("000000056900000003"));
    EXPECT_EQ(failure(three), SFTPError::invalidPacket(QStringLiteral("Missing packet type.")));
}

TEST(SFTPChannelPipeline, AFailedWriteFailsOnlyItsRequest)
{
    SFTPChannelPipeline pipeline({});
    auto one = wait(pipeline, 1);
    auto two = wait(pipeline, 2);
    pipeline.demultiplexer.failPending(2, std::make_exception_ptr(SFTPError::connectionClosed()));
    EXPECT_EQ(failure(two), SFTPError::connectionClosed());
    EXPECT_FALSE(ready(one));
    EXPECT_EQ(pipeline.demultiplexer.pendingResponses.size(), 1u);
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteSSHConnection.h"
#include "io/remote/SFTPResponseDecoder.h"
#include "io/remote/SFTPResponseDemultiplexer.h"

#include <functional>

namespace korvane::io {

/// The SFTP handlers of one session channel, on its loop thread: inbound channel data is cut
/// into responses and matched to their requests; requests go out as frames. A decoding fault
/// or the channel's end fails everything that waits; a fault also closes the channel.
class SFTPChannelPipeline : public RemoteSSHChannelInbound
{
public:
    /// @p closeChannel closes the channel after a fault.
    explicit SFTPChannelPipeline(std::function<void()> closeChannel,
                                 quint32 maximumPacketLength = SFTPResponseDecoder::defaultMaximumPacketLength);

    SFTPResponseDemultiplexer demultiplexer;

    void channelRead(const char *data, qsizetype size) override;
    void channelInactive() override;
    bool isAwaiting() const override;
    /// Fails everything that waits with @p error and closes the channel.
    void errorCaught(std::exception_ptr error);

    bool isActive() const { return m_active; }

private:
    std::function<void()> m_closeChannel;
    SFTPResponseDecoder m_decoder;
    bool m_active = true;
};

} // namespace korvane::io

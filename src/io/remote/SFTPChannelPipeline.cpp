// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/SFTPChannelPipeline.h"

#include "io/remote/SFTPError.h"

namespace korvane::io {

SFTPChannelPipeline::SFTPChannelPipeline(std::function<void()> closeChannel, quint32 maximumPacketLength)
    : m_closeChannel(std::move(closeChannel))
    , m_decoder(maximumPacketLength)
{
}

void SFTPChannelPipeline::channelRead(const char *data, qsizetype size)
{
    if (!m_active)
        return;
    m_decoder.append(QByteArrayView(data, size));
    try {
        while (std::optional<SFTPResponse> response = m_decoder.decodeNext())
            demultiplexer.channelRead(std::move(*response));
    } catch (const SFTPError &) {
        errorCaught(std::current_exception());
    }
}

void SFTPChannelPipeline::channelInactive()
{
    m_active = false;
    demultiplexer.failAll(std::make_exception_ptr(SFTPError::connectionClosed()));
}

bool SFTPChannelPipeline::isAwaiting() const
{
    return m_active && (demultiplexer.versionPromise || !demultiplexer.pendingResponses.empty());
}

void SFTPChannelPipeline::errorCaught(std::exception_ptr error)
{
    if (!m_active)
        return;
    // The error reaches every waiter before the channel's end can report connectionClosed.
    demultiplexer.failAll(error);
    m_active = false;
    if (m_closeChannel)
        m_closeChannel();
}

} // namespace korvane::io

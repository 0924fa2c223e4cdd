// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/SFTPPacket.h"

#include <exception>
#include <future>
#include <optional>
#include <unordered_map>

namespace korvane::io {

/// Hands each response to the request waiting for its id. Used on the connection's loop
/// thread only.
class SFTPResponseDemultiplexer
{
public:
    /// Waits for the server's VERSION during startup.
    std::optional<std::promise<SFTPResponse>> versionPromise;
    /// Waits for each request's answer, by request id.
    std::unordered_map<quint32, std::promise<SFTPResponse>> pendingResponses;

    /// Completes the waiting promise; a response nobody waits for is dropped and counted.
    void channelRead(SFTPResponse response);
    /// Fails the promise of @p requestID, if one waits.
    void failPending(quint32 requestID, std::exception_ptr error);
    /// Fails everything that waits and forgets it.
    void failAll(std::exception_ptr error);

    /// Responses dropped because no request waited for them.
    int unmatchedResponses() const { return m_unmatchedResponses; }

private:
    int m_unmatchedResponses = 0;
};

} // namespace korvane::io

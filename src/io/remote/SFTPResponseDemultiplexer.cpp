// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/SFTPResponseDemultiplexer.h"

namespace korvane::io {

void SFTPResponseDemultiplexer::channelRead(SFTPResponse response)
{
    const std::optional<quint32> id = responseRequestID(response);
    if (!id) {
        // A VERSION after startup is ignored.
        if (versionPromise) {
            std::promise<SFTPResponse> promise = std::move(*versionPromise);
            versionPromise.reset();
            promise.set_value(std::move(response));
        }
        return;
    }
    const auto entry = pendingResponses.find(*id);
    if (entry == pendingResponses.end()) {
        // Nobody waits: dropped, and the session goes on.
        ++m_unmatchedResponses;
        return;
    }
    std::promise<SFTPResponse> promise = std::move(entry->second);
    pendingResponses.erase(entry);
    promise.set_value(std::move(response));
}

void SFTPResponseDemultiplexer::failPending(quint32 requestID, std::exception_ptr error)
{
    const auto entry = pendingResponses.find(requestID);
    if (entry == pendingResponses.end())
        return;
    std::promise<SFTPResponse> promise = std::move(entry->second);
    pendingResponses.erase(entry);
    promise.set_exception(error);
}

void SFTPResponseDemultiplexer::failAll(std::exception_ptr error)
{
    if (versionPromise) {
        std::promise<SFTPResponse> promise = std::move(*versionPromise);
        versionPromise.reset();
        promise.set_exception(error);
    }
    auto pending = std::move(pendingResponses);
    pendingResponses.clear();
    for (auto &[id, promise] : pending)
        promise.set_exception(error);
}

} // namespace korvane::io

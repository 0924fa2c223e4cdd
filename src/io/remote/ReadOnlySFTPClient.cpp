// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/ReadOnlySFTPClient.h"

#include "io/remote/RemoteSSHConnection.h"
#include "io/remote/RemoteSSHEventLoop.h"
#include "io/remote/SFTPChannelPipeline.h"
#include "io/remote/SFTPError.h"
#include "io/remote/SFTPRequestEncoder.h"

namespace korvane::io {

namespace {

constexpr quint32 statusOK = 0;
constexpr quint32 statusEndOfFile = 1;

// Any answer but @p T: a STATUS becomes its error, anything else unexpectedResponse.
template <typename T> T expect(const SFTPResponse &response, const char *diagnostic)
{
    if (const T *answer = std::get_if<T>(&response))
        return *answer;
    if (const SFTPStatus *status = std::get_if<SFTPStatus>(&response))
        throw SFTPError::status(status->code, status->message);
    throw SFTPError::unexpectedResponse(QString::fromUtf8(diagnostic));
}

} // namespace

ReadOnlySFTPClient::ReadOnlySFTPClient(std::shared_ptr<RemoteSSHChannel> channel)
    : m_channel(std::move(channel))
{
}

ReadOnlySFTPClient::~ReadOnlySFTPClient()
{
    // The pipeline is the channel's inbound handler: detach it on the loop before it goes.
    if (m_channel && m_pipeline) {
        RemoteSSHChannel *channel = m_channel.get();
        m_channel->eventLoop().call([channel] { channel->setInbound(nullptr); }).wait();
    }
}

std::unique_ptr<ReadOnlySFTPClient> ReadOnlySFTPClient::open(std::shared_ptr<RemoteSSHChannel> channel,
                                                             std::chrono::milliseconds startupTimeout)
{
    std::unique_ptr<ReadOnlySFTPClient> client(new ReadOnlySFTPClient(channel));
    try {
        client->installPipeline();
        client->negotiateVersion(startupTimeout);
    } catch (...) {
        channel->close();
        throw;
    }
    return client;
}

void ReadOnlySFTPClient::installPipeline()
{
    RemoteSSHChannel *channel = m_channel.get();
    m_pipeline = std::make_unique<SFTPChannelPipeline>([channel] { channel->closeOnLoop(); });
    SFTPChannelPipeline *pipeline = m_pipeline.get();
    m_channel->eventLoop().call([channel, pipeline] { channel->setInbound(pipeline); }).get();
}

void ReadOnlySFTPClient::negotiateVersion(std::chrono::milliseconds timeout)
{
    RemoteSSHChannel *channel = m_channel.get();
    SFTPChannelPipeline *pipeline = m_pipeline.get();
    std::future<std::future<SFTPResponse>> registered = m_channel->eventLoop().call([channel, pipeline] {
        pipeline->demultiplexer.versionPromise.emplace();
        std::future<SFTPResponse> version = pipeline->demultiplexer.versionPromise->get_future();
        try {
            channel->write(SFTPRequestEncoder::encode(sftp::Initialize {3}));
        } catch (...) {
            if (pipeline->demultiplexer.versionPromise) {
                pipeline->demultiplexer.versionPromise->set_exception(std::current_exception());
                pipeline->demultiplexer.versionPromise.reset();
            }
        }
        return version;
    });
    std::future<SFTPResponse> version = registered.get();
    const SFTPResponse response = withTimeout(version, timeout, [] { return SFTPError::timeout(QStringLiteral("startup")); });
    const sftp::Version *answer = std::get_if<sftp::Version>(&response);
    if (!answer)
        throw SFTPError::unexpectedResponse(QStringLiteral("SFTP startup did not return a version packet."));
    // Any version from 3 on is accepted; we go on speaking version 3.
    if (answer->version < 3)
        throw SFTPError::unsupportedVersion(answer->version);
}

std::future<SFTPResponse> ReadOnlySFTPClient::send(std::function<SFTPRequest(quint32)> makeRequest)
{
    RemoteSSHChannel *channel = m_channel.get();
    SFTPChannelPipeline *pipeline = m_pipeline.get();
    std::future<std::future<SFTPResponse>> registered
        = m_channel->eventLoop().call([this, channel, pipeline, makeRequest = std::move(makeRequest)] {
              const quint32 id = m_nextRequestID++;
              std::promise<SFTPResponse> &promise = pipeline->demultiplexer.pendingResponses[id];
              promise = std::promise<SFTPResponse>();
              std::future<SFTPResponse> answer = promise.get_future();
              if (!pipeline->isActive()) {
                  pipeline->demultiplexer.failPending(id, std::make_exception_ptr(SFTPError::connectionClosed()));
                  return answer;
              }
              try {
                  channel->write(SFTPRequestEncoder::encode(makeRequest(id)));
              } catch (...) {
                  pipeline->demultiplexer.failPending(id, std::current_exception());
              }
              return answer;
          });
    try {
        return registered.get();
    } catch (const std::future_error &) {
        // The connection's loop has ended.
        std::promise<SFTPResponse> closed;
        closed.set_exception(std::make_exception_ptr(SFTPError::connectionClosed()));
        return closed.get_future();
    }
}

void ReadOnlySFTPClient::setNextRequestID(quint32 id)
{
    m_channel->eventLoop().call([this, id] { m_nextRequestID = id; }).get();
}

SFTPResponse ReadOnlySFTPClient::await(std::future<SFTPResponse> future)
{
    // No time limit: the answer comes, or the channel's end fails the wait.
    return future.get();
}

QString ReadOnlySFTPClient::realpath(const QString &path)
{
    const SFTPResponse response = await(send([path](quint32 id) { return sftp::Realpath {id, path}; }));
    const sftp::Name name = expect<sftp::Name>(response, "REALPATH did not return a path.");
    if (name.entries.isEmpty())
        throw SFTPError::unexpectedResponse(QStringLiteral("REALPATH returned no path."));
    return name.entries.first().filename;
}

SFTPHandle ReadOnlySFTPClient::openDirectory(const QString &path)
{
    const SFTPResponse response = await(send([path](quint32 id) { return sftp::OpenDirectory {id, path}; }));
    return expect<sftp::Handle>(response, "OPENDIR did not return a handle.").handle;
}

QList<SFTPNameComponent> ReadOnlySFTPClient::listDirectory(const QString &path)
{
    const SFTPHandle handle = openDirectory(path);
    QList<SFTPNameComponent> entries;
    try {
        for (;;) {
            const SFTPResponse response = await(send([handle](quint32 id) { return sftp::ReadDirectory {id, handle}; }));
            if (const SFTPStatus *status = std::get_if<SFTPStatus>(&response); status && status->code == statusEndOfFile)
                break;
            entries.append(expect<sftp::Name>(response, "READDIR returned an unexpected packet.").entries);
        }
        close(handle);
    } catch (...) {
        try {
            close(handle);
        } catch (...) {
            // The first error is the one to report.
        }
        throw;
    }
    return entries;
}

SFTPHandle ReadOnlySFTPClient::openFileReadOnly(const QString &path)
{
    const SFTPResponse response = await(send([path](quint32 id) { return sftp::OpenFileReadOnly {id, path}; }));
    return expect<sftp::Handle>(response, "OPEN did not return a handle.").handle;
}

QByteArray ReadOnlySFTPClient::readFile(const SFTPHandle &handle, quint64 offset, quint32 length)
{
    const SFTPResponse response
        = await(send([handle, offset, length](quint32 id) { return sftp::ReadFile {id, handle, offset, length}; }));
    if (const SFTPStatus *status = std::get_if<SFTPStatus>(&response); status && status->code == statusEndOfFile)
        return {};
    return expect<sftp::Data>(response, "READ returned an unexpected packet.").bytes;
}

void ReadOnlySFTPClient::close(const SFTPHandle &handle)
{
    const SFTPResponse response = await(send([handle](quint32 id) { return sftp::Close {id, handle}; }));
    if (const SFTPStatus *status = std::get_if<SFTPStatus>(&response)) {
        if (status->code == statusOK)
            return;
        throw SFTPError::status(status->code, status->message);
    }
    throw SFTPError::unexpectedResponse(QStringLiteral("CLOSE returned an unexpected packet."));
}

void ReadOnlySFTPClient::close()
{
    m_channel->close();
}

} // namespace korvane::io

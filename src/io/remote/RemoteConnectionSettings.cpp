// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/RemoteConnectionSettings.h"

#include "model/coding/RecordMembers.h"

namespace korvane::io {

namespace {

constexpr auto historyMembers = [](auto &entry, auto &&visit) {
    visit("id", entry.id);
    visit("protocolKind", entry.protocolKind);
    visit("hostInput", entry.hostInput);
    visit("port", entry.port);
    visit("username", entry.username);
    visit("remotePath", entry.remotePath);
};

constexpr auto settingsMembers = [](auto &settings, auto &&visit) {
    visit("selectedProtocol", settings.selectedProtocol);
    visit("authMode", settings.authMode);
    visit("hostInput", settings.hostInput);
    visit("port", settings.port);
    visit("username", settings.username);
    visit("remotePath", settings.remotePath);
    visit("workingFolderBookmark", settings.workingFolderBookmark);
    visit("workingFolderDisplayPath", settings.workingFolderDisplayPath);
    visit("hostHistory", settings.hostHistory);
    visit("trustedSFTPHostFingerprints", settings.trustedSFTPHostFingerprints);
};

} // namespace

void encode(model::Json &out, const RemoteHostHistoryEntry &value)
{
    out = model::encodeMembers(value, historyMembers);
}

void decode(const model::Json &in, RemoteHostHistoryEntry &value)
{
    value = model::decodeMembers<RemoteHostHistoryEntry>(in, "RemoteHostHistoryEntry", historyMembers);
}

void encode(model::Json &out, const RemoteConnectionSettings &value)
{
    out = model::encodeMembers(value, settingsMembers);
}

void decode(const model::Json &in, RemoteConnectionSettings &value)
{
    value = model::decodeMembers<RemoteConnectionSettings>(in, "RemoteConnectionSettings", settingsMembers);
}

} // namespace korvane::io

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>
#include <variant>

namespace korvane::state {

/// The last workspace the user worked in, kept in the user's settings: none, the anonymous
/// autosave file, or a project file the user chose (with its bookmark when one could be made).
struct LastActiveProjectReference
{
    struct None
    {
        friend bool operator==(const None &, const None &) = default;
    };
    struct AnonymousRecovery
    {
        QString path;
        friend bool operator==(const AnonymousRecovery &, const AnonymousRecovery &) = default;
    };
    struct UserFile
    {
        /// Absent when making the bookmark failed; absent never equals present.
        std::optional<QByteArray> bookmarkData;
        QString path;
        friend bool operator==(const UserFile &, const UserFile &) = default;
    };

    std::variant<None, AnonymousRecovery, UserFile> value = None {};

    friend bool operator==(const LastActiveProjectReference &, const LastActiveProjectReference &) = default;
};

/// `{"none": {}}`, `{"anonymousRecovery": {"path": ...}}` or `{"userFile": {"bookmarkData":
/// <Base64>, "path": ...}}` (no "bookmarkData" when absent). Reading ignores keys that name no
/// case and fails unless exactly one case key remains, with an object value holding "path".
void encode(model::Json &out, const LastActiveProjectReference &value);
void decode(const model::Json &in, LastActiveProjectReference &value);

} // namespace korvane::state

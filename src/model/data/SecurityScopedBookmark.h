// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QUrl>

#include <optional>

namespace korvane::model {

/// A stored reference to a file the user chose, resolved back to its location. On this
/// platform the stored bytes are the file's absolute path (UTF-8); resolving fails when they
/// are not an absolute path or the file no longer exists.
struct SecurityScopedBookmark
{
    QUrl url;
    /// Whether the stored bytes should be renewed; paths never go stale.
    bool isStale = false;

    /// The location of stored bookmark bytes, or none when they no longer lead to a file.
    static std::optional<SecurityScopedBookmark> resolve(const QByteArray &data);
    /// The bookmark bytes of a local file, or none when @p url is not an existing local file.
    static std::optional<QByteArray> bookmarkData(const QUrl &url);
};

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

namespace korvane::state {

struct ProjectData;

/// The project document's bytes: the document a save writes, the content fingerprint the
/// dirty tracking compares, reading a document back, and the files themselves. Pure
/// functions of their arguments, safe on any thread.
namespace ProjectDocument {

/// The document text: UTF-8 JSON, pretty-printed, keys in the record's order.
QByteArray encoded(const ProjectData &data);
/// The same encoding with the keys of every object sorted (by their UTF-8 bytes), so equal
/// content always gives equal bytes.
QByteArray fingerprint(const ProjectData &data);
/// Reads a whole document; throws model::CodingError for text that is not a document.
ProjectData decoded(const QByteArray &text);

/// The outcome of reading or writing a file: the bytes read, or the reason it failed.
struct FileResult
{
    QByteArray bytes;
    std::optional<QString> error;
};

/// Reads a regular file (links followed), at most the size it had when opened; anything else,
/// a pipe or a device, is refused without being read.
FileResult readFile(const QString &path);
/// The reason given when a document does not fit in memory.
QString notEnoughMemory();
/// Writes @p bytes in place of the file at @p path in one step: a write that fails part-way
/// leaves the earlier file as it was. The result's error is the reason it failed.
FileResult writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace ProjectDocument

} // namespace korvane::state

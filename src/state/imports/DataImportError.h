// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <exception>
#include <string>

namespace korvane::state {

/// Why a file was refused before it was parsed: in the domain "Korvane.Import", code 1 for a
/// file over the size limit, code 2 for something that is not a regular file, code 3 for a
/// file that holds no text.
class DataImportError : public std::exception
{
public:
    enum class Code { fileTooLarge = 1, notRegularFile = 2, notText = 3 };

    static constexpr const char *domain = "Korvane.Import";
    /// Files of this many bytes or more are refused (500 MiB are still taken).
    static constexpr qint64 refusedFileSize = 524'288'001;

    DataImportError(Code code, QString description);

    Code code() const { return m_code; }
    /// The message for people, naming the file.
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    Code m_code;
    QString m_description;
    std::string m_what;
};

/// Refuses what the import must not read: throws DataImportError for a file of
/// `refusedFileSize` bytes or more or for anything that is not a regular file, and
/// io::FileParserError when the file's properties cannot be read (it does not exist). A file
/// whose size cannot be told passes.
void validateImportFileSize(const QUrl &url);

/// Refuses a file with a NUL byte among its first 64 KiB (a picture, an archive, a program):
/// no table text holds one, and the parser would read it as garbage text. Reads the file, so
/// it runs off the main thread; a file it cannot open is left to the parser to report. A NUL
/// further on is found by the parser, which then throws io::NotTextError.
void refuseBinaryFile(const QUrl &url);

/// The refusal of a file that holds no text (code 3), naming it.
DataImportError notTextError(const QUrl &url);

} // namespace korvane::state

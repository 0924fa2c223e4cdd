// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/ParsedTable.h"

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <exception>
#include <optional>
#include <string>

namespace korvane::io {

/// The parser's own failures.
enum class ParsingError { fileNotFound, noDataFound, invalidFormat, encodingError };

/// The user-facing text of a parser failure, e.g. "No valid data found in file".
QString description(ParsingError error);

/// What a failed parse throws: one of the parser's own errors, or another failure whose text
/// names the file: it is missing, not permitted, a folder or no regular file, a read fails, it
/// changes while it is read, or its table would take more memory than a table of its size may.
class FileParserError : public std::exception
{
public:
    explicit FileParserError(ParsingError error);
    /// Any other failure, with its text for people.
    static FileParserError fileFailure(QString description);

    /// The parser's own error; empty for a file-system failure.
    std::optional<ParsingError> parsingError() const { return m_error; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    FileParserError(std::optional<ParsingError> error, QString description);

    std::optional<ParsingError> m_error;
    QString m_description;
    std::string m_what;
};

/// Reads delimited text tables (files on disk, or lines already in memory) into numeric and
/// text columns. Keeps no state between calls: one instance may parse on several threads at
/// once. Parsing blocks (a large table is parsed on worker threads of its own); callers run
/// it off the main thread. A table may take 32 bytes of memory for every byte of its text, and
/// 256 MiB at least; a larger one fails with a message saying so.
class FileParser
{
public:
    /// The reading options of one parse.
    struct Configuration
    {
        /// Whether the first data line names the columns. (`auto_` stands for detection: the
        /// plain word is reserved in C++.)
        enum class HeaderMode { auto_, yes, no };

        /// "auto" detects; exactly one space splits at runs of whitespace; otherwise the
        /// text's first character separates fields. Empty text detects as well.
        QString delimiter = QStringLiteral("auto");
        /// Leading data lines to leave out (after blank and comment lines are removed).
        qint64 skipRows = 0;
        /// Prefix of comment lines; empty means only the "%" and "//" lines are comments.
        QString commentChar = QStringLiteral("#");
        HeaderMode hasHeader = HeaderMode::auto_;

        friend bool operator==(const Configuration &, const Configuration &) = default;
    };
    using HeaderMode = Configuration::HeaderMode;

    /// Reads numbers that are not C-locale numbers with the process-wide localeFormatter().
    FileParser();
    /// Reads such numbers with the given locale's separators instead.
    explicit FileParser(const QLocale &numberLocale);

    /// Parses a table file. Throws FileParserError, or NotTextError (io/TableLineSource.h) for a
    /// file with a NUL byte anywhere. The file is read as UTF-8 when its first
    /// 64 KiB are valid UTF-8, else as ISO Latin-1; a UTF-8 read that meets invalid bytes later
    /// starts again as ISO Latin-1.
    ParsedTable parse(const QUrl &url, const Configuration &configuration) const;

    /// Parses lines already in memory (pasted text), one element per line. Throws
    /// FileParserError.
    ParsedTable buildDataFile(
        const QStringList &lines, const QString &fileName, const QUrl &url, const Configuration &configuration) const;

    /// The delimiter the first ten lines suggest: a tab, ",", ";" or a single space.
    static QString detectDelimiter(const QStringList &lines);
    /// Whether more than half of the line's fields are words rather than C-locale numbers.
    static bool detectHeader(const QString &firstLine, const QString &delimiter);

    /// The number reader of the user's locale, made on first use and shared by every parser of
    /// the process; a later locale change does not reach it.
    static const QLocale &localeFormatter();

private:
    QLocale m_numberLocale;
};

} // namespace korvane::io

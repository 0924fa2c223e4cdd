// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// Feeds arbitrary bytes to the table parser, from a file and as lines in memory, under
// settings chosen by the first two bytes, and checks the shape of every table it makes.
#include "io/FileParser.h"
#include "io/NumberReading.h"
#include "model/data/DataFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

using korvane::io::FileParser;
using korvane::io::FileParserError;
using korvane::io::ParsedTable;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkShape(ParsedTable table)
{
    check(!table.columns.isEmpty());
    check(table.headers.size() == table.columns.size());
    const qsizetype rows = table.columns.first().values.size();
    check(rows > 0);
    for (qsizetype i = 0; i < table.columns.size(); ++i) {
        const auto &column = table.columns[i];
        check(column.name == table.headers[i]);
        check(column.values.size() == rows);
        if (column.stringValues) {
            check(column.stringValues->size() == rows);
            for (const double value : column.values)
                check(std::isnan(value));
        }
    }
    const korvane::model::DataFile file = korvane::io::makeDataFile(std::move(table));
    check(file.columns.size() == file.headers.size());
    for (const auto &column : file.columns)
        check(column.stats().count == rows && (!column.stringValues || column.stringValues->size() == rows));
}

QString scratchFile()
{
    static const QString path = QDir::temp().filePath(QStringLiteral("korvane-fuzz-%1.csv").arg(qint64(::getpid())));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t first = data[0];
    const std::uint8_t second = data[1];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    static const char *const delimiters[] = {"auto", ",", ";", "\t", " ", "\"", "\xC3\xA9", "e\xCC\x81"};
    static const char *const comments[] = {"#", "", "!", "\xE2\x82\xAC"};
    FileParser::Configuration configuration;
    configuration.delimiter = QString::fromUtf8(delimiters[first & 7]);
    configuration.hasHeader = FileParser::Configuration::HeaderMode((first >> 3) % 3);
    configuration.skipRows = ((first >> 5) & 3) - 1;
    configuration.commentChar = QString::fromUtf8(comments[second & 3]);
    const bool fromFile = second & 4;
    // Pushes the bytes past the 64 KiB window in which the encoding is decided.
    const bool padded = second & 8;
    const bool german = second & 16;

    const FileParser parser {german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c()};
    try {
        if (fromFile) {
            QFile file(scratchFile());
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 0;
            if (padded)
                file.write("# " + QByteArray(65536 - 3 - (second >> 5), 'x') + "\n");
            file.write(bytes);
            file.close();
            checkShape(parser.parse(QUrl::fromLocalFile(scratchFile()), configuration));
        } else {
            static const QRegularExpression lineBreak(QStringLiteral("[\\n\\r\\v\\f\\x{85}\\x{2028}\\x{2029}]"));
            const QStringList lines = QString::fromUtf8(bytes).split(lineBreak);
            checkShape(parser.buildDataFile(lines, QStringLiteral("Fuzz"), QUrl(), configuration));
            FileParser::detectHeader(lines.first(), FileParser::detectDelimiter(lines));
        }
    } catch (const FileParserError &) { }
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    korvane::io::readCLocaleNumber(text);
    // The locale's own reading is the reference for its fast path.
    static const QLocale germanLocale(QLocale::German, QLocale::Germany);
    static const korvane::io::LocaleNumberReader germanNumbers(germanLocale);
    bool ok = false;
    // The cell's own text: a byte order mark at its start stays a character of it.
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const double expected = germanLocale.toDouble(QString(decoder.decode(bytes)), &ok);
    const std::optional<double> actual = germanNumbers.read(text);
    check(actual.has_value() == ok);
    check(
        !ok || (std::isnan(expected) && std::isnan(*actual)) || std::memcmp(&expected, &*actual, sizeof expected) == 0);
    return 0;
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include "io/FileParser.h"
#include "io/TableLineSource.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using korvane::io::FileParser;
using korvane::io::FileParserError;
using korvane::io::ParsedColumn;
using korvane::io::ParsedTable;
using korvane::io::ParsingError;
using korvane::test::fixturePath;
using Configuration = FileParser::Configuration;
using HeaderMode = FileParser::Configuration::HeaderMode;

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();

// The tests do not depend on the user's locale unless they choose one.
const FileParser &cParser()
{
    static const FileParser parser {QLocale::c()};
    return parser;
}

Configuration configuration(
    const QString &delimiter = QStringLiteral("auto"), HeaderMode header = HeaderMode::auto_, qint64 skipRows = 0)
{
    Configuration result;
    result.delimiter = delimiter;
    result.hasHeader = header;
    result.skipRows = skipRows;
    return result;
}

ParsedTable parseLines(
    const QStringList &lines, const Configuration &settings = configuration(), const FileParser &parser = cParser())
{
    return parser.buildDataFile(
        lines, QStringLiteral("Clipboard"), QUrl(QStringLiteral("clipboard://Clipboard")), settings);
}

ParsedTable parseFile(const QString &path, const Configuration &settings = configuration())
{
    return cParser().parse(QUrl::fromLocalFile(path), settings);
}

// The parser error a call throws, or none.
std::optional<ParsingError> parsingErrorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const FileParserError &error) {
        return error.parsingError();
    }
    return std::nullopt;
}

QString fileFailureOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const FileParserError &error) {
        EXPECT_FALSE(error.parsingError().has_value());
        return error.description();
    }
    return {};
}

QList<double> values(std::initializer_list<double> list)
{
    return QList<double>(list);
}

// Compares number lists treating NaN as equal to NaN.
::testing::AssertionResult sameValues(const QList<double> &actual, const QList<double> &expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " values, expected " << expected.size();
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (!korvane::test::near(actual[i], expected[i], 0))
            return ::testing::AssertionFailure()
                << "value " << i << " is " << actual[i] << ", expected " << expected[i];
    }
    return ::testing::AssertionSuccess();
}

// A text column's texts as strings.
std::optional<QStringList> texts(const ParsedColumn &column)
{
    if (!column.stringValues)
        return std::nullopt;
    return column.stringValues->toStringList();
}

QStringList names(const ParsedTable &table)
{
    QStringList result;
    for (const ParsedColumn &column : table.columns)
        result.append(column.name);
    return result;
}

QString writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

TEST(FileParser, TablesWithoutDataRowsGiveNoDataFound)
{
    const QList<QStringList> tables = {
        {}, {QStringLiteral(""), QStringLiteral("   "), QStringLiteral("\t")},
        {QStringLiteral("# comment"), QStringLiteral("% matlab"), QStringLiteral("// c"), QStringLiteral("  #x")},
        {QStringLiteral("time,value")}, // a header and nothing under it
        {QStringLiteral("1,2"), QStringLiteral("3,4")}, // everything skipped (skipRows 2 below)
    };
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const Configuration settings = configuration(QStringLiteral("auto"), HeaderMode::auto_, i == 4 ? 2 : 0);
        EXPECT_EQ(parsingErrorOf([&] { parseLines(tables[i], settings); }), ParsingError::noDataFound) << i;
    }
    EXPECT_EQ(korvane::io::description(ParsingError::noDataFound), QStringLiteral("No valid data found in file"));
    EXPECT_EQ(korvane::io::description(ParsingError::encodingError), QStringLiteral("Unable to read file encoding"));
    EXPECT_EQ(korvane::io::description(ParsingError::fileNotFound), QStringLiteral("File not found"));
    EXPECT_EQ(korvane::io::description(ParsingError::invalidFormat), QStringLiteral("Invalid file format"));
}

TEST(FileParser, CommentsAreWholeLinesOnly)
{
    const ParsedTable table = parseLines({QStringLiteral("   # indented comment"), QStringLiteral("x,y"),
        QStringLiteral("1,2 # not a comment"), QStringLiteral("3,4"), QStringLiteral("5,6")});
    EXPECT_EQ(names(table), QStringList({QStringLiteral("x"), QStringLiteral("y")}));
    // The text after the data belongs to the last field, which is then no number.
    EXPECT_TRUE(sameValues(table.columns[1].values, values({notANumber, 4, 6})));

    // Another prefix replaces "#"; "%" and "//" stay comments; an empty prefix leaves only those.
    Configuration settings = configuration(QStringLiteral(","), HeaderMode::no);
    settings.commentChar = QStringLiteral("!");
    const ParsedTable bang = parseLines(
        {QStringLiteral("! note"), QStringLiteral("%x"), QStringLiteral("#1,2"), QStringLiteral("3,4")}, settings);
    EXPECT_EQ(texts(bang.columns[0]), QStringList({QStringLiteral("#1"), QStringLiteral("3")}));
    settings.commentChar.clear();
    EXPECT_EQ(parseLines({QStringLiteral("#1,2"), QStringLiteral("//x"), QStringLiteral("3,4")}, settings)
                  .columns[0]
                  .values.size(),
        2);
}

TEST(FileParser, SkippedRowsCountDataLinesOnly)
{
    const QStringList lines = {QStringLiteral("# header comment"), QStringLiteral("junk line one"), QStringLiteral(""),
        QStringLiteral("# between"), QStringLiteral("junk line two"), QStringLiteral("a,b"), QStringLiteral("1,2"),
        QStringLiteral("3,4")};
    const ParsedTable table = parseLines(lines, configuration(QStringLiteral(","), HeaderMode::yes, 2));
    EXPECT_EQ(table.headers, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(sameValues(table.columns[0].values, values({1, 3})));
    // Zero or less skips nothing.
    EXPECT_EQ(parseLines({QStringLiteral("1,2")}, configuration(QStringLiteral(","), HeaderMode::no, -3))
                  .columns[0]
                  .values.size(),
        1);
}

TEST(FileParser, HeaderDetectionCountsWordsAgainstNumbers)
{
    struct Case
    {
        const char *line;
        const char *delimiter;
        bool isHeader;
    };
    const Case cases[] = {
        {"time,voltage,current", ",", true},
        {"time,1.5", ",", false}, // one of two
        {"time,,label", ",", true}, // two of three
        {"a,b,1", ",", true},
        {"a,1,2", ",", false},
        {"a,b,1,2", ",", false}, // two of four
        {"a,b,c,1", ",", true},
        {"notANumber,inf", ",", false}, // both read as numbers
        {"NaN,-Infinity", ",", false},
        {"0x1p3,value", ",", false},
        {"1,5;2,5", ";", true}, // decimal commas are words here, whatever the locale
        {"x", ",", true},
        {"", ",", false},
        {"  a   b  ", " ", true},
    };
    for (const Case &entry : cases) {
        EXPECT_EQ(
            FileParser::detectHeader(QString::fromUtf8(entry.line), QString::fromUtf8(entry.delimiter)), entry.isHeader)
            << entry.line;
    }
}

TEST(FileParser, DelimiterDetectionCountsInTheFirstTenLines)
{
    struct Case
    {
        QStringList lines;
        QString delimiter;
    };
    const QStringList eleven = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
        QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h"), QStringLiteral("i"),
        QStringLiteral("j"), QStringLiteral("k;l;m")};
    const Case cases[] = {
        {{QStringLiteral("1,5;2,5;3,5")}, QStringLiteral(",")}, // three commas beat two semicolons
        {{QStringLiteral("a\tb,c")}, QStringLiteral("\t")}, // ties go to the tab
        {{QStringLiteral("a,b;c")}, QStringLiteral(",")}, // then to the comma
        {{QStringLiteral("a;b c")}, QStringLiteral(";")}, // then to the semicolon
        {{QStringLiteral("a  b     c"), QStringLiteral("d,e")}, QStringLiteral(" ")}, // two runs beat one comma
        {{QStringLiteral("abc"), QStringLiteral("def")}, QStringLiteral(" ")}, // nothing at all
        {{QStringLiteral("\"a,b,c\";d")}, QStringLiteral(",")}, // quotes do not hide commas
        {eleven, QStringLiteral(" ")}, // the eleventh line is not looked at
    };
    for (const Case &entry : cases)
        EXPECT_EQ(FileParser::detectDelimiter(entry.lines), entry.delimiter) << entry.lines.join(u'|').toStdString();
}

TEST(FileParser, WordsOverNumbersNameTheColumns)
{
    const ParsedTable table
        = parseLines({QStringLiteral("time voltage current"), QStringLiteral("0 1.5 -2"), QStringLiteral("1 2.5 -3")});
    EXPECT_EQ(
        table.headers, QStringList({QStringLiteral("time"), QStringLiteral("voltage"), QStringLiteral("current")}));
    EXPECT_EQ(table.name, QStringLiteral("Clipboard"));
    EXPECT_EQ(table.url, QUrl(QStringLiteral("clipboard://Clipboard")));
    EXPECT_FALSE(table.sourceBookmarkData.has_value());
    ASSERT_EQ(table.columns.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table.columns[i].index, i);
        EXPECT_FALSE(table.columns[i].stringValues.has_value());
    }
    EXPECT_TRUE(sameValues(table.columns[2].values, values({-2, -3})));
}

TEST(FileParser, HeaderModesAndColumnNames)
{
    const QStringList lines = {QStringLiteral("1,2,3"), QStringLiteral("4,5,6")};
    // Forced header: numbers become names; no header: generated names.
    EXPECT_EQ(parseLines(lines, configuration(QStringLiteral(","), HeaderMode::yes)).headers,
        QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(parseLines(lines, configuration(QStringLiteral(","), HeaderMode::no)).headers,
        QStringList({QStringLiteral("Col_0"), QStringLiteral("Col_1"), QStringLiteral("Col_2")}));
    // A forced header line of words is never a row, even with "no" it is data.
    const QStringList named = {QStringLiteral(" a , a ,"), QStringLiteral("1,2,3,4")};
    const ParsedTable table = parseLines(named, configuration(QStringLiteral(","), HeaderMode::yes));
    // Names are trimmed; empty and repeated names stay; missing ones are generated.
    EXPECT_EQ(table.headers,
        QStringList({QStringLiteral("a"), QStringLiteral("a"), QStringLiteral(""), QStringLiteral("Col_3")}));
    // Names beyond the columns are dropped.
    const ParsedTable wide = parseLines(
        {QStringLiteral("a,b,c,d"), QStringLiteral("1,2")}, configuration(QStringLiteral(","), HeaderMode::yes));
    EXPECT_EQ(wide.headers, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    const ParsedTable plain = parseLines(
        {QStringLiteral("a,b"), QStringLiteral("1,2")}, configuration(QStringLiteral(","), HeaderMode::no));
    EXPECT_EQ(texts(plain.columns[0]), QStringList({QStringLiteral("a"), QStringLiteral("1")}));
}

TEST(FileParser, ShortRowsArePaddedAndLongRowsKept)
{
    const ParsedTable table = parseFile(fixturePath(QStringLiteral("parser/ragged.csv")));
    EXPECT_EQ(table.headers, QStringList({QStringLiteral("Col_0"), QStringLiteral("Col_1"), QStringLiteral("Col_2")}));
    EXPECT_TRUE(sameValues(table.columns[0].values, values({1, 4, 6})));
    EXPECT_TRUE(sameValues(table.columns[1].values, values({2, 5, notANumber})));
    EXPECT_TRUE(sameValues(table.columns[2].values, values({3, notANumber, notANumber})));

    // A longer row late in the table adds a column with empty cells above it.
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines.append(QString::number(i));
    lines.append(QStringLiteral("60,late"));
    const ParsedTable late = parseLines(lines, configuration(QStringLiteral(","), HeaderMode::no));
    ASSERT_EQ(late.columns.size(), 2);
    EXPECT_EQ(late.columns[1].values.size(), 61);
    ASSERT_TRUE(late.columns[1].stringValues.has_value());
    EXPECT_EQ(late.columns[1].stringValues->size(), 61);
    EXPECT_EQ(late.columns[1].stringValues->at(60), QStringLiteral("late"));
    EXPECT_TRUE(late.columns[1].stringValues->at(0).isEmpty());
}

// A table may take 32 bytes of memory for every byte of its text, and 256 MiB at least. One very
// long row over many short ones would need hundreds of gigabytes once every column has a cell in
// every row, and a row of more than 524,288 fields (512 bytes of bookkeeping each) is over the
// limit for a file of a few megabytes: the parse says so instead of trying.
TEST(FileParser, TablesBeyondTheMemoryLimitFailClearly)
{
    struct Case
    {
        QByteArray text;
        const char *message;
    };
    const Case cases[] = {
        {QByteArray(200000, ',') + '\n' + QByteArray("1\n").repeated(200000),
            "The table in “table.csv” is too large to load: 200001 rows by 200001 columns would need more than 256 "
            "MB of memory."},
        {QByteArray("1\n") + QByteArray(600000, ',') + '\n',
            "The table in “table.csv” is too large to load: a row of 600001 fields would need more than 256 MB of "
            "memory."},
        // Over 8 MiB of text the limit grows with the file: 32 × 9,000,002 bytes are 275 MiB.
        {QByteArray(9000000, ',') + '\n',
            "The table in “table.csv” is too large to load: a row of 9000001 fields would need more than 275 MB of "
            "memory."},
    };
    QTemporaryDir folder;
    for (const Case &entry : cases) {
        const QString path = writeFile(folder, QStringLiteral("table.csv"), entry.text);
        EXPECT_EQ(fileFailureOf([&] { parseFile(path); }), QString::fromUtf8(entry.message));
    }
}

// A line longer than the parser's chunks of lines, with quoted delimiters, among short lines.
TEST(FileParser, LongLinesAreRowsLikeAnyOther)
{
    QByteArray wide;
    for (int i = 0; i < 100000; ++i)
        wide += "\"" + QByteArray::number(i) + ",5\";";
    QTemporaryDir folder;
    const ParsedTable table = parseFile(writeFile(folder, QStringLiteral("wide.csv"), "1;2\n" + wide + "\n3\n"),
        configuration(QStringLiteral(";"), HeaderMode::no));
    ASSERT_EQ(table.columns.size(), 100001); // the line ends with a delimiter
    EXPECT_EQ(table.headers.last(), QStringLiteral("Col_100000"));
    EXPECT_TRUE(sameValues(table.columns[0].values, values({1, notANumber, 3})));
    EXPECT_EQ(texts(table.columns[99999]), QStringList({QString(), QStringLiteral("99999,5"), QString()}));
}

TEST(FileParser, OneColumnGetsAnIndexInFront)
{
    const ParsedTable table = parseLines({QStringLiteral("1.5"), QStringLiteral("2.5"), QStringLiteral("-1")});
    EXPECT_EQ(table.headers, QStringList({QStringLiteral("Index"), QStringLiteral("Col_0")}));
    ASSERT_EQ(table.columns.size(), 2);
    EXPECT_TRUE(sameValues(table.columns[0].values, values({0, 1, 2})));
    EXPECT_TRUE(sameValues(table.columns[1].values, values({1.5, 2.5, -1})));
    EXPECT_EQ(table.columns[0].index, 0);
    EXPECT_EQ(table.columns[1].index, 0);

    // A text column gets one too, and a named single column keeps its name.
    const ParsedTable text = parseLines({QStringLiteral("label"), QStringLiteral("red"), QStringLiteral("blue")});
    EXPECT_EQ(text.headers, QStringList({QStringLiteral("Index"), QStringLiteral("label")}));
    EXPECT_EQ(texts(text.columns[1]), QStringList({QStringLiteral("red"), QStringLiteral("blue")}));
}

TEST(FileParser, MoreThanHalfNumbersMakeANumericColumn)
{
    struct Case
    {
        QStringList cells;
        bool numeric;
        QList<double> values;
    };
    const Case cases[] = {
        {{"1", "2", "a", "b"}, false, {notANumber, notANumber, notANumber, notANumber}}, // exactly half is text
        {{"1", "2", "3", "b"}, true, {1, 2, 3, notANumber}},
        {{"", "", ""}, true, {notANumber, notANumber, notANumber}},
        {{"1", "", "", "a"}, false, {notANumber, notANumber, notANumber, notANumber}}, // empty cells do not count
        {{"1", "", "", "2", "a"}, true, {1, notANumber, notANumber, 2, notANumber}},
        {{"nan", "inf", "x"}, true, {notANumber, std::numeric_limits<double>::infinity(), notANumber}},
    };
    for (const Case &entry : cases) {
        QStringList lines;
        for (const QString &cell : entry.cells)
            lines.append(QStringLiteral("%1,0").arg(cell));
        const ParsedTable table = parseLines(lines, configuration(QStringLiteral(","), HeaderMode::no));
        const ParsedColumn &column = table.columns[0];
        EXPECT_EQ(!column.stringValues.has_value(), entry.numeric) << entry.cells.join(u'|').toStdString();
        EXPECT_TRUE(sameValues(column.values, entry.values)) << entry.cells.join(u'|').toStdString();
        if (!entry.numeric) {
            EXPECT_EQ(texts(column), entry.cells);
        }
    }
}

TEST(FileParser, TextColumnsKeepTheirTextsWhereverTheWordsAre)
{
    // Words first, and words only after a long run of numbers (past the first sample).
    QStringList lines = {QStringLiteral("id,kind,note")};
    for (int i = 0; i < 200; ++i) {
        const QString note = i < 100 ? QStringLiteral("%1.0").arg(i) : QStringLiteral("n%1").arg(i);
        lines.append(QStringLiteral("%1,k%2,%3").arg(i).arg(i % 3).arg(note));
    }
    lines.append(QStringLiteral("200,k0,n200,extra"));
    const ParsedTable table = parseLines(lines);
    ASSERT_EQ(table.columns.size(), 4);
    EXPECT_FALSE(table.columns[0].stringValues.has_value());
    ASSERT_TRUE(table.columns[1].stringValues.has_value());
    ASSERT_TRUE(table.columns[2].stringValues.has_value());
    EXPECT_EQ(table.columns[2].stringValues->size(), 201);
    // Number-like cells keep their own text, not a formatted number.
    EXPECT_EQ(table.columns[2].stringValues->at(1), QStringLiteral("1.0"));
    EXPECT_EQ(table.columns[2].stringValues->at(150), QStringLiteral("n150"));
    EXPECT_TRUE(std::isnan(table.columns[2].values[1]));
    EXPECT_EQ(table.columns[3].name, QStringLiteral("Col_3"));
    EXPECT_EQ(table.columns[3].stringValues->at(200), QStringLiteral("extra"));
}

// Words such as "NA", "-" or "n/a" in the first rows of a numeric column are not numbers: the
// column stays numeric, with NaN there.
TEST(FileParser, MissingValueWordsInNumericColumns)
{
    const ParsedTable table = parseFile(fixturePath(QStringLiteral("parser/missing-words.csv")));
    EXPECT_EQ(names(table),
        QStringList(
            {QStringLiteral("time"), QStringLiteral("voltage"), QStringLiteral("current"), QStringLiteral("label")}));
    for (int column = 0; column < 3; ++column)
        EXPECT_FALSE(table.columns[column].stringValues.has_value()) << column;
    EXPECT_TRUE(sameValues(table.columns[1].values, values({notANumber, notANumber, notANumber, 1.5, 2.5, -0.03, 4})));
    EXPECT_TRUE(
        sameValues(table.columns[2].values, values({notANumber, 0.5, 0.25, notANumber, 0.125, 0.001, notANumber})));
    EXPECT_EQ(texts(table.columns[3])->at(6), QStringLiteral("probe G"));
}

// A word at the last row of the 50-line sample, or the first row after it, is treated as any
// other: the column's kind depends on all its cells.
TEST(FileParser, TheSampleDoesNotDecideColumnKinds)
{
    struct Case
    {
        int firstWord; // the first row with a word in both columns
        bool secondIsText;
    };
    // The header is the first line of the sample, so rows 0 to 48 are in it.
    const Case cases[] = {{0, true}, {48, true}, {49, true}, {50, true}, {51, false}, {99, false}};
    for (const Case &entry : cases) {
        QStringList lines = {QStringLiteral("a,b")};
        for (int row = 0; row < 100; ++row) {
            const QString number = QString::number(row) + QStringLiteral(".50");
            lines.append((row == entry.firstWord ? QStringLiteral("NA") : number) + u','
                + (row >= entry.firstWord ? QStringLiteral("w") + QString::number(row) : number));
        }
        const ParsedTable table = parseLines(lines);
        const ParsedColumn &first = table.columns[0];
        ASSERT_FALSE(first.stringValues.has_value()) << entry.firstWord;
        EXPECT_TRUE(std::isnan(first.values[entry.firstWord])) << entry.firstWord;
        EXPECT_EQ(first.values[entry.firstWord == 0 ? 1 : 0], entry.firstWord == 0 ? 1.5 : 0.5);
        const ParsedColumn &second = table.columns[1];
        ASSERT_EQ(second.stringValues.has_value(), entry.secondIsText) << entry.firstWord;
        if (entry.secondIsText) {
            // Numbers in a text column keep the text they were written with.
            EXPECT_EQ(second.stringValues->at(entry.firstWord), QStringLiteral("w%1").arg(entry.firstWord));
            EXPECT_EQ(second.stringValues->at(99), QStringLiteral("w99"));
            if (entry.firstWord > 0) {
                EXPECT_EQ(second.stringValues->at(0), QStringLiteral("0.50"));
            }
        } else {
            EXPECT_TRUE(std::isnan(second.values[99]));
            EXPECT_EQ(second.values[0], 0.5);
        }
    }
}

// With a decimal comma the locale reads what the C reading refuses; plain forms and grouped
// numbers alike, exactly.
TEST(FileParser, DecimalCommaNumbers)
{
    const FileParser german {QLocale(QLocale::German, QLocale::Germany)};
    struct Case
    {
        const char *cell;
        double value;
    };
    const Case cases[] = {
        {"1,5", 1.5},
        {"-0,25", -0.25},
        {"+2,5", 2.5},
        {"1,5e3", 1500},
        {"1,5E-3", 0.0015},
        {",5", 0.5},
        {"3,", 3},
        {"2.5", 2.5}, // the C reading comes first
        {"1.234,5", 1234.5},
        {"12345678901234567890,5", 12345678901234567890.5},
        {"0,1234567890123456789", 0.1234567890123456789},
        {"1,5e400", notANumber}, // out of range: no number
        {"1,2,3", notANumber},
        {"NA", notANumber},
    };
    QStringList lines;
    QList<double> expected;
    for (const Case &entry : cases) {
        lines.append(QString::fromUtf8(entry.cell) + QStringLiteral(";x"));
        expected.append(entry.value);
    }
    const ParsedTable table = parseLines(lines, configuration(QStringLiteral(";"), HeaderMode::no), german);
    EXPECT_FALSE(table.columns[0].stringValues.has_value());
    EXPECT_TRUE(sameValues(table.columns[0].values, expected));
}

TEST(FileParser, LocaleNumbersCountInColumnsButNotInHeaders)
{
    const FileParser german {QLocale(QLocale::German, QLocale::Germany)};
    const ParsedTable table
        = german.parse(QUrl::fromLocalFile(fixturePath(QStringLiteral("parser/semicolon-german.csv"))),
            configuration(QStringLiteral(";")));
    EXPECT_EQ(table.headers, QStringList({QStringLiteral("Zeit"), QStringLiteral("Wert")}));
    EXPECT_TRUE(sameValues(table.columns[0].values, values({0.5, 1.5})));
    EXPECT_TRUE(sameValues(table.columns[1].values, values({1234.5, -2.25})));

    // The first line of decimal-comma numbers is a header: the locale reading does not count there.
    const ParsedTable headed = parseLines(
        {QStringLiteral("1,5;2,5"), QStringLiteral("3,5;4,5")}, configuration(QStringLiteral(";")), german);
    EXPECT_EQ(headed.headers, QStringList({QStringLiteral("1,5"), QStringLiteral("2,5")}));
    EXPECT_TRUE(sameValues(headed.columns[1].values, values({4.5})));

    // With C separators the same cells are words.
    const ParsedTable c = parseLines(
        {QStringLiteral("1,5;2,5"), QStringLiteral("3,5;4,5")}, configuration(QStringLiteral(";"), HeaderMode::no));
    EXPECT_TRUE(c.columns[0].stringValues.has_value());
}

TEST(FileParser, QuotedFields)
{
    const ParsedTable table = parseFile(fixturePath(QStringLiteral("parser/quoted.csv")));
    EXPECT_EQ(table.headers, QStringList({QStringLiteral("name"), QStringLiteral("comment"), QStringLiteral("value")}));
    EXPECT_EQ(texts(table.columns[0]),
        QStringList({QStringLiteral("Smith, J."), QStringLiteral("Doe"), QStringLiteral("plain")}));
    EXPECT_EQ(
        texts(table.columns[1]), QStringList({QStringLiteral("said \"hi\""), QStringLiteral("x y z"), QString()}));
    EXPECT_TRUE(sameValues(table.columns[2].values, values({1, 2, notANumber})));

    struct Case
    {
        const char *line;
        QStringList fields;
    };
    const Case cases[] = {
        {"a,", {"a", ""}}, // a trailing delimiter ends an empty field
        {"\"a\"\"\"\"b\",c", {"a\"\"b", "c"}}, // each doubled quote gives one
        {"x\"a,b\"y,z", {"xa,by", "z"}}, // a quoted section inside a field
        {"\"  padded  \",1", {"padded", "1"}}, // quoted text is trimmed too
        {"\"open,to the end", {"open,to the end"}}, // a lone quote runs to the end of the line
        {"a\"\",b", {"a", "b"}}, // an empty quoted section
        {"\"\",\"\"", {"", ""}},
    };
    for (const Case &entry : cases) {
        const ParsedTable parsed
            = parseLines({QString::fromUtf8(entry.line)}, configuration(QStringLiteral(","), HeaderMode::no));
        QStringList fields;
        for (const ParsedColumn &column : parsed.columns) {
            if (column.name != QLatin1String("Index"))
                fields.append(column.stringValues      ? column.stringValues->at(0)
                        : std::isnan(column.values[0]) ? QString()
                                                       : QString::number(column.values[0]));
        }
        EXPECT_EQ(fields, entry.fields) << entry.line;
    }
}

TEST(FileParser, LoneQuoteInAFile)
{
    const ParsedTable table = parseFile(fixturePath(QStringLiteral("parser/lone-quote.csv")));
    // The open quote ends with its line; the next line is a row of its own.
    EXPECT_EQ(table.headers, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(sameValues(table.columns[0].values, values({1, 3})));
    EXPECT_TRUE(sameValues(table.columns[1].values, values({2, 4})));
}

// A quoted field may hold line breaks, as spreadsheets write them: the record goes on over the
// lines until its quoted section closes, and the breaks stay in the cell as they were.
TEST(FileParser, QuotedLineBreaksStayInTheirCell)
{
    const ParsedTable table = parseFile(fixturePath(QStringLiteral("parser/multiline-quoted.csv")));
    EXPECT_EQ(texts(table.columns[0]), QStringList({QStringLiteral("Smith"), QStringLiteral("Doe")}));
    EXPECT_EQ(
        texts(table.columns[1]), QStringList({QStringLiteral("first line\nsecond line"), QStringLiteral("one line")}));
    EXPECT_TRUE(sameValues(table.columns[2].values, values({1, 2})));

    QTemporaryDir folder;
    const struct
    {
        const char *what;
        QByteArray text;
        QStringList cells;
        QList<double> numbers;
    } cases[] = {
        {"CR LF breaks", "a,b\r\n1,\"x\r\ny\"\r\n2,z\r\n", {"x\r\ny", "z"}, {1, 2}},
        {"a comment and a blank line inside the cell", "a,b\n1,\"x\n# kept\n\ny\"\n2,z\n", {"x\n# kept\n\ny", "z"},
            {1, 2}},
        {"a doubled quote before the break", "a,b\n1,\"say \"\"\nhi\"\"\"\n2,z\n", {"say \"\nhi\"", "z"}, {1, 2}},
        {"a quote in a comment line counts for nothing", "# 5\" pipe\na,b\n1,x\n2,y\n", {"x", "y"}, {1, 2}},
        {"a quote left open to the end ends with its line", "a,b\n1,\"x\n2,y\n", {"x", "y"}, {1, 2}},
    };
    for (const auto &test : cases) {
        const ParsedTable parsed = parseFile(writeFile(folder, QStringLiteral("cells.csv"), test.text));
        EXPECT_EQ(names(parsed), QStringList({QStringLiteral("a"), QStringLiteral("b")})) << test.what;
        EXPECT_EQ(texts(parsed.columns[1]), test.cells) << test.what;
        EXPECT_TRUE(sameValues(parsed.columns[0].values, test.numbers)) << test.what;
        // Lines in memory (pasted text) read the same way, a line feed between joined lines.
        QStringList lines = QString::fromUtf8(test.text).split(QLatin1Char('\n'));
        if (!test.text.contains('\r')) {
            const ParsedTable pasted = parseLines(lines);
            EXPECT_EQ(texts(pasted.columns[1]), test.cells) << test.what;
        }
    }

    // A header cell may hold a break too; with skipped rows the records are counted.
    const ParsedTable header = parseLines({QStringLiteral("\"skip"), QStringLiteral("me\",0"), QStringLiteral("\"Temp"),
                                              QStringLiteral("(C)\",n"), QStringLiteral("1,2")},
        configuration(QStringLiteral("auto"), HeaderMode::yes, 1));
    EXPECT_EQ(header.headers, QStringList({QStringLiteral("Temp\n(C)"), QStringLiteral("n")}));
    EXPECT_TRUE(sameValues(header.columns[0].values, values({1})));

    // Whitespace splitting gives quotes no meaning, so no line joins another.
    const ParsedTable spaced = parseLines(
        {QStringLiteral("\"a b"), QStringLiteral("c\" d")}, configuration(QStringLiteral(" "), HeaderMode::no));
    EXPECT_EQ(spaced.columns.constFirst().values.size(), 2);
}

// Chunks of the parallel parser end where records end, also when a chunk's natural end falls
// inside a quoted cell of many lines.
TEST(FileParser, QuotedLineBreaksAcrossChunksOfTheParallelParser)
{
    QTemporaryDir folder;
    QByteArray text = "id,note,value\n";
    QStringList notes;
    const QByteArray longLine(700, 'w');
    for (int row = 0; text.size() < 6'000'000; ++row) {
        QByteArray note;
        for (int line = 0; line <= row % 7; ++line)
            note += (line > 0 ? "\n" : "") + QByteArray::number(row) + '-' + longLine.left(row % 701);
        notes.append(QString::fromUtf8(note));
        text += QByteArray::number(row) + ",\"" + note + "\"," + QByteArray::number(row * 0.5) + '\n';
    }
    const ParsedTable table = parseFile(writeFile(folder, QStringLiteral("notes.csv"), text));
    ASSERT_EQ(table.columns.size(), 3);
    ASSERT_EQ(table.columns[0].values.size(), notes.size());
    EXPECT_EQ(texts(table.columns[1]), notes);
    for (qsizetype row = 0; row < notes.size(); ++row) {
        ASSERT_EQ(table.columns[0].values[row], double(row)) << row;
        ASSERT_EQ(table.columns[2].values[row], double(row) * 0.5) << row;
    }
}

TEST(FileParser, WhitespaceSplitting)
{
    const ParsedTable table = parseFile(fixturePath(QStringLiteral("parser/whitespace.txt")));
    EXPECT_EQ(table.headers, QStringList({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
    EXPECT_TRUE(sameValues(table.columns[2].values, values({3, 6})));

    // No-break and other space separators split as well; quotes mean nothing here.
    const ParsedTable unicode = parseLines({QStringLiteral("1\u00A02\u20033"), QStringLiteral("\"4 5\" 6")},
        configuration(QStringLiteral(" "), HeaderMode::no));
    ASSERT_EQ(unicode.columns.size(), 3);
    EXPECT_EQ(texts(unicode.columns[0]), QStringList({QStringLiteral("1"), QStringLiteral("\"4")}));
    EXPECT_TRUE(sameValues(unicode.columns[2].values, values({3, 6})));
}

TEST(FileParser, OtherDelimitersAndTheirFirstCharacter)
{
    const ParsedTable tabs = parseFile(fixturePath(QStringLiteral("parser/tab.tsv")));
    EXPECT_EQ(tabs.headers, QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_TRUE(sameValues(tabs.columns[2].values, values({3, 6})));

    // Only the first character of a longer delimiter text counts; two spaces are not whitespace mode.
    const ParsedTable pipes
        = parseLines({QStringLiteral("1|2||3")}, configuration(QStringLiteral("|;"), HeaderMode::no));
    EXPECT_TRUE(sameValues(pipes.columns[2].values, values({notANumber})));
    EXPECT_EQ(pipes.columns.size(), 4);
    const ParsedTable spaces
        = parseLines({QStringLiteral("1  2")}, configuration(QStringLiteral("  "), HeaderMode::no));
    EXPECT_EQ(spaces.columns.size(), 3);

    // A delimiter followed by a combining accent is another character and splits nothing.
    const ParsedTable accented
        = parseLines({QStringLiteral("a,\u0301b,c")}, configuration(QStringLiteral(","), HeaderMode::no));
    ASSERT_EQ(accented.columns.size(), 2);
    EXPECT_EQ(texts(accented.columns[0]), QStringList({QStringLiteral("a,\u0301b")}));
    // A delimiter of several code points is one character.
    const ParsedTable composed = parseLines({QStringLiteral("1e\u03012e3"), QStringLiteral("4e\u03015")},
        configuration(QStringLiteral("e\u0301"), HeaderMode::no));
    EXPECT_TRUE(sameValues(composed.columns[1].values, values({2000, 5})));
}

TEST(FileParser, EveryLineBreak)
{
    const ParsedTable table = parseFile(fixturePath(QStringLiteral("parser/line-breaks.txt")));
    EXPECT_EQ(table.headers, QStringList({QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_TRUE(sameValues(table.columns[0].values, values({1, 3, 5, 7, 9, 11, 13, 15})));
    EXPECT_TRUE(sameValues(table.columns[1].values, values({2, 4, 6, 8, 10, 12, 14, 16})));
}

// Every kind of line break after text of every length, so breaks fall at every position of the
// reader's word-wise search, next to multi-byte characters.
TEST(FileParser, LineBreaksAfterTextOfEveryLength)
{
    const QByteArray breaks[] = {"\n", "\r", "\r\n", "\v", "\f", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};
    QByteArray text = "label,value\n";
    QStringList labels;
    for (int row = 0; row < 200; ++row) {
        const QByteArray label = QByteArray(row % 23, 'a') + QByteArray("\xC3\xA9").repeated(row % 5);
        labels.append(QString::fromUtf8(label.isEmpty() ? "-" : label));
        text += (label.isEmpty() ? "-" : label) + ',' + QByteArray::number(row) + breaks[row % 8];
    }
    QTemporaryDir folder;
    const ParsedTable table = parseFile(writeFile(folder, QStringLiteral("breaks.csv"), text));
    ASSERT_EQ(table.columns.size(), 2);
    EXPECT_EQ(texts(table.columns[0]), labels);
    ASSERT_EQ(table.columns[1].values.size(), 200);
    for (int row = 0; row < 200; ++row)
        EXPECT_EQ(table.columns[1].values[row], row);
}

TEST(FileParser, Encodings)
{
    const ParsedTable utf8 = parseFile(fixturePath(QStringLiteral("parser/utf8.csv")));
    EXPECT_EQ(utf8.headers,
        QStringList({QStringLiteral("Temperatur °C"), QStringLiteral("Druck µbar"), QStringLiteral("Probe")}));
    EXPECT_TRUE(sameValues(utf8.columns[0].values, values({21.5, -325})));
    EXPECT_TRUE(sameValues(utf8.columns[1].values, values({1013.25, 7})));

    // A byte order mark is no part of the first cell.
    const ParsedTable bom = parseFile(fixturePath(QStringLiteral("parser/utf8-bom.csv")));
    EXPECT_TRUE(sameValues(bom.columns[0].values, values({1.5, 3})));

    // Windows-1252 text with an accent reads as ISO Latin-1.
    const ParsedTable latin1 = parseFile(fixturePath(QStringLiteral("parser/latin1.csv")));
    EXPECT_EQ(latin1.headers, QStringList({QStringLiteral("Durée"), QStringLiteral("Température")}));
    EXPECT_TRUE(sameValues(latin1.columns[1].values, values({2, 4})));

    // Mac OS Roman text is not UTF-8 and reads as ISO Latin-1, byte for character.
    const ParsedTable roman = parseFile(fixturePath(QStringLiteral("parser/macroman.csv")));
    EXPECT_EQ(roman.headers.first(), QStringLiteral("Dur\u008Ee"));

    // In ISO Latin-1 the byte 0x85 is NEXT LINE, a line break.
    const ParsedTable nextLine = parseFile(fixturePath(QStringLiteral("parser/latin1-next-line.csv")));
    EXPECT_EQ(nextLine.headers, QStringList({QStringLiteral("aé"), QStringLiteral("b")}));
    EXPECT_TRUE(sameValues(nextLine.columns[1].values, values({2, 4})));
}

TEST(FileParser, TheEncodingIsDecidedOnTheFirst64KiB)
{
    QTemporaryDir folder;
    // Pad with a comment so that the 65,536th byte is the middle one of a three-byte character.
    const QByteArray euro = QByteArrayLiteral("\xE2\x82\xAC");
    QByteArray head = "# " + QByteArray(65531, 'x') + "\n";
    head += euro + ",b\n";
    ASSERT_EQ(head.indexOf(euro), 65534);
    const QString split = writeFile(folder, QStringLiteral("split.csv"), head + "1,2\n");
    const ParsedTable table = parseFile(split);
    EXPECT_EQ(table.headers.first(), QStringLiteral("€"));

    // Bytes that are not UTF-8 after the window start the read again as ISO Latin-1, so nothing
    // is replaced.
    const QByteArray padding = "# " + QByteArray(70000, 'x') + "\n";
    const QString late = writeFile(
        folder, QStringLiteral("late.csv"), padding + "name,value\n\xC3\xA9t\xC3\xA9,0\nbad\xFF\xFEtext,1\nok,2\n");
    const ParsedTable lateTable = parseFile(late);
    EXPECT_EQ(lateTable.columns[0].stringValues->toStringList(),
        QStringList({QStringLiteral("\u00C3\u00A9t\u00C3\u00A9"), QStringLiteral("bad\u00FF\u00FEtext"),
            QStringLiteral("ok")}));
    EXPECT_TRUE(sameValues(lateTable.columns[1].values, values({0, 1, 2})));
    // A character cut short at the end of the file is no UTF-8 either.
    const QString cut = writeFile(folder, QStringLiteral("cut.csv"), padding + "name,value\nok,1\nend\xC3");
    EXPECT_EQ(parseFile(cut).columns[0].stringValues->at(1), QStringLiteral("end\u00C3"));

    // Characters cut between the blocks of a large file are whole UTF-8, read as such.
    QByteArray many;
    for (int row = 0; row < 300000; ++row)
        many += "\xC3\xA9\xE2\x82\xAC,1\n";
    const ParsedTable large = parseFile(writeFile(folder, QStringLiteral("large.csv"), "name,value\n" + many));
    ASSERT_EQ(large.columns[0].stringValues->size(), 300000);
    EXPECT_EQ(large.columns[0].stringValues->toStringList().count(QStringLiteral("\u00E9\u20AC")), 300000);

    // Within the window they make the whole file ISO Latin-1.
    const QString early = writeFile(folder, QStringLiteral("early.csv"), "name,value\nbad\xFFtext,1\n" + padding);
    EXPECT_EQ(parseFile(early).columns[0].stringValues->at(0), QStringLiteral("bad\u00FFtext"));
}

// A NUL byte anywhere, early or far past the encoding test, in UTF-8 or ISO Latin-1, refuses the
// file: no table text holds one.
TEST(FileParser, RefusesFilesWithNulBytes)
{
    QTemporaryDir folder;
    const QByteArray rows = QByteArray("1,2\n").repeated(40'000);
    const struct
    {
        const char *what;
        QString path;
    } cases[] = {
        {"early", fixturePath(QStringLiteral("parser/nul.csv"))},
        {"past the first 64 KiB",
            writeFile(folder, QStringLiteral("late.csv"), "a,b\n" + rows + QByteArray("3,\0\n4,5\n", 8))},
        {"ISO Latin-1", writeFile(folder, QStringLiteral("latin1.csv"), "a,\xE9\n" + rows + QByteArray("3,\0\n", 4))},
    };
    for (const auto &test : cases)
        EXPECT_THROW(parseFile(test.path), korvane::io::NotTextError) << test.what;
}

TEST(FileParser, FilesAreNamedWithoutTheirLastExtension)
{
    QTemporaryDir folder;
    const QString path = writeFile(folder, QStringLiteral("run.2024.csv"), "1,2\n");
    const ParsedTable table = parseFile(path);
    EXPECT_EQ(table.name, QStringLiteral("run.2024"));
    EXPECT_EQ(table.url, QUrl::fromLocalFile(path));
    EXPECT_EQ(table.sourceBookmarkData, QFileInfo(path).absoluteFilePath().toUtf8());
    EXPECT_EQ(parseFile(writeFile(folder, QStringLiteral("plain"), "1,2\n")).name, QStringLiteral("plain"));
}

TEST(FileParser, EmptyAndCommentOnlyFiles)
{
    EXPECT_EQ(
        parsingErrorOf([] { parseFile(fixturePath(QStringLiteral("parser/empty.csv"))); }), ParsingError::noDataFound);
    EXPECT_EQ(parsingErrorOf([] { parseFile(fixturePath(QStringLiteral("parser/only-comments.csv"))); }),
        ParsingError::noDataFound);
}

TEST(FileParser, UnreadablePathsNameTheFile)
{
    QTemporaryDir folder;
    EXPECT_EQ(fileFailureOf([&] { parseFile(folder.filePath(QStringLiteral("missing.csv"))); }),
        QStringLiteral("The file “missing.csv” couldn’t be opened because there is no such file."));
    QDir(folder.path()).mkdir(QStringLiteral("data.csv"));
    EXPECT_EQ(fileFailureOf([&] { parseFile(folder.filePath(QStringLiteral("data.csv"))); }),
        QStringLiteral("The file “data.csv” couldn’t be opened because it is a folder."));
    // A named pipe would block a plain open until a writer comes.
    const QString pipe = folder.filePath(QStringLiteral("pipe.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(fileFailureOf([&] { parseFile(pipe); }),
        QStringLiteral("The file “pipe.csv” couldn’t be opened because it isn’t a regular file."));
    EXPECT_EQ(
        fileFailureOf([&] { cParser().parse(QUrl(QStringLiteral("https://example.org/t.csv")), configuration()); }),
        QStringLiteral("The file “t.csv” couldn’t be opened because there is no such file."));

    const QString locked = writeFile(folder, QStringLiteral("locked.csv"), "1,2\n");
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    if (::geteuid() != 0) { // the superuser reads everything
        EXPECT_EQ(fileFailureOf([&] { parseFile(locked); }),
            QStringLiteral("The file “locked.csv” couldn’t be opened because you don’t have permission to view it."));
    }
}

// A file of several megabytes: lines cross the reader's block boundaries at every offset.
TEST(FileParser, LargeFilesReadWhole)
{
    QTemporaryDir folder;
    QByteArray rowsText;
    double sum = 0;
    const int rows = 150000;
    for (int i = 0; i < rows; ++i) {
        const double value = (i % 7 - 3) * 1.25e-3 * i;
        sum += value;
        rowsText += QByteArray::number(i) + ',' + QByteArray::number(value, 'g', 17) + ",label"
            + QByteArray::number(i % 13) + (i % 5 == 0 ? "\r\n" : "\n");
    }
    // The same rows under a UTF-8 header and under an ISO Latin-1 one, which is read byte by
    // byte into UTF-8.
    const QByteArray headers[] = {"index,value,label\xC2\xB0\n", "index,value,label\xB0\n"};
    for (const QByteArray &header : headers) {
        const ParsedTable table = parseFile(writeFile(folder, QStringLiteral("large.csv"), header + rowsText));
        ASSERT_EQ(table.columns.size(), 3);
        EXPECT_EQ(table.headers[2], QStringLiteral("label°"));
        ASSERT_EQ(table.columns[1].values.size(), rows);
        double parsedSum = 0;
        for (qsizetype i = 0; i < rows; ++i) {
            ASSERT_EQ(table.columns[0].values[i], double(i));
            parsedSum += table.columns[1].values[i];
        }
        EXPECT_EQ(parsedSum, sum);
        EXPECT_EQ(table.columns[2].stringValues->at(rows - 1), QStringLiteral("label%1").arg((rows - 1) % 13));
    }
}

// A table of several megabytes is parsed in chunks on several threads: every kind of cell,
// short rows, comment lines and every line break must come out where they were, at whatever
// place the chunks begin and end, from a file and from lines in memory.
TEST(FileParser, LargeTablesOfEveryKindOfCell)
{
    const QByteArray breaks[] = {"\n", "\r\n", "\r", "\xE2\x80\xA8", "\xC2\x85", "\n\n", "\n# note\n"};
    const int rows = 120000;
    QByteArray text = "n,missing,mixed,short\n";
    QStringList lines = {QStringLiteral("n,missing,mixed,short")};
    for (int row = 0; row < rows; ++row) {
        // "missing" has a word every 997 rows; "mixed" is words with a number every third row;
        // "short" exists in every fifth row only.
        QByteArray line = QByteArray::number(row) + ','
            + (row % 997 == 0 ? QByteArray("NA") : QByteArray::number(row) + ".25") + ','
            + (row % 3 == 0 ? QByteArray::number(row % 50) + ".50" : "w" + QByteArray::number(row % 7));
        if (row % 5 == 0)
            line += ",\"" + QByteArray::number(row) + "\"";
        text += line + breaks[row % 7];
        lines.append(QString::fromLatin1(line));
    }
    QTemporaryDir folder;
    const ParsedTable tables[] = {parseFile(writeFile(folder, QStringLiteral("large.csv"), text)), parseLines(lines)};
    for (const ParsedTable &table : tables) {
        ASSERT_EQ(table.columns.size(), 4);
        ASSERT_EQ(table.columns[0].values.size(), rows);
        ASSERT_FALSE(table.columns[1].stringValues.has_value());
        ASSERT_TRUE(table.columns[2].stringValues.has_value());
        ASSERT_FALSE(table.columns[3].stringValues.has_value());
        for (int row = 0; row < rows; ++row) {
            ASSERT_EQ(table.columns[0].values[row], row);
            if (row % 997 == 0)
                ASSERT_TRUE(std::isnan(table.columns[1].values[row])) << row;
            else
                ASSERT_EQ(table.columns[1].values[row], row + 0.25) << row;
            ASSERT_EQ(table.columns[2].stringValues->at(row),
                row % 3 == 0 ? QString::number(row % 50) + QStringLiteral(".50") : QStringLiteral("w%1").arg(row % 7));
            if (row % 5 == 0)
                ASSERT_EQ(table.columns[3].values[row], row);
            else
                ASSERT_TRUE(std::isnan(table.columns[3].values[row])) << row;
        }
    }
}

// A stray quote that never closes, early in a large file, ends with its own line: the rows
// after it are rows of their own, on the parallel path too.
TEST(FileParser, AStrayQuoteInALargeFileEndsWithItsLine)
{
    QByteArray text = "a,b\n1,5\" pipe\n";
    const int rows = 300000;
    for (int row = 2; row <= rows; ++row)
        text += QByteArray::number(row) + ',' + QByteArray::number(row * 2) + '\n';
    QTemporaryDir folder;
    const ParsedTable table = parseFile(writeFile(folder, QStringLiteral("stray.csv"), text));
    ASSERT_EQ(table.columns.size(), 2);
    ASSERT_EQ(table.columns[0].values.size(), rows);
    ASSERT_FALSE(table.columns[0].stringValues.has_value());
    EXPECT_EQ(table.columns[0].values[0], 1);
    EXPECT_TRUE(std::isnan(table.columns[1].values[0]));
    for (int row = 2; row <= rows; ++row)
        ASSERT_EQ(table.columns[1].values[row - 1], row * 2) << row;
}

// Words of text columns that not every row reaches keep their rows, in chunk after chunk.
TEST(FileParser, RaggedTextColumnsKeepTheirRows)
{
    const int rows = 400000;
    QByteArray text;
    QStringList lines;
    for (int row = 0; row < rows; ++row) {
        // Rows of one, two and three fields, some of them empty.
        QByteArray line = QByteArray::number(row);
        if (row % 3 == 1)
            line += ",a" + QByteArray::number(row % 11);
        else if (row % 3 == 2)
            line += row % 2 == 0 ? ",,c" + QByteArray::number(row % 5) : ",a" + QByteArray::number(row % 11) + ',';
        text += line + '\n';
        lines.append(QString::fromLatin1(line));
    }
    QTemporaryDir folder;
    const Configuration settings = configuration(QStringLiteral(","), HeaderMode::no);
    const ParsedTable tables[]
        = {parseFile(writeFile(folder, QStringLiteral("ragged.csv"), text), settings), parseLines(lines, settings)};
    for (const ParsedTable &table : tables) {
        ASSERT_EQ(table.columns.size(), 3);
        ASSERT_TRUE(table.columns[1].stringValues && table.columns[2].stringValues);
        const QStringList second = table.columns[1].stringValues->toStringList();
        const QStringList third = table.columns[2].stringValues->toStringList();
        ASSERT_EQ(second.size(), rows);
        for (int row = 0; row < rows; ++row) {
            const bool third3 = row % 3 == 2 && row % 2 == 0;
            ASSERT_EQ(second[row], row % 3 >= 1 && !third3 ? QStringLiteral("a%1").arg(row % 11) : QString()) << row;
            ASSERT_EQ(third[row], third3 ? QStringLiteral("c%1").arg(row % 5) : QString()) << row;
        }
    }
}

// One parser, several threads at once, as a batch import does.
TEST(FileParser, ParsesOnSeveralThreadsAtOnce)
{
    const FileParser parser;
    const QUrl url = QUrl::fromLocalFile(fixturePath(QStringLiteral("parser/utf8.csv")));
    std::vector<ParsedTable> tables(4);
    std::vector<std::thread> threads;
    for (ParsedTable &table : tables)
        threads.emplace_back([&] { table = parser.parse(url, configuration()); });
    for (std::thread &thread : threads)
        thread.join();
    for (const ParsedTable &table : tables)
        EXPECT_TRUE(sameValues(table.columns[0].values, values({21.5, -325})));
}

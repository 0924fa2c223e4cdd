// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/DataFile.h"
#include "model/coding/Json.h"
#include "model/data/SecurityScopedBookmark.h"

#include "common/TestSupport.h"

#include <QtCore/QTemporaryDir>

#include <cmath>
#include <limits>

using namespace korvane::model;
using korvane::test::near;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::vector<std::string> keysOf(const Json &json)
{
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

} // namespace

TEST(DataFile, EmptyObjectReadsWithDefaultsAndWritesSevenKeys)
{
    const auto file = fromJson<DataFile>(parseJson("{}"));
    EXPECT_FALSE(file.id.isNull());
    EXPECT_EQ(file.name, QStringLiteral("Unnamed File"));
    EXPECT_EQ(file.url, QUrl(QStringLiteral("file:///unknown")));
    EXPECT_TRUE(file.columns.isEmpty());
    EXPECT_TRUE(file.headers.isEmpty());
    EXPECT_TRUE(file.mergedColumns.isEmpty());
    EXPECT_TRUE(file.combinedInputFileIDs.isEmpty());
    EXPECT_FALSE(file.assistantFileId);
    EXPECT_FALSE(file.sourceBookmarkData);
    EXPECT_EQ(keysOf(toJson(file)),
        (std::vector<std::string> {
            "id", "name", "url", "columns", "headers", "mergedColumns", "combinedInputFileIDs"}));
}

TEST(DataFile, RoundTripKeepsEveryFieldAndKeyOrder)
{
    DataFile file;
    file.name = QStringLiteral("run 7.csv");
    file.url = QUrl::fromLocalFile(QStringLiteral("/data/run 7.csv"));
    DataColumn text;
    text.index = 1;
    text.name = QStringLiteral("label");
    text.setValues({NaN, NaN});
    text.stringValues = QStringList {QStringLiteral("a"), QString()};
    DataColumn numbers;
    numbers.name = QStringLiteral("t");
    numbers.setValues({1, -Inf, NaN, 2.5e-300});
    numbers.importMergeOrigin
        = ImportedMergeOrigin {QStringLiteral("t"), {QStringLiteral("a.csv")}, {QUuid::createUuid()}};
    file.columns = {numbers, text};
    file.headers = {QStringLiteral("t"), QStringLiteral("label")};
    file.mergedColumns = {numbers};
    file.assistantFileId = QUuid::createUuid();
    file.combinedInputFileIDs = {QUuid::createUuid(), QUuid::createUuid()};
    file.sourceBookmarkData = QByteArray("/data/run 7.csv");

    const Json json = toJson(file);
    EXPECT_EQ(keysOf(json),
        (std::vector<std::string> {"id", "name", "url", "columns", "headers", "mergedColumns", "assistantFileId",
            "combinedInputFileIDs", "sourceBookmarkData"}));
    EXPECT_EQ(
        keysOf(json["columns"][0]), (std::vector<std::string> {"id", "index", "name", "values", "importMergeOrigin"}));
    EXPECT_EQ(keysOf(json["columns"][1]), (std::vector<std::string> {"id", "index", "name", "values", "stringValues"}));
    EXPECT_EQ(json["columns"][0]["values"][1], "-Infinity");
    EXPECT_EQ(json["columns"][0]["values"][2], "NaN");

    const auto back = fromJson<DataFile>(parseJson(writeJson(json)));
    EXPECT_EQ(toJson(back), json);
    EXPECT_EQ(back.columns[1].stringValues, text.stringValues);
    EXPECT_EQ(back.columns[0].importMergeOrigin, numbers.importMergeOrigin);
    EXPECT_EQ(back.columns[0].stats().validCount, 3);
    EXPECT_EQ(back.sourceBookmarkData, file.sourceBookmarkData);
}

TEST(DataFile, WrongTypesFailButMissingKeysDoNot)
{
    for (const char *bad : {R"({"columns":[{"values":"1,2"}]})", R"({"columns":[{"values":[true]}]})",
             R"({"columns":[{"index":1.5}]})", R"({"headers":[1]})", R"({"url":""})", R"({"sourceBookmarkData":"%%%"})",
             R"({"combinedInputFileIDs":["x"]})",
             R"({"mergedColumns":[{"importMergeOrigin":{"columnName":"a","sourceFileNames":[]}}]})"}) {
        EXPECT_THROW(fromJson<DataFile>(parseJson(bad)), CodingError) << bad;
    }
    const auto file = fromJson<DataFile>(parseJson(R"({"name":null,"columns":[{}],"ignored":1})"));
    EXPECT_EQ(file.name, QStringLiteral("Unnamed File"));
    ASSERT_EQ(file.columns.size(), 1);
    EXPECT_EQ(file.columns[0].name, QStringLiteral("Unnamed Column"));
    EXPECT_EQ(file.columns[0].index, 0);
}

TEST(DataFile, ComparesAndHashesByIdAlone)
{
    DataFile a;
    DataFile b = a;
    b.name = QStringLiteral("other");
    b.columns = {DataColumn()};
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, DataFile());

    DataColumn c;
    DataColumn d = c;
    d.setValues({1, 2});
    EXPECT_EQ(c, d);
    EXPECT_EQ(qHash(c), qHash(d));
}

TEST(DataFile, ReadsAgainFromTheBookmarkWhileItResolves)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString moved = dir.filePath(QStringLiteral("moved.csv"));
    QFile(moved).open(QIODevice::WriteOnly);

    DataFile file;
    file.url = QUrl::fromLocalFile(QStringLiteral("/original/place.csv"));
    EXPECT_EQ(file.sourceURLForFileAccess(), file.url);

    file.sourceBookmarkData = SecurityScopedBookmark::bookmarkData(QUrl::fromLocalFile(moved));
    ASSERT_TRUE(file.sourceBookmarkData);
    EXPECT_EQ(file.sourceURLForFileAccess(), QUrl::fromLocalFile(moved));

    QFile::remove(moved);
    EXPECT_EQ(file.sourceURLForFileAccess(), file.url);
    file.sourceBookmarkData = QByteArray("relative/path.csv");
    EXPECT_EQ(file.sourceURLForFileAccess(), file.url);
    EXPECT_FALSE(SecurityScopedBookmark::bookmarkData(QUrl(QStringLiteral("https://example.org/a.csv"))));
}

TEST(ColumnStats, PopulationStatisticsOfTheValidEntries)
{
    struct Case
    {
        QList<double> values;
        qsizetype count, validCount;
        double min, max, mean, std;
    };
    const Case cases[] = {
        {{}, 0, 0, NaN, NaN, NaN, NaN},
        {{1, 2, 3, 4}, 4, 4, 1, 4, 2.5, std::sqrt(1.25)},
        {{1, NaN, 3}, 3, 2, 1, 3, 2, 1},
        {{NaN, NaN}, 2, 0, NaN, NaN, NaN, NaN},
        {{1, Inf, 3}, 3, 3, 1, Inf, Inf, 0},
        {{-Inf, 1, Inf}, 3, 3, -Inf, Inf, NaN, 0},
        {{7}, 1, 1, 7, 7, 7, 0},
        // Far from zero, the deviation keeps its precision.
        {{1e9 + 1, 1e9 + 2, 1e9 + 3}, 3, 3, 1e9 + 1, 1e9 + 3, 1e9 + 2, std::sqrt(2.0 / 3.0)},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 9, 1, 9, 5, std::sqrt(60.0 / 9.0)},
    };
    for (const Case &c : cases) {
        const ColumnStats s = DataColumn::makeStats(c.values);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.validCount, c.validCount);
        EXPECT_TRUE(near(s.min, c.min));
        EXPECT_TRUE(near(s.max, c.max));
        EXPECT_TRUE(near(s.mean, c.mean));
        EXPECT_TRUE(near(s.std, c.std, 1e-7)) << s.std << " vs " << c.std;
    }
}

TEST(DataColumn, StatisticsFollowTheValues)
{
    const auto column = fromJson<DataColumn>(parseJson(R"({"values":[1,2,"NaN",3]})"));
    EXPECT_EQ(column.stats().count, 4);
    EXPECT_EQ(column.stats().validCount, 3);
    EXPECT_EQ(column.stats().mean, 2.0);
    DataColumn changed = column;
    changed.setValues({10});
    EXPECT_EQ(changed.stats().mean, 10.0);
    EXPECT_EQ(changed.stats().count, 1);

    const DataColumn empty = fromJson<DataColumn>(parseJson("{}"));
    EXPECT_EQ(empty.stats().count, 0);
    EXPECT_TRUE(std::isnan(empty.stats().std));
}

TEST(DataColumn, DisplayTexts)
{
    DataColumn numbers;
    numbers.setValues({1234567, 0.1, Inf, NaN, -2.5});
    const QString dash = QStringLiteral("—");
    EXPECT_EQ(numbers.displayValue(0), QStringLiteral("1.23457e+06"));
    EXPECT_EQ(numbers.displayValue(1), QStringLiteral("0.1"));
    EXPECT_EQ(numbers.displayValue(2), QStringLiteral("inf"));
    EXPECT_EQ(numbers.displayValue(3), dash);
    EXPECT_EQ(numbers.displayValue(4), QStringLiteral("-2.5"));
    EXPECT_EQ(numbers.displayValue(5), dash);
    EXPECT_EQ(numbers.displayValue(-1), dash);

    DataColumn text;
    text.setValues({NaN, NaN, NaN});
    text.stringValues = QStringList {QStringLiteral("x"), QString(), QStringLiteral(" ")};
    EXPECT_EQ(text.stats().validCount, 0);
    EXPECT_EQ(text.displayValue(0), QStringLiteral("x"));
    EXPECT_EQ(text.displayValue(1), dash);
    EXPECT_EQ(text.displayValue(2), QStringLiteral(" "));
    EXPECT_EQ(text.displayValue(3), dash);
}

TEST(ImportedMergeOrigin, AllKeysRequired)
{
    const ImportedMergeOrigin origin {
        QStringLiteral("E"), {QStringLiteral("a"), QStringLiteral("b")}, {QUuid::createUuid(), QUuid::createUuid()}};
    const Json json = toJson(origin);
    EXPECT_EQ(keysOf(json), (std::vector<std::string> {"columnName", "sourceFileNames", "sourceFileIds"}));
    EXPECT_EQ(fromJson<ImportedMergeOrigin>(json), origin);
    for (const char *key : {"columnName", "sourceFileNames", "sourceFileIds"}) {
        Json partial = json;
        partial.erase(key);
        EXPECT_THROW(fromJson<ImportedMergeOrigin>(partial), CodingError) << key;
    }
    ImportedMergeOrigin other = origin;
    other.sourceFileNames[1] = QStringLiteral("c");
    EXPECT_NE(other, origin);
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include "io/FileParser.h"
#include "model/data/DataFile.h"

#include <QtCore/QSet>

#include <cmath>

using korvane::io::FileParser;
using korvane::io::makeDataFile;
using korvane::io::ParsedTable;
using korvane::model::DataFile;

namespace {

ParsedTable parsedClipboard(const QStringList &lines)
{
    return FileParser(QLocale::c())
        .buildDataFile(lines, QStringLiteral("Clipboard"), QUrl(QStringLiteral("clipboard://Clipboard")),
            FileParser::Configuration());
}

} // namespace

TEST(ParsedTable, BecomesADataFileWithIdsAndStatistics)
{
    ParsedTable table = parsedClipboard(
        {QStringLiteral("name,value,empty"), QStringLiteral("a,1,"), QStringLiteral("b,3,"), QStringLiteral(",NA,")});
    const double *numbers = table.columns[1].values.constData();
    const DataFile file = makeDataFile(std::move(table));

    EXPECT_FALSE(file.id.isNull());
    EXPECT_EQ(file.name, QStringLiteral("Clipboard"));
    EXPECT_EQ(file.url, QUrl(QStringLiteral("clipboard://Clipboard")));
    EXPECT_EQ(file.headers, QStringList({QStringLiteral("name"), QStringLiteral("value"), QStringLiteral("empty")}));
    EXPECT_TRUE(file.mergedColumns.isEmpty());
    EXPECT_FALSE(file.assistantFileId.has_value());
    EXPECT_TRUE(file.combinedInputFileIDs.isEmpty());
    EXPECT_FALSE(file.sourceBookmarkData.has_value());
    ASSERT_EQ(file.columns.size(), 3);

    QSet<QUuid> ids = {file.id};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(file.columns[i].index, i);
        EXPECT_EQ(file.columns[i].name, file.headers[i]);
        EXPECT_FALSE(file.columns[i].importMergeOrigin.has_value());
        ids.insert(file.columns[i].id);
    }
    EXPECT_EQ(ids.size(), 4); // every id new
    EXPECT_FALSE(ids.contains(QUuid()));

    // A text column: its texts as strings, NaN values, statistics of nothing.
    const auto &names = file.columns[0];
    EXPECT_EQ(names.stringValues, QStringList({QStringLiteral("a"), QStringLiteral("b"), QString()}));
    EXPECT_EQ(names.stats().count, 3);
    EXPECT_EQ(names.stats().validCount, 0);
    EXPECT_TRUE(std::isnan(names.stats().mean));
    EXPECT_EQ(names.displayValue(2), QStringLiteral("—"));

    // A numeric column keeps the parsed numbers themselves, and its statistics describe them.
    const auto &value = file.columns[1];
    EXPECT_FALSE(value.stringValues.has_value());
    EXPECT_EQ(value.values().constData(), numbers);
    EXPECT_EQ(value.stats().count, 3);
    EXPECT_EQ(value.stats().validCount, 2);
    EXPECT_EQ(value.stats().min, 1);
    EXPECT_EQ(value.stats().max, 3);
    EXPECT_EQ(value.stats().mean, 2);
    EXPECT_EQ(value.stats().std, 1);

    // A column of empty cells is numeric.
    EXPECT_FALSE(file.columns[2].stringValues.has_value());
    EXPECT_EQ(file.columns[2].stats().validCount, 0);
}

TEST(ParsedTable, OneColumnBecomesAnIndexAndTheColumn)
{
    const DataFile file = makeDataFile(parsedClipboard({QStringLiteral("2.5"), QStringLiteral("4.5")}));
    EXPECT_EQ(file.headers, QStringList({QStringLiteral("Index"), QStringLiteral("Col_0")}));
    ASSERT_EQ(file.columns.size(), 2);
    EXPECT_EQ(file.columns[0].index, 0);
    EXPECT_EQ(file.columns[1].index, 0);
    EXPECT_EQ(file.columns[0].values(), QList<double>({0, 1}));
    EXPECT_EQ(file.columns[1].stats().mean, 3.5);
}

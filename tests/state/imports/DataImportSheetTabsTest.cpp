// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportSheetTabs.h"

#include "state/imports/DataImportSheetState.h"
#include "state/imports/ImportTestSupport.h"

namespace korvane::test {
namespace {

using state::DataImportSheetState;
using state::DataImportSheetTabs;
using state::DataImportTabName;
using state::DataImportFileTreeBuilder::snapshot;
namespace Naming = state::DataImportTabNaming;

// A title as "leading / distinguishing / trailing".
QString titled(const DataImportTabName &name)
{
    return name.leadingContext + QStringLiteral(" / ") + name.distinguishing + QStringLiteral(" / ")
        + name.trailingContext;
}

QStringList titled(const QList<DataImportTabName> &names)
{
    QStringList titles;
    for (const DataImportTabName &name : names)
        titles.append(titled(name));
    return titles;
}

double characterWidth(const QString &text)
{
    return double(text.size());
}

TEST(DataImportTabNaming, TokensAreRunsOfLettersAndOfDigits)
{
    const struct
    {
        const char *name;
        QStringList tokens;
    } cases[] = {
        {"run_01_temp.csv", {"run", "_", "01", "_", "temp", ".", "csv"}},
        {"dataFile2.csv", {"data", "File", "2", ".", "csv"}},
        {"HTMLFile", {"HTMLFile"}},
        {"ABC123def", {"ABC", "123", "def"}},
        {"", {}},
    };
    for (const auto &test : cases)
        EXPECT_EQ(Naming::tokens(QString::fromUtf8(test.name)), test.tokens) << test.name;
}

TEST(DataImportTabNaming, NeighboursShareTheirContextsAroundTheirDifference)
{
    const struct
    {
        const char *what;
        QStringList names;
        QStringList titles;
    } cases[] = {
        {"a numbered run", {"run_01_temp.csv", "run_02_temp.csv", "run_03_temp.csv"},
            {"run_ / 01 / _temp.\u2026", "run_ / 02 / _temp.\u2026", "run_ / 03 / _temp.\u2026"}},
        {"a shared extension", {"a.csv", "b.csv"}, {" / a / .csv", " / b / .csv"}},
        {"only neighbours", {"run1.csv", "run2.csv", "other.txt", "run3.csv"},
            {"run / 1 / .csv", "run / 2 / .csv", " / other.txt / ", " / run3.csv / "}},
        {"long contexts shortened",
            {"sample_A_2024-03-01_long_measurement.csv", "sample_B_2024-03-01_long_measurement.csv", "calibration.txt"},
            {"sample_ / A / _2024-\u2026", "sample_ / B / _2024-\u2026", " / calibration.txt / "}},
        {"the same name twice", {"data.csv", "data.csv"}, {"data. / csv / ", "data. / csv / "}},
        {"a single name", {"alone.csv"}, {" / alone.csv / "}},
        {"no names", {}, {}},
    };
    for (const auto &test : cases)
        EXPECT_EQ(titled(Naming::names(test.names)), test.titles) << test.what;
    EXPECT_EQ(Naming::names({QStringLiteral("run_01_temp.csv")}).first().fullName, QStringLiteral("run_01_temp.csv"));
}

TEST(DataImportTabNaming, FittingShortensTheTrailingContextFirstThenTheLeadingOne)
{
    const DataImportTabName run {QStringLiteral("run_01_temp.csv"), QStringLiteral("run_"), QStringLiteral("01"),
        QStringLiteral("_temp.\u2026")};
    const struct
    {
        const char *what;
        DataImportTabName name;
        double width;
        const char *expected;
    } cases[] = {
        {"it fits", run, 13, "run_ / 01 / _temp.\u2026"},
        {"the trailing context goes", run, 6, "run_ / 01 / "},
        {"the trailing context is cut", run, 9, "run_ / 01 / _t\u2026"},
        {"the leading context is cut",
            {QString(), QStringLiteral("\u2026_2024-03"), QStringLiteral("01"), QStringLiteral("_long\u2026")}, 5,
            "\u202603 / 01 / "},
        {"the distinguishing part alone does not fit", run, 1, " / 01 / "},
    };
    for (const auto &test : cases) {
        const DataImportTabName fitted = Naming::fitted(test.name, test.width, characterWidth);
        EXPECT_EQ(titled(fitted), QString::fromUtf8(test.expected)) << test.what;
        EXPECT_EQ(fitted.fullName, test.name.fullName) << test.what;
    }
}

TEST(DataImportTabNaming, FittingTriesEveryCandidateOnceInOrder)
{
    // A leading context of 6 characters, a distinguishing part of 2 and a trailing context of 15,
    // in a slot too narrow for any of it.
    const DataImportTabName name {
        QStringLiteral("full"), QStringLiteral("abcdef"), QStringLiteral("XY"), QStringLiteral("123456789012345")};
    QStringList measured;
    const DataImportTabName fitted = Naming::fitted(name, 1, [&](const QString &text) {
        measured.append(text);
        return characterWidth(text);
    });
    QStringList expected {QStringLiteral("abcdefXY123456789012345")};
    for (int keep = 14; keep >= 1; --keep)
        expected.append(QStringLiteral("abcdefXY") + QStringLiteral("123456789012345").left(keep) + u'\u2026');
    expected.append(QStringLiteral("abcdefXY"));
    for (int keep = 5; keep >= 1; --keep)
        expected.append(u'\u2026' + QStringLiteral("abcdef").right(keep) + QStringLiteral("XY"));
    expected.append(QStringLiteral("XY"));
    EXPECT_EQ(measured, expected);
    EXPECT_EQ(titled(fitted), QStringLiteral(" / XY / "));

    // A context already shortened loses its ellipsis before it is shortened again.
    measured.clear();
    Naming::fitted({QStringLiteral("f"), QStringLiteral("\u2026ab"), QStringLiteral("X"), QStringLiteral("cd\u2026")},
        2, [&](const QString &text) {
            measured.append(text);
            return characterWidth(text);
        });
    EXPECT_EQ(measured,
        QStringList({QStringLiteral("\u2026abXcd\u2026"), QStringLiteral("\u2026abXc\u2026"),
            QStringLiteral("\u2026abX"), QStringLiteral("\u2026bX"), QStringLiteral("X")}));
}

TEST(DataImportSheetTabs, NewRootsStandApartAndEachGroupIsNamedOnItsOwn)
{
    const model::DataFile a = dataFile(QStringLiteral("run_01.csv"), {numericColumn(QStringLiteral("x"), {1, 2, 3})});
    const model::DataFile b = dataFile(QStringLiteral("run_02.csv"));
    const model::DataFile c = dataFile(QStringLiteral("run_03.csv"),
        {textColumn(QStringLiteral("t"), {QStringLiteral("p"), QStringLiteral("q")}),
            numericColumn(QStringLiteral("x"), {1, 2, 3})});
    model::DataFile merged = dataFile(QStringLiteral("Merged_run_01.csv"), {}, {a.id, b.id});
    merged.mergedColumns = {numericColumn(QStringLiteral("m"), {1})};
    DataImportSheetState sheet;
    sheet.arrivedFileIDs = {c.id};
    const DataImportSheetTabs tabs = DataImportSheetTabs::make(snapshot({a, b, c, merged}), sheet);

    ASSERT_EQ(tabs.earlier.size(), 1);
    ASSERT_EQ(tabs.newTabs.size(), 1);
    EXPECT_EQ(tabs.earlier.first().id, merged.id);
    EXPECT_EQ(tabs.earlier.first().directSourceCount, 2);
    EXPECT_EQ(tabs.earlier.first().columnCount, 1) << "merged columns count";
    EXPECT_EQ(tabs.earlier.first().rowCount, 1) << "the first of the merged columns";
    EXPECT_FALSE(tabs.earlier.first().isNew);
    EXPECT_EQ(tabs.newTabs.first().id, c.id);
    EXPECT_TRUE(tabs.newTabs.first().isNew);
    EXPECT_EQ(tabs.newTabs.first().rowCount, 2) << "a text column counts its texts";
    EXPECT_EQ(tabs.newTabs.first().name.distinguishing, QStringLiteral("run_03.csv")) << "named apart from the others";
    EXPECT_EQ(tabs.orderedTabIDs(), QList<QUuid>({merged.id, c.id}));

    EXPECT_EQ(DataImportSheetTabs::rowCount(a), 3);
    EXPECT_EQ(DataImportSheetTabs::rowCount(b), 0);
    const DataImportSheetTabs none = DataImportSheetTabs::make(snapshot({}), sheet);
    EXPECT_TRUE(none.earlier.isEmpty() && none.newTabs.isEmpty() && none.orderedTabIDs().isEmpty());
}

} // namespace
} // namespace korvane::test

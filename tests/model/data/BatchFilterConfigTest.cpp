// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/BatchFilterConfig.h"
#include "model/data/DataFile.h"

#include "common/TestSupport.h"

#include <limits>

using namespace korvane::model;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

DataColumn column(const char *name, QList<double> values)
{
    DataColumn made;
    made.name = QString::fromUtf8(name);
    made.setValues(std::move(values));
    return made;
}

// mass is the primary column; ref a foreign column one row shorter, with a NaN.
DataFile sampleFile()
{
    DataFile file;
    file.columns = {column("mass", {0, 1, 2, NaN, 3, -1}), column("ref", {10, 20, NaN, 40, 50})};
    file.mergedColumns = {column("merged", {5, 4, 3, 2, 1, 0})};
    return file;
}

BatchFilterConfig foreign(const char *name, std::optional<double> minimum, std::optional<double> maximum)
{
    BatchFilterConfig config;
    config.enableForeignFilter = true;
    config.foreignColName = QString::fromUtf8(name);
    config.foreignMin = minimum;
    config.foreignMax = maximum;
    return config;
}

} // namespace

TEST(BatchFilterConfig, RowSelectionAppliesEachFilterInTurn)
{
    struct Case
    {
        const char *name;
        QString column;
        BatchFilterConfig config;
        QList<qsizetype> rows;
    };
    BatchFilterConfig positive;
    positive.positiveOnly = true;
    BatchFilterConfig oneToTwo;
    oneToTwo.minVal = 1;
    oneToTwo.maxVal = 2;
    BatchFilterConfig crossed;
    crossed.minVal = 3;
    crossed.maxVal = 1;
    BatchFilterConfig switchedOffForeign = foreign("ref", 100, 200);
    switchedOffForeign.enableForeignFilter = false;
    BatchFilterConfig foreignWithoutName = foreign("ref", 100, 200);
    foreignWithoutName.foreignColName.reset();
    BatchFilterConfig positiveAndForeign = foreign("REF", 15, 45);
    positiveAndForeign.positiveOnly = true;

    const Case cases[] = {
        {"no filters keep every row", QStringLiteral("mass"), {}, {0, 1, 2, 3, 4, 5}},
        {"blanks, tabs and letter case around the name", QStringLiteral(" \tMass\u00A0"), positive, {1, 2, 4}},
        {"a line break stays part of the name", QStringLiteral("mass\n"), {}, {}},
        {"missing column gives no rows", QStringLiteral("volume"), positive, {}},
        {"merged columns are searched too", QStringLiteral("Merged"), positive, {0, 1, 2, 3, 4}},
        {"bounds inclusive, NaN dropped", QStringLiteral("mass"), oneToTwo, {1, 2}},
        {"minimum above maximum", QStringLiteral("mass"), crossed, {}},
        {"foreign range, NaN passes, rows past its end fail", QStringLiteral("mass"), foreign("ref", 15, 45),
            {1, 2, 3}},
        {"foreign without bounds keeps rows within its length", QStringLiteral("mass"),
            foreign("ref", std::nullopt, std::nullopt), {0, 1, 2, 3, 4}},
        {"missing foreign column skips the test", QStringLiteral("mass"), foreign("nothing", 15, 45),
            {0, 1, 2, 3, 4, 5}},
        {"foreign filter switched off", QStringLiteral("mass"), switchedOffForeign, {0, 1, 2, 3, 4, 5}},
        {"foreign filter without a column", QStringLiteral("mass"), foreignWithoutName, {0, 1, 2, 3, 4, 5}},
        {"primary then foreign", QStringLiteral("mass"), positiveAndForeign, {1, 2}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(getFilteredIndices(c.column, sampleFile(), c.config), c.rows) << c.name;
}

TEST(BatchFilterConfig, FirstMatchingColumnWins)
{
    DataFile file;
    file.columns = {column(" Mass", {1, -1}), column("mass ", {-1, 1})};
    file.mergedColumns = {column("MASS", {1, 1})};
    BatchFilterConfig positive;
    positive.positiveOnly = true;
    EXPECT_EQ(getFilteredIndices(QStringLiteral("mass"), file, positive), (QList<qsizetype> {0}));
}

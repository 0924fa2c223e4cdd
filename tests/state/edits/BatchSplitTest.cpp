// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"
#include "state/imports/ImportTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::BatchFilterConfig;

namespace {

using SplitRows = std::optional<std::pair<QList<qint64>, QList<qint64>>>;

class BatchSplitTest : public AppStateTest
{
protected:
    BatchSplitTest() { appState.lastSplitInfo.set(earlier); }

    /// Makes the variables of V from @p file with the split and answers the rows of its before and
    /// after variables; none when it made neither.
    SplitRows split(const model::DataFile &file, const BatchFilterConfig &config)
    {
        appState.variables.set({});
        appState.createVariablesUnified({file}, {QStringLiteral("V")}, config);
        std::optional<QList<qint64>> before;
        std::optional<QList<qint64>> after;
        for (const model::Variable &variable : appState.variables()) {
            if (variable.name == QLatin1String("V_before"))
                before = variable.originalIndices;
            if (variable.name == QLatin1String("V_after"))
                after = variable.originalIndices;
        }
        if (!before && !after)
            return std::nullopt;
        return std::pair {before.value_or(QList<qint64> {}), after.value_or(QList<qint64> {})};
    }

    static BatchFilterConfig config(const char *metric = "M")
    {
        BatchFilterConfig made;
        made.splitEnabled = true;
        made.splitRefCol = QString::fromUtf8(metric);
        made.splitAlphaCol = QStringLiteral("A");
        return made;
    }

    const state::SplitCalculationInfo earlier {-1, -1, QStringLiteral("earlier.csv"), {}, {}};
};

} // namespace

TEST_F(BatchSplitTest, TheAlphaAtTheMetricsMaximumDividesTheKeptRows)
{
    struct Case
    {
        const char *name;
        QList<double> metric;
        QList<double> alpha;
        const char *metricName;
        SplitRows rows;
        std::optional<std::pair<double, double>> maximumAndCritical;
    };
    const Case cases[] = {
        {"the earliest of two maxima", {1, 5, 5, 2}, {10, 20, 30, 40}, "M",
            std::pair {QList<qint64> {0}, QList<qint64> {1, 2, 3}}, std::pair {5.0, 20.0}},
        {"a NaN alpha puts its row in neither part", {1, 5, 2, 0}, {10, 20, test::nan, 40}, "M",
            std::pair {QList<qint64> {0}, QList<qint64> {1, 3}}, std::pair {5.0, 20.0}},
        {"a NaN critical value puts every numbered row after", {1, 5, 2, 0}, {10, test::nan, 30, 5}, "M",
            std::pair {QList<qint64> {}, QList<qint64> {0, 2, 3}}, std::pair {5.0, test::nan}},
        {"a metric that is NaN throughout", {test::nan, test::nan, test::nan, test::nan}, {10, 20, 30, 40}, "M", std::nullopt, std::nullopt},
        {"the maximum beyond the alpha column", {1, 2, 3, 9}, {10, 20, 30}, "M", std::nullopt, std::nullopt},
        {"a metric named in another letter case", {1, 5, 5, 2}, {10, 20, 30, 40}, "m", std::nullopt, std::nullopt},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        appState.lastSplitInfo.set(earlier);
        const model::DataFile file = dataFile(
            "s.csv", {numericColumn("V", {1, 2, 3, 4}), numericColumn("M", row.metric), numericColumn("A", row.alpha)});
        EXPECT_EQ(split(file, config(row.metricName)), row.rows);
        // The whole variable keeps every kept row, split or not.
        EXPECT_EQ(appState.variables().constFirst().data().size(), 4);
        ASSERT_TRUE(appState.lastSplitInfo());
        const auto [maximum, critical] = row.maximumAndCritical.value_or(std::pair {-1.0, -1.0});
        EXPECT_EQ(appState.lastSplitInfo()->maxMetric, maximum);
        EXPECT_TRUE(near(appState.lastSplitInfo()->criticalValue, critical));
        EXPECT_EQ(appState.lastSplitInfo()->sourceFileName,
            row.maximumAndCritical ? QStringLiteral("s.csv") : QStringLiteral("earlier.csv"));
    }
}

TEST_F(BatchSplitTest, TheAssistantFileGivesTheCriticalValueAndTheBatchFileIsDivided)
{
    // Without the interval filter the maximum would be 9 in row 0, whose interval value is NaN.
    const model::DataFile assistant = dataFile("assistant.csv",
        {numericColumn("M", {9, 1, 5, 7}), numericColumn("A", {9, 0, 3, 2.5}), numericColumn("T", {test::nan, 0, 1, 1})});
    model::DataFile file = dataFile("s.csv",
        {numericColumn("V", {1, 2, 3, 4}), numericColumn("A", {1, 2, 3, 4}), numericColumn("M", {0, 0, 0, 99})});
    appState.loadedFiles.set({assistant});
    BatchFilterConfig withAssistant = config();
    withAssistant.useAssistantForSplit = true;
    withAssistant.enableForeignFilter = true;
    withAssistant.foreignColName = QStringLiteral("T");
    withAssistant.foreignMin = 0;

    EXPECT_EQ(split(file, withAssistant), std::nullopt);
    EXPECT_EQ(appState.lastSplitInfo()->sourceFileName, QStringLiteral("earlier.csv"));

    file.assistantFileId = assistant.id;
    EXPECT_EQ(split(file, withAssistant), (std::pair {QList<qint64> {0, 1}, QList<qint64> {2, 3}}));
    EXPECT_EQ(appState.lastSplitInfo()->maxMetric, 7);
    EXPECT_EQ(appState.lastSplitInfo()->criticalValue, 2.5);
    EXPECT_EQ(appState.lastSplitInfo()->sourceFileName, QStringLiteral("assistant.csv"));

    file.assistantFileId = QUuid::createUuid();
    EXPECT_EQ(split(file, withAssistant), std::nullopt);
}

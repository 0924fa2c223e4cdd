// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionChartDataPreparer.h"

#include "common/ModelTestSupport.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThread>

#include <initializer_list>
#include <stop_token>

using namespace korvane::model;
using korvane::test::near;
using korvane::test::testId;
namespace Preparer = korvane::model::DistributionChartDataPreparer;
namespace nonFinite = korvane::test::values;

namespace {

const QString degenerateA = QStringLiteral("A is degenerate; its density is hidden.");
const QString noFiniteObservations = QStringLiteral("No finite observations are available.");

/// Text categories; a null entry is a row without one.
DistributionCategoryLabels textCategories(std::initializer_list<const char *> texts)
{
    DistributionCategoryLabels labels;
    for (const char *text : texts) {
        if (text)
            labels.append(DistributionCategoryValue::text(QString::fromUtf8(text)));
        else
            labels.append(std::nullopt);
    }
    return labels;
}

constexpr DistributionVisibleLayers allViolinLayers {true, true, true, true, true, true};
constexpr DistributionVisibleLayers boxOnly {false, false, true, false, false, false};

DistributionChartInputSnapshot preparerInput(DistributionChartInputPayload payload)
{
    DistributionChartInputSnapshot snapshot;
    snapshot.cardID = testId(1);
    snapshot.payload = std::move(payload);
    snapshot.jitterWidth = 0.5;
    snapshot.visibleLayers = allViolinLayers;
    return snapshot;
}

DistributionChartInputSnapshot longInput(
    QList<double> values, DistributionCategoryLabels groups, std::optional<DistributionCategoryLabels> splits = {})
{
    return preparerInput(
        {DistributionChartInputPayload::Long {std::move(values), std::move(groups), std::move(splits)}});
}

DistributionChartInputSnapshot wideInput(QList<DistributionWideInputSeries> series)
{
    return preparerInput({DistributionChartInputPayload::Wide {std::move(series)}});
}

PreparedDistributionChart preparedChart(const DistributionChartInputSnapshot &snapshot)
{
    std::optional<PreparedDistributionChart> chart = Preparer::prepareSynchronously(snapshot);
    EXPECT_TRUE(chart);
    return chart.value_or(PreparedDistributionChart {});
}

QStringList groupLabels(const PreparedDistributionChart &chart)
{
    QStringList labels;
    for (const PreparedDistributionGroup &group : chart.groups)
        labels.append(group.label);
    return labels;
}

} // namespace

TEST(DistributionPreparation, ImpossibleSettingsGiveTheFirstFailingMessageAndNoGroups)
{
    DistributionVisibleLayers outliersOnly {};
    outliersOnly.outliers = true;
    const DistributionVisibleLayers ridgelines {true, false, false, false, false, false};
    const struct
    {
        DistributionVisibleLayers layers;
        DistributionPreparationBandwidth bandwidth;
        std::optional<DistributionCategoryLabels> splits;
        const char *message;
    } cases[] = {
        {allViolinLayers, DistributionPreparationBandwidth::custom(-1), textCategories({"F", "M", "X", "F"}),
            "Custom bandwidth must be a finite number greater than zero."},
        {outliersOnly, DistributionPreparationBandwidth::custom(-1), std::nullopt,
            "Turn on at least one distribution layer."},
        {ridgelines, DistributionPreparationBandwidth::custom(nonFinite::notANumber), std::nullopt,
            "Custom bandwidth must be a finite number greater than zero."},
        {allViolinLayers, DistributionPreparationBandwidth::automatic(), textCategories({"F", "M", "X", "F"}),
            "Split data must contain exactly two non-empty levels."},
    };
    for (const auto &c : cases) {
        DistributionChartInputSnapshot snapshot
            = longInput({1, 2, 3, 4}, textCategories({"A", "A", "B", "B"}), c.splits);
        snapshot.visibleLayers = c.layers;
        snapshot.bandwidth = c.bandwidth;
        const PreparedDistributionChart chart = preparedChart(snapshot);
        EXPECT_EQ(chart.validationMessage, QString::fromUtf8(c.message));
        EXPECT_TRUE(chart.groups.isEmpty());
        EXPECT_EQ(chart.valueDomain, std::nullopt);
        EXPECT_EQ(chart.finiteCount, 4);
        EXPECT_EQ(chart.totalPointCount, 4);
        EXPECT_EQ(chart.displayedPointCount, 0);
    }
}

TEST(DistributionPreparation, ASplitWithOneUsableLevelStillReportsItsLevelAndExclusions)
{
    const PreparedDistributionChart chart = preparedChart(
        longInput({1, 2, 3, 4}, textCategories({"A", "A", "B", "B"}), textCategories({"F", "", " ", "F"})));
    EXPECT_EQ(chart.validationMessage, QStringLiteral("Split data must contain exactly two non-empty levels."));
    EXPECT_EQ(chart.splitLevels, (QList<PreparedDistributionSplitLevel> {{"text:F", "F"}}));
    EXPECT_EQ(chart.warnings, QStringList {QStringLiteral("Excluded 2 empty split labels.")});
    EXPECT_EQ(chart.sourceCount, 4);
    EXPECT_EQ(chart.finiteCount, 2);
}

TEST(DistributionPreparation, OnlyNonFiniteValuesLeaveNothingToDraw)
{
    const double nan = nonFinite::notANumber;
    const PreparedDistributionChart chart
        = preparedChart(longInput({nan, nan, nan, nan, nan}, textCategories({"A", "A", "B", "B", "C"})));
    EXPECT_TRUE(chart.groups.isEmpty());
    EXPECT_EQ(chart.warnings, QStringList {QStringLiteral("Excluded 5 non-finite values.")});
    EXPECT_EQ(chart.validationMessage, noFiniteObservations);
    EXPECT_EQ(chart.sourceCount, 5);
    EXPECT_EQ(chart.finiteCount, 0);
    EXPECT_EQ(chart.valueDomain, std::nullopt);
}

TEST(DistributionPreparation, LongRowsAreExcludedAndCountedInTableOrder)
{
    // Ten values, nine split labels and eight group labels: rows 8 and 9 are never read.
    const double nan = nonFinite::notANumber;
    const PreparedDistributionChart chart
        = preparedChart(longInput({1, nan, 3, 4, 5, nonFinite::infinity, 7, 8, nan, nan},
            textCategories({"A", "A", nullptr, "  \n", "A", "A", "A", "A"}),
            textCategories({"F", "F", "F", "F", nullptr, "F", "M", "F", "F"})));
    EXPECT_EQ(chart.warnings,
        (QStringList {QStringLiteral("Excluded 2 unaligned rows."), QStringLiteral("Excluded 2 non-finite values."),
            QStringLiteral("Excluded 2 empty group labels."), QStringLiteral("Excluded 1 empty split label."),
            QStringLiteral("A (M) is degenerate; its density is hidden.")}));
    EXPECT_EQ(chart.validationMessage, std::nullopt);
    EXPECT_EQ(chart.sourceCount, 10);
    EXPECT_EQ(chart.finiteCount, 3);
    EXPECT_EQ(chart.splitLevels, (QList<PreparedDistributionSplitLevel> {{"text:F", "F"}, {"text:M", "M"}}));
    ASSERT_EQ(chart.groups.size(), 1);
    const PreparedDistributionGroup &group = chart.groups.front();
    EXPECT_EQ(group.id, QStringLiteral("long:text:A"));
    ASSERT_EQ(group.subgroups.size(), 2);
    EXPECT_EQ(group.subgroups.at(0).splitID, QStringLiteral("text:F"));
    EXPECT_EQ(group.subgroups.at(0).values, (QList<double> {1, 8}));
    EXPECT_EQ(group.subgroups.at(1).splitLabel, QStringLiteral("M"));
    EXPECT_EQ(group.subgroups.at(1).values, QList<double> {7});

    const PreparedDistributionChart singular
        = preparedChart(longInput({nan, 1, 2, 3}, textCategories({"A", "", "A", "A", "A"})));
    EXPECT_EQ(singular.warnings,
        (QStringList {QStringLiteral("Excluded 1 unaligned row."), QStringLiteral("Excluded 1 non-finite value."),
            QStringLiteral("Excluded 1 empty group label.")}));
}

TEST(DistributionPreparation, GroupsAreKeyedByTrimmedCategory)
{
    const PreparedDistributionChart texts
        = preparedChart(longInput({1, 2, 3}, textCategories({"A", " A", "B"}), std::nullopt));
    ASSERT_EQ(texts.groups.size(), 2);
    EXPECT_EQ(texts.groups.at(0).id, QStringLiteral("long:text:A"));
    EXPECT_EQ(texts.groups.at(0).label, QStringLiteral("A"));
    EXPECT_EQ(texts.groups.at(0).subgroups.front().values, (QList<double> {1, 2}));
    EXPECT_EQ(texts.groups.at(1).id, QStringLiteral("long:text:B"));

    // Numeric ids are taken as they are; the first row's label is the group's.
    const DistributionCategoryLabels numbers {DistributionCategoryValue {"number:4607182418800017408", "1.0"},
        DistributionCategoryValue {" number:4607182418800017408", "one"}};
    const PreparedDistributionChart numeric = preparedChart(longInput({1, 2}, numbers));
    ASSERT_EQ(numeric.groups.size(), 1);
    EXPECT_EQ(numeric.groups.front().id, QStringLiteral("long:number:4607182418800017408"));
    EXPECT_EQ(numeric.groups.front().label, QStringLiteral("1.0"));
}

TEST(DistributionPreparation, DegenerateSubgroupsKeepTheirSummaryWithoutDensity)
{
    const DistributionChartInputSnapshot violins
        = longInput({5, 2, 2, 2, 1, 2, 4}, textCategories({"A", "B", "B", "B", "C", "C", "C"}));
    const PreparedDistributionChart chart = preparedChart(violins);
    EXPECT_EQ(chart.warnings, (QStringList {degenerateA, QStringLiteral("B is degenerate; its density is hidden.")}));
    ASSERT_EQ(chart.groups.size(), 3);
    const PreparedDistributionSubgroup &single = chart.groups.at(0).subgroups.front();
    EXPECT_EQ(single.summary, (DistributionSummary {5, 5, 5, 5, 5, 5, {}}));
    EXPECT_EQ(single.bandwidth, std::nullopt);
    EXPECT_TRUE(single.density.isEmpty());
    EXPECT_EQ(chart.groups.at(1).subgroups.front().bandwidth, std::nullopt);
    const PreparedDistributionSubgroup &spread = chart.groups.at(2).subgroups.front();
    EXPECT_TRUE(spread.bandwidth);
    EXPECT_EQ(spread.density.size(), 128);

    DistributionChartInputSnapshot boxes = violins;
    boxes.visibleLayers = boxOnly;
    const PreparedDistributionChart boxed = preparedChart(boxes);
    EXPECT_TRUE(boxed.warnings.isEmpty());
    EXPECT_EQ(boxed.groups.at(0).subgroups.front().summary, single.summary);
    EXPECT_TRUE(boxed.groups.at(2).subgroups.front().density.isEmpty());

    // Two groups that share a label and are both degenerate warn once.
    const DistributionCategoryLabels sameLabel {
        DistributionCategoryValue {"number:1", "A"}, DistributionCategoryValue {"number:2", "A"}};
    EXPECT_EQ(preparedChart(longInput({1, 2}, sameLabel)).warnings, QStringList {degenerateA});
}

TEST(DistributionPreparation, WideSeriesAreLabelledAndExcludedOneByOne)
{
    const double nan = nonFinite::notANumber;
    const PreparedDistributionChart chart = preparedChart(wideInput({
        {testId(11), QStringLiteral("Mass"), {1, 2}, std::nullopt},
        {testId(12), QStringLiteral(" Mass "), {3, nan, 4}, std::nullopt},
        {testId(13), QString(), {5, 6}, std::nullopt},
        {testId(14), QStringLiteral("Mass"), {7, 8}, std::nullopt},
        {testId(15), QStringLiteral("Temp"), {nan, nan, nan}, std::nullopt},
    }));
    EXPECT_EQ(groupLabels(chart),
        (QStringList {QStringLiteral("Mass"), QStringLiteral("Mass (2)"), QStringLiteral("Variable"),
            QStringLiteral("Mass (3)")}));
    EXPECT_EQ(chart.groups.at(0).id, QStringLiteral("00000000-0000-4000-8000-000000000011"));
    EXPECT_EQ(chart.warnings,
        (QStringList {QStringLiteral("Excluded 1 non-finite value in Mass (2)."),
            QStringLiteral("Excluded 3 non-finite values in Temp."),
            QStringLiteral("Temp has no finite observations.")}));
    EXPECT_EQ(chart.sourceCount, 12);
    EXPECT_EQ(chart.finiteCount, 8);
    EXPECT_EQ(chart.totalPointCount, 8);
}

TEST(DistributionPreparation, WideSplitHalvesFollowTheChartWideLevelOrder)
{
    DistributionChartInputSnapshot snapshot = wideInput({
        {testId(21), QStringLiteral("A"), {1, 2, 3, 4}, textCategories({"M", "F", "M", "F"})},
        {testId(22), QStringLiteral("B"), {5, 6, 7, 8, 9}, textCategories({"F", "M", "", "M"})},
        {testId(23), QStringLiteral("C"), {1, 2}, std::nullopt},
    });
    snapshot.visibleLayers = boxOnly;
    const PreparedDistributionChart chart = preparedChart(snapshot);
    EXPECT_EQ(chart.splitLevels, (QList<PreparedDistributionSplitLevel> {{"text:M", "M"}, {"text:F", "F"}}));
    EXPECT_EQ(groupLabels(chart), (QStringList {QStringLiteral("A"), QStringLiteral("B")}));
    const QList<PreparedDistributionSubgroup> &halves = chart.groups.at(1).subgroups;
    ASSERT_EQ(halves.size(), 2);
    EXPECT_EQ(halves.at(0).splitID, QStringLiteral("text:M"));
    EXPECT_EQ(halves.at(0).values, (QList<double> {6, 8}));
    EXPECT_EQ(halves.at(1).values, QList<double> {5});
    EXPECT_EQ(chart.warnings,
        (QStringList {QStringLiteral("Excluded 1 unaligned row in B."),
            QStringLiteral("Excluded 1 empty split label in B."), QStringLiteral("Excluded 2 empty split labels in C."),
            QStringLiteral("C has no finite observations.")}));
}

TEST(DistributionPreparation, GroupOrders)
{
    const struct
    {
        DistributionGroupOrder order;
        QList<double> values;
        DistributionCategoryLabels groups;
        QStringList expected;
    } cases[] = {
        {DistributionGroupOrder::input, {3, 1, 2}, textCategories({"item10", "item9", "Item2"}),
            {"item10", "item9", "Item2"}},
        {DistributionGroupOrder::alphabetical, {3, 1, 2}, textCategories({"item10", "item9", "Item2"}),
            {"Item2", "item9", "item10"}},
        {DistributionGroupOrder::medianAscending, {3, 1, 2}, textCategories({"item10", "item9", "Item2"}),
            {"item9", "Item2", "item10"}},
        // P and R share the median 5 and stay in input order.
        {DistributionGroupOrder::medianDescending, {4, 6, 1, 5, 2}, textCategories({"P", "P", "Q", "R", "Q"}),
            {"P", "R", "Q"}},
    };
    for (const auto &c : cases) {
        DistributionChartInputSnapshot snapshot = longInput(c.values, c.groups);
        snapshot.groupOrder = c.order;
        EXPECT_EQ(groupLabels(preparedChart(snapshot)), c.expected) << int(c.order);
    }
}

TEST(DistributionPreparation, PointsAreThinnedEvenlyAndJitteredByTheirIdentity)
{
    DistributionChartInputSnapshot snapshot = longInput({3, 1, 2, 7, 8}, textCategories({"A", "A", "A", "B", "B"}));
    snapshot.pointLimit = 2;
    const PreparedDistributionChart chart = preparedChart(snapshot);
    EXPECT_EQ(chart.totalPointCount, 5);
    EXPECT_EQ(chart.displayedPointCount, 2);
    // Walking order: A's values ascending (rows 1, 2, 0), then B's; ordinals 0 and 2 are kept.
    const QList<DistributionDisplayedPoint> &points = chart.groups.at(0).subgroups.front().points;
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points.at(0).originalIndex, 1);
    EXPECT_EQ(points.at(1).originalIndex, 0);
    EXPECT_EQ(points.at(1).value, 3.0);
    // Seed "00000000-0000-4000-8000-000000000001|long:text:A||0", jitter width 0.5: the FNV-1a
    // hash through the SplitMix64 finaliser, its top 53 bits as r, jitter 0.5 × (2r − 1).
    const quint64 hash
        = Preparer::splitMix64(Preparer::fnv1a64(QStringLiteral("00000000-0000-4000-8000-000000000001|long:text:A||0")));
    EXPECT_EQ(points.at(1).jitter, 0.5 * (2.0 * (double(hash >> 11) * 0x1p-53) - 1.0));
    EXPECT_TRUE(near(points.at(1).jitter, 0.20563994225228965, 1e-15));
    EXPECT_TRUE(chart.groups.at(1).subgroups.front().points.isEmpty());
    EXPECT_EQ(preparedChart(snapshot), chart);

    snapshot.visibleLayers.points = false;
    const PreparedDistributionChart hidden = preparedChart(snapshot);
    EXPECT_EQ(hidden.displayedPointCount, 0);
    EXPECT_EQ(hidden.totalPointCount, 5);
    for (const PreparedDistributionGroup &group : hidden.groups)
        EXPECT_TRUE(group.subgroups.front().points.isEmpty());
}

TEST(DistributionPreparation, SplitPointsKeepToTheirOwnSide)
{
    QList<double> values;
    DistributionCategoryLabels groups;
    DistributionCategoryLabels splits;
    for (int row = 0; row < 40; ++row) {
        values.append(row % 7);
        groups.append(DistributionCategoryValue::text(row % 3 ? QStringLiteral("A") : QStringLiteral("B")));
        splits.append(DistributionCategoryValue::text(row % 2 ? QStringLiteral("F") : QStringLiteral("M")));
    }
    DistributionChartInputSnapshot snapshot = longInput(values, groups, splits);
    const PreparedDistributionChart chart = preparedChart(snapshot);
    ASSERT_EQ(chart.splitLevels.front().id, QStringLiteral("text:M"));
    for (const PreparedDistributionGroup &group : chart.groups) {
        for (const PreparedDistributionSubgroup &half : group.subgroups) {
            for (const DistributionDisplayedPoint &point : half.points) {
                if (half.splitID == QStringLiteral("text:M"))
                    EXPECT_LE(point.jitter, 0.0);
                else
                    EXPECT_GE(point.jitter, 0.0);
            }
        }
    }
    EXPECT_EQ(chart.displayedPointCount, 40);

    snapshot.jitterWidth = 0.0;
    for (const PreparedDistributionGroup &group : preparedChart(snapshot).groups) {
        for (const DistributionDisplayedPoint &point : group.subgroups.front().points)
            EXPECT_EQ(point.jitter, 0.0);
    }
}

TEST(DistributionPreparation, CountScaleWidensTheLargestSubgroup)
{
    DistributionChartInputSnapshot snapshot = longInput({1, 2, 3, 4, 9}, textCategories({"A", "A", "A", "A", "B"}));
    snapshot.widthScale = DistributionWidthScale::count;
    const PreparedDistributionChart chart = preparedChart(snapshot);
    EXPECT_EQ(chart.groups.at(0).subgroups.front().maximumHalfWidth, 1.0);
    EXPECT_EQ(chart.groups.at(1).subgroups.front().maximumHalfWidth, 0.5);
    double widest = 0.0;
    for (const DistributionDensitySample &sample : chart.groups.at(0).subgroups.front().density)
        widest = std::max(widest, sample.halfWidth);
    EXPECT_EQ(widest, 1.0);
}

TEST(DistributionPreparation, ValueDomainCoversWhatIsDrawn)
{
    DistributionVisibleLayers boxAndOutliers = boxOnly;
    boxAndOutliers.outliers = true;
    DistributionVisibleLayers medianOnly {};
    medianOnly.median = true;
    DistributionVisibleLayers ridgesWithRug {};
    ridgesWithRug.requiresDensity = true;
    ridgesWithRug.points = true;
    const struct
    {
        DistributionVisibleLayers layers;
        DistributionValueDomain domain;
    } cases[] = {
        {boxOnly, {1, 4}},
        {boxAndOutliers, {1, 100}},
        {medianOnly, {2, 4}},
        // The untrimmed density grid: three automatic bandwidths (0.97358462) beyond the data.
        {ridgesWithRug, {-1.9207538685519072, 102.92075386855191}},
    };
    for (const auto &c : cases) {
        DistributionChartInputSnapshot snapshot
            = longInput({1, 2, 3, 4, 100}, textCategories({"A", "A", "A", "A", "A"}));
        snapshot.visibleLayers = c.layers;
        snapshot.trimDensity = false;
        const std::optional<DistributionValueDomain> domain = preparedChart(snapshot).valueDomain;
        ASSERT_TRUE(domain);
        EXPECT_TRUE(near(domain->lowerBound, c.domain.lowerBound, 1e-12));
        EXPECT_TRUE(near(domain->upperBound, c.domain.upperBound, 1e-12));
    }
}

TEST(DistributionPreparation, ExtremeCustomBandwidthsGiveNoDensity)
{
    // Three bandwidths of 1e308 overflow the grid; 1e-200 squared is 0, so the kernel is not a
    // number where a value sits on a grid position. Neither may reach the domain or the paths.
    for (const double bandwidth : {1e308, 1e-200}) {
        DistributionChartInputSnapshot snapshot = longInput({1, 2, 3}, textCategories({"A", "A", "A"}));
        snapshot.bandwidth = DistributionPreparationBandwidth::custom(bandwidth);
        snapshot.trimDensity = false;
        const PreparedDistributionChart chart = preparedChart(snapshot);
        EXPECT_EQ(chart.validationMessage, std::nullopt) << bandwidth;
        ASSERT_EQ(chart.groups.size(), 1);
        const PreparedDistributionSubgroup &subgroup = chart.groups.front().subgroups.front();
        EXPECT_TRUE(subgroup.density.isEmpty()) << bandwidth;
        EXPECT_EQ(subgroup.bandwidth, std::nullopt);
        EXPECT_EQ(chart.warnings, QStringList {degenerateA});
        EXPECT_EQ(chart.valueDomain, (DistributionValueDomain {1, 3})) << bandwidth;
    }
}

TEST(DistributionPreparation, JitterSpreadsOverTheWholeWidthAndRepeats)
{
    // One group of 2000 consecutive rows: the jitter must fill its width evenly, not pile up.
    QList<double> values;
    DistributionCategoryLabels groups;
    for (int row = 0; row < 2000; ++row) {
        values.append(row % 50);
        groups.append(DistributionCategoryValue::text(QStringLiteral("A")));
    }
    DistributionChartInputSnapshot snapshot = longInput(values, groups);
    snapshot.jitterWidth = 1.0;
    const PreparedDistributionChart chart = preparedChart(snapshot);
    const QList<DistributionDisplayedPoint> &points = chart.groups.front().subgroups.front().points;
    ASSERT_EQ(points.size(), 2000);
    int columns[20] = {};
    for (const DistributionDisplayedPoint &point : points) {
        ASSERT_GE(point.jitter, -1.0);
        ASSERT_LT(point.jitter, 1.0);
        ++columns[std::clamp(int((point.jitter + 1.0) * 10.0), 0, 19)];
    }
    // 100 expected in each twentieth of the width.
    for (int column = 0; column < 20; ++column) {
        EXPECT_GT(columns[column], 60) << column;
        EXPECT_LT(columns[column], 140) << column;
    }
    EXPECT_EQ(preparedChart(snapshot), chart);
}

TEST(DistributionPreparation, CancellationEndsWithoutAResult)
{
    std::stop_source stop;
    int visits = 0;
    DistributionChartInputSnapshot snapshot = longInput({1, 2, 3, 4}, textCategories({"A", "A", "B", "B"}));
    snapshot.checkpointObserver = DistributionPreparationCheckpointObserver {[&](const auto &checkpoint) {
        ++visits;
        if (checkpoint.sampleIndex == 5)
            stop.request_stop();
    }};
    EXPECT_FALSE(Preparer::prepareSynchronously(snapshot, stop.get_token()));
    EXPECT_EQ(visits, 6);

    // A stopped preparation does not start.
    visits = 0;
    EXPECT_FALSE(Preparer::prepareSynchronously(snapshot, stop.get_token()));
    EXPECT_EQ(visits, 0);
}

TEST(DistributionPreparation, PrepareRunsOnThePoolAndCanBeCancelled)
{
    QList<QThread *> threads;
    DistributionChartInputSnapshot snapshot = longInput({1, 2, 3, 4}, textCategories({"A", "A", "B", "B"}));
    snapshot.checkpointObserver
        = DistributionPreparationCheckpointObserver {[&](const auto &) { threads.append(QThread::currentThread()); }};
    QFuture<PreparedDistributionChart> future = Preparer::prepare(snapshot);
    future.waitForFinished();
    ASSERT_TRUE(future.isResultReadyAt(0));
    EXPECT_FALSE(threads.isEmpty());
    EXPECT_FALSE(threads.contains(QThread::currentThread()));
    snapshot.checkpointObserver.reset();
    EXPECT_EQ(future.result(), preparedChart(snapshot));

    std::stop_source stop;
    stop.request_stop();
    QFuture<PreparedDistributionChart> cancelled = Preparer::prepare(snapshot, stop.get_token());
    cancelled.waitForFinished();
    EXPECT_TRUE(cancelled.isCanceled());
    EXPECT_EQ(cancelled.resultCount(), 0);
}

TEST(DistributionPreparation, LargeChartsShareTheirSubgroupsOverThreadsWithTheSameResult)
{
    // 30,000 rows in five groups split in two: without an observer the subgroups are prepared
    // on several threads; with one, in line. Both give the same chart, warnings in order.
    QList<double> values;
    DistributionCategoryLabels groups;
    DistributionCategoryLabels splits;
    for (int row = 0; row < 30'000; ++row) {
        values.append(row % 5 == 4 ? 7.0 : std::fmod(row * 0.618033988749895, 1.0) * 10.0 + row % 5);
        groups.append(DistributionCategoryValue::text(QStringLiteral("G%1").arg(row % 5)));
        splits.append(DistributionCategoryValue::text(row % 2 ? QStringLiteral("F") : QStringLiteral("M")));
    }
    DistributionChartInputSnapshot snapshot = longInput(values, groups, splits);
    const PreparedDistributionChart shared = preparedChart(snapshot);
    int visits = 0;
    snapshot.checkpointObserver = DistributionPreparationCheckpointObserver {[&](const auto &) { ++visits; }};
    const PreparedDistributionChart inLine = preparedChart(snapshot);
    EXPECT_EQ(visits, 8 * 128);
    EXPECT_EQ(shared, inLine);
    EXPECT_EQ(shared.warnings, (QStringList {QStringLiteral("G4 (M) is degenerate; its density is hidden."),
                                   QStringLiteral("G4 (F) is degenerate; its density is hidden.")}));

    std::stop_source stop;
    stop.request_stop();
    snapshot.checkpointObserver.reset();
    EXPECT_FALSE(Preparer::prepareSynchronously(snapshot, stop.get_token()));
}

TEST(DistributionPreparation, ABlockedObserverEndsCancelledOnceReleased)
{
    // The observer holds the preparation at its fourth sample until the test has asked it to
    // stop: the future then ends cancelled, without a result.
    std::stop_source stop;
    QSemaphore reached;
    QSemaphore release;
    DistributionChartInputSnapshot snapshot = longInput({1, 2, 3, 4}, textCategories({"A", "A", "B", "B"}));
    snapshot.checkpointObserver = DistributionPreparationCheckpointObserver {[&](const auto &checkpoint) {
        if (checkpoint.sampleIndex == 3) {
            reached.release();
            release.acquire();
        }
    }};
    QFuture<PreparedDistributionChart> future = Preparer::prepare(snapshot, stop.get_token());
    reached.acquire();
    EXPECT_FALSE(future.isFinished());
    stop.request_stop();
    release.release();
    future.waitForFinished();
    EXPECT_TRUE(future.isCanceled());
    EXPECT_FALSE(future.isResultReadyAt(0));
}

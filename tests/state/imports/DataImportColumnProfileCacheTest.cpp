// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportColumnProfileCache.h"

#include "state/imports/ImportTestSupport.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

namespace korvane::test::profilecache {

using state::DataImportColumnProfile;
using state::DataImportColumnProfileCache;
using Kind = DataImportColumnProfile::Kind;

constexpr double infinity = std::numeric_limits<double>::infinity();

QList<qint64> bins(std::initializer_list<std::pair<int, qint64>> filled)
{
    QList<qint64> counts(20, 0);
    for (const auto &[bin, count] : filled)
        counts[bin] = count;
    return counts;
}

/// Runs the event loop until the cache holds the column's profile.
bool profileArrives(DataImportColumnProfileCache &cache, const model::DataColumn &column)
{
    for (int turn = 0; turn < 3000 && !cache.cachedProfile(column); ++turn) {
        cache.waitForComputations();
        QCoreApplication::processEvents();
    }
    return cache.cachedProfile(column).has_value();
}

struct NumericCase
{
    const char *name;
    QList<double> values;
    Kind kind;
    QList<qint64> histogram;
    qint64 finiteCount;
    double min;
    double max;
};

TEST(DataImportColumnProfileTest, NumericProfilesBinFiniteValuesOverTheirRange)
{
    const QList<NumericCase> cases {
        {"four values spread", {1, 2, 3, 4}, Kind::numeric, bins({{0, 1}, {6, 1}, {13, 1}, {19, 1}}), 4, 1, 4},
        {"all equal", {5, 5, 5}, Kind::numeric, bins({{0, 3}}), 3, 5, 5},
        {"overflowing range", {-1e308, 1e308}, Kind::numeric, bins({{0, 1}, {19, 1}}), 2, -1e308, 1e308},
        {"infinities left out", {infinity, 2, -infinity, nan, 4}, Kind::numeric, bins({{0, 1}, {19, 1}}), 2, 2, 4},
        {"no rows", {}, Kind::empty, {}, 0, 0, 0},
        {"only NaN and infinities", {nan, infinity, -infinity}, Kind::empty, {}, 0, 0, 0},
    };
    for (const NumericCase &c : cases) {
        SCOPED_TRACE(c.name);
        const DataImportColumnProfile profile = DataImportColumnProfile::numericProfile(c.values, 20);
        EXPECT_EQ(profile.kind, c.kind);
        EXPECT_EQ(profile.histogram, c.histogram);
        EXPECT_EQ(profile.finiteCount, c.finiteCount);
        if (c.kind == Kind::numeric) {
            EXPECT_EQ(profile.min, c.min);
            EXPECT_EQ(profile.max, c.max);
        }
    }
}

TEST(DataImportColumnProfileTest, TextProfilesRankByCountThenFirstAppearance)
{
    const DataImportColumnProfile profile = DataImportColumnProfile::textProfile(
        {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("a"),
            QStringLiteral("c")});
    ASSERT_EQ(profile.kind, Kind::text);
    const QList<state::DataImportCategoryShare> top {
        {QStringLiteral("b"), 2, 0.4}, {QStringLiteral("a"), 2, 0.4}, {QStringLiteral("c"), 1, 0.2}};
    EXPECT_EQ(profile.top, top);
    EXPECT_EQ(profile.uniqueCount, 3);
    EXPECT_EQ(profile.nonEmptyCount, 5);

    const DataImportColumnProfile empty = DataImportColumnProfile::textProfile({QString(), QString()});
    EXPECT_EQ(empty.kind, Kind::text);
    EXPECT_TRUE(empty.top.isEmpty());
    EXPECT_EQ(empty.uniqueCount, 0);
    EXPECT_EQ(empty.nonEmptyCount, 0);

    // Blanks are a category; composed and decomposed forms are one.
    const DataImportColumnProfile forms = DataImportColumnProfile::textProfile(
        {QStringLiteral(" "), QStringLiteral("\u00E9"), QStringLiteral("e\u0301")});
    EXPECT_EQ(forms.uniqueCount, 2);
    ASSERT_FALSE(forms.top.isEmpty());
    EXPECT_EQ(forms.top.first().value, QStringLiteral("\u00E9"));
    EXPECT_EQ(forms.top.first().count, 2);
}

TEST(DataImportColumnProfileCacheTest, ARequestComputesOnceAndStoresTheProfile)
{
    DataImportColumnProfileCache cache;
    const model::DataColumn column = numericColumn(QStringLiteral("x"), {1, 2, 3, 4});
    EXPECT_FALSE(cache.cachedProfile(column));
    cache.requestProfile(column);
    cache.requestProfile(column);
    EXPECT_EQ(cache.computationCount(), 1);
    EXPECT_EQ(cache.inFlight().size(), 1);
    ASSERT_TRUE(profileArrives(cache, column));
    EXPECT_TRUE(cache.inFlight().isEmpty());
    EXPECT_EQ(cache.insertionOrder().size(), 1);
    EXPECT_EQ(cache.cachedProfile(column)->finiteCount, 4);
    cache.requestProfile(column);
    EXPECT_EQ(cache.computationCount(), 1);

    const model::DataColumn text = textColumn(QStringLiteral("t"), {QStringLiteral("a"), QStringLiteral("b")});
    cache.requestProfile(text);
    ASSERT_TRUE(profileArrives(cache, text));
    EXPECT_EQ(cache.cachedProfile(text)->kind, Kind::text);
}

TEST(DataImportColumnProfileCacheTest, TheOldestStoredProfileIsEvictedFirst)
{
    DataImportColumnProfileCache cache(512);
    QList<model::DataColumn> columns;
    for (int i = 0; i < 513; ++i) {
        columns.append(numericColumn(QStringLiteral("c"), {double(i)}));
        cache.requestProfile(columns.last());
        // One at a time, so they are stored in request order.
        ASSERT_TRUE(profileArrives(cache, columns.last()));
        if (i == 0) {
            EXPECT_TRUE(cache.cachedProfile(columns.first()));
        }
    }
    EXPECT_EQ(cache.results().size(), 512);
    EXPECT_EQ(cache.insertionOrder().size(), 512);
    EXPECT_FALSE(cache.cachedProfile(columns.first()));
    EXPECT_TRUE(cache.cachedProfile(columns.at(1)));
}

TEST(DataImportColumnProfileCacheTest, AnEditKeepingCountAndStatisticsStillGetsANewProfile)
{
    // Swapping two values keeps the count, minimum, maximum and mean.
    model::DataColumn column = numericColumn(QStringLiteral("x"), {1, 1, 1, 5});
    DataImportColumnProfileCache cache;
    cache.requestProfile(column);
    ASSERT_TRUE(profileArrives(cache, column));
    const DataImportColumnProfileCache::Key before = DataImportColumnProfileCache::Key::of(column);
    column.setValues({5, 1, 1, 1});
    const DataImportColumnProfileCache::Key after = DataImportColumnProfileCache::Key::of(column);
    EXPECT_EQ(before.minBits, after.minBits);
    EXPECT_EQ(before.meanBits, after.meanBits);
    EXPECT_FALSE(before == after);
    EXPECT_FALSE(cache.cachedProfile(column));

    // An empty numeric column (NaN statistics) still finds its own entry.
    const model::DataColumn empty = numericColumn(QStringLiteral("e"), {nan, nan});
    cache.requestProfile(empty);
    ASSERT_TRUE(profileArrives(cache, empty));
    EXPECT_EQ(cache.cachedProfile(empty)->kind, Kind::empty);
}

TEST(DataImportColumnProfileCacheTest, ATenMillionRowColumnProfilesOffTheMainThread)
{
    QList<double> values(10'000'000);
    for (qsizetype i = 0; i < values.size(); ++i)
        values[i] = double(i % 1000);
    const model::DataColumn column = numericColumn(QStringLiteral("big"), values);
    DataImportColumnProfileCache cache;
    // The request only hands the work on; the main thread stays free meanwhile.
    cache.requestProfile(column);
    EXPECT_TRUE(cache.inFlight().contains(DataImportColumnProfileCache::Key::of(column)));
    EXPECT_FALSE(cache.cachedProfile(column));
    ASSERT_TRUE(profileArrives(cache, column));
    const DataImportColumnProfile profile = *cache.cachedProfile(column);
    EXPECT_EQ(profile.finiteCount, 10'000'000);
    EXPECT_EQ(profile.histogram.size(), 20);
    EXPECT_EQ(profile.max, 999);
}

} // namespace korvane::test::profilecache

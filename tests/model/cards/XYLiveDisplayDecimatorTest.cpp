// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/XYLiveDisplayDecimator.h"

#include "model/results/ResultsTestSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>

using namespace korvane::model;
using D = XYLiveDisplayDecimator;
using korvane::test::values::notANumber;

namespace {

PlotPoints ramp(int count)
{
    PlotPoints points;
    for (int i = 0; i < count; ++i)
        points.push_back({double(i), std::sin(i * 0.37) * 10.0 + (i % 7)});
    return points;
}

PlotPoints at(const PlotPoints &points, std::initializer_list<int> indices)
{
    PlotPoints picked;
    for (const int i : indices)
        picked.push_back(points[i]);
    return picked;
}

bool sameList(const PlotPoints &a, const PlotPoints &b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](const PlotPoint &p, const PlotPoint &q) {
               return (p.x == q.x || (std::isnan(p.x) && std::isnan(q.x)))
                   && (p.y == q.y || (std::isnan(p.y) && std::isnan(q.y)));
           });
}

// The x-bucket envelope written as sets rather than as a stream: for each bucket of sorted
// data, the first lowest and first highest finite point, then the two ends.
PlotPoints referenceEnvelopeByX(const PlotPoints &points, int maxPoints)
{
    const int buckets = std::max(1, maxPoints / 2);
    const double xMin = points.front().x;
    const double xMax = points.back().x;
    std::map<int, std::pair<int, int>> extremes;
    for (int i = 0; i < points.size(); ++i) {
        const PlotPoint &p = points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        const int b = std::clamp(int(((p.x - xMin) * buckets) / (xMax - xMin)), 0, buckets - 1);
        auto [it, inserted] = extremes.try_emplace(b, i, i);
        if (!inserted) {
            if (p.y < points[it->second.first].y)
                it->second.first = i;
            if (p.y > points[it->second.second].y)
                it->second.second = i;
        }
    }
    PlotPoints out;
    for (const auto &[bucket, pair] : extremes) {
        out.push_back(points[std::min(pair.first, pair.second)]);
        if (pair.first != pair.second)
            out.push_back(points[std::max(pair.first, pair.second)]);
    }
    if (out.isEmpty() || !(out.front() == points.front()))
        out.prepend(points.front());
    if (!(out.back() == points.back()))
        out.push_back(points.back());
    return out;
}

// The live CCDF rule written step by step over copies, as a second reading of the rule.
PlotPoints referenceCcdfLive(const PlotPoints &points, int maxPoints, double width, double height, double scale)
{
    if (points.size() < 3 || maxPoints < 4)
        return points;
    PlotPoints finite;
    for (const PlotPoint &p : points) {
        if (std::isfinite(p.x) && std::isfinite(p.y))
            finite.push_back(p);
    }
    const int n = int(finite.size());
    if (n <= 2)
        return points;
    const double s = scale > 0 && std::isfinite(scale) ? std::max(scale, 1.0) : 2.0;
    const double w = (width > 0 ? width : 900) * s * 1.25;
    const double h = (height > 0 ? height : 600) * s * 1.25;
    auto [minX, maxX] = std::minmax_element(finite.begin(), finite.end(), [](auto a, auto b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(finite.begin(), finite.end(), [](auto a, auto b) { return a.y < b.y; });
    const double xStep = std::max(0.0, maxX->x - minX->x) / std::max(w, 64.0);
    const double yStep = std::max(0.0, maxY->y - minY->y) / std::max(h, 64.0);
    std::vector<int> kept {n - 1};
    int reference = n - 1;
    for (int i = n - 2; i >= 1; --i) {
        if (std::fabs(finite[i].x - finite[reference].x) >= xStep
            || std::fabs(finite[i].y - finite[reference].y) >= yStep) {
            kept.push_back(i);
            reference = i;
        }
    }
    if (!(finite[0] == finite[reference]))
        kept.push_back(0);
    std::sort(kept.begin(), kept.end());
    PlotPoints keptPoints;
    for (const int i : kept)
        keptPoints.push_back(finite[i]);
    const int d = int(keptPoints.size());
    if (d <= maxPoints)
        return keptPoints;
    if (maxPoints <= 32)
        return D::stride(keptPoints, maxPoints);
    const int tail = std::min(std::max(maxPoints, 64) / 4, d / 2);
    PlotPoints out = D::stride(keptPoints.mid(0, d - tail), std::max(maxPoints - tail, 4));
    for (int i = d - tail; i < d; ++i) {
        if (!(out.back() == keptPoints[i]))
            out.push_back(keptPoints[i]);
    }
    return out;
}

// The export rule written step by step over copies, with every logarithm taken.
PlotPoints referenceCcdfExport(const PlotPoints &points, QSizeF size, const QList<double> &xDomain,
    const QList<double> &yDomain, bool logX, bool logY, double symbolArea, double spacing, int tailExact, int maxPoints)
{
    const int limit = std::max(tailExact, 1024);
    if (points.size() <= limit || maxPoints < 32)
        return points;
    PlotPoints kept;
    for (const PlotPoint &p : points) {
        if (std::isfinite(p.x) && std::isfinite(p.y) && (!logX || p.x > 0) && (!logY || p.y > 0))
            kept.push_back(p);
    }
    if (kept.size() <= limit)
        return points;
    const int n = int(kept.size());
    std::vector<double> X(n), Y(n);
    for (int i = 0; i < n; ++i) {
        X[i] = logX ? std::log10(kept[i].x) : kept[i].x;
        Y[i] = logY ? std::log10(kept[i].y) : kept[i].y;
    }
    double x0 = *std::min_element(X.begin(), X.end()), x1 = *std::max_element(X.begin(), X.end());
    double y0 = *std::min_element(Y.begin(), Y.end()), y1 = *std::max_element(Y.begin(), Y.end());
    auto domain = [](const QList<double> &d, bool log, double &lo, double &hi) {
        if (d.size() == 2 && std::isfinite(d[0]) && std::isfinite(d[1]) && d[0] < d[1] && (!log || d[0] > 0)) {
            lo = log ? std::log10(d[0]) : d[0];
            hi = log ? std::log10(d[1]) : d[1];
        }
    };
    domain(xDomain, logX, x0, x1);
    domain(yDomain, logY, y0, y1);
    const double xRange = std::max(x1 - x0, 1e-12), yRange = std::max(y1 - y0, 1e-12);
    const double W = size.width() > 0 ? std::max(size.width(), 64.0) : 800;
    const double H = size.height() > 0 ? std::max(size.height(), 64.0) : 600;
    const double kx = W / xRange, ky = H / yRange;
    const double p = std::max(2.5 * std::sqrt(std::max(symbolArea, 0.0)), 16.0);
    auto inside = [&](int i) {
        return X[i] >= x0 - p * xRange / W && X[i] <= x1 + p * xRange / W && Y[i] >= y0 - p * yRange / H
            && Y[i] <= y1 + p * yRange / H;
    };
    const double m2 = spacing > 0.05 ? spacing * spacing : 0.0025;
    const int c = std::min(std::max(std::min(tailExact, maxPoints / 2), 16), n);
    if (n - c < 2)
        return kept;
    std::vector<int> head;
    int reference = n - c;
    for (int i = n - c - 1; i >= 1; --i) {
        const double dx = X[i] - X[reference], dy = Y[i] - Y[reference];
        const bool keep = (inside(reference) || inside(i)) ? (kx * dx) * (kx * dx) + (ky * dy) * (ky * dy) >= m2
                                                           : std::fabs(dx) >= xRange / 4 || std::fabs(dy) >= yRange / 4;
        if (keep) {
            head.push_back(i);
            reference = i;
        }
    }
    if (!(kept[0] == kept[reference]))
        head.push_back(0);
    std::sort(head.begin(), head.end());
    PlotPoints out;
    for (const int i : head)
        out.push_back(kept[i]);
    if (out.size() + c > maxPoints) {
        out = D::stride(out, std::max(maxPoints - c, 4));
        if (out.back() == kept[n - c])
            out.removeLast();
    }
    out.append(kept.mid(n - c));
    return out;
}

} // namespace

TEST(Decimation, ShortListsAndTinyBudgetsComeBackUnchangedAndShared)
{
    const PlotPoints points = ramp(50);
    for (const int budget : {3, 50, 51, 1000}) {
        SCOPED_TRACE(budget);
        EXPECT_EQ(D::envelope(points, budget).constData(), points.constData());
        EXPECT_EQ(D::stride(points, budget).constData(), points.constData());
    }
    EXPECT_TRUE(D::envelope({}, 10).isEmpty());
    EXPECT_TRUE(D::stride({}, 10).isEmpty());
}

TEST(Decimation, StrideTakesEveryStepAndTheLastPoint)
{
    const PlotPoints ten = ramp(10);
    EXPECT_EQ(D::stride(ten, 4), at(ten, {0, 3, 6, 9}));
    const PlotPoints eleven = ramp(11);
    EXPECT_EQ(D::stride(eleven, 4), at(eleven, {0, 3, 6, 9, 10}));
    // A last point equal to the one taken before it is not repeated.
    PlotPoints flat = ramp(11);
    flat[10] = flat[9];
    EXPECT_EQ(D::stride(flat, 4), at(flat, {0, 3, 6, 9}));
}

TEST(Decimation, SortedDataUseEqualWidthXBuckets)
{
    const PlotPoints points = ramp(1000);
    const PlotPoints reduced = D::envelope(points, 100);
    EXPECT_LE(reduced.size(), 102);
    EXPECT_EQ(reduced.front(), points.front());
    EXPECT_EQ(reduced.back(), points.back());
    EXPECT_EQ(reduced, referenceEnvelopeByX(points, 100));

    // Uneven spacing, repeated x values, a not-a-number y and odd budgets.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> step(0.0, 2.0);
    std::normal_distribution<double> noise(0.0, 1.0);
    PlotPoints uneven;
    double x = -50.0;
    for (int i = 0; i < 5000; ++i) {
        x += i % 10 == 0 ? 0.0 : step(random);
        uneven.push_back({x, noise(random)});
    }
    uneven[1234].y = notANumber;
    uneven[2000].y = std::numeric_limits<double>::infinity();
    for (const int budget : {4, 5, 99, 100, 777, 4999}) {
        SCOPED_TRACE(budget);
        const PlotPoints result = D::envelope(uneven, budget);
        EXPECT_TRUE(sameList(result, referenceEnvelopeByX(uneven, budget)));
        EXPECT_LE(result.size(), 2 * std::max(1, budget / 2) + 2);
    }
    EXPECT_FALSE(D::envelope(uneven, 100).contains(uneven[1234]));

    // Called directly on unsorted data, points with an infinite x take no part.
    const PlotPoints direct {{0, 1}, {-std::numeric_limits<double>::infinity(), -50}, {2, 3}, {1, 0}, {4, 2}};
    EXPECT_EQ(D::envelopeByXValue(direct, 4, 0, 4), at(direct, {0, 2, 3, 4}));
}

TEST(Decimation, ABucketEmitsItsExtremesInInputOrder)
{
    // Two buckets over x 0...5: the first holds x 0, 1, 2 with its high before its low.
    const PlotPoints points {{0, 5}, {1, 9}, {2, 1}, {3, 4}, {4, 4}, {5, 4}};
    EXPECT_EQ(D::envelope(points, 4), at(points, {0, 1, 2, 3, 5}));
    // The first point is put back in front when its bucket emits other points.
    const PlotPoints inner {{0, 5}, {1, 1}, {2, 9}, {3, 4}, {4, 3}, {5, 6}};
    EXPECT_EQ(D::envelope(inner, 4), at(inner, {0, 1, 2, 4, 5}));
}

TEST(Decimation, UnsortedOrEqualXFallBackToIndexBuckets)
{
    PlotPoints shuffled = ramp(400);
    std::swap(shuffled[200], shuffled[201]);
    EXPECT_EQ(D::envelope(shuffled, 40), D::envelopeByIndex(shuffled, 40));

    PlotPoints sameX = ramp(400);
    for (PlotPoint &p : sameX)
        p.x = 3.0;
    EXPECT_EQ(D::envelope(sameX, 40), D::envelopeByIndex(sameX, 40));

    PlotPoints nanX = ramp(400);
    nanX[10].x = notANumber;
    EXPECT_EQ(D::envelope(nanX, 40), D::envelopeByIndex(nanX, 40));
}

TEST(Decimation, IndexBucketsKeepTheFirstExtremesAndIgnoreNaN)
{
    // Budget 4: two buckets of 5 and 6 points (the last runs to the end).
    const PlotPoints points {
        {0, 2}, {1, 7}, {2, notANumber}, {3, 1}, {4, 7}, {5, 3}, {6, 3}, {7, 0}, {8, 8}, {9, 0}, {10, 1}};
    const PlotPoints result = D::envelopeByIndex(points, 4);
    EXPECT_TRUE(sameList(result, at(points, {0, 1, 3, 7, 8, 10})));
    // A bucket of nothing but NaN emits nothing; the ends still stand.
    const PlotPoints blank {{0, notANumber}, {1, notANumber}, {2, notANumber}, {3, 4}, {4, 5}, {5, 6}};
    EXPECT_TRUE(sameList(D::envelopeByIndex(blank, 4), at(blank, {0, 3, 5})));
}

TEST(Decimation, LiveCCDFKeepsPixelStepsAndTheTail)
{
    // Every point shares one x, so the x step is 0 and every point is kept before the budget.
    PlotPoints column;
    for (int i = 0; i < 300; ++i)
        column.push_back({1.0, 1.0 - i / 300.0});
    EXPECT_EQ(D::ccdfLiveDisplay(column, 1000, {400, 300}, 2), column);
    EXPECT_EQ(D::ccdfLiveDisplay(column, 20, {400, 300}, 2), D::stride(column, 20));

    const PlotPoints tailed = D::ccdfLiveDisplay(column, 200, {400, 300}, 2);
    const int tail = std::min(50, 300 / 2);
    ASSERT_GE(tailed.size(), tail);
    EXPECT_TRUE(std::equal(column.end() - tail, column.end(), tailed.end() - tail));
    EXPECT_EQ(tailed.front(), column.front());
    EXPECT_LE(tailed.size(), 200 + 1);

    // Two finite points among many non-finite ones: unchanged, non-finite points included.
    PlotPoints sparse(40, PlotPoint {notANumber, notANumber});
    sparse[3] = {1, 1};
    sparse[30] = {2, 0.5};
    EXPECT_EQ(D::ccdfLiveDisplay(sparse, 10, {400, 300}, 2).constData(), sparse.constData());
    // Too short, or a budget below 4.
    EXPECT_EQ(D::ccdfLiveDisplay(column.mid(0, 2), 10, {}, 1), column.mid(0, 2));
    EXPECT_EQ(D::ccdfLiveDisplay(column, 3, {}, 1).constData(), column.constData());
}

TEST(Decimation, LiveCCDFDropsSubPixelMoves)
{
    // A smooth CCDF over x 1...1000 drawn 100 points wide at scale 1: only pixel-sized moves stay.
    PlotPoints ccdf;
    for (int i = 0; i < 10000; ++i)
        ccdf.push_back({1.0 + i * 0.0999, 1.0 - i / 10000.0});
    const PlotPoints thin = D::ccdfLiveDisplay(ccdf, 100000, {100, 100}, 1);
    EXPECT_EQ(thin.front(), ccdf.front());
    EXPECT_EQ(thin.back(), ccdf.back());
    // Width 100 × 1.25 = 125 pixels across the x range, and as many down the y range.
    EXPECT_NEAR(thin.size(), 126, 2);
    EXPECT_TRUE(
        std::is_sorted(thin.begin(), thin.end(), [](const PlotPoint &a, const PlotPoint &b) { return a.x < b.x; }));
}

TEST(Decimation, LiveCCDFMatchesTheRuleOnNoisyData)
{
    std::mt19937_64 random(11);
    std::exponential_distribution<double> sizes(0.3);
    for (const int count : {5, 200, 5000}) {
        PlotPoints ccdf;
        for (int i = 0; i < count; ++i)
            ccdf.push_back({std::floor(sizes(random) * 4.0) / 4.0, 1.0 - double(i) / count});
        std::sort(ccdf.begin(), ccdf.end(), [](const PlotPoint &a, const PlotPoint &b) { return a.x < b.x; });
        ccdf[count / 2].y = notANumber;
        for (const int budget : {4, 20, 33, 200, 100000}) {
            for (const QSizeF size : {QSizeF(300, 200), QSizeF(0, -1)}) {
                SCOPED_TRACE(testing::Message() << count << " points, budget " << budget << ", width " << size.width());
                EXPECT_TRUE(sameList(D::ccdfLiveDisplay(ccdf, budget, size, 1.5),
                    referenceCcdfLive(ccdf, budget, size.width(), size.height(), 1.5)));
            }
        }
    }
}

TEST(Decimation, ExportedCCDFKeepsItsTailExactly)
{
    PlotPoints ccdf;
    const int count = 20000;
    for (int i = 0; i < count; ++i) {
        const double u = (i + 0.5) / count;
        ccdf.push_back({std::pow(1.0 - u, -1.0 / 1.5), 1.0 - double(i) / count});
    }
    std::sort(ccdf.begin(), ccdf.end(), [](const PlotPoint &a, const PlotPoint &b) { return a.x < b.x; });

    const PlotPoints exported = D::ccdfExportDisplay(ccdf, {400, 300}, {}, {}, true, true, 20, 0.25, 512, 6000);
    ASSERT_GT(exported.size(), 512);
    EXPECT_LT(exported.size(), count);
    EXPECT_LE(exported.size(), 6000);
    EXPECT_EQ(exported.front(), ccdf.front());
    EXPECT_TRUE(std::equal(ccdf.end() - 512, ccdf.end(), exported.end() - 512));

    // Unchanged at or below 1,024 points, or with a budget below 32.
    const PlotPoints short1024 = ccdf.mid(0, 1024);
    EXPECT_EQ(D::ccdfExportDisplay(short1024, {400, 300}, {}, {}, true, true, 20, 0.25, 512, 6000).constData(),
        short1024.constData());
    EXPECT_EQ(
        D::ccdfExportDisplay(ccdf, {400, 300}, {}, {}, true, true, 20, 0.25, 512, 31).constData(), ccdf.constData());
}

TEST(Decimation, ExportedCCDFMatchesTheRuleOnNoisyData)
{
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    PlotPoints ccdf;
    const int count = 30000;
    for (int i = 0; i < count; ++i)
        ccdf.push_back({std::pow(1.0 - unit(random), -1.0 / 1.2) - 1.2, 1.0 - double(i) / count});
    std::sort(ccdf.begin(), ccdf.end(), [](const PlotPoint &a, const PlotPoint &b) { return a.x < b.x; });
    ccdf[100].x = notANumber;
    struct Case
    {
        bool logX, logY;
        QList<double> xDomain, yDomain;
        double spacing;
        int tailExact, maxPoints;
    };
    const Case cases[] = {
        {true, true, {}, {}, 0.25, 512, 6000},
        {false, false, {}, {}, 0.25, 512, 6000},
        {true, true, {1, 30}, {1e-3, 1}, 1.5, 512, 6000},
        {true, false, {0.5, 1e4}, {}, 0.01, 100, 300},
        {false, true, {-5, 5}, {0.5, 0.9}, 3, 2000, 2500},
        {true, true, {}, {}, 0.25, 512, 600},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.logX << c.logY << " spacing " << c.spacing << " budget " << c.maxPoints);
        const PlotPoints expected = referenceCcdfExport(
            ccdf, {500, 350}, c.xDomain, c.yDomain, c.logX, c.logY, 30, c.spacing, c.tailExact, c.maxPoints);
        EXPECT_TRUE(sameList(D::ccdfExportDisplay(ccdf, {500, 350}, c.xDomain, c.yDomain, c.logX, c.logY, 30, c.spacing,
                                 c.tailExact, c.maxPoints),
            expected));
    }
}

TEST(Decimation, ExportedCCDFDropsWhatALogAxisCannotShow)
{
    PlotPoints ccdf;
    for (int i = 0; i < 3000; ++i)
        ccdf.push_back({i - 100.0, 1.0 - i / 3000.0});
    const PlotPoints logX = D::ccdfExportDisplay(ccdf, {400, 300}, {}, {}, true, false, 20, 0.25, 512, 6000);
    EXPECT_TRUE(std::none_of(logX.begin(), logX.end(), [](const PlotPoint &p) { return p.x <= 0; }));
    EXPECT_EQ(logX.front(), ccdf[101]);
    EXPECT_EQ(logX.back(), ccdf.back());

    // With 1,024 drawable points or fewer the input comes back whole.
    const PlotPoints fewPositive
        = D::ccdfExportDisplay(ccdf.mid(1900), {400, 300}, {}, {}, true, false, 20, 0.25, 512, 6000);
    EXPECT_EQ(fewPositive.size(), 1100);

    // A tight budget strides the head; the exact tail is at least 16 points. A domain narrower
    // than the data pushes points out of the padded box, where only quarter-range moves count.
    const PlotPoints tight = D::ccdfExportDisplay(ccdf, {400, 300}, {1.0, 10.0}, {0.5, 1.0}, false, false, 0, 0, 0, 40);
    EXPECT_LE(tight.size(), 40 + 1);
    EXPECT_TRUE(std::equal(ccdf.end() - 16, ccdf.end(), tight.end() - 16));
    EXPECT_EQ(tight.front(), ccdf.front());
}

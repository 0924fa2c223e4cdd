// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Records that hold lists of numbers compare them as numbers: a NaN equals nothing (not even
// the same shared list) and 0.0 equals -0.0.
#include "common/ModelTestSupport.h"

#include "model/cards/AUCCard.h"
#include "model/cards/CDFCard.h"
#include "model/cards/FSSCollapseCard.h"
#include "model/cards/FitCard.h"
#include "model/cards/XminDiagnosticCard.h"
#include "model/data/DerivedFunction.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvane::test {
namespace {

using namespace model;
using values::notANumber;

/// Sets one list of numbers of a record.
template <typename Record> using ListSetter = std::function<void(Record &, const QList<double> &)>;

template <typename Record> void expectListsCompareAsNumbers(const ListSetter<Record> &setList, const char *field)
{
    SCOPED_TRACE(field);
    Record a;
    Record b = a;
    setList(a, {0.0, 1.5});
    setList(b, {-0.0, 1.5});
    EXPECT_TRUE(a == b);
    setList(b, {0.5, 1.5});
    EXPECT_FALSE(a == b);

    setList(a, {1.5, notANumber});
    b = a; // the copy shares the list
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a == a);
}

TEST(NumericRecordEquality, NumberListsCompareAsNumbers)
{
    expectListsCompareAsNumbers<FitCard>([](FitCard &r, const QList<double> &v) { r.edges = v; }, "FitCard.edges");
    expectListsCompareAsNumbers<CDFFitResult>(
        [](CDFFitResult &r, const QList<double> &v) { r.cdfValues = v; }, "CDFFitResult.cdfValues");
    expectListsCompareAsNumbers<CDFFitResult>(
        [](CDFFitResult &r, const QList<double> &v) { r.fitX = v; }, "CDFFitResult.fitX");
    expectListsCompareAsNumbers<AUCResult>(
        [](AUCResult &r, const QList<double> &v) { r.baselineY = v; }, "AUCResult.baselineY");
    expectListsCompareAsNumbers<XminTestResult>(
        [](XminTestResult &r, const QList<double> &v) { r.Ds = v; }, "XminTestResult.Ds");
    expectListsCompareAsNumbers<FSSCollapsedSeries>(
        [](FSSCollapsedSeries &r, const QList<double> &v) { r.logY = v; }, "FSSCollapsedSeries.logY");
    expectListsCompareAsNumbers<FSSCollapseResult>(
        [](FSSCollapseResult &r, const QList<double> &v) { r.masterLogX = v; }, "FSSCollapseResult.masterLogX");
    expectListsCompareAsNumbers<FSSCollapseResult>(
        [](FSSCollapseResult &r, const QList<double> &v) {
            r.series = {FSSCollapsedSeries {}};
            r.series[0].logX = v;
        },
        "FSSCollapseResult.series[0].logX");
    expectListsCompareAsNumbers<DerivedFunction>(
        [](DerivedFunction &r, const QList<double> &v) { r.sampledX = v; }, "DerivedFunction.sampledX");
}

TEST(NumericRecordEquality, OtherFieldsStillDecide)
{
    CDFFitResult a;
    a.fitY = QList<double> {1.0};
    CDFFitResult b = a;
    EXPECT_TRUE(a == b);
    b.fitY.reset();
    EXPECT_FALSE(a == b) << "a list against none";
    b = a;
    b.nTail = 3;
    EXPECT_FALSE(a == b);

    DerivedFunction f;
    DerivedFunction g = f;
    g.updatedAt = f.updatedAt.addSecs(1);
    EXPECT_FALSE(f == g) << "functions that differ only in updatedAt are not equal";
}

} // namespace
} // namespace korvane::test

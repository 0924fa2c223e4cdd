// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldFrameProvider.h"

#include "model/animation/AnimationTestSupport.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace korvane::model;
using namespace korvane::test;
using FieldSource = AnimatedFieldSource;
using FieldError = AnimatedFieldFrameProviderError;
using Provider = CanonicalAnimatedFieldFrameProvider;

namespace {

constexpr double fieldNaN = std::numeric_limits<double>::quiet_NaN();

/// The description of what @p call throws, or "no error".
QString fieldFailure(const std::function<void()> &call)
{
    try {
        call();
    } catch (const FieldError &error) {
        return error.errorDescription();
    }
    return QStringLiteral("no error");
}

VariableFieldFrameReference fieldFrame(int id, double time, int zVariable)
{
    return {testId(id), time, testId(zVariable), std::nullopt};
}

/// A provider over variables 1 (x) and 2 (y) as coordinates, with frames of variables 10 on.
std::unique_ptr<AnimatedFieldFrameProviding> coordinateProvider(
    QList<double> x, QList<double> y, const QList<QList<double>> &frameValues, const QList<double> &times)
{
    QList<Variable> variables {animationVariable(1, "x", std::move(x)), animationVariable(2, "y", std::move(y))};
    FieldSource::VariableWideCoordinates source {testId(1), testId(2), {}};
    for (qsizetype f = 0; f < frameValues.size(); ++f) {
        variables.append(animationVariable(int(10 + f), "z", frameValues[f]));
        source.frames.append(fieldFrame(int(100 + f), times[f], int(10 + f)));
    }
    return AnimatedFieldFrameProviderFactory::make(source, variables, {});
}

} // namespace

TEST(AnimatedFieldFrameProviderTest, ErrorMessagesCountFromOneAndShowTheirPayload)
{
    const struct
    {
        FieldError error;
        const char *message;
    } cases[] = {
        {FieldError::missingVariable(QStringLiteral("ABC")), "The field variable ABC is missing."},
        {FieldError::missingColumn(QStringLiteral("DEF")), "The field column DEF is missing."},
        {FieldError::unequalSeriesLengths(0, 6, 5), "Frame 1 has 5 values; the grid requires 6."},
        {FieldError::unequalCoordinateLengths(3, 4), "X and Y coordinate arrays must have equal lengths (X: 3, Y: 4)."},
        {FieldError::unequalLongRoleLengths(1, 2, 3, 4),
            "Long field roles must have equal lengths (Time: 1, X: 2, Y: 3, Value: 4)."},
        {FieldError::dimensionLimitExceeded(1000000), "The field grid cannot exceed 1000000 cells."},
        {FieldError::nonFiniteCoordinate(2), "Field coordinates contain a non-finite value at row 3."},
        {FieldError::nonFiniteTime(0), "Frame 1 needs a finite time value."},
        {FieldError::nonFiniteTimeRow(9), "Long field Time contains a non-finite value at row 10."},
        {FieldError::changingGrid(2, 0.5), "Frame 3 at time 0.5 does not use the same X/Y grid as the first frame."},
        {FieldError::changingGrid(1, 2.0), "Frame 2 at time 2.0 does not use the same X/Y grid as the first frame."},
        {FieldError::changingGrid(1, 1e-05),
            "Frame 2 at time 1e-05 does not use the same X/Y grid as the first frame."},
        {FieldError::noFiniteZValues(1), "Frame 2 has no finite field values."},
        {FieldError::frameIndexOutOfRange(-1), "Field frame 0 is outside the available range."},
        {FieldError(FieldError::Case::emptyFrames), "Select at least one field frame."},
        {FieldError(FieldError::Case::missingLoadedFile), "The loaded file used by this field animation is missing."},
        {FieldError(FieldError::Case::reusedRole), "Time, X, Y, and Value must use different inputs."},
        {FieldError(FieldError::Case::invalidDimensions),
            "The field grid needs at least two X values and two Y values."},
        {FieldError(FieldError::Case::dimensionOverflow), "The field grid dimensions are too large."},
        {FieldError(FieldError::Case::invalidBounds), "Implicit grid bounds must be finite and increasing."},
        {FieldError(FieldError::Case::nonMonotonicOrDuplicateTimes),
            "Frame times must be strictly increasing without duplicates."},
        {FieldError(FieldError::Case::duplicateCoordinatePair),
            "Each X/Y coordinate pair must occur exactly once per frame."},
        {FieldError(FieldError::Case::incompleteGrid),
            "The X/Y coordinate pairs do not form a complete rectangular grid."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.error.errorDescription(), QString::fromUtf8(c.message));
    EXPECT_EQ(FieldError::changingGrid(1, 0.5), FieldError::changingGrid(1, 0.5));
    EXPECT_FALSE(FieldError::changingGrid(1, 0.5) == FieldError::changingGrid(1, 0.25));
    EXPECT_FALSE(FieldError::nonFiniteTime(1) == FieldError::noFiniteZValues(1));
}

TEST(AnimatedFieldFrameProviderTest, CoordinateRowsInAnyOrderResolveToAscendingAxesXFastest)
{
    // Value 10·x + y at each row, so the reordering can be read off the result.
    const auto valuesOf = [](const QList<double> &x, const QList<double> &y) {
        QList<double> z;
        for (qsizetype i = 0; i < x.size(); ++i)
            z.append(10 * x[i] + y[i]);
        return z;
    };
    const QList<double> sortedX {0, 1, 2, 0, 1, 2};
    const QList<double> sortedY {0, 0, 0, 1, 1, 1};
    const QList<double> shuffledX {2, 0, 1, 1, 0, 2};
    const QList<double> shuffledY {1, 0, 1, 0, 1, 0};
    for (const auto &[x, y] : {std::pair(sortedX, sortedY), std::pair(shuffledX, shuffledY)}) {
        const auto provider = coordinateProvider(x, y, {valuesOf(x, y)}, {0.0});
        ASSERT_EQ(provider->frameCount(), 1);
        const ResolvedAnimatedFieldFrame frame = provider->frame(0);
        EXPECT_EQ(frame.frameId, testId(100));
        EXPECT_EQ(frame.frameIndex, 0);
        EXPECT_EQ(frame.xAxis, (QList<double> {0, 1, 2}));
        EXPECT_EQ(frame.yAxis, (QList<double> {0, 1}));
        EXPECT_EQ(frame.zXFastest, (QList<double> {0, 10, 20, 1, 11, 21}));
    }
    // -0.0 and 0.0 are one coordinate.
    const auto signedZero = coordinateProvider({-0.0, 1, 0.0, 1}, {0, 0, 1, 1}, {{1, 2, 3, 4}}, {0.0});
    EXPECT_EQ(signedZero->frame(0).zXFastest, (QList<double> {1, 2, 3, 4}));
}

TEST(AnimatedFieldFrameProviderTest, BadCoordinateGridsAreRefusedWhenTheProviderIsMade)
{
    const struct
    {
        const char *what;
        QList<double> x;
        QList<double> y;
        const char *message;
    } cases[] = {
        {"repeated pair", {0, 1, 0, 1, 0}, {0, 0, 1, 1, 0},
            "Each X/Y coordinate pair must occur exactly once per frame."},
        {"five of a 3 by 2 grid", {0, 1, 2, 0, 1}, {0, 0, 0, 1, 1},
            "The X/Y coordinate pairs do not form a complete rectangular grid."},
        {"one X value", {0, 0}, {0, 1}, "The field grid needs at least two X values and two Y values."},
        {"unequal lengths", {0, 1, 0}, {0, 0}, "X and Y coordinate arrays must have equal lengths (X: 3, Y: 2)."},
        {"NaN y", {0, 1, 0, 1}, {0, 0, fieldNaN, 1}, "Field coordinates contain a non-finite value at row 3."},
    };
    for (const auto &c : cases) {
        // The frame names a missing variable: the grid is judged first.
        const QList<Variable> variables {animationVariable(1, "x", c.x), animationVariable(2, "y", c.y)};
        const FieldSource source
            = FieldSource::VariableWideCoordinates {testId(1), testId(2), {fieldFrame(100, 0, 99)}};
        EXPECT_EQ(fieldFailure([&] { AnimatedFieldFrameProviderFactory::make(source, variables, {}); }),
            QString::fromUtf8(c.message))
            << c.what;
    }
}

TEST(AnimatedFieldFrameProviderTest, AxisVectorsAreSortedAndTheValuesReadInTheirStorageOrder)
{
    // Stored value at (stored x index a, stored y index b) is 10·x + y of that node.
    const QList<Variable> axes {animationVariable(1, "x", {2, 0, 1}), animationVariable(2, "y", {5, 4}),
        animationVariable(10, "xFastest", {25, 5, 15, 24, 4, 14}),
        animationVariable(11, "yFastest", {25, 24, 5, 4, 15, 14})};
    for (const auto &[order, zVariable] : {std::pair(AnimatedFieldGridStorageOrder::xFastest, 10),
             std::pair(AnimatedFieldGridStorageOrder::yFastest, 11)}) {
        const FieldSource source
            = FieldSource::VariableWideAxes {testId(1), testId(2), order, {fieldFrame(100, 0, zVariable)}};
        const ResolvedAnimatedFieldFrame frame = AnimatedFieldFrameProviderFactory::make(source, axes, {})->frame(0);
        EXPECT_EQ(frame.xAxis, (QList<double> {0, 1, 2}));
        EXPECT_EQ(frame.yAxis, (QList<double> {4, 5}));
        EXPECT_EQ(frame.zXFastest, (QList<double> {4, 14, 24, 5, 15, 25}));
    }
    const QList<Variable> repeated {animationVariable(1, "x", {0, 1, 0}), animationVariable(2, "y", {0, 1})};
    const FieldSource source = FieldSource::VariableWideAxes {
        testId(1), testId(2), AnimatedFieldGridStorageOrder::xFastest, {fieldFrame(100, 0, 10)}};
    EXPECT_EQ(fieldFailure([&] { AnimatedFieldFrameProviderFactory::make(source, repeated, {}); }),
        QStringLiteral("Each X/Y coordinate pair must occur exactly once per frame."));
}

TEST(AnimatedFieldFrameProviderTest, ImplicitGridsAreLimitedAndNeedIncreasingFiniteBounds)
{
    const struct
    {
        AnimatedFieldImplicitGrid grid;
        const char *message;
    } cases[] = {
        {{1000, 1000, 0, 1, 0, 1}, "no error"},
        {{1001, 1000, 0, 1, 0, 1}, "The field grid cannot exceed 1000000 cells."},
        {{1, 5, 0, 1, 0, 1}, "The field grid needs at least two X values and two Y values."},
        {{std::numeric_limits<qint64>::max(), 2, 0, 1, 0, 1}, "The field grid dimensions are too large."},
        {{2, 2, 1, 1, 0, 1}, "Implicit grid bounds must be finite and increasing."},
        {{2, 2, 0, 1, 0, INFINITY}, "Implicit grid bounds must be finite and increasing."},
        {{2, 2, -1.7e308, 1.7e308, 0, 1}, "Implicit grid bounds must be finite and increasing."},
    };
    for (const auto &c : cases) {
        const FieldSource source
            = FieldSource::VariableWideImplicit {c.grid, AnimatedFieldGridStorageOrder::xFastest, {}};
        EXPECT_EQ(fieldFailure([&] { AnimatedFieldFrameProviderFactory::make(source, {}, {}); }),
            QString::fromUtf8(c.message))
            << c.grid.nx << " x " << c.grid.ny;
    }
    EXPECT_EQ(Provider::linearAxis(5, 0, 1), (QList<double> {0, 0.25, 0.5, 0.75, 1}));

    const QList<Variable> values {animationVariable(10, "z", {1, 2, 3, 4, 5, 6})};
    const FieldSource yFastest = FieldSource::VariableWideImplicit {
        {3, 2, 0, 2, 10, 20}, AnimatedFieldGridStorageOrder::yFastest, {fieldFrame(100, 0, 10)}};
    const ResolvedAnimatedFieldFrame frame = AnimatedFieldFrameProviderFactory::make(yFastest, values, {})->frame(0);
    EXPECT_EQ(frame.xAxis, (QList<double> {0, 1, 2}));
    EXPECT_EQ(frame.yAxis, (QList<double> {10, 20}));
    EXPECT_EQ(frame.zXFastest, (QList<double> {1, 3, 5, 2, 4, 6}));
}

TEST(AnimatedFieldFrameProviderTest, AFailedPreparationCountsNoFrameAndRepeatsItsError)
{
    const QList<double> x {0, 1, 0, 1};
    const QList<double> y {0, 0, 1, 1};
    const QList<double> four {1, 2, 3, 4};
    const struct
    {
        const char *what;
        QList<QList<double>> frames;
        QList<double> times;
        const char *message;
    } cases[] = {
        {"no frame", {}, {}, "Select at least one field frame."},
        {"repeated time", {four, four, four}, {0, 1, 1}, "Frame times must be strictly increasing without duplicates."},
        {"falling time", {four, four}, {1, 0}, "Frame times must be strictly increasing without duplicates."},
        {"NaN time out of order", {four, four}, {1, fieldNaN}, "Frame 2 needs a finite time value."},
        {"one value too few", {four, {1, 2, 3}}, {0, 1}, "Frame 2 has 3 values; the grid requires 4."},
        {"no finite value anywhere", {{fieldNaN, fieldNaN, INFINITY, fieldNaN}}, {0},
            "Frame 1 has no finite field values."},
    };
    for (const auto &c : cases) {
        const auto provider = coordinateProvider(x, y, c.frames, c.times);
        EXPECT_EQ(provider->frameCount(), 0) << c.what;
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_EQ(fieldFailure([&] { provider->frame(0); }), QString::fromUtf8(c.message)) << c.what;
            EXPECT_EQ(fieldFailure([&] { provider->preparedSummary(); }), QString::fromUtf8(c.message)) << c.what;
        }
    }
}

TEST(AnimatedFieldFrameProviderTest, AFrameOfMaskedCellsOnlyIsRefusedAloneAndTheOthersStayAvailable)
{
    const auto provider = coordinateProvider(
        {0, 1, 0, 1}, {0, 0, 1, 1}, {{1, fieldNaN, 3, 9}, {fieldNaN, fieldNaN, fieldNaN, fieldNaN}}, {0.5, 1.5});
    ASSERT_EQ(provider->frameCount(), 2);
    EXPECT_EQ(provider->frame(0).zXFastest.at(3), 9);
    const QString secondMasked = QStringLiteral("Frame 2 has no finite field values.");
    EXPECT_EQ(fieldFailure([&] { provider->frame(1); }), secondMasked);
    EXPECT_EQ(fieldFailure([&] { provider->globalFiniteDomains(); }), secondMasked);
    EXPECT_EQ(fieldFailure([&] { provider->preparedSummary(); }), secondMasked);
    EXPECT_EQ(
        fieldFailure([&] { provider->frame(-1); }), QStringLiteral("Field frame 0 is outside the available range."));
    EXPECT_EQ(
        fieldFailure([&] { provider->frame(2); }), QStringLiteral("Field frame 3 is outside the available range."));
    EXPECT_EQ(provider->frame(0).time, 0.5);

    // The summary of the same grid with a finite second frame counts the masked cells of both.
    const auto finite
        = coordinateProvider({0, 1, 0, 1}, {0, 0, 1, 1}, {{1, fieldNaN, 3, 9}, {2, 2, fieldNaN, 2}}, {0.5, 1.5});
    AnimatedFieldPreparedSummary expected;
    expected.frameCount = 2;
    expected.nx = 2;
    expected.ny = 2;
    expected.cellCount = 4;
    expected.maskedCellCount = 2;
    expected.time = {0.5, 1.5};
    expected.x = {0, 1};
    expected.y = {0, 1};
    expected.z = {1, 9};
    EXPECT_EQ(finite->preparedSummary(), expected);
    EXPECT_EQ(finite->globalFiniteDomains(), (AnimatedFieldFiniteDomains {{0, 1}, {0, 1}, {1, 9}}));
}

TEST(AnimatedFieldFrameProviderTest, ConstantRangesAreWidenedAroundTheirValue)
{
    constexpr double largest = std::numeric_limits<double>::max();
    const struct
    {
        AnimatedFieldRange in;
        AnimatedFieldRange out;
    } cases[] = {
        {{7.5, 7.5}, {6.5, 8.5}},
        {{100, 100}, {95, 105}},
        {{-100, -100}, {-105, -95}},
        {{0, 0}, {-1, 1}},
        {{1, 2}, {1, 2}},
        {{largest, largest}, {largest - 0.05 * largest, largest}},
        {{-largest, -largest}, {-largest, -largest + 0.05 * largest}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Provider::paddedIfConstant(c.in), c.out) << c.in.lower;
    const auto constant = coordinateProvider({0, 1, 0, 1}, {0, 0, 1, 1}, {{7.5, 7.5, 7.5, 7.5}}, {0});
    EXPECT_EQ(constant->globalFiniteDomains().z, (AnimatedFieldRange {6.5, 8.5}));
}

TEST(AnimatedFieldFrameProviderTest, LongTablesGroupRowsByTimeOnOneGrid)
{
    // Time, x, y, value per row; the rows of t = 1 come before those of t = 0.
    const QList<double> time {1, 1, 1, 1, 0, 0, 0, 0};
    const QList<double> x {0, 1, 0, 1, 1, 0, 1, 0};
    const QList<double> y {0, 0, 1, 1, 1, 1, 0, 0};
    const QList<double> z {10, 11, 12, 13, 3, 2, 1, 0};
    const auto longSource
        = [](const QList<double> &t, const QList<double> &xs, const QList<double> &ys, const QList<double> &zs) {
              return QList<Variable> {animationVariable(1, "time", t), animationVariable(2, "x", xs),
                  animationVariable(3, "y", ys), animationVariable(4, "u", zs)};
          };
    const FieldSource source = FieldSource::VariableLongTable {testId(1), testId(2), testId(3), testId(4)};
    const auto provider = AnimatedFieldFrameProviderFactory::make(source, longSource(time, x, y, z), {});
    ASSERT_EQ(provider->frameCount(), 2);
    const ResolvedAnimatedFieldFrame first = provider->frame(0);
    const ResolvedAnimatedFieldFrame second = provider->frame(1);
    EXPECT_EQ(first.time, 0);
    EXPECT_EQ(first.zXFastest, (QList<double> {0, 1, 2, 3}));
    EXPECT_EQ(second.time, 1);
    EXPECT_EQ(second.frameIndex, 1);
    EXPECT_EQ(second.zXFastest, (QList<double> {10, 11, 12, 13}));
    EXPECT_EQ(second.label.value_or(QString()), QStringLiteral("u"));
    EXPECT_NE(first.frameId, second.frameId);
    EXPECT_EQ(provider->frame(0).frameId, first.frameId);
    const auto again = AnimatedFieldFrameProviderFactory::make(source, longSource(time, x, y, z), {});
    EXPECT_NE(again->frame(0).frameId, first.frameId);

    const struct
    {
        const char *what;
        QList<double> time;
        QList<double> x;
        QList<double> y;
        const char *message;
    } failures[] = {
        {"second step lacks a cell", {0, 0, 0, 0, 0.5, 0.5, 0.5}, {0, 1, 0, 1, 0, 1, 0}, {0, 0, 1, 1, 0, 0, 1},
            "Frame 2 at time 0.5 does not use the same X/Y grid as the first frame."},
        {"second step on other x", {0, 0, 0, 0, 2, 2, 2, 2}, {0, 1, 0, 1, 0, 3, 0, 3}, {0, 0, 1, 1, 0, 0, 1, 1},
            "Frame 2 at time 2.0 does not use the same X/Y grid as the first frame."},
        {"first step lacks a cell", {0, 0, 0, 1, 1, 1, 1}, {0, 1, 0, 0, 1, 0, 1}, {0, 0, 1, 0, 0, 1, 1},
            "The X/Y coordinate pairs do not form a complete rectangular grid."},
        {"two NaN times", {0, fieldNaN, fieldNaN}, {0, 0, 0}, {0, 0, 0},
            "Long field Time contains a non-finite value at row 2."},
        {"unequal roles", {0, 0}, {0}, {0, 0},
            "Long field roles must have equal lengths (Time: 2, X: 1, Y: 2, Value: 2)."},
        {"no rows", {}, {}, {}, "Select at least one field frame."},
    };
    for (const auto &c : failures) {
        const QList<double> values(c.time.size(), 1.0);
        const auto failing = AnimatedFieldFrameProviderFactory::make(source, longSource(c.time, c.x, c.y, values), {});
        EXPECT_EQ(fieldFailure([&] { failing->frame(0); }), QString::fromUtf8(c.message)) << c.what;
    }
}

TEST(AnimatedFieldFrameProviderTest, TheFactoryFindsItsInputsOrNamesTheMissingOne)
{
    DataFile file;
    file.id = testId(50);
    file.columns = {animationColumn(1, "x", {0, 1, 0, 1}), animationColumn(2, "y", {0, 0, 1, 1})};
    DataColumn text = animationColumn(3, "label", {0, 0, 0, 0});
    text.stringValues
        = QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    file.columns.append(text);
    file.mergedColumns = {animationColumn(4, "merged", {4, 3, 2, 1})};
    const QList<DataFile> files {file};
    const auto columns = [&](int zColumn) {
        return FieldSource::LoadedColumnWideCoordinates {
            testId(50), testId(1), testId(2), {{testId(100), 0.0, testId(zColumn), QStringLiteral("merged")}}};
    };
    const auto merged = AnimatedFieldFrameProviderFactory::make(columns(4), {}, files)->frame(0);
    EXPECT_EQ(merged.zXFastest, (QList<double> {4, 3, 2, 1}));
    EXPECT_EQ(merged.label.value_or(QString()), QStringLiteral("merged"));

    const struct
    {
        const char *what;
        FieldSource source;
        QString message;
    } cases[] = {
        {"text column", columns(3),
            QStringLiteral("The field column ") + testIdText(3) + QStringLiteral(" is missing.")},
        {"missing file",
            FieldSource::LoadedColumnWideImplicit {
                testId(51), {2, 2, 0, 1, 0, 1}, AnimatedFieldGridStorageOrder::xFastest, {}},
            QStringLiteral("The loaded file used by this field animation is missing.")},
        {"missing variable",
            FieldSource::VariableWideImplicit {
                {2, 2, 0, 1, 0, 1}, AnimatedFieldGridStorageOrder::xFastest, {fieldFrame(100, 0, 7)}},
            QStringLiteral("The field variable ") + testIdText(7) + QStringLiteral(" is missing.")},
        {"reused role before lookup",
            FieldSource::LoadedColumnLongTable {testId(51), testId(1), testId(2), testId(3), testId(1)},
            QStringLiteral("Time, X, Y, and Value must use different inputs.")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fieldFailure([&] { AnimatedFieldFrameProviderFactory::make(c.source, {}, files); }), c.message)
            << c.what;
    }
}

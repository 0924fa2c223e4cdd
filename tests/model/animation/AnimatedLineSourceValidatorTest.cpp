// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedLineSourceValidator.h"

#include "model/animation/AnimationTestSupport.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"

using namespace korvane::model;
using namespace korvane::test;
using S = AnimatedLineSource;
using Error = AnimatedLineFrameProviderError;
using values::infinity;
using values::notANumber;

namespace {

// Variables 1-9 and 11-13 hold as many values as their number says (5 of them: id 5), 10 is
// empty, 20 holds only NaN; ids 14-16 are three empty variables.
QList<Variable> projectVariables()
{
    QList<Variable> variables;
    const auto add = [&](int id, QList<double> data) {
        Variable v;
        v.id = testId(id);
        v.setData(std::move(data));
        variables.push_back(std::move(v));
    };
    for (int n = 1; n <= 9; ++n)
        add(n, QList<double>(n, 1.0));
    add(10, {});
    add(11, QList<double>(10, 0.0));
    add(12, QList<double>(10, 0.0));
    add(13, QList<double>(9, 0.0));
    add(14, {});
    add(15, {});
    add(16, {});
    add(20, {notANumber, notANumber, notANumber});
    return variables;
}

// File 50: columns 51 (3 values) and 52 (text), merged column 53 (3 values), empty column 54.
QList<DataFile> projectFiles()
{
    const auto column = [](int id, qsizetype count) {
        DataColumn c;
        c.id = testId(id);
        c.setValues(QList<double>(count, 2.0));
        return c;
    };
    DataFile file;
    file.id = testId(50);
    DataColumn text = column(52, 3);
    text.stringValues = QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    file.columns = {column(51, 3), text, column(54, 0)};
    file.mergedColumns = {column(53, 3)};
    return {file};
}

// A frame list of variables with the given times and variable numbers.
S::Variables variableFrames(std::optional<int> x, QList<double> times, QList<int> ids)
{
    S::Variables source {x ? std::optional(testId(*x)) : std::nullopt, {}};
    for (qsizetype i = 0; i < times.size(); ++i)
        source.frames.push_back({testId(900 + static_cast<int>(i)), times[i], testId(ids[i]), std::nullopt});
    return source;
}

S::LoadedFileColumns columnFrames(int file, std::optional<int> x, QList<int> ids)
{
    S::LoadedFileColumns source {testId(file), x ? std::optional(testId(*x)) : std::nullopt, {}};
    for (qsizetype i = 0; i < ids.size(); ++i)
        source.frames.push_back(
            {testId(900 + static_cast<int>(i)), static_cast<double>(i), testId(ids[i]), std::nullopt});
    return source;
}

QString missingVariable(int id)
{
    return QStringLiteral("The animation variable ") + testIdText(id) + QStringLiteral(" is missing.");
}

QString missingColumn(int id)
{
    return QStringLiteral("The animation column ") + testIdText(id) + QStringLiteral(" is missing.");
}

// The description of the error validate() throws, or an empty text when the source passes.
QString validation(const AnimatedLineSource &source)
{
    try {
        AnimatedLineSourceValidator::validate(source, projectVariables(), projectFiles());
    } catch (const AnimationError &error) {
        return error.errorDescription();
    }
    return {};
}

} // namespace

TEST(AnimatedLineSourceValidator, ChecksRunInOrderAndStopAtTheFirstProblem)
{
    struct Case
    {
        const char *what;
        AnimatedLineSource source;
        QString message;
    };
    const Case cases[] = {
        {"no frames, even with a missing x", variableFrames(99, {}, {}),
            QStringLiteral("Select at least one animation frame.")},
        {"a time that is not a number", variableFrames(std::nullopt, {0.0, notANumber}, {3, 3}),
            QStringLiteral("Frame 2 needs a finite time value.")},
        {"a repeated time", variableFrames(std::nullopt, {0.0, 1.0, 1.0}, {3, 3, 3}),
            QStringLiteral("Frame times must be strictly increasing without duplicates.")},
        {"a decreasing time", variableFrames(std::nullopt, {0.0, 2.0, 1.0}, {3, 3, 3}),
            QStringLiteral("Frame times must be strictly increasing without duplicates.")},
        {"an infinite time before the order", variableFrames(std::nullopt, {0.0, infinity}, {3, 3}),
            QStringLiteral("Frame 2 needs a finite time value.")},
        {"one finite frame", variableFrames(std::nullopt, {7.0}, {3}), {}},
        {"a missing shared x", variableFrames(99, {0.0}, {3}), missingVariable(99)},
        {"a missing frame variable", variableFrames(3, {0.0, 1.0}, {3, 98}), missingVariable(98)},
        {"a frame shorter than the shared x", variableFrames(5, {0.0, 1.0}, {5, 4}),
            QStringLiteral("Frame 2 has 4 values, but its x-axis has 5.")},
        {"frames of unequal length without a shared x", variableFrames(std::nullopt, {0.0, 1.0}, {3, 4}),
            QStringLiteral("Frame 2 has 4 values, but its x-axis has 3.")},
        {"an empty frame", variableFrames(std::nullopt, {0.0, 1.0}, {3, 10}), QStringLiteral("Frame 2 has no values.")},
        {"an empty frame and an empty shared x", variableFrames(10, {0.0}, {10}),
            QStringLiteral("Frame 1 has no values.")},
        {"frames of nothing but NaN", variableFrames(3, {0.0, 1.0}, {20, 20}), {}},
        {"columns, a merged one among them", columnFrames(50, 51, {51, 53}), {}},
        {"a text column with the right id", columnFrames(50, std::nullopt, {51, 52}), missingColumn(52)},
        {"a missing shared x column", columnFrames(50, 99, {51}), missingColumn(99)},
        {"an empty column", columnFrames(50, std::nullopt, {51, 54}), QStringLiteral("Frame 2 has no values.")},
        {"a file that is gone", columnFrames(60, 99, {98}),
            QStringLiteral("The loaded file used by this animation is missing.")},
        {"long variables of 10, 10 and 9 values", S::VariableLongTable {testId(11), testId(12), testId(13)},
            QStringLiteral("Long animation roles must have equal lengths (Time: 10, X: 10, Value: 9).")},
        {"three empty long variables", S::VariableLongTable {testId(14), testId(15), testId(16)},
            QStringLiteral("Select at least one animation frame.")},
        {"a long time variable used as value, even when missing",
            S::VariableLongTable {testId(99), testId(2), testId(99)},
            QStringLiteral("Time, X, and Value must use different variables or columns.")},
        {"the first missing long variable", S::VariableLongTable {testId(11), testId(97), testId(98)},
            missingVariable(97)},
        {"a long column table whose file is gone",
            S::LoadedColumnLongTable {testId(60), testId(51), testId(53), testId(54)},
            QStringLiteral("The loaded file used by this animation is missing.")},
        {"a long column that is text", S::LoadedColumnLongTable {testId(50), testId(51), testId(52), testId(53)},
            missingColumn(52)},
        {"long columns of unequal length", S::LoadedColumnLongTable {testId(50), testId(51), testId(53), testId(54)},
            QStringLiteral("Long animation roles must have equal lengths (Time: 3, X: 3, Value: 0).")},
        {"long columns, the file id equal to a column's",
            S::LoadedColumnLongTable {testId(51), testId(51), testId(53), testId(52)},
            QStringLiteral("The loaded file used by this animation is missing.")},
        {"long columns reused before the file is looked up",
            S::LoadedColumnLongTable {testId(60), testId(51), testId(51), testId(53)},
            QStringLiteral("Time, X, and Value must use different variables or columns.")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(validation(c.source), c.message) << c.what;
}

TEST(AnimatedLineSourceValidator, TheErrorsCarryTheirCaseAndPayload)
{
    try {
        AnimatedLineSourceValidator::validate(
            variableFrames(5, {0.0, 1.0}, {5, 4}), projectVariables(), projectFiles());
        ADD_FAILURE() << "frames of 5 and 4 values";
    } catch (const Error &error) {
        EXPECT_EQ(error, Error::unequalSeriesLengths(1, 5, 4));
        EXPECT_EQ(error.position(), 1);
        EXPECT_EQ(error.xCount(), 5);
        EXPECT_EQ(error.yCount(), 4);
    }
    EXPECT_THROW(AnimatedLineSourceValidator::validate(
                     variableFrames(std::nullopt, {0.0, notANumber}, {3, 3}), projectVariables(), projectFiles()),
        Error);
    EXPECT_NE(Error::nonFiniteTime(1), Error::nonFiniteTime(0));
    EXPECT_NE(Error::emptyFrame(1), Error::nonFiniteTime(1));
    EXPECT_EQ(Error::missingVariable(testIdText(1)), Error::missingVariable(testIdText(1)));
}

TEST(AnimatedLineSourceValidator, EveryErrorDescription)
{
    struct Case
    {
        Error error;
        const char *description;
    };
    const Case cases[] = {
        {Error::missingVariable(testIdText(1)),
            "The animation variable 00000000-0000-4000-8000-000000000001 is missing."},
        {Error::missingColumn(testIdText(2)), "The animation column 00000000-0000-4000-8000-000000000002 is missing."},
        {Error::unequalSeriesLengths(1, 5, 4), "Frame 2 has 4 values, but its x-axis has 5."},
        {Error::emptyFrame(0), "Frame 1 has no values."},
        {Error::nonFiniteTime(1), "Frame 2 needs a finite time value."},
        {Error::frameIndexOutOfRange(4), "Animation frame 5 is outside the available range."},
        {Error::unequalLongRoleLengths(10, 10, 9),
            "Long animation roles must have equal lengths (Time: 10, X: 10, Value: 9)."},
        {Error::nonFiniteTimeRow(2), "Long animation Time contains a non-finite value at row 3."},
        {Error::mismatchedSharedXGrid(1, 2.0),
            "Frame 2 at time 2.0 does not use the same ordered X grid as the first frame."},
        {Error::mismatchedSharedXGrid(2, 0.25),
            "Frame 3 at time 0.25 does not use the same ordered X grid as the first frame."},
        {Error::mismatchedSharedXGrid(3, 1e-05),
            "Frame 4 at time 1e-05 does not use the same ordered X grid as the first frame."},
        {Error(Error::Case::emptyFrames), "Select at least one animation frame."},
        {Error(Error::Case::missingLoadedFile), "The loaded file used by this animation is missing."},
        {Error(Error::Case::nonMonotonicOrDuplicateTimes),
            "Frame times must be strictly increasing without duplicates."},
        {Error(Error::Case::noFiniteXValues), "The animation x-axis has no finite values."},
        {Error(Error::Case::noFiniteYValues), "The animation frames have no finite values."},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.error.errorDescription(), QString::fromUtf8(c.description));
        EXPECT_STREQ(c.error.what(), c.description);
    }
}

TEST(AnimatedLineSourceValidator, TheFirstEntryOfAnIdWins)
{
    // Two variables share id 1: the first, of 5 values, is the one every look-up finds.
    QList<Variable> variables;
    for (const qsizetype count : {5, 4}) {
        Variable v;
        v.id = testId(1);
        v.setData(QList<double>(count, 1.0));
        variables.push_back(std::move(v));
    }
    EXPECT_NO_THROW(AnimatedLineSourceValidator::validate(variableFrames(1, {0.0, 1.0}, {1, 1}), variables, {}));

    // Column 51 is a numeric column of 3 values among the columns and one of 2 among the merged
    // ones; column 52 is text among the columns and numeric among the merged ones.
    QList<DataFile> files = projectFiles();
    DataColumn shorter;
    shorter.id = testId(51);
    shorter.setValues({1.0, 2.0});
    DataColumn numeric;
    numeric.id = testId(52);
    numeric.setValues({1.0, 2.0, 3.0});
    files[0].mergedColumns += {shorter, numeric};
    EXPECT_NO_THROW(AnimatedLineSourceValidator::validate(columnFrames(50, 51, {51, 52, 53}), {}, files));
}

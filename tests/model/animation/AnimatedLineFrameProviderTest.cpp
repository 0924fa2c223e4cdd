// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedLineFrameProvider.h"

#include "model/animation/AnimatedLineFrameProviderError.h"
#include "model/animation/AnimationSourceAvailability.h"
#include "model/animation/AnimationTestSupport.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"

using namespace korvane::model;
using namespace korvane::test;
using LineSource = AnimatedLineSource;
using LineError = AnimatedLineFrameProviderError;

namespace {

const QList<Variable> lineVariables {animationVariable(1, "x", {0.5, 1.5, 2.5}),
    animationVariable(2, "early", {1, 2, 3}), animationVariable(3, "late", {4, 5, 6})};

std::unique_ptr<AnimatedLineFrameProviding> variableProvider(std::optional<int> x)
{
    LineSource::Variables source {x ? std::optional(testId(*x)) : std::nullopt,
        {{testId(900), 0.0, testId(2), std::nullopt}, {testId(901), 0.25, testId(3), QStringLiteral("second")}}};
    return AnimatedLineFrameProviderFactory::make(source, lineVariables, {});
}

} // namespace

TEST(AnimatedLineFrameProviderTest, VariableFramesShareTheXVariableAndNameThemselvesByTheirY)
{
    const auto provider = variableProvider(1);
    EXPECT_EQ(provider->frameCount(), 2);
    EXPECT_EQ(provider->frameTimes(), (QList<double> {0.0, 0.25}));
    EXPECT_EQ(provider->frame(0),
        (ResolvedAnimatedLineFrame {testId(900), 0, 0.0, QStringLiteral("early"), {0.5, 1.5, 2.5}, {1, 2, 3}}));
    EXPECT_EQ(provider->frame(1),
        (ResolvedAnimatedLineFrame {testId(901), 1, 0.25, QStringLiteral("second"), {0.5, 1.5, 2.5}, {4, 5, 6}}));
}

TEST(AnimatedLineFrameProviderTest, WithoutSharedXThePointIndexIsX)
{
    EXPECT_EQ(variableProvider(std::nullopt)->frame(1).x, (QList<double> {0, 1, 2}));
}

TEST(AnimatedLineFrameProviderTest, FramesOutsideTheListAreRefused)
{
    const auto provider = variableProvider(1);
    for (const qint64 index : {qint64(-1), qint64(2)}) {
        try {
            (void)provider->frame(index);
            ADD_FAILURE() << index;
        } catch (const LineError &error) {
            EXPECT_EQ(error, LineError::frameIndexOutOfRange(index));
        }
    }
}

TEST(AnimatedLineFrameProviderTest, LoadedColumnsAreFoundAmongMergedColumnsToo)
{
    DataFile file;
    file.id = testId(50);
    file.columns = {animationColumn(51, "x", {10, 20}), animationColumn(52, "u", {1, 2})};
    file.mergedColumns = {animationColumn(53, "merged", {3, 4})};
    const LineSource::LoadedFileColumns source {testId(50), testId(51),
        {{testId(900), 1.0, testId(52), std::nullopt}, {testId(901), 2.0, testId(53), std::nullopt}}};
    const auto provider = AnimatedLineFrameProviderFactory::make(source, {}, {file});
    EXPECT_EQ(provider->frame(1),
        (ResolvedAnimatedLineFrame {testId(901), 1, 2.0, QStringLiteral("merged"), {10, 20}, {3, 4}}));
}

TEST(AnimatedLineFrameProviderTest, SourcesThatDoNotResolveThrowTheirError)
{
    const LineSource::Variables missingY {std::nullopt, {{testId(900), 0.0, testId(7), std::nullopt}}};
    EXPECT_THROW(AnimatedLineFrameProviderFactory::make(missingY, lineVariables, {}), LineError);
    const LineSource::LoadedFileColumns missingFile {
        testId(50), std::nullopt, {{testId(900), 0.0, testId(52), std::nullopt}}};
    try {
        (void)AnimatedLineFrameProviderFactory::make(missingFile, {}, {});
        ADD_FAILURE();
    } catch (const LineError &error) {
        EXPECT_EQ(error, LineError(LineError::Case::missingLoadedFile));
    }
    try {
        (void)AnimatedLineFrameProviderFactory::make(
            LineSource::VariableLongTable {testId(1), testId(2), testId(3)}, lineVariables, {});
        ADD_FAILURE();
    } catch (const AnimationSourceUnavailableError &error) {
        EXPECT_EQ(error.availability().kind, AnimationSourceAvailability::Case::legacyLongUnsupported);
    }
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibFigureExportError.h"
#include "export/snapshot/MatplotlibFigureExportTarget.h"
#include "export/snapshot/MatplotlibFigureSnapshotBuilder.h"

#include <gtest/gtest.h>

using namespace korvane::exporting;

TEST(MatplotlibFigureExportErrorTest, DescriptionsPrefixTheDetail)
{
    const QString detail = QStringLiteral("x.");
    EXPECT_EQ(MatplotlibFigureExportError::unsupportedFigure(detail).errorDescription(),
        QStringLiteral("This figure cannot yet be exported to Matplotlib. x."));
    EXPECT_EQ(MatplotlibFigureExportError::missingData(detail).errorDescription(),
        QStringLiteral("The figure data could not be resolved. x."));
    EXPECT_EQ(MatplotlibFigureExportError::inconsistentData(QString()).errorDescription(),
        QStringLiteral("The figure data is inconsistent. "));
    EXPECT_EQ(MatplotlibFigureExportError::validationFailed(detail).errorDescription(),
        QStringLiteral("The generated Matplotlib package could not be validated. x."));
    EXPECT_EQ(MatplotlibFigureExportError::figureNotFound().errorDescription(),
        QStringLiteral("The selected figure no longer exists."));
    EXPECT_EQ(MatplotlibFigureExportError::noVisiblePlot().errorDescription(),
        QStringLiteral("The selected figure has no visible configured plot to export."));
    EXPECT_EQ(MatplotlibFigureExportError::invalidFileName().errorDescription(),
        QStringLiteral("Choose a file name containing at least one letter or number."));
}

TEST(MatplotlibFigureExportErrorTest, EqualityComparesKindAndDetail)
{
    EXPECT_NE(MatplotlibFigureExportError::inconsistentData("a"), MatplotlibFigureExportError::inconsistentData("b"));
    EXPECT_EQ(MatplotlibFigureExportError::figureNotFound(), MatplotlibFigureExportError::figureNotFound());
    EXPECT_NE(MatplotlibFigureExportError::figureNotFound(), MatplotlibFigureExportError::noVisiblePlot());
}

TEST(MatplotlibFigureExportTargetTest, IdIsUpperCaseAndSurvivesRename)
{
    MatplotlibFigureExportTarget zero {QStringLiteral("A"), QStringLiteral("1 plot"), QUuid()};
    EXPECT_EQ(zero.id(), QStringLiteral("figure:00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(zero.id().size(), 43);
    const QUuid id(QStringLiteral("{abcdef01-2345-6789-abcd-ef0123456789}"));
    MatplotlibFigureExportTarget target {QStringLiteral("Before"), QString(), id};
    const QString before = target.id();
    target.name = QStringLiteral("After");
    EXPECT_EQ(target.id(), before);
    EXPECT_EQ(before, QStringLiteral("figure:ABCDEF01-2345-6789-ABCD-EF0123456789"));
}

TEST(MatplotlibFigureSnapshotBuilderTest, AnimationBudgetIsAnEighthUpToOneGiB)
{
    EXPECT_EQ(MatplotlibFigureSnapshotBuilder::animationByteBudget(4'294'967'296ULL), 536'870'912);
    EXPECT_EQ(MatplotlibFigureSnapshotBuilder::animationByteBudget(8'589'934'592ULL), 1'073'741'824);
    EXPECT_EQ(MatplotlibFigureSnapshotBuilder::animationByteBudget(64'000'000'000ULL), 1'073'741'824);
    EXPECT_EQ(MatplotlibFigureSnapshotBuilder::animationByteBudget(0), 1);
}

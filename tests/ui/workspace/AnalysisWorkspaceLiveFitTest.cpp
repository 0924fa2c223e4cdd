// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceEnvironment.h"
#include "ui/workspace/AnalysisWorkspaceFittedContent.h"
#include "ui/workspace/AnalysisWorkspaceLiveFitPolicy.h"

#include "common/TestSupport.h"

#include <QtWidgets/QScrollArea>

#include <gtest/gtest.h>

#include <limits>

using namespace korvane::ui;
namespace Fit = AnalysisWorkspaceLiveFitPolicy;

TEST(AnalysisWorkspaceLiveFitPolicy, ScalesToFitAndUpscales)
{
    const AnalysisWorkspaceLiveFit fit = Fit::fit({800, 600}, {1600, 1200}, {0, 0}, true);
    EXPECT_EQ(fit.scale, 2);
    EXPECT_EQ(fit.scaledSize, QSizeF(1600, 1200));
    EXPECT_FALSE(fit.requiresScrolling);
    EXPECT_EQ(Fit::fit({800, 600}, {1600, 1200}, {0, 0}, false).scale, 1);
}

TEST(AnalysisWorkspaceLiveFitPolicy, NeverShrinksBelowEightyPercentOfTheMinimum)
{
    const AnalysisWorkspaceLiveFit fit = Fit::fit({800, 600}, {400, 600}, {640, 520}, true);
    EXPECT_DOUBLE_EQ(fit.scale, 416.0 / 600.0);
    EXPECT_EQ(fit.minimumVisibleSize, QSizeF(512, 416));
    EXPECT_NEAR(fit.scaledSize.width(), 554.67, 0.01);
    EXPECT_DOUBLE_EQ(fit.scaledSize.height(), 416);
    EXPECT_TRUE(fit.requiresScrolling);
}

TEST(AnalysisWorkspaceLiveFitPolicy, SanitisesSizesAndScrollsOnlyBeyondHalfAPoint)
{
    const AnalysisWorkspaceLiveFit small = Fit::fit({600, 400}, {300, 300}, {0, 0}, true);
    EXPECT_EQ(small.minimumVisibleSize, QSizeF(1, 1));
    EXPECT_EQ(small.scale, 0.5);
    EXPECT_EQ(small.scaledSize, QSizeF(300, 200));
    EXPECT_FALSE(small.requiresScrolling);

    // The minimum forces 100.5 in a 100-point viewport: within half a point, no scrolling.
    EXPECT_FALSE(Fit::fit({100, 100}, {100, 100}, {125.625, 125.625}, true).requiresScrolling);
    EXPECT_TRUE(Fit::fit({100, 100}, {100, 100}, {125.7, 125.7}, true).requiresScrolling);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (double bad : {0.0, -3.0, nan, infinity})
        EXPECT_EQ(Fit::fit({bad, 100}, {50, 50}, {0, 0}, true).naturalSize, QSizeF(1, 100));
}

TEST(AnalysisWorkspaceFittedContent, TellsTheContentItsScaleAndTheOwnerItsSizeOnAppearingAndOnChange)
{
    QList<QSizeF> reported;
    auto *content = new QWidget;
    AnalysisWorkspaceFittedContent fitted(
        {800, 600}, {0, 0}, [&](const QSizeF &size) { reported.append(size); }, content);
    fitted.resize(400, 300);
    EXPECT_TRUE(reported.isEmpty());
    fitted.show();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.last(), QSizeF(400, 300));
    EXPECT_EQ(analysisWorkspaceLiveFitScale(content), 0.5);
    EXPECT_EQ(content->size(), QSize(400, 300));

    fitted.update();
    fitted.resize(400, 300);
    EXPECT_EQ(reported.size(), 1);
    fitted.resize(1600, 1000);
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported.last(), QSizeF(1333.3333333333333, 1000));
    // Centred in the width it has to spare.
    EXPECT_EQ(content->geometry(), QRect(133, 0, 1333, 1000));
    EXPECT_EQ(analysisWorkspaceLiveFitScale(&fitted), 1.0);
}

TEST(AnalysisWorkspaceFittedContent, ScrollsWhenTheMinimumDoesNotFit)
{
    auto *content = new QWidget;
    AnalysisWorkspaceFittedContent fitted({800, 600}, {640, 520}, {}, content);
    fitted.resize(400, 600);
    fitted.show();
    EXPECT_TRUE(fitted.fit().requiresScrolling);
    EXPECT_EQ(fitted.scrollArea()->widget()->width(), 555);
    // Centred in the height, which fits.
    EXPECT_EQ(content->y(), qRound((600 - 416) / 2.0));
}

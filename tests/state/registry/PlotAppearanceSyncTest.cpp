// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using Field = state::AppStateField;

class PlotAppearanceSyncTest : public AppStateTest
{
protected:
    model::ChartAppearanceSettings activeFigureUI() const { return appState.activeFigure()->ui; }
};

TEST_F(PlotAppearanceSyncTest, APagesStyleReachesTheFigureAndTheOtherPagesWithTheNextFigureChange)
{
    model::ChartAppearanceSettings histogram = appState.histogramUI();
    histogram.xTickCount = 9;
    appState.histogramUI.set(histogram);

    EXPECT_EQ(appState.figureUI().xTickCount, 9);
    EXPECT_EQ(activeFigureUI().xTickCount, 9);
    EXPECT_NE(appState.xyPlotUI().xTickCount, 9);

    model::ChartAppearanceSettings figure = appState.figureUI();
    figure.xAxisLabel = QStringLiteral("only the label");
    appState.figureUI.set(figure);
    for (const model::ChartAppearanceSettings *page : {&appState.xyPlotUI(), &appState.analysisUI(), &appState.cdfUI(),
             &appState.esScalingUI(), &appState.histogramUI()}) {
        EXPECT_EQ(page->xTickCount, 9);
        EXPECT_NE(page->xAxisLabel, QStringLiteral("only the label"));
    }
}

TEST_F(PlotAppearanceSyncTest, APageChangeOfAxesOnlyLeavesTheFigureAlone)
{
    model::ChartAppearanceSettings cdf = appState.cdfUI();
    cdf.xMin = -3;
    cdf.xLogScale = !cdf.xLogScale;
    FieldRecorder recorder(appState);
    appState.cdfUI.set(cdf);
    EXPECT_EQ(recorder.fields, QList<Field> {Field::cdfUI});
    EXPECT_NE(appState.figureUI().xMin, -3.0);
}

TEST_F(PlotAppearanceSyncTest, WithoutAnActiveFigureNothingIsLoadedOrWrittenBack)
{
    const QList<model::Figure> stored = figures.figures();
    figures.setActiveFigureId(QUuid::createUuid());
    const model::ChartAppearanceSettings current = appState.figureUI();
    appState.loadActiveFigureUI();
    EXPECT_EQ(appState.figureUI(), current);

    model::ChartAppearanceSettings changed = current;
    changed.fontName = QStringLiteral("Courier");
    appState.figureUI.set(changed);
    EXPECT_EQ(figures.figures(), stored);
    EXPECT_EQ(appState.xyPlotUI().fontName, QStringLiteral("Courier"));
}

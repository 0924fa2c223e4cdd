// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotWidget.h"

#include "model/annotation/AnnotationManager.h"

#include "state/core/AppStateTestSupport.h"

#include <QtTest/QTest>

using namespace korvane;
using namespace korvane::test;

TEST(FigurePlotWidget, PaintsTheFigureAndDeletesTheSelectedAnnotation)
{
    StateHarness harness;
    state::AppState &appState = harness.make();
    ui::FigurePlotWidget widget(appState);
    ui::FigurePlotView &view = widget.view();
    view.workspaceId = appState.figure().activeFigureId();
    std::optional<QUuid> selected;
    view.selectedAnnotationID = ui::bindingTo(selected);
    QSizeF reported;
    view.onChartCanvasSizeChange = [&](const QSizeF &size) { reported = size; };
    widget.resize(420, 300);
    widget.show();
    EXPECT_FALSE(widget.grab().toImage().isNull());
    EXPECT_EQ(reported, QSizeF(420, 300));
    EXPECT_GT(view.lastPlotAreaSize.width(), 200);

    const QString key = QStringLiteral("figure:") + view.workspaceId.toString(QUuid::WithoutBraces).toUpper();
    model::PlotAnnotation annotation;
    appState.annotationManager().add(annotation, key);
    selected = annotation.id;
    QTest::keyClick(&widget, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(appState.annotationManager().annotations(key).size(), 1);
    QTest::keyClick(&widget, Qt::Key_Delete);
    EXPECT_TRUE(appState.annotationManager().annotations(key).isEmpty());
    EXPECT_FALSE(selected);
}

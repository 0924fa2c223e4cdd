// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/heatmap/HeatMapChartWidget.h"

#include <QtCore/QMap>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace korvane;

namespace {

model::Variable series(const QList<double> &values)
{
    model::Variable made;
    made.setData(values);
    return made;
}

struct WidgetFixture
{
    std::shared_ptr<model::HeatMapCard> card = std::make_shared<model::HeatMapCard>();
    QList<model::Variable> variables {series({0.3, 5.2, 9.7}), series({0.1, 2.4, 4.9}), series({1, 2, 3})};

    WidgetFixture()
    {
        *card = model::HeatMapCard(variables[0].id, variables[1].id, variables[2].id, std::nullopt,
            model::HeatMapCardPurpose::scalarField);
    }

    render::HeatMapChart::Inputs inputs() const
    {
        render::HeatMapChart::Inputs made;
        auto cell = card;
        made.card = {[cell] { return *cell; }, [cell](const model::HeatMapCard &value) { *cell = value; }};
        made.variables = variables;
        made.allowsAnnotationEditing = true;
        return made;
    }
};

} // namespace

TEST(HeatMapChartWidgetTest, TheGridArrivesOffTheMainThreadOnceShown)
{
    WidgetFixture fixture;
    ui::HeatMapChartWidget widget(fixture.inputs());
    widget.resize(800, 700);
    EXPECT_EQ(widget.chart().body(), render::HeatMapChart::Body::runPlaceholder);
    QSignalSpy arrived(&widget, &ui::HeatMapChartWidget::gridDataChanged);
    QTest::qWait(50);
    EXPECT_EQ(arrived.count(), 0); // nothing runs while hidden

    widget.show();
    ASSERT_TRUE(arrived.wait(5000));
    ASSERT_TRUE(widget.chart().state().gridData);
    EXPECT_EQ(widget.chart().state().gridData->sourceKey, widget.chart().gridTaskKey());
    EXPECT_EQ(widget.chart().state().gridData->xMax, 10.0);

    // A change of a key field prepares again; the old grid stays until the new one arrives.
    fixture.card->colorScheme = QStringLiteral("magma");
    widget.inputsChanged();
    EXPECT_TRUE(widget.chart().state().gridData);
    ASSERT_TRUE(arrived.wait(5000));
    EXPECT_EQ(widget.chart().state().gridData->sourceKey, widget.chart().gridTaskKey());

    // Hidden, a changed key starts nothing.
    widget.hide();
    fixture.card->colorScheme = QStringLiteral("plasma");
    widget.inputsChanged();
    EXPECT_FALSE(arrived.wait(200));
}

TEST(HeatMapChartWidgetTest, DraggingAnAxisLabelMovesItWithinLimits)
{
    WidgetFixture fixture;
    ui::HeatMapChartWidget widget(fixture.inputs());
    widget.resize(800, 700);
    QSignalSpy arrived(&widget, &ui::HeatMapChartWidget::gridDataChanged);
    widget.show();
    ASSERT_TRUE(arrived.wait(5000));

    const render::HeatMapChartLayout layout = widget.chart().layout(QSizeF(widget.size()));
    const QPoint start = widget.chart()
                             .axisLabelHitRect(layout, render::HeatMapChart::AxisLabelDragAxis::x)
                             .center()
                             .toPoint();
    QTest::mousePress(&widget, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(400, -30)), widget.mapToGlobal(QPointF(start)),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, start + QPoint(400, -30));
    EXPECT_EQ(fixture.card->xAxisLabelXOffset, 180.0);
    EXPECT_EQ(fixture.card->xAxisLabelYOffset, -30.0);
    EXPECT_FALSE(widget.chart().state().xAxisLabelDragStartOffsets);
}

TEST(HeatMapChartWidgetTest, TheFitContourTaskRunsOnceTheGridIsShown)
{
    WidgetFixture fixture;
    render::HeatMapChart::Inputs inputs = fixture.inputs();
    model::HeatMapFitCard fit;
    fit.overlayHeatMapCardId = fixture.card->id;
    inputs.fitCards = {fit};
    inputs.gaussianFitResults.insert(fit.id, model::HeatMapGaussian2DFitResult {});
    auto statuses = std::make_shared<QMap<QUuid, QString>>();
    inputs.setHeatMapContourStatus = [statuses](const QUuid &id, const QString &text) { statuses->insert(id, text); };
    ui::HeatMapChartWidget widget(inputs);
    widget.resize(400, 400);
    QSignalSpy arrived(&widget, &ui::HeatMapChartWidget::gridDataChanged);
    widget.show();
    ASSERT_TRUE(arrived.wait(5000));
    // Without an engine the call fails like an engine that is not ready.
    EXPECT_EQ(statuses->value(fit.id), QStringLiteral("Matplotlib: failed (install matplotlib) → fallback"));
    EXPECT_TRUE(widget.chart().state().fitMatplotlibContours.isEmpty());
}

TEST(HeatMapChartWidgetTest, TheFitSurfaceTaskBuildsItsImagesOffTheMainThread)
{
    WidgetFixture fixture;
    render::HeatMapChart::Inputs inputs = fixture.inputs();
    model::HeatMapFitCard fit;
    fit.overlayHeatMapCardId = fixture.card->id;
    fit.showSurface = true;
    fit.showContours = false;
    model::HeatMapGaussian2DFitResult result;
    result.amplitude = 1;
    result.x0 = result.y0 = 3;
    result.sigmaX = result.sigmaY = 1;
    inputs.fitCards = {fit};
    inputs.gaussianFitResults.insert(fit.id, result);
    ui::HeatMapChartWidget widget(inputs);
    widget.resize(400, 400);
    QSignalSpy arrived(&widget, &ui::HeatMapChartWidget::gridDataChanged);
    widget.show();
    ASSERT_TRUE(arrived.wait(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget.chart().state().fitSurfaceImages.contains(fit.id); }, 10000));
    EXPECT_EQ(widget.chart().state().fitSurfaceImages.value(fit.id).width, 256);
}

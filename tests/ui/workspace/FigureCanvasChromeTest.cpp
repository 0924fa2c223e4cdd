// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureCanvasChrome.h"

#include "ui/controls/KorvaneTextLabel.h"
#include "ui/workspace/CardHeaderActionButton.h"
#include "ui/workspace/FigureEmptyState.h"

#include <QtGui/QValidator>
#include <QtTest/QTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;
using Precision = FigureLayerAxesPrecision;

namespace {

void settleChrome()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(FigureLayerAxesPreference, ThePlotRectangleWinsUnlessItIsEmpty)
{
    const QRectF content(0, 38, 600, 400);
    const QRectF plot(60, 50, 500, 320);
    const struct
    {
        const char *name;
        FigureLayerAxesPreference::Value value;
        QRectF axes;
    } cases[] = {
        {"nothing reported", {}, QRectF()},
        {"content only", {{Precision::content, content}}, content},
        {"content and plot", {{Precision::content, content}, {Precision::plot, plot}}, plot},
        {"an empty plot", {{Precision::content, content}, {Precision::plot, QRectF(10, 10, 0, 30)}}, content},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FigureLayerAxesPreference::axes(row.value), row.axes);
    }
    // Two reports of one precision give their union.
    const auto merged = FigureLayerAxesPreference::combined(
        {{Precision::plot, QRectF(0, 0, 10, 10)}}, {{Precision::plot, QRectF(20, 5, 10, 10)}});
    EXPECT_EQ(merged.value(Precision::plot), QRectF(0, 0, 30, 15));
}

TEST(FigureLayerAxesPreference, AReporterIsScaledByItsFrameAgainstItsSize)
{
    // Drawn at half size: the rectangle shrinks with it.
    EXPECT_EQ(
        FigureLayerAxesPreference::reportedRect(QSizeF(400, 200), QRectF(10, 20, 200, 100), QRectF(40, 20, 300, 160)),
        QRectF(30, 30, 150, 80));
    // No width: unscaled.
    EXPECT_EQ(FigureLayerAxesPreference::reportedRect(QSizeF(0, 50), QRectF(5, 5, 0, 50), QRectF(0, 0, 0, 50)),
        QRectF(5, 5, 0, 50));
}

TEST(FigureCanvasChrome, TheOverlayHearsTheCanvasAxesBelowTheBandAndTheToolColumn)
{
    QWidget *plotArea = nullptr;
    QRectF heardAxes;
    QRectF heardToolbar;
    FigureCanvasChrome chrome(
        [&] {
            auto *canvas = new QWidget;
            auto *column = new QVBoxLayout(canvas);
            column->setContentsMargins(20, 10, 20, 10);
            plotArea = new QWidget;
            column->addWidget(plotArea);
            figureLayerAxes(*canvas, Precision::content);
            return canvas;
        },
        [] {
            return new FigureAnnotationToolbarColumn({new QWidget, new QWidget});
        },
        [&](FigureCanvasChrome &owner) {
            auto *overlay = new QWidget;
            QObject::connect(&owner, &FigureCanvasChrome::layerGeometryChanged, overlay,
                [&](const QRectF &axes, const QRectF &toolbar) {
                    heardAxes = axes;
                    heardToolbar = toolbar;
                });
            return overlay;
        });
    chrome.resize(634, 438);
    chrome.show();
    settleChrome();
    EXPECT_EQ(heardAxes, QRectF(0, 38, 600, 400));
    EXPECT_EQ(heardToolbar, QRectF(600, 0, 34, 438));

    // A plot reporter beats the content one.
    new FigureLayerAxesReporter(*plotArea, Precision::plot);
    settleChrome();
    EXPECT_EQ(heardAxes, QRectF(20, 48, 560, 380));
    EXPECT_EQ(chrome.axes(), heardAxes);
}

TEST(FigureAnnotationToolbarColumn, ManyToolsScrollInA34PointColumnWithItsRuleOnTheLeadingEdge)
{
    QList<QWidget *> tools;
    for (int i = 0; i < 30; ++i) {
        auto *tool = new QWidget;
        tool->setFixedSize(26, 26);
        tools.append(tool);
    }
    FigureAnnotationToolbarColumn column(tools);
    column.resize(34, 200);
    column.show();
    settleChrome();
    EXPECT_EQ(column.width(), 34);
    EXPECT_EQ(column.ruleRect(), QRect(0, 0, 1, 200));
    EXPECT_GT(column.scrollArea()->widget()->height(), 200);
}

TEST(FigureEmptyState, EachModeShowsItsOwnTexts)
{
    using Mode = model::AnalysisWorkspaceMode;
    const struct
    {
        Mode mode;
        const char *title, *symbol, *message;
    } cases[] = {
        {Mode::xy, "Start an X&Y plot", "chart.xyaxis.line",
            "Use Add Plot in Layers to plot one variable against another, or Run Analysis to fit a distribution."},
        {Mode::heatMap, "Map a value over X and Y", "square.grid.3x3.fill",
            "Use Add Plot in Layers to add a heat map, or an animated field for data that changes over time."},
        {Mode::plot3D, "Start a 3D plot", "cube",
            "Use Add Plot in Layers to add a surface, scatter or line plot in three dimensions."},
        {Mode::correlations, "Compare many variables", "tablecells",
            "Use Add Plot in Layers to add a correlation view, then choose the variables to compare."},
        {Mode::charts, "Start a chart", "chart.pie",
            "Use Add Plot in Layers to add a pie, donut, stacked bar or distribution chart."},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.title);
        for (const KorvaneEmptyState::Placement placement :
            {KorvaneEmptyState::Placement::plain, KorvaneEmptyState::Placement::floating}) {
            FigureEmptyState state(row.mode, placement);
            EXPECT_EQ(state.placement(), placement);
            EXPECT_EQ(state.shownTexts().title, QString::fromUtf8(row.title));
            EXPECT_EQ(state.shownTexts().systemImage, QString::fromUtf8(row.symbol));
            EXPECT_EQ(state.shownTexts().message, QString::fromUtf8(row.message));
            QStringList shown;
            for (const KorvaneTextLabel *label : state.findChildren<KorvaneTextLabel *>())
                shown.append(label->text());
            EXPECT_EQ(shown, (QStringList {QString::fromUtf8(row.title), QString::fromUtf8(row.message)}));
        }
        // Centred over a canvas, the message gets every line it wraps onto.
        QWidget canvas;
        auto *stack = new QGridLayout(&canvas);
        auto *state = new FigureEmptyState(row.mode, KorvaneEmptyState::Placement::floating);
        stack->addWidget(state, 0, 0, Qt::AlignCenter);
        canvas.resize(700, 500);
        canvas.show();
        settleChrome();
        const KorvaneTextLabel *message = state->findChildren<KorvaneTextLabel *>().last();
        EXPECT_GE(message->height(), message->heightForWidth(message->width()));
    }
}

TEST(CardHeaderActionButton, AClickEndsTextEditingFirstAndRunsOnlyWhenTheFieldLetsGo)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *field = new QLineEdit;
    column->addWidget(field);
    QStringList events;
    QObject::connect(field, &QLineEdit::editingFinished, field, [&] { events.append(QStringLiteral("committed")); });
    auto *button = new CardHeaderActionButton(
        QStringLiteral("Run"), QStringLiteral("play.rectangle"), false, [&] { events.append(QStringLiteral("run")); });
    column->addWidget(button);
    window.show();
    window.activateWindow();
    settleChrome();
    ASSERT_EQ(button->editingWindow(), &window);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Run"));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Run"));

    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("12"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(events, (QStringList {QStringLiteral("committed"), QStringLiteral("run")}));
    EXPECT_FALSE(field->hasFocus());

    // A field that rejects its text keeps the editing: the click does nothing.
    events.clear();
    field->setValidator(new QIntValidator(100, 200, field));
    field->setText(QStringLiteral("5"));
    field->setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(events.isEmpty());
}

TEST(CardHeaderActionButton, WithoutAWindowTheActionRunsAtOnceAndADisabledButtonDoesNothing)
{
    int runs = 0;
    CardHeaderActionButton loose(QStringLiteral("Data"), QStringLiteral("tablecells"), false, [&] { ++runs; });
    EXPECT_FALSE(loose.editingWindow());
    loose.click();
    EXPECT_EQ(runs, 1);

    QWidget window;
    auto *disabled
        = new CardHeaderActionButton(QStringLiteral("Data"), QStringLiteral("tablecells"), true, [&] { ++runs; });
    (new QVBoxLayout(&window))->addWidget(disabled);
    window.show();
    settleChrome();
    QTest::mouseClick(disabled, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(disabled->isEnabled());
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceFigureContainer.h"
#include "ui/workspace/AnalysisWorkspaceEnvironment.h"
#include "ui/workspace/AnalysisWorkspacePanelRail.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <limits>

using namespace korvane::ui;
using Layout = AnalysisWorkspaceFigureLayout;
using Section = AnalysisWorkspaceInspectorSection;
using SectionAvailability = AnalysisWorkspaceInspectorAvailability;

namespace {

const AnalysisWorkspaceFigureContainerMetrics metrics;

AnalysisWorkspaceFigureContainerGeometry geometry(double width, double height, std::optional<bool> left = std::nullopt,
    bool rightCollapsed = false, double inspectorWidth = 320)
{
    return AnalysisWorkspaceFigureContainerGeometry::make(
        metrics, {width, height}, left, rightCollapsed, inspectorWidth);
}

} // namespace

TEST(AnalysisWorkspaceFigureContainerMetrics, TheHostsMeasures)
{
    EXPECT_EQ(metrics.railWidth, 44);
    EXPECT_EQ(metrics.expandedThreshold, QSizeF(1180, 560));
    EXPECT_EQ(metrics.compactThreshold, QSizeF(760, 430));
    EXPECT_EQ(metrics.minimumContentWidth, 240);
    EXPECT_EQ(metrics.drawerMaximumWidth, 300);
    EXPECT_EQ(metrics.miniDrawerWidth, 260);
    EXPECT_EQ(metrics.inspectorMinWidth, 260);
    EXPECT_EQ(metrics.inspectorDefaultWidth, 320);
    EXPECT_EQ(metrics.inspectorMaxWidth, 420);
    EXPECT_EQ(metrics.inspectorMaxFraction, 0.4);
    EXPECT_EQ(metrics.floatingPanelPadding, 12);
    EXPECT_EQ(metrics.leftRailLabelHeight, 212);
}

TEST(AnalysisWorkspaceFigureContainerMetrics, SizeClassesNeedBothDimensions)
{
    EXPECT_EQ(metrics.layout({1180, 560}), Layout::expanded);
    EXPECT_EQ(metrics.layout({1179, 900}), Layout::compact);
    EXPECT_EQ(metrics.layout({1180, 559}), Layout::compact);
    EXPECT_EQ(metrics.layout({1500, 429}), Layout::minimal);
    EXPECT_EQ(metrics.layout({760, 430}), Layout::compact);
    EXPECT_EQ(metrics.layout({std::numeric_limits<double>::quiet_NaN(), 900}), Layout::minimal);
}

TEST(AnalysisWorkspaceFigureContainerMetrics, DockedInspectorWidths)
{
    const std::tuple<double, double, double, double> cases[] = {{320, 1444, 300, 320}, {500, 1444, 300, 420},
        {100, 1444, 300, 260}, {320, 600, 44, 260}, {320, 400, 44, 178}, {320, 200, 44, 78}, {320, 20, 44, 0}};
    for (const auto &[width, total, reserved, expected] : cases)
        EXPECT_DOUBLE_EQ(metrics.dockedInspectorWidth(width, total, reserved), expected) << width << " " << total;
}

TEST(AnalysisWorkspaceFigureContainerMetrics, ResizeDragsFollowThePointerWithinBounds)
{
    EXPECT_EQ(metrics.resizedInspectorWidth(320, -50, 1444, 300), 370);
    EXPECT_EQ(metrics.resizedInspectorWidth(320, -200, 1444, 300), 420);
    EXPECT_EQ(metrics.resizedInspectorWidth(320, 100, 1444, 300), 260);
    // Without a captured start the default width is the start.
    EXPECT_EQ(metrics.resizedInspectorWidth(std::nullopt, -30, 1444, 300), 350);
}

TEST(AnalysisWorkspaceFigureContainerGeometry, DockedFloatingAndRailLayouts)
{
    const AnalysisWorkspaceFigureContainerGeometry open = geometry(1444, 800);
    EXPECT_TRUE(open.showsDockedDrawer());
    EXPECT_EQ(open.reservedLeadingWidth, 300);
    EXPECT_EQ(open.contentWidth, 824);
    EXPECT_EQ(open.rightWidth, 320);

    const AnalysisWorkspaceFigureContainerGeometry closed = geometry(1444, 800, false);
    EXPECT_EQ(closed.reservedLeadingWidth, 44);
    EXPECT_EQ(closed.contentWidth, 1080);
    EXPECT_EQ(closed.leadingObstruction, 0);

    const AnalysisWorkspaceFigureContainerGeometry floating = geometry(800, 600, true);
    EXPECT_EQ(floating.layout, Layout::compact);
    EXPECT_TRUE(floating.drawerFloats);
    EXPECT_EQ(floating.drawerWidth, 260);
    EXPECT_EQ(floating.reservedLeadingWidth, 44);
    EXPECT_EQ(floating.contentWidth, 436);
    EXPECT_EQ(floating.leadingObstruction, 216);

    // Without a choice the drawer follows the size class.
    EXPECT_TRUE(geometry(1180, 560).isLeftExpanded);
    EXPECT_FALSE(geometry(1179, 560).isLeftExpanded);
    EXPECT_FALSE(geometry(1180, 559).isLeftExpanded);
    EXPECT_EQ(geometry(900, 500, true).leadingObstruction, 216);
    EXPECT_EQ(geometry(900, 500, false).leadingObstruction, 0);

    const AnalysisWorkspaceFigureContainerGeometry railed = geometry(1444, 800, true, true);
    EXPECT_EQ(railed.rightWidth, 44);
    // The inspector gives way to half of a small room; in none at all, nothing is left.
    EXPECT_EQ(geometry(100, 100, true).rightWidth, 28);
    EXPECT_EQ(geometry(40, 100, true).contentWidth, 0);
}

TEST(AnalysisWorkspaceFigureContainerGeometry, TransientPanelsSitUnderTheirButton)
{
    EXPECT_EQ(transientPanelOffset(metrics, std::nullopt, {100, 50, 800, 600}), QPointF(12, 12));
    EXPECT_EQ(transientPanelOffset(metrics, QRectF(130, 60, 80, 26), {100, 50, 800, 600}), QPointF(30, 40));
}

TEST(AnalysisWorkspaceFigureContainerGeometry, RailButtonsOpenTheirSectionAndNeverCloseOne)
{
    const QList<AnalysisWorkspaceInspectorSectionSpec> specs {{Section::variables, SectionAvailability::enabled()},
        {Section::results, SectionAvailability::disabled(QStringLiteral("no"))},
        {Section::formatting, SectionAvailability::enabled()}};
    EXPECT_EQ(openSectionAfterRailButton(specs, QString(), Section::formatting), QStringLiteral("formatting"));
    EXPECT_EQ(openSectionAfterRailButton(specs, QStringLiteral("formatting"), Section::formatting),
        QStringLiteral("formatting"));
    EXPECT_EQ(openSectionAfterRailButton(specs, QStringLiteral("__collapsed__"), Section::variables),
        QStringLiteral("variables"));
    // A disabled section keeps what is open, or nothing.
    EXPECT_EQ(openSectionAfterRailButton(specs, QStringLiteral("formatting"), Section::results),
        QStringLiteral("formatting"));
    EXPECT_EQ(openSectionAfterRailButton(specs, QStringLiteral("__collapsed__"), Section::results),
        QStringLiteral("__collapsed__"));
}

namespace {

struct ContainerBench
{
    explicit ContainerBench(QSize size, bool withPanel = true)
    {
        AnalysisWorkspaceFigureContainer::Builders builders;
        builders.leftDrawer = [] { return new QLabel(QStringLiteral("drawer")); };
        builders.content = [this] {
            content = new QWidget;
            return content;
        };
        if (withPanel) {
            builders.transientPanel = [](AnalysisWorkspaceHeaderActionKind) {
                auto *panel = new QWidget;
                panel->setFixedSize(200, 100);
                return panel;
            };
        }
        container = std::make_unique<AnalysisWorkspaceFigureContainer>(
            metrics, key, allEnabledInspectorSectionSpecs(), bindingTo(inspectorWidth), std::nullopt,
            [this] { ++closes; }, builders, 0, false, memory);
        container->resize(size);
        container->show();
    }

    AnalysisWorkspacePanelMemory memory;
    QString key = QStringLiteral("korvane.2b.panels.test.xy");
    double inspectorWidth = 320;
    int closes = 0;
    QWidget *content = nullptr;
    std::unique_ptr<AnalysisWorkspaceFigureContainer> container;
};

} // namespace

TEST(AnalysisWorkspaceFigureContainer, PlacesDrawerFigureAndInspectorFromLeftToRight)
{
    ContainerBench bench({1444, 800});
    AnalysisWorkspaceFigureContainer &container = *bench.container;
    EXPECT_TRUE(container.leftDrawerPanel()->isVisible());
    EXPECT_EQ(container.leftDrawerPanel()->geometry(), QRect(0, 0, 300, 800));
    EXPECT_FALSE(container.leftRail()->isVisible());
    EXPECT_EQ(bench.content->geometry(), QRect(300, 0, 824, 800));
    EXPECT_EQ(container.rightSidePanel()->geometry(), QRect(1124, 0, 320, 800));
    EXPECT_FALSE(container.rightRail()->isVisible());
    EXPECT_EQ(figureCanvasLeadingObstruction(bench.content), 0);

    // The drawer collapses through the value its views find around them.
    const std::optional<AnalysisWorkspaceLeftPanelCollapse> collapse
        = analysisWorkspaceLeftPanelCollapse(container.leftDrawerPanel()->findChild<QLabel *>());
    ASSERT_TRUE(collapse);
    EXPECT_EQ(collapse->columnWidth, 44);
    collapse->perform();
    EXPECT_EQ(bench.memory.record(bench.key).leftPanelChoice(), false);
    EXPECT_FALSE(container.leftDrawerPanel()->isVisible());
    EXPECT_TRUE(container.leftRail()->isVisible());
    EXPECT_EQ(bench.content->geometry(), QRect(44, 0, 1080, 800));
    EXPECT_FALSE(analysisWorkspaceLeftPanelCollapse(bench.content));

    // The inspector collapses into its rail through its own header button.
    container.rightSidePanel()->collapseButton()->click();
    EXPECT_TRUE(container.rightRail()->isVisible());
    EXPECT_EQ(container.rightRail()->geometry(), QRect(1400, 0, 44, 800));
    EXPECT_EQ(container.rightRail()->ruleRect(), QRectF(0, 0, 1, 800));
    EXPECT_EQ(container.leftRail()->ruleRect(), QRectF(43, 0, 1, 800));
}

TEST(AnalysisWorkspaceFigureContainer, SmallContainersFloatTheDrawerOverTheFigure)
{
    ContainerBench bench({900, 500});
    AnalysisWorkspaceFigureContainer &container = *bench.container;
    EXPECT_FALSE(container.leftDrawerPanel()->isVisible());
    container.leftRail()->toggleButton()->click();
    EXPECT_EQ(bench.memory.record(bench.key).leftPanelChoice(), true);
    EXPECT_TRUE(container.leftDrawerPanel()->isVisible());
    EXPECT_EQ(container.leftDrawerPanel()->geometry(), QRect(0, 0, 260, 500));
    EXPECT_TRUE(container.leftDrawerPanel()->graphicsEffect());
    EXPECT_EQ(bench.content->x(), 44);
    EXPECT_EQ(figureCanvasLeadingObstruction(bench.content), 216);
}

TEST(AnalysisWorkspaceFigureContainer, GuidanceOpensTheDrawerOnlyBeforeAChoiceButARequestAlways)
{
    ContainerBench bench({900, 500});
    AnalysisWorkspaceFigureContainer &container = *bench.container;
    AnalysisWorkspacePanelMemory::Record &record = bench.memory.record(bench.key);
    container.setFigureNeedsLeftPanelGuidance(true);
    EXPECT_EQ(record.leftPanelChoice(), true);

    container.setLeftPanelExpanded(false);
    container.setFigureNeedsLeftPanelGuidance(false);
    container.setFigureNeedsLeftPanelGuidance(true);
    EXPECT_EQ(record.leftPanelChoice(), false);

    container.setLeftPanelExpandRequest(1);
    EXPECT_EQ(record.leftPanelChoice(), true);
}

TEST(AnalysisWorkspaceFigureContainer, RightRailButtonsOpenTheInspectorAtTheirSection)
{
    ContainerBench bench({1444, 800});
    AnalysisWorkspaceFigureContainer &container = *bench.container;
    AnalysisWorkspacePanelMemory::Record &record = bench.memory.record(bench.key);
    container.setRightPanelExpanded(false);
    record.setOpenSection(QStringLiteral("__collapsed__"));
    const QList<AnalysisWorkspaceRailSectionButton *> buttons
        = container.rightRail()->findChildren<AnalysisWorkspaceRailSectionButton *>();
    ASSERT_EQ(buttons.size(), 4);
    EXPECT_EQ(buttons[2]->toolTip(), QStringLiteral("Show Formatting"));
    buttons[2]->click();
    EXPECT_FALSE(record.isRightPanelCollapsed());
    EXPECT_EQ(record.openSection(), QStringLiteral("formatting"));
    EXPECT_TRUE(container.rightSidePanel()->isVisible());
}

TEST(AnalysisWorkspaceFigureContainer, TheResizeHandleDragsTheInspectorWithinItsBounds)
{
    ContainerBench bench({1444, 800});
    QWidget *handle = bench.container->resizeHandle();
    EXPECT_EQ(handle->geometry(), QRect(1124, 0, 8, 800));
    EXPECT_EQ(handle->accessibleName(), QStringLiteral("Resize Figure Inspector"));
    EXPECT_EQ(handle->toolTip(), QStringLiteral("Drag to resize Figure Inspector"));
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(4, 100));
    QTest::mouseMove(handle, QPoint(-1, 100)); // under the 10-point threshold
    EXPECT_EQ(bench.inspectorWidth, 320);
    QTest::mouseMove(handle, QPoint(-46, 100));
    EXPECT_EQ(bench.inspectorWidth, 370);
    EXPECT_EQ(bench.container->rightSidePanel()->width(), 370);
    QTest::mouseMove(handle, QPoint(-400, 100));
    EXPECT_EQ(bench.inspectorWidth, 420);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(-400, 100));
}

TEST(AnalysisWorkspaceFigureContainer, TheTransientPanelShowsOverABackdropThatClosesIt)
{
    ContainerBench bench({1444, 800});
    AnalysisWorkspaceFigureContainer &container = *bench.container;
    container.setActiveHeaderAction(AnalysisWorkspaceHeaderActionKind::addPlot, std::nullopt);
    ASSERT_TRUE(container.transientPanel());
    EXPECT_EQ(container.transientPanel()->pos(), QPoint(12, 12));
    EXPECT_TRUE(container.transientBackdrop()->isVisible());

    container.setActiveHeaderAction(AnalysisWorkspaceHeaderActionKind::addPlot, QRectF(330, 8, 80, 26));
    EXPECT_EQ(container.transientPanel()->pos(), QPoint(330, 38));

    // A click inside the panel does not close it; one elsewhere does, once.
    QTest::mouseClick(container.transientPanel(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(bench.closes, 0);
    QTest::mouseClick(container.transientBackdrop(), Qt::LeftButton, {}, QPoint(900, 600));
    EXPECT_EQ(bench.closes, 1);

    container.setActiveHeaderAction(std::nullopt, std::nullopt);
    EXPECT_FALSE(container.transientBackdrop()->isVisible());
}

TEST(AnalysisWorkspacePanelRail, ButtonsOfTheRails)
{
    int pressed = 0;
    AnalysisWorkspaceRailSectionButton disabled(
        {Section::results, SectionAvailability::disabled(QStringLiteral("Chart results are not available yet."))},
        [&] { ++pressed; });
    disabled.click();
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(disabled.drawnOpacity(), 0.45);
    EXPECT_EQ(disabled.toolTip(), QStringLiteral("Chart results are not available yet."));
    EXPECT_EQ(disabled.accessibleName(), QStringLiteral("Show Results"));
    EXPECT_EQ(disabled.symbol(), QStringLiteral("function"));
    EXPECT_EQ(disabled.sizeHint(), QSize(26, 26));

    AnalysisWorkspacePanelToggleButton toggle(
        AnalysisWorkspacePanelSide::right, false, QStringLiteral("Variables"), [&] { ++pressed; });
    toggle.click();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(toggle.toolTip(), QStringLiteral("Expand Variables"));
    EXPECT_EQ(toggle.accessibleName(), QStringLiteral("Expand Variables"));
    EXPECT_EQ(toggle.symbol(), QStringLiteral("sidebar.right"));

    // A rail always offers to expand, whatever it holds.
    AnalysisWorkspacePanelRail rail(AnalysisWorkspacePanelSide::left, 44, std::nullopt, {}, {});
    EXPECT_EQ(rail.toggleButton()->toolTip(), QStringLiteral("Expand Data Inspector"));
    EXPECT_EQ(rail.width(), 44);
}

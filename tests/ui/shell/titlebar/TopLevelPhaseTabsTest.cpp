// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/TopLevelPhaseTabs.h"

#include "TitlebarTestSupport.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using korvane::state::AppStateField;
using korvane::state::AppStateTab;
using korvane::ui::TopLevelPhaseTabs;
namespace Geometry = korvane::ui::TopLevelFolderTabGeometry;
using namespace Qt::StringLiterals;

namespace {

struct PhaseTabsBench : korvane::test::TitlebarBench
{
    PhaseTabsBench()
        : tabs(state, environment)
    {
        tabs.setReduceMotion(true);
        tabs.show();
        QApplication::setActiveWindow(&tabs);
    }

    TopLevelPhaseTabs tabs;
};

} // namespace

TEST(TopLevelPhaseTabs, ThePhasesAreTheThreeFolderTabs)
{
    struct Expected
    {
        const char *title;
        const char *icon;
        const char *page;
        const char *summary;
        AppStateTab activation;
        // The base help names the keys as this platform writes them.
        const char *help;
    };
    const Expected expected[] {
        {"Import & Assign", "doc.text", "02-import-and-source-files",
            "Load files, tune parsing, inspect previews, and create analysis variables.", AppStateTab::dataImport,
            "Import & Assign (Ctrl+1)"},
        {"Analyze & Plot", "chart.xyaxis.line", "04-analysis-workspaces-and-figures",
            "Choose a figure type, manage figures and layers, and run analyses.", AppStateTab::analysisWorkspace,
            "Analyze & Plot (Ctrl+2)"},
        {"Compose & Export", "rectangle.3.group", "10-compose-and-export",
            "Arrange finished figures on boards and export publication-ready artifacts.", AppStateTab::compose,
            "Compose & Export (Ctrl+3)"},
    };
    PhaseTabsBench bench;
    EXPECT_EQ(bench.tabs.size(), QSize(658, 34));
    for (int number = 1; number <= 3; ++number) {
        const Expected &e = expected[number - 1];
        const korvane::ui::TopLevelTab *tab = bench.tabs.tab(number);
        EXPECT_EQ(tab->phase().title, QString::fromUtf8(e.title));
        EXPECT_EQ(tab->phase().icon, QString::fromUtf8(e.icon));
        EXPECT_EQ(tab->phase().wikiPageID, QString::fromUtf8(e.page));
        EXPECT_EQ(tab->phase().wikiSummary, QString::fromUtf8(e.summary));
        EXPECT_EQ(tab->phase().activationTab, e.activation);
        EXPECT_EQ(tab->objectName(), u"top-level-tab-"_s + QString::number(number));
        EXPECT_EQ(tab->accessibleName(), QString::fromUtf8(e.help));
        EXPECT_EQ(tab->size(), QSize(214, 30));
        EXPECT_EQ(tab->x(), 4 + (number - 1) * 218);
        EXPECT_EQ(
            tab->toolTip(), tab->accessibleName() + u'\n' + QString::fromUtf8(e.summary).section(u'.', 0, 0) + u'.');
    }
}

TEST(TopLevelPhaseTabs, EachPageBelongsToItsPhaseOrToNone)
{
    const QList<std::pair<AppStateTab, std::optional<int>>> cases {
        {AppStateTab::dataImport, 1},
        {AppStateTab::analysis, std::nullopt},
        {AppStateTab::histogram, std::nullopt},
        {AppStateTab::cdf, std::nullopt},
        {AppStateTab::esScaling, std::nullopt},
        {AppStateTab::analysisWorkspace, 2},
        {AppStateTab::xyPlot, 2},
        {AppStateTab::heatMap, 2},
        {AppStateTab::plot3D, 2},
        {AppStateTab::correlationMatrix, 2},
        {AppStateTab::charts, 2},
        {AppStateTab::compose, 3},
        {AppStateTab::mediaGallery, std::nullopt},
    };
    PhaseTabsBench bench;
    for (const auto &[tab, phase] : cases) {
        bench.state.selectedTab.set(tab);
        EXPECT_EQ(bench.tabs.selectedPhaseNumber(), phase) << int(tab);
        for (int number = 1; number <= 3; ++number)
            EXPECT_EQ(bench.tabs.tab(number)->isSelected(), phase == number) << int(tab) << " tab " << number;
        EXPECT_EQ(bench.tabs.selectedFolderRect().isEmpty(), !phase) << int(tab);
    }
}

TEST(TopLevelPhaseTabs, ClicksAndShortcutsSelectThePhaseAndTheHeldOneChangesNothing)
{
    PhaseTabsBench bench;
    bench.state.selectedTab.set(AppStateTab::heatMap);
    QTest::mouseClick(bench.tabs.tab(2), Qt::LeftButton, {}, QPoint(107, 20));
    EXPECT_EQ(bench.state.selectedTab(), AppStateTab::analysisWorkspace);

    QTest::keyClick(&bench.tabs, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(bench.state.selectedTab(), AppStateTab::compose);
    bench.state.selectedTab.set(AppStateTab::histogram);
    QTest::keyClick(&bench.tabs, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(bench.state.selectedTab(), AppStateTab::dataImport);

    korvane::test::FieldRecorder recorder(bench.state);
    QTest::mouseClick(bench.tabs.tab(1), Qt::LeftButton, {}, QPoint(107, 20));
    EXPECT_EQ(recorder.count(AppStateField::selectedTab), 0);
}

TEST(TopLevelPhaseTabs, TheRoundedTopCornersTakeNoClicks)
{
    PhaseTabsBench bench;
    QTest::mouseClick(bench.tabs.tab(3), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(bench.state.selectedTab(), AppStateTab::dataImport);
}

TEST(TopLevelPhaseTabs, TheTourLocksClicksShortcutsAndActions)
{
    PhaseTabsBench bench;
    bench.tourHoldsWindow = true;
    bench.tabs.refreshInteractionLock();
    EXPECT_FALSE(bench.tabs.tab(2)->isEnabled());
    QTest::mouseClick(bench.tabs.tab(2), Qt::LeftButton, {}, QPoint(107, 20));
    QTest::keyClick(&bench.tabs, Qt::Key_3, Qt::ControlModifier);
    bench.tabs.tab(2)->performAction();
    EXPECT_EQ(bench.state.selectedTab(), AppStateTab::dataImport);

    bench.tourHoldsWindow = false;
    bench.tabs.refreshInteractionLock();
    EXPECT_TRUE(bench.tabs.tab(2)->isEnabled());
    QTest::keyClick(&bench.tabs, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(bench.state.selectedTab(), AppStateTab::analysisWorkspace);
}

TEST(TopLevelPhaseTabs, WithoutATourTheTabsAreNeverLocked)
{
    korvane::test::TitlebarBench bench;
    bench.environment.isOnboardingTourHoldingWindow = nullptr;
    TopLevelPhaseTabs tabs(bench.state, bench.environment);
    EXPECT_FALSE(tabs.tab(1)->isInteractionLocked());
    tabs.tab(3)->performAction();
    EXPECT_EQ(bench.state.selectedTab(), AppStateTab::compose);
}

TEST(TopLevelPhaseTabs, TheFolderSlidesBetweenPhasesButStaysWithinOne)
{
    PhaseTabsBench bench;
    bench.tabs.setReduceMotion(false);
    bench.state.selectedTab.set(AppStateTab::xyPlot);
    const QRectF target(222, 6, 214, 28);
    EXPECT_NE(bench.tabs.selectedFolderRect(), target) << "it moves over 0.18 seconds";
    EXPECT_TRUE(QTest::qWaitFor([&] { return bench.tabs.selectedFolderRect() == target; }, 2000));
    bench.state.selectedTab.set(AppStateTab::heatMap);
    EXPECT_EQ(bench.tabs.selectedFolderRect(), target);

    bench.tabs.setReduceMotion(true);
    bench.state.selectedTab.set(AppStateTab::compose);
    EXPECT_EQ(bench.tabs.selectedFolderRect(), QRectF(440, 6, 214, 28));
}

TEST(TopLevelFolderTabGeometry, TheCornerRadiusIsAtMostEightHalfTheWidthAndTheHeight)
{
    EXPECT_EQ(Geometry::cornerRadius(QRectF(0, 0, 10, 30)), 5);
    EXPECT_EQ(Geometry::cornerRadius(QRectF(0, 0, 214, 6)), 6);
    EXPECT_EQ(Geometry::cornerRadius(QRectF(0, 0, 214, 28)), 8);
}

TEST(TopLevelFolderTabGeometry, TheOutlineIsOpenAtTheBottomAndTheShapeClosed)
{
    const QRectF rect(0, 0, 214, 28);
    const QPainterPath outline = Geometry::outline(rect);
    EXPECT_EQ(QPointF(outline.elementAt(0)), QPointF(0.5, 28));
    EXPECT_EQ(outline.currentPosition(), QPointF(213.5, 28));
    const auto pointsOnBottom = [](const QPainterPath &path) {
        int count = 0;
        for (int i = 0; i < path.elementCount(); ++i)
            count += path.elementAt(i).y == 28;
        return count;
    };
    EXPECT_EQ(pointsOnBottom(outline), 2) << "no segment along the bottom";

    const QPainterPath shape = Geometry::path(rect, true);
    EXPECT_EQ(pointsOnBottom(shape), 3) << "closing adds the bottom edge";
    EXPECT_TRUE(shape.contains(QPointF(107, 14)));
    EXPECT_FALSE(shape.contains(QPointF(0.5, 0.5))) << "the rounded corner";

    const QPainterPath cap = Geometry::cap(rect);
    EXPECT_TRUE(cap.contains(QPointF(107, 1)));
    EXPECT_FALSE(cap.contains(QPointF(107, 3)));
    EXPECT_FALSE(cap.contains(QPointF(107, 20)));
}

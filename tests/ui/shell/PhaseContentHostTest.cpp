// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/PhaseContentHost.h"

#include "common/TestSupport.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QTest>

using korvane::state::AppStateTab;
using korvane::ui::PhaseContentHost;
using korvane::ui::PhasePage;

namespace {

/// A host whose builder records every page it builds.
struct RecordingHost
{
    explicit RecordingHost(AppStateTab selected, bool reduceMotion = false)
        : host(selected, [this](PhasePage page) {
            built.append(page);
            return new QWidget;
        })
    {
        host.setReduceMotion(reduceMotion);
    }

    QList<PhasePage> built;
    PhaseContentHost host;
};

} // namespace

TEST(PhaseContentHost, MapsEveryTabToItsPage)
{
    const std::pair<AppStateTab, PhasePage> cases[] = {
        {AppStateTab::dataImport, PhasePage::dataImport},
        {AppStateTab::analysis, PhasePage::olderTabImport},
        {AppStateTab::histogram, PhasePage::olderTabImport},
        {AppStateTab::cdf, PhasePage::olderTabImport},
        {AppStateTab::esScaling, PhasePage::olderTabImport},
        {AppStateTab::analysisWorkspace, PhasePage::analysisWorkspace},
        {AppStateTab::xyPlot, PhasePage::analysisWorkspace},
        {AppStateTab::heatMap, PhasePage::analysisWorkspace},
        {AppStateTab::plot3D, PhasePage::analysisWorkspace},
        {AppStateTab::correlationMatrix, PhasePage::analysisWorkspace},
        {AppStateTab::charts, PhasePage::analysisWorkspace},
        {AppStateTab::compose, PhasePage::compose},
        {AppStateTab::mediaGallery, PhasePage::olderTabImport},
    };
    for (const auto &[tab, page] : cases)
        EXPECT_EQ(korvane::ui::phasePageFor(tab), page) << int(tab);
}

TEST(PhaseContentHost, ShowsTheFirstSelectionAtOnceAndLaterOnesAfterTheDelay)
{
    RecordingHost recording(AppStateTab::compose);
    PhaseContentHost &host = recording.host;
    EXPECT_EQ(host.displayedPage(), PhasePage::compose);
    EXPECT_EQ(recording.built, QList<PhasePage> {PhasePage::compose});

    QElapsedTimer clock;
    clock.start();
    host.setSelectedTab(AppStateTab::dataImport);
    EXPECT_EQ(host.displayedTab(), AppStateTab::compose);
    QTRY_COMPARE_WITH_TIMEOUT(host.displayedTab(), AppStateTab::dataImport, 2000);
    EXPECT_GE(clock.elapsed(), PhaseContentHost::swapDelayMilliseconds);
    EXPECT_EQ(recording.built, (QList<PhasePage> {PhasePage::compose, PhasePage::dataImport}));
}

TEST(PhaseContentHost, QuickSuccessiveSelectionsBuildOnlyTheLast)
{
    RecordingHost recording(AppStateTab::analysisWorkspace);
    recording.host.setSelectedTab(AppStateTab::compose);
    recording.host.setSelectedTab(AppStateTab::dataImport);
    QTRY_COMPARE_WITH_TIMEOUT(recording.host.displayedTab(), AppStateTab::dataImport, 2000);
    EXPECT_EQ(recording.built, (QList<PhasePage> {PhasePage::analysisWorkspace, PhasePage::dataImport}));
}

TEST(PhaseContentHost, ReducedMotionSwapsAtOnce)
{
    RecordingHost recording(AppStateTab::dataImport, true);
    recording.host.setSelectedTab(AppStateTab::compose);
    EXPECT_EQ(recording.host.displayedTab(), AppStateTab::compose);
    EXPECT_EQ(recording.host.displayedPage(), PhasePage::compose);
}

TEST(PhaseContentHost, KeepsThePageWithinOneBranchAndReplacesItAcrossBranches)
{
    RecordingHost recording(AppStateTab::xyPlot, true);
    QWidget *analysisPage = recording.host.pageWidget();
    recording.host.setSelectedTab(AppStateTab::heatMap);
    EXPECT_EQ(recording.host.pageWidget(), analysisPage);

    // The import page and an older tab's import page are different views of the same kind.
    recording.host.setSelectedTab(AppStateTab::dataImport);
    QWidget *importPage = recording.host.pageWidget();
    recording.host.setSelectedTab(AppStateTab::histogram);
    EXPECT_NE(recording.host.pageWidget(), importPage);
    EXPECT_EQ(recording.built,
        (QList<PhasePage> {PhasePage::analysisWorkspace, PhasePage::dataImport, PhasePage::olderTabImport}));
}

TEST(PhaseContentHost, ComingOnScreenCatchesUpWithAPendingSelection)
{
    RecordingHost recording(AppStateTab::dataImport);
    recording.host.setSelectedTab(AppStateTab::compose);
    recording.host.show();
    EXPECT_EQ(recording.host.displayedTab(), AppStateTab::compose);
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspacePanelMemory.h"

#include "ui/shared/WindowSceneStorage.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;

namespace {

const QString A = QStringLiteral("A");
const QString B = QStringLiteral("B");

} // namespace

TEST(AnalysisWorkspacePanelMemory, KeysNameTheFigureInUpperCaseAndTheMode)
{
    const QUuid id(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
    EXPECT_EQ(AnalysisWorkspacePanelMemory::key(id, model::AnalysisWorkspaceMode::heatMap),
        QStringLiteral("korvane.2b.panels.0F8FAD5B-D9CB-469F-A165-70867728950E.heatMap"));
    EXPECT_EQ(&AnalysisWorkspacePanelMemory::shared(), &AnalysisWorkspacePanelMemory::shared());
}

TEST(AnalysisWorkspacePanelMemory, ANewKeyReadsAsNothingChosen)
{
    AnalysisWorkspacePanelMemory memory;
    const AnalysisWorkspacePanelMemory::Record &record = memory.record(QStringLiteral("k"));
    EXPECT_FALSE(record.leftPanelChoice());
    EXPECT_FALSE(record.isRightPanelCollapsed());
    EXPECT_TRUE(record.openSection().isEmpty());
    EXPECT_TRUE(memory.isResultBlockExpanded(QStringLiteral("block"), true, QStringLiteral("k")));
    EXPECT_FALSE(memory.isResultBlockExpanded(QStringLiteral("block"), false, QStringLiteral("k")));
    EXPECT_EQ(&memory.record(QStringLiteral("k")), &record);
}

TEST(AnalysisWorkspacePanelMemory, WritesTellObserversOnlyOfChanges)
{
    AnalysisWorkspacePanelMemory memory;
    const QString key = QStringLiteral("k");
    AnalysisWorkspacePanelMemory::Record &record = memory.record(key);
    QSignalSpy blocks(&record, &AnalysisWorkspacePanelMemoryRecord::resultBlockExpansionChanged);
    QSignalSpy left(&record, &AnalysisWorkspacePanelMemoryRecord::leftPanelChoiceChanged);
    QSignalSpy right(&record, &AnalysisWorkspacePanelMemoryRecord::rightPanelCollapsedChanged);

    // A value equal to the default is still stored the first time.
    memory.setResultBlockExpanded(true, QStringLiteral("b"), key);
    memory.setResultBlockExpanded(true, QStringLiteral("b"), key);
    EXPECT_EQ(blocks.count(), 1);
    EXPECT_EQ(record.resultBlockExpansion().value(QStringLiteral("b")), true);
    EXPECT_FALSE(memory.isResultBlockExpanded(QStringLiteral("other"), false, key));

    // Closing the left panel on a fresh record records a choice.
    memory.setLeftPanelExpanded(false, key);
    memory.setLeftPanelExpanded(false, key);
    EXPECT_EQ(record.leftPanelChoice(), false);
    EXPECT_EQ(left.count(), 1);

    memory.setRightPanelExpanded(true, key);
    EXPECT_EQ(right.count(), 0);
    memory.setRightPanelExpanded(false, key);
    EXPECT_TRUE(record.isRightPanelCollapsed());
    EXPECT_EQ(right.count(), 1);
}

TEST(XYInspectorSectionMemory, TheSelectionRule)
{
    struct Case
    {
        QStringList available;
        QString stored;
        std::optional<QString> open;
    };
    const Case cases[] = {
        {{A, B}, QString(), A},
        {{A, B}, B, B},
        {{A, B}, QStringLiteral("C"), A},
        {{A, B}, QStringLiteral("__collapsed__"), std::nullopt},
        {{}, A, std::nullopt},
        {{}, QString(), std::nullopt},
    };
    for (const Case &c : cases) {
        const FigureInspectorSectionSelection selection = XYInspectorSectionMemory::selection(c.available, c.stored);
        EXPECT_EQ(selection.available, c.available);
        EXPECT_EQ(selection.openSection, c.open) << c.stored.toStdString();
    }
}

TEST(XYInspectorSectionMemory, EachWindowRemembersItsOwnOpenSectionUnderTheFigureAndEditor)
{
    const QUuid figure(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
    WindowSceneStorage first;
    WindowSceneStorage second;
    XYInspectorSectionMemory memory(first, figure, XYInspectorEditorKind::peakFit, {A, B});
    XYInspectorSectionMemory other(second, figure, XYInspectorEditorKind::peakFit, {A, B});
    EXPECT_EQ(
        memory.key(), QStringLiteral("korvane.2b.inspector.0F8FAD5B-D9CB-469F-A165-70867728950E.peak-fit.section"));
    EXPECT_EQ(memory.selection().openSection, A);

    // Closing the open section stores the sentinel; opening another stores its title.
    memory.setSelection(memory.selection().toggled(A));
    EXPECT_EQ(first.value(memory.key()), QStringLiteral("__collapsed__"));
    EXPECT_FALSE(memory.selection().openSection);
    QSignalSpy writes(&first, &WindowSceneStorage::valueChanged);
    memory.setSelection(memory.selection());
    EXPECT_EQ(writes.count(), 0);
    memory.setSelection(memory.selection().toggled(B));
    EXPECT_EQ(first.value(memory.key()), B);
    EXPECT_EQ(other.selection().openSection, A);
}

TEST(XYInspectorEditorKind, RawValues)
{
    using K = XYInspectorEditorKind;
    const std::pair<K, const char *> kinds[] = {{K::xy, "xy"}, {K::xyAddedSeries, "xy-added-series"}, {K::fit, "fit"},
        {K::es, "es"}, {K::ccdf, "ccdf"}, {K::histogram, "histogram"}, {K::animatedLine, "animated-line"},
        {K::auc, "auc"}, {K::xmin, "xmin"}, {K::fss, "fss"}, {K::psd, "psd"}, {K::peakFit, "peak-fit"}};
    for (const auto &[kind, raw] : kinds)
        EXPECT_EQ(rawValue(kind), QString::fromLatin1(raw));
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceRightSidePanel.h"
#include "ui/workspace/AnalysisWorkspaceEnvironment.h"
#include "ui/workspace/AnalysisWorkspacePanelRail.h"
#include "ui/workspace/FigureInspectorAccordion.h"

#include "ui/controls/KorvaneAccessibility.h"
#include "ui/help/ContextualHelpIcon.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;
using Section = AnalysisWorkspaceInspectorSection;
using SectionAvailability = AnalysisWorkspaceInspectorAvailability;

namespace {

const QString key = QStringLiteral("korvane.2b.panels.test.charts");

QList<AnalysisWorkspaceInspectorSectionSpec> chartsSpecs()
{
    return {{Section::variables, SectionAvailability::enabled()},
        {Section::results, SectionAvailability::disabled(QStringLiteral("Chart results are not available yet."))},
        {Section::formatting, SectionAvailability::enabled()},
        {Section::annotations,
            SectionAvailability::disabled(QStringLiteral("Chart annotations are not available yet."))}};
}

QString accessibilityValue(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Value);
}

/// A section body of a fixed height.
QWidget *body(int height)
{
    auto *widget = new QWidget;
    widget->setMinimumHeight(height);
    return widget;
}

struct PanelBench
{
    explicit PanelBench(QList<AnalysisWorkspaceInspectorSectionSpec> specs = chartsSpecs(), int bodyHeight = 120)
        : panel(
            std::move(specs), key, 44, [this] { ++collapses; }, {},
            [this, bodyHeight](Section section) {
                built.append(section);
                return body(bodyHeight);
            },
            memory)
    {
        panel.resize(320, 700);
        panel.show();
    }

    AnalysisWorkspacePanelMemory memory;
    int collapses = 0;
    QList<Section> built;
    AnalysisWorkspaceRightSidePanel panel;
};

} // namespace

TEST(AnalysisWorkspaceRightSidePanelController, OpensTheFirstEnabledSectionOfAFreshRecord)
{
    AnalysisWorkspacePanelMemory memory;
    AnalysisWorkspaceRightSidePanelController controller(chartsSpecs(), memory.record(key));
    EXPECT_EQ(enabledInspectorSectionIdentities(chartsSpecs()),
        (QStringList {QStringLiteral("variables"), QStringLiteral("formatting")}));
    EXPECT_TRUE(controller.isOpen(chartsSpecs()[0]));
    EXPECT_FALSE(controller.showsSpacer());

    // A remembered section that is disabled opens the first enabled one; the record keeps it.
    memory.record(key).setOpenSection(QStringLiteral("results"));
    EXPECT_TRUE(controller.isOpen(chartsSpecs()[0]));
    EXPECT_FALSE(controller.isOpen(chartsSpecs()[1]));
    EXPECT_EQ(memory.record(key).openSection(), QStringLiteral("results"));

    controller.toggle(Section::formatting);
    EXPECT_EQ(memory.record(key).openSection(), QStringLiteral("formatting"));
    controller.toggle(Section::formatting);
    EXPECT_EQ(memory.record(key).openSection(), QStringLiteral("__collapsed__"));
    EXPECT_TRUE(controller.showsSpacer());
    // A disabled section's header changes nothing.
    controller.toggle(Section::results);
    EXPECT_EQ(memory.record(key).openSection(), QStringLiteral("__collapsed__"));

    AnalysisWorkspaceRightSidePanelController none(
        {{Section::results, SectionAvailability::disabled(QStringLiteral("no"))}},
        memory.record(QStringLiteral("other")));
    EXPECT_TRUE(none.showsSpacer());
}

TEST(AnalysisWorkspaceRightSidePanelController, HeaderTexts)
{
    EXPECT_EQ(AnalysisWorkspaceRightSidePanelController::sectionToggleLabel(Section::variables, false),
        QStringLiteral("Expand Variables"));
    EXPECT_EQ(AnalysisWorkspaceRightSidePanelController::sectionToggleLabel(Section::annotations, true),
        QStringLiteral("Collapse Annotations"));
    EXPECT_FALSE(AnalysisWorkspaceRightSidePanelController::sectionToggleHelp(
        {Section::results, SectionAvailability::enabled()}));
    EXPECT_EQ(
        AnalysisWorkspaceRightSidePanelController::sectionToggleHelp(chartsSpecs()[1]), QStringLiteral("Results"));
}

TEST(AnalysisWorkspaceRightSidePanel, ShowsItsHeaderAndOneHeaderPerSection)
{
    PanelBench bench;
    AnalysisWorkspaceRightSidePanel &panel = bench.panel;
    EXPECT_EQ(panel.objectName(), QStringLiteral("analysis-workspace-inspector"));
    EXPECT_EQ(panel.collapseButton()->toolTip(), QStringLiteral("Collapse Figure Inspector"));
    EXPECT_EQ(panel.collapseButton()->parentWidget()->width(), 44);
    panel.collapseButton()->click();
    EXPECT_EQ(bench.collapses, 1);

    AnalysisWorkspaceAccordionHeader *variables = panel.sectionHeader(Section::variables);
    EXPECT_EQ(variables->objectName(), QStringLiteral("analysis-inspector-section-variables"));
    EXPECT_EQ(variables->toggle()->accessibleName(), QStringLiteral("Collapse Variables"));
    EXPECT_EQ(variables->toggle()->toolTip(), QStringLiteral("Collapse Variables"));
    EXPECT_EQ(accessibilityValue(variables->toggle()), QStringLiteral("Expanded"));
    EXPECT_EQ(variables->rowHeight(), 40);

    // Disabled sections: drawn dimmed, their bare title as help and the reason beside them.
    AnalysisWorkspaceAccordionHeader *results = panel.sectionHeader(Section::results);
    EXPECT_EQ(results->objectName(), QStringLiteral("analysis-inspector-section-results"));
    EXPECT_FALSE(results->toggle()->isEnabled());
    EXPECT_EQ(results->toggleOpacity(), 0.45);
    EXPECT_EQ(results->toggle()->accessibleName(), QStringLiteral("Expand Results"));
    EXPECT_EQ(results->toggle()->toolTip(), QStringLiteral("Results"));
    EXPECT_EQ(accessibilityValue(results->toggle()), QStringLiteral("Unavailable"));
    auto *help = qobject_cast<ContextualHelpIcon *>(results->accessory());
    ASSERT_TRUE(help);
    EXPECT_EQ(help->title(), QStringLiteral("Results"));
    EXPECT_EQ(help->detail(), QStringLiteral("Chart results are not available yet."));
    auto *annotationsHelp = qobject_cast<ContextualHelpIcon *>(panel.sectionHeader(Section::annotations)->accessory());
    ASSERT_TRUE(annotationsHelp);
    EXPECT_EQ(annotationsHelp->detail(), QStringLiteral("Chart annotations are not available yet."));
}

TEST(AnalysisWorkspaceRightSidePanel, BuildsOnlyTheOpenSectionAndRemembersTheChoice)
{
    PanelBench bench;
    AnalysisWorkspaceRightSidePanel &panel = bench.panel;
    EXPECT_EQ(bench.built, QList<Section> {Section::variables});
    ASSERT_TRUE(panel.sectionContentArea(Section::variables));
    EXPECT_FALSE(panel.sectionContentArea(Section::formatting));
    EXPECT_FALSE(panel.showsSpacer());
    // Content in an open section draws its accordions nested.
    EXPECT_TRUE(analysisWorkspaceAccordionIsNested(panel.sectionContentArea(Section::variables)->widget()));

    panel.sectionHeader(Section::formatting)->toggle()->click();
    EXPECT_EQ(bench.memory.record(key).openSection(), QStringLiteral("formatting"));
    EXPECT_FALSE(panel.sectionContentArea(Section::variables));
    EXPECT_TRUE(panel.sectionContentArea(Section::formatting));

    panel.sectionHeader(Section::formatting)->toggle()->click();
    EXPECT_EQ(bench.memory.record(key).openSection(), QStringLiteral("__collapsed__"));
    EXPECT_TRUE(panel.showsSpacer());
    EXPECT_FALSE(panel.sectionContentArea(Section::formatting));

    // The choice outlives the panel: another panel on the same key shows it.
    AnalysisWorkspaceRightSidePanel again(
        chartsSpecs(), key, 44, {}, {}, [](Section) { return body(10); }, bench.memory);
    EXPECT_TRUE(again.showsSpacer());
}

TEST(AnalysisWorkspaceRightSidePanel, AnOpenSectionIsAsTallAsItsContentOrScrollsInWhatIsLeft)
{
    PanelBench small;
    QCoreApplication::processEvents();
    EXPECT_EQ(small.panel.sectionContentArea(Section::variables)->height(), 120);

    PanelBench tall(chartsSpecs(), 2000);
    QCoreApplication::processEvents();
    QScrollArea *area = tall.panel.sectionContentArea(Section::variables);
    // 700 less the panel header (44), four section headers (40 each) and four rules.
    EXPECT_EQ(area->height(), 700 - 44 - 4 * 40 - 4);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
}

TEST(AnalysisWorkspaceRightSidePanel, WithEverySectionDisabledNoneOpens)
{
    PanelBench bench({{Section::results, SectionAvailability::disabled(QStringLiteral("no"))},
        {Section::annotations, SectionAvailability::disabled(QStringLiteral("no"))}});
    EXPECT_TRUE(bench.panel.showsSpacer());
    EXPECT_TRUE(bench.built.isEmpty());
}

TEST(AnalysisWorkspaceVariablesHeaderAccessory, SwitchesTheScopeOnlyWhenItMay)
{
    model::VariablesPanelScope scope = model::VariablesPanelScope::all;
    AnalysisWorkspaceVariablesHeaderAccessory editable(bindingTo(scope), true, std::nullopt);
    EXPECT_EQ(editable.scopeSwitch()->accessibleName(), QStringLiteral("Variables scope"));
    editable.scopeSwitch()->click();
    EXPECT_EQ(scope, model::VariablesPanelScope::figureOnly);

    AnalysisWorkspaceVariablesHeaderAccessory locked(bindingTo(scope), false, QStringLiteral("Locked"));
    EXPECT_FALSE(locked.scopeSwitch()->isEnabled());
    EXPECT_EQ(locked.toolTip(), QStringLiteral("Locked"));
    EXPECT_TRUE(locked.scopeSwitch()->isChecked());
}

TEST(FigureInspectorAccordion, AccordionsOfOneSelectionOpenExclusivelyAndBuildOnlyWhenOpen)
{
    FigureInspectorSectionSelection selection {{QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A")};
    int builds = 0;
    const auto content = [&] {
        ++builds;
        return new QWidget;
    };
    FigureInspectorAccordion a(QStringLiteral("A"), QString(), bindingTo(selection), false, content);
    FigureInspectorAccordion b(QStringLiteral("B"), QStringLiteral("2 layers"), bindingTo(selection), true, content);
    FigureInspectorAccordion twin(QStringLiteral("B"), QString(), bindingTo(selection), false, content);
    for (FigureInspectorAccordion *accordion : {&a, &b, &twin}) {
        for (FigureInspectorAccordion *other : {&a, &b, &twin})
            QObject::connect(
                accordion, &FigureInspectorAccordion::selectionWritten, other, &FigureInspectorAccordion::refresh);
    }
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(a.content());
    EXPECT_EQ(b.header()->toggle()->accessibleDescription(), QStringLiteral("Warning 2 layers"));

    b.header()->toggle()->click();
    EXPECT_EQ(selection.openSection, QStringLiteral("B"));
    EXPECT_FALSE(a.content());
    EXPECT_TRUE(b.content());
    EXPECT_TRUE(twin.isOpen());
    // Hidden while open.
    EXPECT_TRUE(b.header()->toggle()->accessibleDescription().isEmpty());
    EXPECT_TRUE(analysisWorkspaceAccordionIsNested(b.content()));
    EXPECT_EQ(b.content()->parentWidget()->layout()->contentsMargins(), QMargins(12, 12, 12, 12));

    b.header()->toggle()->click();
    EXPECT_FALSE(selection.openSection);
    EXPECT_FALSE(twin.isOpen());
}

TEST(AnalysisWorkspaceAccordionHeader, DrawsNestedInsideAnotherAccordion)
{
    QWidget outer;
    setAnalysisWorkspaceAccordionIsNested(outer, true);
    AnalysisWorkspaceAccordionHeader::Options inner;
    inner.title = QStringLiteral("Inner");
    inner.isOpen = true;
    AnalysisWorkspaceAccordionHeader nested(inner, nullptr, &outer);
    EXPECT_TRUE(nested.isNested());
    EXPECT_EQ(nested.height(), 32);
    AnalysisWorkspaceAccordionHeader::Options plain;
    plain.title = QStringLiteral("Top");
    AnalysisWorkspaceAccordionHeader top(plain);
    EXPECT_FALSE(top.isNested());
    EXPECT_EQ(top.height(), 40);
    // Without a label the toggle has no label or help of its own.
    EXPECT_TRUE(top.toggle()->accessibleName().isEmpty());
    EXPECT_TRUE(top.toggle()->toolTip().isEmpty());
    plain.toggleLabel = QStringLiteral("Expand T");
    AnalysisWorkspaceAccordionHeader labelled(plain);
    EXPECT_EQ(labelled.toggle()->toolTip(), QStringLiteral("Expand T"));
    EXPECT_EQ(labelled.accessibilityValue(), QStringLiteral("Collapsed"));
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceInspectorSection.h"
#include "ui/workspace/AnalysisWorkspacePanelSide.h"
#include "ui/workspace/FigureInspectorSectionSelection.h"

#include "model/coding/Json.h"

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;
using Section = AnalysisWorkspaceInspectorSection;
using SectionAvailability = AnalysisWorkspaceInspectorAvailability;

TEST(AnalysisWorkspaceInspectorSection, FourSectionsInOrderWithTheirNamesAndSymbols)
{
    struct Row
    {
        Section section;
        const char *raw;
        const char *title;
        const char *symbol;
    };
    const Row rows[] = {
        {Section::variables, "variables", "Variables", "tablecells"},
        {Section::results, "results", "Results", "function"},
        {Section::formatting, "formatting", "Formatting", "slider.horizontal.3"},
        {Section::annotations, "annotations", "Annotations", "pencil.and.outline"},
    };
    ASSERT_EQ(allAnalysisWorkspaceInspectorSections.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(allAnalysisWorkspaceInspectorSections[i], rows[i].section);
        EXPECT_EQ(rawValue(rows[i].section), QString::fromLatin1(rows[i].raw));
        EXPECT_EQ(title(rows[i].section), QString::fromLatin1(rows[i].title));
        EXPECT_EQ(systemImage(rows[i].section), QString::fromLatin1(rows[i].symbol));
    }
}

TEST(AnalysisWorkspaceInspectorSection, DecodesItsExactRawValueOnly)
{
    Section decoded = Section::results;
    model::decode(model::Json("variables"), decoded);
    EXPECT_EQ(decoded, Section::variables);
    EXPECT_ANY_THROW(model::decode(model::Json("Variables"), decoded));
    EXPECT_EQ(inspectorSectionFromRawValue(QStringLiteral("annotations")), Section::annotations);
    EXPECT_FALSE(inspectorSectionFromRawValue(QStringLiteral("Annotations")));
    model::Json encoded;
    model::encode(encoded, Section::formatting);
    EXPECT_EQ(encoded, model::Json("formatting"));
}

TEST(AnalysisWorkspaceInspectorSectionSpec, EqualOnlyWithTheSameSectionAndAvailability)
{
    const AnalysisWorkspaceInspectorSectionSpec enabled {Section::results, SectionAvailability::enabled()};
    const AnalysisWorkspaceInspectorSectionSpec disabled {
        Section::results, SectionAvailability::disabled(QStringLiteral("a"))};
    EXPECT_NE(enabled, disabled);
    EXPECT_EQ(disabled,
        (AnalysisWorkspaceInspectorSectionSpec {Section::results, SectionAvailability::disabled(QStringLiteral("a"))}));
    EXPECT_NE(disabled,
        (AnalysisWorkspaceInspectorSectionSpec {Section::results, SectionAvailability::disabled(QStringLiteral("b"))}));
    EXPECT_EQ(allEnabledInspectorSectionSpecs().size(), 4);
}

TEST(AnalysisWorkspacePanelSide, ToggleTextsNameTheSideOrThePanel)
{
    EXPECT_EQ(toggleLabel(AnalysisWorkspacePanelSide::right, true), QStringLiteral("Collapse Figure Inspector"));
    EXPECT_EQ(toggleLabel(AnalysisWorkspacePanelSide::left, false), QStringLiteral("Expand Data Inspector"));
    EXPECT_EQ(panelToggleButtonLabel(AnalysisWorkspacePanelSide::right, false, QStringLiteral("Variables")),
        QStringLiteral("Expand Variables"));
    EXPECT_EQ(panelToggleButtonLabel(AnalysisWorkspacePanelSide::left, true, std::nullopt),
        QStringLiteral("Collapse Data Inspector"));
    EXPECT_EQ(panelToggleSymbol(AnalysisWorkspacePanelSide::left), QStringLiteral("sidebar.left"));
    EXPECT_EQ(panelToggleSymbol(AnalysisWorkspacePanelSide::right), QStringLiteral("sidebar.right"));
}

TEST(AnalysisWorkspacePanelSide, RailButtonsShowTheReasonOnlyWhileDisabled)
{
    const AnalysisWorkspaceInspectorSectionSpec disabled {
        Section::results, SectionAvailability::disabled(QStringLiteral("Chart results are not available yet."))};
    EXPECT_EQ(railSectionButtonHelp(disabled), QStringLiteral("Chart results are not available yet."));
    EXPECT_EQ(railSectionButtonAccessibilityLabel(Section::results), QStringLiteral("Show Results"));
    EXPECT_EQ(railSectionButtonHelp({Section::formatting, SectionAvailability::enabled()}),
        QStringLiteral("Show Formatting"));
}

TEST(FigureInspectorSectionSelection, SectionsOfOneSelectionOpenExclusively)
{
    const FigureInspectorSectionSelection aOpen {{QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A")};
    const FigureInspectorSectionSelection bOpen = aOpen.toggled(QStringLiteral("B"));
    EXPECT_EQ(bOpen.openSection, QStringLiteral("B"));
    EXPECT_FALSE(bOpen.isOpen(QStringLiteral("A")));
    EXPECT_FALSE(bOpen.toggled(QStringLiteral("B")).openSection);
    // A title that is not offered changes nothing.
    EXPECT_EQ(aOpen.toggled(QStringLiteral("C")), aOpen);
    // An open title not offered still shows open.
    const FigureInspectorSectionSelection stray {{QStringLiteral("A")}, QStringLiteral("Z")};
    EXPECT_TRUE(stray.isOpen(QStringLiteral("Z")));
}

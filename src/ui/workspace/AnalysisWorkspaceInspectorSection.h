// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"
#include "ui/workspace/AnalysisWorkspaceAvailability.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <optional>

namespace korvane::ui {

/// The sections of a workspace's inspector, always in this order; stored as the raw value
/// ("variables", "results", "formatting", "annotations").
enum class AnalysisWorkspaceInspectorSection { variables, results, formatting, annotations };

inline constexpr std::array<AnalysisWorkspaceInspectorSection, 4> allAnalysisWorkspaceInspectorSections {
    AnalysisWorkspaceInspectorSection::variables, AnalysisWorkspaceInspectorSection::results,
    AnalysisWorkspaceInspectorSection::formatting, AnalysisWorkspaceInspectorSection::annotations};

QString rawValue(AnalysisWorkspaceInspectorSection section);
/// The section with the raw value @p text (exact letter case), or none.
std::optional<AnalysisWorkspaceInspectorSection> inspectorSectionFromRawValue(const QString &text);
/// "Variables", "Results", "Formatting", "Annotations": the rail button's and the header's name.
QString title(AnalysisWorkspaceInspectorSection section);
/// The platform symbol of the section ("tablecells", "function", "slider.horizontal.3",
/// "pencil.and.outline").
QString systemImage(AnalysisWorkspaceInspectorSection section);

struct AnalysisWorkspaceInspectorAvailabilityTag;
using AnalysisWorkspaceInspectorAvailability
    = AnalysisWorkspaceAvailabilityOf<AnalysisWorkspaceInspectorAvailabilityTag>;

/// One section a workspace offers, with whether it can be used now.
struct AnalysisWorkspaceInspectorSectionSpec
{
    AnalysisWorkspaceInspectorSection id = AnalysisWorkspaceInspectorSection::variables;
    AnalysisWorkspaceInspectorAvailability availability;

    friend bool operator==(const AnalysisWorkspaceInspectorSectionSpec &, const AnalysisWorkspaceInspectorSectionSpec &)
        = default;
};

/// One enabled spec per section, in order: what the XY figure and the heat-map workspace offer.
QList<AnalysisWorkspaceInspectorSectionSpec> allEnabledInspectorSectionSpecs();

} // namespace korvane::ui

namespace korvane::model {

template <> struct StoredEnum<ui::AnalysisWorkspaceInspectorSection>
{
    static constexpr const char *name = "AnalysisWorkspaceInspectorSection";
    static constexpr EnumText<ui::AnalysisWorkspaceInspectorSection> texts[] = {
        {ui::AnalysisWorkspaceInspectorSection::variables, "variables"},
        {ui::AnalysisWorkspaceInspectorSection::results, "results"},
        {ui::AnalysisWorkspaceInspectorSection::formatting, "formatting"},
        {ui::AnalysisWorkspaceInspectorSection::annotations, "annotations"},
    };
    static constexpr EnumText<ui::AnalysisWorkspaceInspectorSection> titles[] = {
        {ui::AnalysisWorkspaceInspectorSection::variables, "Variables"},
        {ui::AnalysisWorkspaceInspectorSection::results, "Results"},
        {ui::AnalysisWorkspaceInspectorSection::formatting, "Formatting"},
        {ui::AnalysisWorkspaceInspectorSection::annotations, "Annotations"},
    };
};

} // namespace korvane::model

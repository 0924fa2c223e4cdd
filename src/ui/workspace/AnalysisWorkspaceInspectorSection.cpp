// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceInspectorSection.h"

namespace korvane::ui {

QString rawValue(AnalysisWorkspaceInspectorSection section)
{
    return model::storedText(section);
}

std::optional<AnalysisWorkspaceInspectorSection> inspectorSectionFromRawValue(const QString &text)
{
    return model::enumFromStoredText<AnalysisWorkspaceInspectorSection>(text);
}

QString title(AnalysisWorkspaceInspectorSection section)
{
    return model::storedTitle(section);
}

QString systemImage(AnalysisWorkspaceInspectorSection section)
{
    switch (section) {
    case AnalysisWorkspaceInspectorSection::variables:
        return QStringLiteral("tablecells");
    case AnalysisWorkspaceInspectorSection::results:
        return QStringLiteral("function");
    case AnalysisWorkspaceInspectorSection::formatting:
        return QStringLiteral("slider.horizontal.3");
    case AnalysisWorkspaceInspectorSection::annotations:
        return QStringLiteral("pencil.and.outline");
    }
    return {};
}

QList<AnalysisWorkspaceInspectorSectionSpec> allEnabledInspectorSectionSpecs()
{
    QList<AnalysisWorkspaceInspectorSectionSpec> specs;
    for (AnalysisWorkspaceInspectorSection section : allAnalysisWorkspaceInspectorSections)
        specs.append({section, AnalysisWorkspaceInspectorAvailability::enabled()});
    return specs;
}

} // namespace korvane::ui

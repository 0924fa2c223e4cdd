// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureInspectorSectionSelection.h"

namespace korvane::ui {

FigureInspectorSectionSelection FigureInspectorSectionSelection::toggled(const QString &title) const
{
    FigureInspectorSectionSelection next = *this;
    if (available.contains(title))
        next.openSection = openSection == title ? std::nullopt : std::optional(title);
    return next;
}

} // namespace korvane::ui

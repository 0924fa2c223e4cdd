// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

#include <functional>
#include <optional>

namespace korvane::ui {

/// Help about one wiki article attached to a control. Only the native tooltip text is made
/// here: the title bar's controls and phase tabs have no room for a help icon.
struct WikiArticleTooltipModifier
{
    std::optional<QString> pageID;
    QString fallbackSummary;
    std::optional<QString> baseHelp;

    /// The control's own help (trimmed) and, on the next line, the first sentence of the
    /// article's summary (trimmed), or of the fallback summary when there is no article or no
    /// summary; either line left out when empty. @p articleSummary looks the page up.
    QString nativeHelpText(const std::function<std::optional<QString>(const QString &)> &articleSummary) const;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

#include <functional>
#include <optional>

namespace korvane::ui {

class KorvaneAppearanceSetting;

/// What the signed-in account shows in the title bar.
struct TitlebarAccountProfile
{
    std::optional<QString> displayName;
    std::optional<QString> userEmail;
};

/// What the title-bar content (the phase tabs and the trailing controls) takes from the window
/// besides the state it shows. A missing function is a service this build does not have yet:
/// the tabs are never locked, tooltips use their fallback summaries, the buttons do nothing.
struct TitlebarEnvironment
{
    /// Whether the onboarding tour holds the window: a step on screen or its demo workspace open.
    std::function<bool()> isOnboardingTourHoldingWindow;
    /// The summary of the wiki article with this page id; none for an unknown page.
    std::function<std::optional<QString>(const QString &pageID)> wikiArticleSummary;
    /// The signed-in account's names; none of them while signed out.
    std::function<TitlebarAccountProfile()> accountProfile;
    /// Opens the settings window at its Account section.
    std::function<void()> openAccountSettings;
    /// Opens the wiki window at its start page.
    std::function<void()> showWiki;
    /// The shared appearance choice the appearance menu edits; required by the trailing controls.
    KorvaneAppearanceSetting *appearance = nullptr;
};

} // namespace korvane::ui

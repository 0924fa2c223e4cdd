// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

namespace korvane::ui {

/// The size and title rules of the main window.
namespace WindowChrome {

inline constexpr QSize defaultSize {1444, 800};
inline constexpr int minimumWidth = 1444;
inline constexpr int minimumHeightFloor = 700;

/// "Korvane" without a workspace file, else "<file name without its extension> — Korvane", so
/// task switchers and window lists name the workspace (the window manager draws the title).
QString title(const std::optional<QUrl> &projectFile);

/// 1,444 wide by the height the content asks for, never below 700 (not a number counts as 700);
/// on a screen whose available area @p available is smaller, no larger than that area, so the
/// whole window stays reachable.
QSize minimumSize(double requiredContentHeight, const QRect &available = QRect());

/// The default size, shrunk to fit @p available (a screen's available area) when smaller.
QSize launchSize(const QRect &available);

} // namespace WindowChrome

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace korvane::ui {

/// Which sections a stack of inspector accordions shows (their titles, in order) and which one
/// is open; none open means every section is closed. Sections sharing one selection open
/// exclusively.
struct FigureInspectorSectionSelection
{
    QStringList available;
    std::optional<QString> openSection;

    /// Whether the section titled @p title shows open: its title is the open one, whether or
    /// not it is among the available ones.
    bool isOpen(const QString &title) const { return openSection == title; }
    /// The selection after a click on the header titled @p title: it closes when open, opens
    /// (closing the other) when closed; a title not available changes nothing.
    FigureInspectorSectionSelection toggled(const QString &title) const;

    friend bool operator==(const FigureInspectorSectionSelection &, const FigureInspectorSectionSelection &) = default;
};

} // namespace korvane::ui

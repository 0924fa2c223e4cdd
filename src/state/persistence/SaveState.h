// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <variant>

namespace korvane::state {

/// The save status shown in the main window's title area. Never stored.
struct SaveState
{
    struct Saved
    {
        QDateTime at;
        friend bool operator==(const Saved &, const Saved &) = default;
    };
    struct Failed
    {
        QString message;
        friend bool operator==(const Failed &, const Failed &) = default;
    };
    struct NoProject
    {
        friend bool operator==(const NoProject &, const NoProject &) = default;
    };
    struct Saving
    {
        friend bool operator==(const Saving &, const Saving &) = default;
    };
    struct Unsaved
    {
        friend bool operator==(const Unsaved &, const Unsaved &) = default;
    };

    static SaveState saved(const QDateTime &at) { return {Saved {at}}; }
    static SaveState failed(const QString &message) { return {Failed {message}}; }
    static SaveState noProject() { return {NoProject {}}; }
    static SaveState saving() { return {Saving {}}; }
    static SaveState unsaved() { return {Unsaved {}}; }

    std::variant<Saved, Failed, NoProject, Saving, Unsaved> value = NoProject {};

    /// Same case and equal payload: the same instant, the same message.
    friend bool operator==(const SaveState &, const SaveState &) = default;
};

} // namespace korvane::state

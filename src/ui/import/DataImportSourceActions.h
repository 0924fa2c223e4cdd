// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <functional>

namespace korvane::ui {

/// The three ways the import page brings tables in, as its first-run cards and its add-data
/// menu offer them.
struct DataImportSourceActions
{
    /// The open panel, then the import of the chosen files.
    std::function<void()> browse;
    /// The clipboard's text as a table.
    std::function<void()> paste;
    /// None: no server import in this build, and its control is disabled.
    std::function<void()> connectToServer;
};

} // namespace korvane::ui

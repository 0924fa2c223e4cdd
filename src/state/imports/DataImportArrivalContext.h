// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/imports/DataImportSheetState.h"

#include <optional>

namespace korvane::state {

/// The import arrival that the running import work belongs to; none by default. It is bound
/// only while a piece of that work runs (on the main thread), and every continuation of the
/// work binds it again, so nested import steps find their arrival while work started by
/// another user action, running in between, does not.
class DataImportArrivalContext
{
public:
    static std::optional<DataImportArrivalToken> token();

    /// Binds a token for its own lifetime and then puts back the one bound before.
    class Binding
    {
    public:
        explicit Binding(const std::optional<DataImportArrivalToken> &token);
        ~Binding();
        Binding(const Binding &) = delete;
        Binding &operator=(const Binding &) = delete;

    private:
        std::optional<DataImportArrivalToken> m_previous;
    };
};

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <memory>

namespace korvane::state {

class AppState;

/// One undoable change of the application state, kept as a plain record of what to put back
/// (never a reference into the live state). The undo manager applies it on undo and applies
/// the step it returns on redo.
class UndoStep
{
public:
    virtual ~UndoStep() = default;

    /// Puts back what the step recorded and returns the step that takes this back again (the
    /// redo of an undo, the undo of a redo); null when the record no longer applies, which
    /// changes nothing and offers no way back. Undo and redo share this one path: it tells the
    /// state's observers through the state and registers nothing itself.
    virtual std::unique_ptr<UndoStep> apply(AppState &state) = 0;

    /// Folds @p next, registered right after this step, into this step and answers true; false
    /// keeps the two apart, as every step does unless its type says otherwise.
    virtual bool mergeWith(const UndoStep &next)
    {
        (void)next;
        return false;
    }
};

} // namespace korvane::state

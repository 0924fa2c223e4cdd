// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/undo/UndoManager.h"
#include "state/undo/UndoStep.h"

#include <QtCore/QPointer>

#include <functional>

namespace korvane::state {

/// A way back that runs a whole operation again with the undo manager that applies it: what
/// the operation registers meanwhile becomes the next way back, and an operation that finds
/// nothing to do leaves none. The manager is held weakly.
class RerunUndoStep final : public UndoStep
{
public:
    using Operation = std::function<void(AppState &, UndoManager *)>;

    RerunUndoStep(Operation operation, UndoManager *undoManager)
        : m_operation(std::move(operation))
        , m_undoManager(undoManager)
    { }

    std::unique_ptr<UndoStep> apply(AppState &state) override
    {
        m_operation(state, m_undoManager.data());
        return nullptr;
    }

private:
    Operation m_operation;
    QPointer<UndoManager> m_undoManager;
};

/// A way back that puts a removal's value record back; the manager that registered it is held
/// weakly for the redo the step offers.
template <typename Record> class RecordedUndoStep : public UndoStep
{
public:
    RecordedUndoStep(Record record, UndoManager &undoManager)
        : m_record(std::move(record))
        , m_undoManager(&undoManager)
    { }

protected:
    Record m_record;
    QPointer<UndoManager> m_undoManager;
};

/// Registers @p operation as the way back of a change and names the step.
inline void registerRerun(UndoManager &undoManager, RerunUndoStep::Operation operation, const QString &actionName)
{
    undoManager.registerStep(std::make_unique<RerunUndoStep>(std::move(operation), &undoManager));
    undoManager.setActionName(actionName);
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace korvane::state {

class AppState;
class UndoStep;

/// The application's one undo history, owned by the state and applied to it. Operations that
/// can be taken back take an `UndoManager *` (none: register nothing) and, when something
/// changed, register one `UndoStep` and name it.
///
/// - Recording: `registerStep` then `setActionName` ("Hide Layer"). A step registered outside
///   a group is a group of its own; a compound operation opens a group, lets its inner
///   operations register their steps, names the group and closes it. Every new registration
///   empties the redo history.
/// - Undo applies the newest group's steps, newest first. The steps they return form one group
///   under the same name on the redo side, and redo does the same the other way, so undo and
///   redo alternate without limit. A group whose records no longer apply leaves nothing to redo.
///   An operation that a step runs again with this manager (a redo that repeats the whole
///   operation) registers into that same returned group.
/// - Merging: a step registered outside a group, right after another such step, is offered to
///   that step's `mergeWith` first; a step that takes it in stays one entry of the history.
/// - The history keeps the newest `levelsOfUndo()` groups on each side and drops older ones.
///
/// Main thread only, like the state.
class UndoManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultLevelsOfUndo = 100;

    explicit UndoManager(AppState &target, int levelsOfUndo = defaultLevelsOfUndo, QObject *parent = nullptr);
    ~UndoManager() override;

    /// Records @p step in the open group, or as a group of its own (see merging above).
    void registerStep(std::unique_ptr<UndoStep> step);
    /// Names the open group, or else the newest group of the side being recorded.
    void setActionName(const QString &name);
    void beginUndoGrouping();
    /// Closes a group; the outermost one joins the history unless it holds no step.
    void endUndoGrouping();
    int groupingLevel() const;

    bool canUndo() const;
    bool canRedo() const;
    QString undoActionName() const;
    QString redoActionName() const;
    /// "Undo" followed by a blank and the action name ("Undo Hide Layer"), or "Undo" alone.
    QString undoMenuItemTitle() const;
    /// "Redo" followed by a blank and the action name, or "Redo" alone.
    QString redoMenuItemTitle() const;
    /// Takes the newest group back; nothing while a group is open or a step is applied.
    void undo();
    /// Applies the newest undone group again; nothing while a group is open or a step is applied.
    void redo();
    int levelsOfUndo() const;

Q_SIGNALS:
    /// What undo or redo would do changed: a step was registered or applied, or a name set.
    void historyChanged();

private:
    struct Group
    {
        QString actionName;
        std::vector<std::unique_ptr<UndoStep>> steps;
    };
    enum class Side { undo, redo };

    void apply(Side from);
    void push(Side side, Group group);
    std::deque<Group> &stack(Side side);

    AppState &m_target;
    int m_levels;
    std::deque<Group> m_undo;
    std::deque<Group> m_redo;
    /// The group being recorded between `beginUndoGrouping` and its `endUndoGrouping`.
    std::optional<Group> m_open;
    int m_groupingLevel = 0;
    /// The group of inverses being built while a group is applied.
    std::optional<Group> m_applying;
    /// The newest undo group is a lone step that the next lone step may merge into.
    bool m_newestTakesMerges = false;
};

} // namespace korvane::state

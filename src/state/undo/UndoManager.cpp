// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/undo/UndoManager.h"

#include "state/undo/UndoStep.h"

#include <algorithm>

namespace korvane::state {

namespace {

QString menuItemTitle(const QString &verb, const QString &actionName)
{
    return actionName.isEmpty() ? verb : verb + u' ' + actionName;
}

} // namespace

UndoManager::UndoManager(AppState &target, int levelsOfUndo, QObject *parent)
    : QObject(parent)
    , m_target(target)
    , m_levels(std::max(1, levelsOfUndo))
{ }

UndoManager::~UndoManager() = default;

void UndoManager::registerStep(std::unique_ptr<UndoStep> step)
{
    if (!step)
        return;
    if (m_applying) {
        // An operation run again by a step being applied: its step is part of the way back.
        m_applying->steps.push_back(std::move(step));
        return;
    }
    m_redo.clear();
    if (m_open) {
        m_open->steps.push_back(std::move(step));
    } else if (!(m_newestTakesMerges && m_undo.back().steps.back()->mergeWith(*step))) {
        Group group;
        group.steps.push_back(std::move(step));
        push(Side::undo, std::move(group));
        m_newestTakesMerges = true;
    }
    Q_EMIT historyChanged();
}

void UndoManager::setActionName(const QString &name)
{
    if (m_applying)
        m_applying->actionName = name;
    else if (m_open)
        m_open->actionName = name;
    else if (!m_undo.empty())
        m_undo.back().actionName = name;
    else
        return;
    Q_EMIT historyChanged();
}

void UndoManager::beginUndoGrouping()
{
    // Inside an apply, groups only nest: everything joins the way back being built.
    if (m_groupingLevel++ == 0 && !m_applying) {
        m_open.emplace();
        m_newestTakesMerges = false;
    }
}

void UndoManager::endUndoGrouping()
{
    if (m_groupingLevel == 0 || --m_groupingLevel > 0 || !m_open)
        return;
    Group group = std::move(*m_open);
    m_open.reset();
    if (group.steps.empty())
        return;
    push(Side::undo, std::move(group));
    Q_EMIT historyChanged();
}

int UndoManager::groupingLevel() const
{
    return m_groupingLevel;
}

bool UndoManager::canUndo() const
{
    return !m_undo.empty();
}

bool UndoManager::canRedo() const
{
    return !m_redo.empty();
}

QString UndoManager::undoActionName() const
{
    return m_undo.empty() ? QString() : m_undo.back().actionName;
}

QString UndoManager::redoActionName() const
{
    return m_redo.empty() ? QString() : m_redo.back().actionName;
}

QString UndoManager::undoMenuItemTitle() const
{
    return menuItemTitle(QStringLiteral("Undo"), undoActionName());
}

QString UndoManager::redoMenuItemTitle() const
{
    return menuItemTitle(QStringLiteral("Redo"), redoActionName());
}

void UndoManager::undo()
{
    apply(Side::undo);
}

void UndoManager::redo()
{
    apply(Side::redo);
}

int UndoManager::levelsOfUndo() const
{
    return m_levels;
}

void UndoManager::apply(Side from)
{
    std::deque<Group> &source = stack(from);
    if (source.empty() || m_groupingLevel > 0 || m_applying)
        return;
    Group group = std::move(source.back());
    source.pop_back();
    m_newestTakesMerges = false;

    // The newest step first, so each step finds the state it left behind.
    m_applying.emplace();
    m_applying->actionName = group.actionName;
    for (auto step = group.steps.rbegin(); step != group.steps.rend(); ++step) {
        if (std::unique_ptr<UndoStep> back = (*step)->apply(m_target))
            m_applying->steps.push_back(std::move(back));
    }
    Group wayBack = std::move(*m_applying);
    m_applying.reset();
    if (!wayBack.steps.empty())
        push(from == Side::undo ? Side::redo : Side::undo, std::move(wayBack));
    Q_EMIT historyChanged();
}

void UndoManager::push(Side side, Group group)
{
    std::deque<Group> &target = stack(side);
    target.push_back(std::move(group));
    while (target.size() > std::size_t(m_levels))
        target.pop_front();
}

std::deque<UndoManager::Group> &UndoManager::stack(Side side)
{
    return side == Side::undo ? m_undo : m_redo;
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/undo/UndoManager.h"
#include "state/core/AppStateTestSupport.h"
#include "state/undo/UndoStep.h"

using namespace korvane;
using namespace korvane::test;
using state::UndoManager;
using state::UndoStep;

namespace {

/// Sets a text; its way back sets the text it replaced. With `takesMerges`, a later step on
/// the same text folds into it, keeping the oldest value to go back to.
class SetText : public UndoStep
{
public:
    SetText(QString *target, QString value, bool takesMerges = false)
        : m_target(target)
        , m_value(std::move(value))
        , m_takesMerges(takesMerges)
    { }

    std::unique_ptr<UndoStep> apply(state::AppState &) override
    {
        QString replaced = std::exchange(*m_target, m_value);
        return std::make_unique<SetText>(m_target, replaced, m_takesMerges);
    }

    bool mergeWith(const UndoStep &next) override
    {
        const auto *other = dynamic_cast<const SetText *>(&next);
        return m_takesMerges && other && other->m_takesMerges && other->m_target == m_target;
    }

private:
    QString *m_target;
    QString m_value;
    bool m_takesMerges;
};

/// A step whose record no longer applies.
class Stale : public UndoStep
{
public:
    std::unique_ptr<UndoStep> apply(state::AppState &) override { return nullptr; }
};

/// Runs an undoable edit again with the manager, as a redo that repeats a whole operation.
class Rerun : public UndoStep
{
public:
    Rerun(UndoManager &manager, QString *target, QString value)
        : m_manager(manager)
        , m_target(target)
        , m_value(std::move(value))
    { }

    std::unique_ptr<UndoStep> apply(state::AppState &) override
    {
        m_manager.registerStep(std::make_unique<SetText>(m_target, *m_target));
        *m_target = m_value;
        return nullptr;
    }

private:
    UndoManager &m_manager;
    QString *m_target;
    QString m_value;
};

} // namespace

class UndoManagerTest : public AppStateTest
{
protected:
    /// Sets @p target to @p value as an undoable edit named @p name.
    void edit(UndoManager &manager, QString &target, const char *value, const char *name, bool takesMerges = false)
    {
        manager.registerStep(std::make_unique<SetText>(&target, target, takesMerges));
        manager.setActionName(QString::fromUtf8(name));
        target = QString::fromUtf8(value);
    }

    UndoManager manager {appState};
    QString text = QStringLiteral("a");
};

TEST_F(UndoManagerTest, UndoAndRedoAlternateUnderTheStepsName)
{
    EXPECT_EQ(manager.undoMenuItemTitle(), QStringLiteral("Undo"));
    edit(manager, text, "b", "Hide Layer");
    EXPECT_EQ(manager.undoMenuItemTitle(), QStringLiteral("Undo Hide Layer"));
    EXPECT_FALSE(manager.canRedo());

    for (int round = 0; round < 3; ++round) {
        manager.undo();
        EXPECT_EQ(text, QStringLiteral("a"));
        EXPECT_FALSE(manager.canUndo());
        EXPECT_EQ(manager.redoMenuItemTitle(), QStringLiteral("Redo Hide Layer"));
        manager.redo();
        EXPECT_EQ(text, QStringLiteral("b"));
        EXPECT_FALSE(manager.canRedo());
        EXPECT_EQ(manager.undoActionName(), QStringLiteral("Hide Layer"));
    }
}

TEST_F(UndoManagerTest, AGroupIsTakenBackWholeNewestStepFirst)
{
    QString second = QStringLiteral("x");
    manager.beginUndoGrouping();
    edit(manager, text, "b", "inner");
    manager.beginUndoGrouping();
    edit(manager, second, "y", "inner");
    edit(manager, text, "c", "inner");
    manager.endUndoGrouping();
    EXPECT_FALSE(manager.canUndo());
    manager.undo();
    EXPECT_EQ(text, QStringLiteral("c"));
    manager.setActionName(QStringLiteral("Remove Layer"));
    manager.endUndoGrouping();

    EXPECT_EQ(manager.undoMenuItemTitle(), QStringLiteral("Undo Remove Layer"));
    manager.undo();
    EXPECT_EQ(std::pair(text, second), std::pair(QStringLiteral("a"), QStringLiteral("x")));
    EXPECT_FALSE(manager.canUndo());
    manager.redo();
    EXPECT_EQ(std::pair(text, second), std::pair(QStringLiteral("c"), QStringLiteral("y")));

    manager.beginUndoGrouping();
    manager.endUndoGrouping();
    EXPECT_EQ(manager.undoActionName(), QStringLiteral("Remove Layer"));
}

TEST_F(UndoManagerTest, ANewEditEndsTheRedoHistory)
{
    edit(manager, text, "b", "first");
    manager.undo();
    edit(manager, text, "c", "second");
    EXPECT_FALSE(manager.canRedo());
    manager.undo();
    EXPECT_EQ(text, QStringLiteral("a"));
}

TEST_F(UndoManagerTest, AStepThatNoLongerAppliesLeavesNothingToRedo)
{
    manager.registerStep(std::make_unique<Stale>());
    manager.setActionName(QStringLiteral("Remove Layer"));
    manager.undo();
    EXPECT_FALSE(manager.canUndo());
    EXPECT_FALSE(manager.canRedo());
}

TEST_F(UndoManagerTest, AnOperationRunAgainByAStepRegistersItsWayBack)
{
    manager.registerStep(std::make_unique<Rerun>(manager, &text, QStringLiteral("z")));
    manager.setActionName(QStringLiteral("Remove Layer"));
    manager.undo();
    EXPECT_EQ(text, QStringLiteral("z"));
    EXPECT_EQ(manager.redoMenuItemTitle(), QStringLiteral("Redo Remove Layer"));
    manager.redo();
    EXPECT_EQ(text, QStringLiteral("a"));
    EXPECT_FALSE(manager.canRedo());
}

TEST_F(UndoManagerTest, TheHistoryKeepsItsNewestGroups)
{
    UndoManager bounded(appState, 2);
    edit(bounded, text, "b", "one");
    edit(bounded, text, "c", "two");
    edit(bounded, text, "d", "three");
    bounded.undo();
    bounded.undo();
    bounded.undo();
    EXPECT_EQ(text, QStringLiteral("b"));
    EXPECT_EQ(bounded.redoActionName(), QStringLiteral("two"));
}

TEST_F(UndoManagerTest, OnlyStepsThatTakeMergesFoldConsecutiveEdits)
{
    edit(manager, text, "b", "Move", true);
    edit(manager, text, "c", "Move", true);
    manager.undo();
    EXPECT_EQ(text, QStringLiteral("a"));
    EXPECT_FALSE(manager.canUndo());

    // After an undo, a group or a step that takes no merges, edits stay apart.
    manager.redo();
    edit(manager, text, "d", "Move", true);
    edit(manager, text, "e", "Hide Layer");
    edit(manager, text, "f", "Hide Layer");
    for (const char *expected : {"e", "d", "c"}) {
        manager.undo();
        EXPECT_EQ(text, QString::fromUtf8(expected));
    }
}

TEST_F(UndoManagerTest, NothingIsTakenBackWhileAGroupIsOpen)
{
    edit(manager, text, "b", "one");
    manager.beginUndoGrouping();
    manager.undo();
    EXPECT_EQ(text, QStringLiteral("b"));
    manager.endUndoGrouping();
    manager.undo();
    EXPECT_EQ(text, QStringLiteral("a"));
}

TEST_F(UndoManagerTest, TheStateOwnsOneHistory)
{
    EXPECT_EQ(&appState.undoManager(), &appState.undoManager());
    EXPECT_EQ(appState.undoManager().levelsOfUndo(), UndoManager::defaultLevelsOfUndo);
    EXPECT_FALSE(appState.undoManager().canUndo());
}

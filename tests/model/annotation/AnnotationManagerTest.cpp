// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/annotation/AnnotationManager.h"

#include "common/TestSupport.h"

using namespace korvane::model;

namespace {

const QString key = QStringLiteral("figure:0A1B2C3D-0000-4000-8000-00000000000F");
const QString otherKey = QStringLiteral("xyPlot");

PlotAnnotation labelled(int n)
{
    PlotAnnotation a(PlotAnnotationType::textLabel);
    a.label = QString::number(n);
    return a;
}

QStringList labelsOf(const QList<PlotAnnotation> &list)
{
    QStringList labels;
    for (const PlotAnnotation &a : list)
        labels.push_back(a.label);
    return labels;
}

} // namespace

TEST(AnnotationManager, ListOperations)
{
    AnnotationManager manager;
    EXPECT_TRUE(manager.annotations(key).isEmpty());
    PlotAnnotation a = labelled(1);
    const PlotAnnotation b = labelled(2);
    manager.add(a, key);
    manager.add(b, key);
    manager.add(a, key); // duplicates are not checked
    EXPECT_EQ(labelsOf(manager.annotations(key)), (QStringList {"1", "2", "1"}));

    a.label = QStringLiteral("one");
    manager.update(a, key); // the first with the id only
    EXPECT_EQ(labelsOf(manager.annotations(key)), (QStringList {"one", "2", "1"}));
    manager.update(labelled(9), key);
    EXPECT_EQ(labelsOf(manager.annotations(key)), (QStringList {"one", "2", "1"}));

    manager.remove(a.id, key); // every annotation with the id
    EXPECT_EQ(labelsOf(manager.annotations(key)), (QStringList {"2"}));
    manager.remove(QUuid::createUuid(), key);
    manager.remove(b.id, otherKey);
    EXPECT_EQ(labelsOf(manager.annotations(key)), (QStringList {"2"}));
    EXPECT_TRUE(manager.annotations(otherKey).isEmpty());

    manager.setAnnotations({labelled(5), labelled(6)}, otherKey);
    EXPECT_EQ(labelsOf(manager.annotations(otherKey)), (QStringList {"5", "6"}));
    EXPECT_EQ(labelsOf(manager.annotations(key)), (QStringList {"2"}));
}

TEST(AnnotationManager, UndoAndRedoWholeLists)
{
    AnnotationManager manager;
    manager.undo(key);
    EXPECT_FALSE(manager.canRedo(key));
    EXPECT_FALSE(manager.canUndo(key));

    manager.saveSnapshot(key); // taken while the key had no entry
    manager.add(labelled(1), key);
    EXPECT_TRUE(manager.canUndo(key));
    manager.undo(key);
    EXPECT_TRUE(manager.annotations(key).isEmpty());
    EXPECT_TRUE(manager.canRedo(key));
    manager.redo(key);
    EXPECT_EQ(labelsOf(manager.annotations(key)), (QStringList {"1"}));
    EXPECT_TRUE(manager.canUndo(key));

    manager.undo(key);
    manager.saveSnapshot(key);
    EXPECT_FALSE(manager.canRedo(key));

    // Other keys are untouched throughout.
    EXPECT_FALSE(manager.canUndo(otherKey));
    EXPECT_TRUE(manager.annotations(otherKey).isEmpty());
}

TEST(AnnotationManager, UndoStackKeepsThirtySnapshots)
{
    AnnotationManager manager;
    for (int call = 1; call <= 31; ++call) {
        manager.setAnnotations({labelled(call)}, key);
        manager.saveSnapshot(key);
    }
    manager.setAnnotations({labelled(99)}, key);
    for (int expected = 31; expected >= 2; --expected) {
        ASSERT_TRUE(manager.canUndo(key));
        manager.undo(key);
        EXPECT_EQ(labelsOf(manager.annotations(key)), QStringList {QString::number(expected)});
    }
    EXPECT_FALSE(manager.canUndo(key));
    manager.undo(key);
    EXPECT_EQ(labelsOf(manager.annotations(key)), QStringList {QStringLiteral("2")});
    for (int i = 0; i < 30; ++i)
        manager.redo(key);
    EXPECT_EQ(labelsOf(manager.annotations(key)), QStringList {QStringLiteral("99")});
    EXPECT_FALSE(manager.canRedo(key));
}

TEST(AnnotationManager, ResetEmptiesEveryKey)
{
    AnnotationManager manager;
    manager.add(labelled(1), key);
    manager.saveSnapshot(key);
    manager.add(labelled(2), otherKey);
    manager.saveSnapshot(otherKey);
    manager.undo(otherKey);
    manager.resetAll();
    for (const QString &k : {key, otherKey}) {
        EXPECT_TRUE(manager.annotations(k).isEmpty());
        EXPECT_FALSE(manager.canUndo(k));
        EXPECT_FALSE(manager.canRedo(k));
    }
}

TEST(AnnotationManager, AnnouncesWhatEachOperationWrites)
{
    AnnotationManager manager;
    QStringList annotations;
    QStringList undos;
    QStringList redos;
    QObject::connect(&manager, &AnnotationManager::annotationsChanged, [&](const QString &k) { annotations << k; });
    QObject::connect(&manager, &AnnotationManager::undoStacksChanged, [&](const QString &k) { undos << k; });
    QObject::connect(&manager, &AnnotationManager::redoStacksChanged, [&](const QString &k) { redos << k; });
    const auto counts = [&] { return std::array<qsizetype, 3> {annotations.size(), undos.size(), redos.size()}; };
    const auto clear = [&] {
        annotations.clear();
        undos.clear();
        redos.clear();
    };

    manager.remove(QUuid::createUuid(), key); // announced even without a change
    EXPECT_EQ(counts(), (std::array<qsizetype, 3> {1, 0, 0}));
    EXPECT_EQ(annotations.first(), key);
    clear();
    manager.update(labelled(1), key); // an unsuccessful update is silent
    EXPECT_EQ(counts(), (std::array<qsizetype, 3> {0, 0, 0}));
    manager.saveSnapshot(key);
    EXPECT_EQ(counts(), (std::array<qsizetype, 3> {0, 1, 1}));
    clear();
    manager.redo(key); // nothing to redo: only the redo stack is announced
    EXPECT_EQ(counts(), (std::array<qsizetype, 3> {0, 0, 1}));
    clear();
    manager.undo(key);
    EXPECT_EQ(counts(), (std::array<qsizetype, 3> {1, 1, 1}));
    clear();
    manager.undo(key);
    EXPECT_EQ(counts(), (std::array<qsizetype, 3> {0, 1, 0}));
    clear();
    manager.resetAll();
    EXPECT_EQ(counts(), (std::array<qsizetype, 3> {1, 1, 1}));
    EXPECT_TRUE(annotations.first().isEmpty());
}

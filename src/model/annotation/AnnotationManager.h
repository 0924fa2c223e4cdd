// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/annotation/PlotAnnotation.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::model {

/// The one store of plot annotations of the open workspace: an ordered list per workspace key
/// ("figure:<UUID>", "heatMap:<UUID>", "plot3D:<UUID>" or a fixed panel key such as "xyPlot"),
/// with per-key undo and redo of whole-list snapshots. A key without an entry reads as an
/// empty list with empty stacks. Main thread only.
///
/// Every operation announces the stored properties it writes, even when a value happens not to
/// change; the signals carry the key, or an empty key after resetAll() for every key.
class AnnotationManager : public QObject
{
    Q_OBJECT

public:
    /// The most snapshots one key's undo stack keeps.
    static constexpr qsizetype maxUndoDepth = 30;

    explicit AnnotationManager(QObject *parent = nullptr);

    /// The key's list, empty when the key has no entry.
    QList<PlotAnnotation> annotations(const QString &key) const;
    /// Appends @p annotation to the key's list (no check for a duplicate id).
    void add(const PlotAnnotation &annotation, const QString &key);
    /// Removes every annotation with @p id from the key's list.
    void remove(const QUuid &id, const QString &key);
    /// Replaces the first annotation with the same id in place; does nothing (and announces
    /// nothing) when there is none.
    void update(const PlotAnnotation &annotation, const QString &key);
    /// Replaces the key's list.
    void setAnnotations(const QList<PlotAnnotation> &annotations, const QString &key);

    /// Records the key's current list so that the next change can be undone; ends any redo.
    /// Callers call it right before each user change of that key.
    void saveSnapshot(const QString &key);
    void undo(const QString &key);
    void redo(const QString &key);
    bool canUndo(const QString &key) const;
    bool canRedo(const QString &key) const;

    /// Empties every list and stack.
    void resetAll();

Q_SIGNALS:
    void annotationsChanged(const QString &key);
    void undoStacksChanged(const QString &key);
    void redoStacksChanged(const QString &key);

private:
    using Snapshots = QList<QList<PlotAnnotation>>;

    bool restoreSnapshot(QHash<QString, Snapshots> &from, QHash<QString, Snapshots> &to, const QString &key);

    QHash<QString, QList<PlotAnnotation>> m_annotations;
    QHash<QString, Snapshots> m_undoStacks;
    QHash<QString, Snapshots> m_redoStacks;
};

} // namespace korvane::model

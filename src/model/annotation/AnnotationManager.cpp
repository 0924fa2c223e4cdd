// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/annotation/AnnotationManager.h"

namespace korvane::model {

AnnotationManager::AnnotationManager(QObject *parent)
    : QObject(parent)
{
}

QList<PlotAnnotation> AnnotationManager::annotations(const QString &key) const
{
    return m_annotations.value(key);
}

void AnnotationManager::add(const PlotAnnotation &annotation, const QString &key)
{
    m_annotations[key].push_back(annotation);
    Q_EMIT annotationsChanged(key);
}

void AnnotationManager::remove(const QUuid &id, const QString &key)
{
    const auto found = m_annotations.find(key);
    if (found != m_annotations.end())
        found->removeIf([&](const PlotAnnotation &annotation) { return annotation.id == id; });
    Q_EMIT annotationsChanged(key);
}

void AnnotationManager::update(const PlotAnnotation &annotation, const QString &key)
{
    const auto found = m_annotations.find(key);
    if (found == m_annotations.end())
        return;
    for (PlotAnnotation &existing : *found) {
        if (existing.id == annotation.id) {
            existing = annotation;
            Q_EMIT annotationsChanged(key);
            return;
        }
    }
}

void AnnotationManager::setAnnotations(const QList<PlotAnnotation> &annotations, const QString &key)
{
    m_annotations.insert(key, annotations);
    Q_EMIT annotationsChanged(key);
}

void AnnotationManager::saveSnapshot(const QString &key)
{
    Snapshots &undo = m_undoStacks[key];
    undo.push_back(m_annotations.value(key));
    if (undo.size() > maxUndoDepth)
        undo.removeFirst();
    m_redoStacks.insert(key, {});
    Q_EMIT undoStacksChanged(key);
    Q_EMIT redoStacksChanged(key);
}

void AnnotationManager::undo(const QString &key)
{
    const auto undo = m_undoStacks.find(key);
    if (undo == m_undoStacks.end() || undo->isEmpty()) {
        Q_EMIT undoStacksChanged(key);
        return;
    }
    QList<PlotAnnotation> restored = undo->takeLast();
    // The redo stack only ever holds what undo took, so it stays within the depth as well.
    m_redoStacks[key].push_back(m_annotations.value(key));
    m_annotations.insert(key, std::move(restored));
    Q_EMIT undoStacksChanged(key);
    Q_EMIT redoStacksChanged(key);
    Q_EMIT annotationsChanged(key);
}

void AnnotationManager::redo(const QString &key)
{
    const auto redo = m_redoStacks.find(key);
    if (redo == m_redoStacks.end() || redo->isEmpty()) {
        Q_EMIT redoStacksChanged(key);
        return;
    }
    QList<PlotAnnotation> restored = redo->takeLast();
    m_undoStacks[key].push_back(m_annotations.value(key));
    m_annotations.insert(key, std::move(restored));
    Q_EMIT redoStacksChanged(key);
    Q_EMIT undoStacksChanged(key);
    Q_EMIT annotationsChanged(key);
}

bool AnnotationManager::canUndo(const QString &key) const
{
    const auto found = m_undoStacks.constFind(key);
    return found != m_undoStacks.cend() && !found->isEmpty();
}

bool AnnotationManager::canRedo(const QString &key) const
{
    const auto found = m_redoStacks.constFind(key);
    return found != m_redoStacks.cend() && !found->isEmpty();
}

void AnnotationManager::resetAll()
{
    m_annotations.clear();
    m_undoStacks.clear();
    m_redoStacks.clear();
    Q_EMIT annotationsChanged(QString());
    Q_EMIT undoStacksChanged(QString());
    Q_EMIT redoStacksChanged(QString());
}

} // namespace korvane::model

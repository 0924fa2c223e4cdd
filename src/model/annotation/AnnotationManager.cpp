// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/annotation/AnnotationManager.h"

namespace korvane::model {

AnnotationManager::AnnotationManager(QObject *parent)
    : QObject(parent)
{ }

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

// Moves the latest snapshot of @p from into the key's list and the list it replaces onto @p to.
// The redo stack only ever holds what undo took, so neither stack outgrows the depth.
bool AnnotationManager::restoreSnapshot(
    QHash<QString, Snapshots> &from, QHash<QString, Snapshots> &to, const QString &key)
{
    const auto stack = from.find(key);
    if (stack == from.end() || stack->isEmpty())
        return false;
    QList<PlotAnnotation> restored = stack->takeLast();
    to[key].push_back(m_annotations.value(key));
    m_annotations.insert(key, std::move(restored));
    return true;
}

void AnnotationManager::undo(const QString &key)
{
    const bool restored = restoreSnapshot(m_undoStacks, m_redoStacks, key);
    Q_EMIT undoStacksChanged(key);
    if (restored) {
        Q_EMIT redoStacksChanged(key);
        Q_EMIT annotationsChanged(key);
    }
}

void AnnotationManager::redo(const QString &key)
{
    const bool restored = restoreSnapshot(m_redoStacks, m_undoStacks, key);
    Q_EMIT redoStacksChanged(key);
    if (restored) {
        Q_EMIT undoStacksChanged(key);
        Q_EMIT annotationsChanged(key);
    }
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

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportWorkflow.h"

#include <QtCore/QHash>

namespace korvane::state::DataImportWorkflow {

QList<model::DataFile> variableCreationTargets(const QList<model::DataFile> &loadedFiles,
    const QSet<QUuid> &selectedFileIDs, const DataImportFileTreeSnapshot &fileTreeSnapshot)
{
    QList<model::DataFile> targets;
    for (const model::DataFile &file : loadedFiles) {
        if (selectedFileIDs.contains(file.id) && fileTreeSnapshot.selectableIDs.contains(file.id))
            targets.append(file);
    }
    return targets;
}

QList<model::DataFile> selectedRootFilesForCombine(const QList<model::DataFile> &loadedFiles,
    const QSet<QUuid> &selectedFileIDs, const DataImportFileTreeSnapshot &fileTreeSnapshot)
{
    return variableCreationTargets(loadedFiles, selectedFileIDs, fileTreeSnapshot);
}

qint64 plannedVariableCount(const QList<model::DataFile> &files, const QList<model::Variable> &variables,
    const QList<model::CategoricalVariable> &categoricalVariables)
{
    QHash<QString, qint64> nameCounts;
    for (const model::DataFile &file : files)
        ++nameCounts[file.name];
    QSet<QString> numericNames;
    for (const model::Variable &variable : variables)
        numericNames.insert(variable.name);
    QSet<QString> categoricalNames;
    for (const model::CategoricalVariable &variable : categoricalVariables)
        categoricalNames.insert(variable.name);
    QSet<QString> allNames = numericNames + categoricalNames;
    // The name the state would give: the candidate, or the first free "-v<n>" from 2.
    const auto uniqueName = [&](const QString &name) {
        if (!allNames.contains(name))
            return name;
        for (qint64 n = 2;; ++n) {
            const QString numbered = name + QStringLiteral("-v") + QString::number(n);
            if (!allNames.contains(numbered))
                return numbered;
        }
    };

    QHash<QString, qint64> duplicateIndex;
    qint64 count = 0;
    for (const model::DataFile &file : files) {
        QString prefix = file.name;
        if (nameCounts.value(file.name) > 1)
            prefix += QStringLiteral(" (") + QString::number(++duplicateIndex[file.name]) + QLatin1Char(')');
        for (const model::DataColumn &column : file.columns + file.mergedColumns) {
            const QString candidate = prefix + QStringLiteral(": ") + column.name;
            QSet<QString> *names = nullptr;
            if (column.stringValues)
                names = &categoricalNames;
            else if (column.stats().validCount > 0)
                names = &numericNames;
            if (!names || names->contains(candidate))
                continue;
            ++count;
            const QString taken = uniqueName(candidate);
            names->insert(taken);
            allNames.insert(taken);
        }
    }
    return count;
}

} // namespace korvane::state::DataImportWorkflow

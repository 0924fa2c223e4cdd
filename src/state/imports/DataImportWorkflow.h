// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/CategoricalVariable.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"
#include "state/imports/DataImportFileTreeBuilder.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

namespace korvane::state {

/// The import page's rules on the selected files: which ones variables are made from or merged,
/// and how many variables a creation would add. Pure; recomputed on each use.
namespace DataImportWorkflow {

/// The selected root files, in loaded order: what "Create Variables" works on. Selected inputs
/// of combined files and ids no longer loaded have no effect.
QList<model::DataFile> variableCreationTargets(const QList<model::DataFile> &loadedFiles,
    const QSet<QUuid> &selectedFileIDs, const DataImportFileTreeSnapshot &fileTreeSnapshot);
/// The files a merge combines: the same rule as variableCreationTargets().
QList<model::DataFile> selectedRootFilesForCombine(const QList<model::DataFile> &loadedFiles,
    const QSet<QUuid> &selectedFileIDs, const DataImportFileTreeSnapshot &fileTreeSnapshot);
/// How many variables a creation from @p files would add beside the given ones: one per text
/// column and per numeric column with a value whose "<file>: <column>" name its kind lacks.
qint64 plannedVariableCount(const QList<model::DataFile> &files, const QList<model::Variable> &variables,
    const QList<model::CategoricalVariable> &categoricalVariables);

} // namespace DataImportWorkflow

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/persistence/ProjectAutosaveBatch_p.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <QtCore/QLoggingCategory>

#include <algorithm>

namespace korvane::state {

Q_LOGGING_CATEGORY(batchVariablesLog, "korvane.variables.batch")

namespace {

using Rows = QList<qsizetype>;

// One part (whole, before or after) of a requested name, gathered over the files.
struct GatheredPart
{
    QList<double> numbers;
    QStringList texts;
    /// The rows taken, kept only when the batch has one file.
    QList<qint64> rows;
};

struct GatheredName
{
    QString name;
    GatheredPart whole;
    GatheredPart before;
    GatheredPart after;
    std::optional<model::ImportedMergeOrigin> origin;
};

QList<qint64> asIndices(const Rows &rows)
{
    return QList<qint64>(rows.cbegin(), rows.cend());
}

// The column's cells at @p rows, appended to the part by the column's kind; rows past the end of
// its numbers are left out, a text column past the end of its texts gives empty texts.
Rows appendCells(const model::DataColumn &column, const Rows &rows, GatheredPart &part)
{
    Rows taken;
    const QList<double> &values = column.values();
    for (const qsizetype row : rows) {
        if (row >= values.size())
            continue;
        if (column.stringValues)
            part.texts.append(row < column.stringValues->size() ? column.stringValues->at(row) : QString());
        else
            part.numbers.append(values[row]);
        taken.append(row);
    }
    return taken;
}

} // namespace

void AppState::createVariablesUnified(
    const QList<model::DataFile> &files, const QStringList &columnNames, const model::BatchFilterConfig &filterConfig)
{
    if (files.isEmpty() || columnNames.isEmpty())
        return;
    const ProjectAutosaveBatch autosaveBatch(*this);
    const bool oneFile = files.size() == 1;
    // Keyed by the name as requested; a name requested twice is gathered once, or its
    // values would be taken twice.
    QList<GatheredName> gathered;
    for (const QString &name : columnNames) {
        if (std::none_of(gathered.cbegin(), gathered.cend(), [&](const GatheredName &g) { return g.name == name; }))
            gathered.append(GatheredName {name, {}, {}, {}, {}});
    }

    for (const model::DataFile &file : files) {
        const Rows kept = model::getFilteredIndices(columnNames.first(), file, filterConfig);
        qCInfo(batchVariablesLog).noquote() << file.name << "keeps" << kept.size() << "rows";
        std::optional<BatchRowSplit> split;
        if (filterConfig.splitEnabled && filterConfig.splitRefCol && filterConfig.splitAlphaCol)
            split = splitBatchRows(file, kept, filterConfig);
        for (GatheredName &name : gathered) {
            const model::DataColumn *column = model::findBatchColumn(file, name.name);
            if (!column)
                continue;
            if (column->importMergeOrigin)
                name.origin = column->importMergeOrigin;
            const Rows taken = appendCells(*column, kept, name.whole);
            if (split) {
                appendCells(*column, split->before, name.before);
                appendCells(*column, split->after, name.after);
            }
            if (oneFile) {
                name.whole.rows = asIndices(taken);
                if (split) {
                    name.before.rows = asIndices(split->before);
                    name.after.rows = asIndices(split->after);
                }
            }
        }
    }

    const QString fileCount = QString::number(files.size());
    const struct
    {
        GatheredPart GatheredName::*part;
        const char *oneFileSuffix;
        const char *oneFileSource;
        const char *manyFilesSuffix;
        QString manyFilesSource;
    } parts[] = {
        {&GatheredName::whole, "", nullptr, " (Merged)",
            QStringLiteral("Batch (") + fileCount + QLatin1String(" files)")},
        {&GatheredName::before, "_before", "Split < Crit", " (Before)", QStringLiteral("Batch Split (Before)")},
        {&GatheredName::after, "_after", "Split >= Crit", " (After)", QStringLiteral("Batch Split (After)")},
    };
    const qsizetype partCount = filterConfig.splitEnabled ? 3 : 1;
    const auto create = [&](const GatheredName &name, qsizetype partIndex, bool texts) {
        const auto &kind = parts[partIndex];
        const GatheredPart &part = name.*(kind.part);
        if (texts ? part.texts.isEmpty() : part.numbers.isEmpty())
            return;
        const QString baseName = name.name + QLatin1String(oneFile ? kind.oneFileSuffix : kind.manyFilesSuffix);
        const QString source = !oneFile ? kind.manyFilesSource
            : kind.oneFileSource        ? QString::fromUtf8(kind.oneFileSource)
                                        : files.first().name;
        const std::optional<model::ImportedMergeOrigin> origin
            = oneFile ? name.origin : importMergeOrigin(name.name, files);
        const std::optional<QUuid> parentFileId = oneFile ? std::optional(files.first().id) : std::nullopt;
        const std::optional<QString> parentColumnName = oneFile ? std::optional(name.name) : std::nullopt;
        const std::optional<QList<qint64>> rows = oneFile ? std::optional(part.rows) : std::nullopt;
        if (texts) {
            createCategoricalVariable(
                baseName, part.texts, source, origin, parentFileId, parentColumnName, rows, filterConfig);
        } else {
            const std::optional<model::Variable::Role> role
                = oneFile ? std::nullopt : std::optional(model::Variable::Role::imported);
            createVariable(baseName, part.numbers, source, role, std::nullopt, origin, parentFileId, parentColumnName,
                rows, filterConfig);
        }
    };
    // Whole numbers, whole texts, then before and after numbers, then before and after texts.
    for (const bool texts : {false, true}) {
        for (const GatheredName &name : gathered)
            create(name, 0, texts);
    }
    for (const bool texts : {false, true}) {
        for (qsizetype partIndex = 1; partIndex < partCount; ++partIndex) {
            for (const GatheredName &name : gathered)
                create(name, partIndex, texts);
        }
    }
}

QUuid AppState::createCategoricalVariable(const QString &name, const QStringList &values, const QString &source,
    const std::optional<model::ImportedMergeOrigin> &importMergeOrigin, const std::optional<QUuid> &parentFileId,
    const std::optional<QString> &parentColumnName, const std::optional<QList<qint64>> &originalIndices,
    const std::optional<model::BatchFilterConfig> &traceFilters)
{
    model::CategoricalVariable variable;
    variable.name = getUniqueVariableName(name);
    variable.values = values;
    variable.source = source;
    variable.importMergeOrigin = importMergeOrigin;
    variable.createdAt = QDateTime::currentDateTimeUtc();
    variable.parentFileId = parentFileId;
    variable.parentColumnName = parentColumnName;
    variable.originalIndices = originalIndices;
    categoricalVariables.edit([&](QList<model::CategoricalVariable> &list) { list.append(variable); });
    expandVariablesPanelSection(model::VariablesPanelSectionID::textCategories);
    recordPythonExecutionTrace(PythonExecutionTraceEntryFactory::createCategoricalVariable(
        variable, loadedFile(parentFileId), parentColumnName, traceFilters));
    return variable.id;
}

} // namespace korvane::state

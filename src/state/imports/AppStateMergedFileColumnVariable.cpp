// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <algorithm>
#include <iterator>

namespace korvane::state {

namespace TraceFactory = PythonExecutionTraceEntryFactory;
using Error = MergedFileColumnVariableError;

namespace {

// The text a name search compares: decomposed, without its combining marks, case-folded.
QString searchKey(const QString &text)
{
    QString key;
    for (const QChar character : text.normalized(QString::NormalizationForm_D)) {
        if (character.category() != QChar::Mark_NonSpacing)
            key.append(character);
    }
    return key.toCaseFolded();
}

QList<model::DataFile> chosenFiles(const QList<model::DataFile> &loadedFiles, const QString &scope,
    const QString &fileScopeAsPassed, const QStringList &fileIds, const std::optional<QString> &fileNameContains)
{
    QList<model::DataFile> chosen;
    if (scope == u"all_imported") {
        std::copy_if(loadedFiles.cbegin(), loadedFiles.cend(), std::back_inserter(chosen),
            [](const model::DataFile &file) { return file.combinedInputFileIDs.isEmpty(); });
    } else if (scope == u"selected_files") {
        QSet<QUuid> ids;
        for (const QString &text : fileIds) {
            if (const QUuid id = QUuid::fromString(text); !id.isNull())
                ids.insert(id);
        }
        if (ids.isEmpty())
            throw Error::of(Error::Case::missingFileIds);
        std::copy_if(loadedFiles.cbegin(), loadedFiles.cend(), std::back_inserter(chosen),
            [&](const model::DataFile &file) { return ids.contains(file.id); });
    } else if (scope == u"matching_names") {
        const QString filter = fileNameContains.value_or(QString()).trimmed();
        if (filter.isEmpty())
            throw Error::of(Error::Case::missingFileNameFilter);
        const QString key = searchKey(filter);
        std::copy_if(loadedFiles.cbegin(), loadedFiles.cend(), std::back_inserter(chosen),
            [&](const model::DataFile &file) { return searchKey(file.name).contains(key); });
    } else {
        throw Error::invalidFileScope(fileScopeAsPassed);
    }
    return chosen;
}

} // namespace

MergedFileColumnVariableResult AppState::createMergedVariableFromFileColumn(const QString &name,
    const QString &fileScope, const std::optional<qint64> &columnNumber, const std::optional<QString> &columnName,
    const QStringList &fileIds, const std::optional<QString> &fileNameContains)
{
    const QString trimmedName = name.trimmed();
    if (trimmedName.isEmpty())
        throw Error::of(Error::Case::emptyName);
    const QString wantedColumn = columnName.value_or(QString()).trimmed();
    if (!wantedColumn.isEmpty() && columnNumber)
        throw Error::of(Error::Case::multipleColumnSelectors);
    if (wantedColumn.isEmpty() && !columnNumber)
        throw Error::of(Error::Case::missingColumnSelector);
    if (wantedColumn.isEmpty() && *columnNumber <= 0)
        throw Error::invalidColumnNumber(*columnNumber);

    const QString scope = fileScope.trimmed().toLower();
    const QList<model::DataFile> files = chosenFiles(loadedFiles(), scope, fileScope, fileIds, fileNameContains);
    if (files.isEmpty())
        throw Error::noMatchingFiles(scope);

    QList<model::DataColumn> columns;
    for (const model::DataFile &file : files) {
        const model::DataColumn *found = nullptr;
        if (!wantedColumn.isEmpty()) {
            const QString key = wantedColumn.toLower();
            const auto match = std::find_if(file.columns.cbegin(), file.columns.cend(),
                [&](const model::DataColumn &column) { return column.name.trimmed().toLower() == key; });
            if (match != file.columns.cend())
                found = &*match;
        } else if (*columnNumber <= file.columns.size()) {
            found = &file.columns.at(*columnNumber - 1);
        }
        if (!found) {
            throw Error::missingColumn(file.name,
                wantedColumn.isEmpty() ? QStringLiteral("column_number ") + QString::number(*columnNumber)
                                       : QStringLiteral("column_name '") + wantedColumn + QLatin1Char('\''));
        }
        columns.append(*found);
    }
    const auto isText = [](const model::DataColumn &column) { return column.stringValues.has_value(); };
    const bool allText = std::all_of(columns.cbegin(), columns.cend(), isText);
    if (!allText && std::any_of(columns.cbegin(), columns.cend(), isText))
        throw Error::of(Error::Case::mixedColumnTypes);

    const QString label = wantedColumn.isEmpty() ? columns.first().name : wantedColumn;
    const QString source = QStringLiteral("AI Assistant: merged ") + label + QStringLiteral(" from ")
        + QString::number(files.size()) + QStringLiteral(" files");
    model::ImportedMergeOrigin origin {label, {}, {}};
    for (const model::DataFile &file : files) {
        origin.sourceFileNames.append(file.name);
        origin.sourceFileIds.append(file.id);
    }

    MergedFileColumnVariableResult result;
    if (allText) {
        QStringList values;
        for (const model::DataColumn &column : columns)
            values.append(*column.stringValues);
        if (values.isEmpty())
            throw Error::of(Error::Case::emptyMergedValues);
        model::CategoricalVariable variable;
        variable.name = getUniqueVariableName(trimmedName);
        variable.values = values;
        variable.source = source;
        variable.importMergeOrigin = origin;
        categoricalVariables.edit([&](QList<model::CategoricalVariable> &list) { list.append(variable); });
        expandVariablesPanelSection(model::VariablesPanelSectionID::textCategories);
        recordPythonExecutionTrace(
            TraceFactory::createCategoricalVariable(variable, std::nullopt, std::nullopt, std::nullopt));
        result = {MergedFileColumnVariableResult::Kind::categorical, categoricalVariables().last().name, values.size(),
            files.size(), label};
    } else {
        QList<double> values;
        for (const model::DataColumn &column : columns)
            values.append(column.values());
        if (values.isEmpty())
            throw Error::of(Error::Case::emptyMergedValues);
        model::Variable variable;
        variable.name = getUniqueVariableName(trimmedName);
        variable.setData(values);
        variable.source = source;
        variable.role = model::Variable::Role::imported;
        variable.importMergeOrigin = origin;
        variables.edit([&](QList<model::Variable> &list) { list.append(variable); });
        expandVariablesPanelSection(model::VariablesPanelSectionID::importedData);
        recordPythonExecutionTrace(TraceFactory::createVariable(variable, std::nullopt, std::nullopt, std::nullopt));
        result = {
            MergedFileColumnVariableResult::Kind::numeric, variables().last().name, values.size(), files.size(), label};
    }
    return result;
}

} // namespace korvane::state

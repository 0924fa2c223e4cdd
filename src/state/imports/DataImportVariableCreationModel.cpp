// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportVariableCreationModel.h"

#include "io/NumberReading.h"
#include "model/cards/TypedNumber.h"

#include <algorithm>

namespace korvane::state {

using Property = DataImportVariableCreationModel::Property;

DataImportVariableCreationModel::DataImportVariableCreationModel(QObject *parent)
    : QObject(parent)
{ }

template <typename T> void DataImportVariableCreationModel::store(T &field, const T &value, Property property)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT propertyChanged(property);
}

// clang-format off
void DataImportVariableCreationModel::setSelectedColumnId(const std::optional<QUuid> &value) { store(m_selectedColumnId, value, Property::selectedColumnId); }
void DataImportVariableCreationModel::setSelectedAdditionalColumns(const QSet<QString> &value) { store(m_selectedAdditionalColumns, value, Property::selectedAdditionalColumns); }
void DataImportVariableCreationModel::setShowColumnChecklist(bool value) { store(m_showColumnChecklist, value, Property::showColumnChecklist); }
void DataImportVariableCreationModel::setPositiveOnly(bool value) { store(m_positiveOnly, value, Property::positiveOnly); }
void DataImportVariableCreationModel::setFilterMin(const QString &value) { store(m_filterMin, value, Property::filterMin); }
void DataImportVariableCreationModel::setFilterMax(const QString &value) { store(m_filterMax, value, Property::filterMax); }
void DataImportVariableCreationModel::setEnableRefFilter(bool value) { store(m_enableRefFilter, value, Property::enableRefFilter); }
void DataImportVariableCreationModel::setRefFilterCol(const QString &value) { store(m_refFilterCol, value, Property::refFilterCol); }
void DataImportVariableCreationModel::setRefFilterMin(const QString &value) { store(m_refFilterMin, value, Property::refFilterMin); }
void DataImportVariableCreationModel::setRefFilterMax(const QString &value) { store(m_refFilterMax, value, Property::refFilterMax); }
void DataImportVariableCreationModel::setUseSplit(bool value) { store(m_useSplit, value, Property::useSplit); }
void DataImportVariableCreationModel::setIntegratedSplitRefCol(const QString &value) { store(m_integratedSplitRefCol, value, Property::integratedSplitRefCol); }
void DataImportVariableCreationModel::setIntegratedSplitAlphaCol(const QString &value) { store(m_integratedSplitAlphaCol, value, Property::integratedSplitAlphaCol); }
void DataImportVariableCreationModel::setUseAssistantForSplit(bool value) { store(m_useAssistantForSplit, value, Property::useAssistantForSplit); }
void DataImportVariableCreationModel::setSelectedVariablesForAlign(const QSet<QUuid> &value) { store(m_selectedVariablesForAlign, value, Property::selectedVariablesForAlign); }
void DataImportVariableCreationModel::setAlignEnableRefFilter(bool value) { store(m_alignEnableRefFilter, value, Property::alignEnableRefFilter); }
void DataImportVariableCreationModel::setAlignRefFilterCol(const QString &value) { store(m_alignRefFilterCol, value, Property::alignRefFilterCol); }
void DataImportVariableCreationModel::setAlignRefFilterMin(const QString &value) { store(m_alignRefFilterMin, value, Property::alignRefFilterMin); }
void DataImportVariableCreationModel::setAlignRefFilterMax(const QString &value) { store(m_alignRefFilterMax, value, Property::alignRefFilterMax); }
void DataImportVariableCreationModel::setAlignPositiveOnly(bool value) { store(m_alignPositiveOnly, value, Property::alignPositiveOnly); }
void DataImportVariableCreationModel::setAlignFilterMin(const QString &value) { store(m_alignFilterMin, value, Property::alignFilterMin); }
void DataImportVariableCreationModel::setAlignFilterMax(const QString &value) { store(m_alignFilterMax, value, Property::alignFilterMax); }
// clang-format on

void DataImportVariableCreationModel::currentFileDidChange(const std::optional<model::DataFile> &file)
{
    if (!file || file->columns.isEmpty())
        return;
    setRefFilterCol(file->columns.constFirst().name);
}

void DataImportVariableCreationModel::selectionDidChange(const std::optional<model::DataFile> &previewFile)
{
    if (!previewFile) {
        setSelectedColumnId(std::nullopt);
        return;
    }
    if (!m_selectedColumnId)
        return;
    for (const QList<model::DataColumn> *columns : {&previewFile->columns, &previewFile->mergedColumns}) {
        if (std::any_of(columns->cbegin(), columns->cend(),
                [&](const model::DataColumn &column) { return column.id == *m_selectedColumnId; }))
            return;
    }
    setSelectedColumnId(std::nullopt);
}

std::optional<double> DataImportVariableCreationModel::boundValue(const QString &text)
{
    return io::readCLocaleNumber(text.toStdString());
}

namespace {

// As the batch lookups compare names: blanks and tabs trimmed, letter case ignored.
QString normalizedColumnName(const QString &name)
{
    return model::trimmedTypedText(name, model::TypedTextTrim::blanks).toString().toLower();
}

std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

model::BatchFilterConfig DataImportVariableCreationModel::extractionFilterConfig() const
{
    model::BatchFilterConfig config;
    config.positiveOnly = m_positiveOnly;
    config.minVal = boundValue(m_filterMin);
    config.maxVal = boundValue(m_filterMax);
    config.enableForeignFilter = m_enableRefFilter;
    config.foreignColName = nonEmpty(m_refFilterCol);
    config.foreignMin = boundValue(m_refFilterMin);
    config.foreignMax = boundValue(m_refFilterMax);
    config.appendFilename = false;
    config.splitEnabled = m_useSplit;
    config.splitRefCol = nonEmpty(m_integratedSplitRefCol);
    config.splitAlphaCol = nonEmpty(m_integratedSplitAlphaCol);
    config.useAssistantForSplit = m_useAssistantForSplit;
    return config;
}

model::BatchFilterConfig DataImportVariableCreationModel::alignFilterConfig() const
{
    model::BatchFilterConfig config;
    config.positiveOnly = m_alignPositiveOnly;
    config.minVal = boundValue(m_alignFilterMin);
    config.maxVal = boundValue(m_alignFilterMax);
    config.enableForeignFilter = m_alignEnableRefFilter;
    config.foreignColName = nonEmpty(m_alignRefFilterCol);
    config.foreignMin = boundValue(m_alignRefFilterMin);
    config.foreignMax = boundValue(m_alignRefFilterMax);
    config.appendFilename = true;
    config.splitEnabled = false;
    config.useAssistantForSplit = false;
    return config;
}

QStringList DataImportVariableCreationModel::extractionColumnNames(const QString &primaryName) const
{
    const QString primary = normalizedColumnName(primaryName);
    QStringList additional;
    for (const QString &name : m_selectedAdditionalColumns) {
        if (normalizedColumnName(name) != primary)
            additional.append(name);
    }
    // Character-code order, so upper case comes before lower case whatever the locale.
    std::sort(additional.begin(), additional.end());
    return QStringList {primaryName} + additional;
}

std::optional<model::DataFile> DataImportVariableCreationModel::activePreviewFile(
    const std::optional<model::DataFile> &previewFile, const QList<model::DataFile> &loadedFiles)
{
    if (!previewFile)
        return std::nullopt;
    for (const model::DataFile &file : loadedFiles) {
        if (file.id == previewFile->id)
            return file;
    }
    return previewFile;
}

QStringList DataImportVariableCreationModel::columnNames(const std::optional<model::DataFile> &file)
{
    QStringList names = regularColumnNames(file);
    if (file) {
        for (const model::DataColumn &column : file->mergedColumns)
            names.append(column.name);
    }
    return names;
}

QStringList DataImportVariableCreationModel::regularColumnNames(const std::optional<model::DataFile> &file)
{
    QStringList names;
    if (file) {
        for (const model::DataColumn &column : file->columns)
            names.append(column.name);
    }
    return names;
}

std::optional<model::DataFile> DataImportVariableCreationModel::assistantFile(
    const std::optional<model::DataFile> &file, const QList<model::DataFile> &loadedFiles)
{
    if (!file || !file->assistantFileId)
        return std::nullopt;
    for (const model::DataFile &loaded : loadedFiles) {
        if (loaded.id == *file->assistantFileId)
            return loaded;
    }
    return std::nullopt;
}

std::optional<model::DataColumn> DataImportVariableCreationModel::selectedPrimaryColumn(
    const std::optional<model::DataFile> &activeFile) const
{
    if (!m_selectedColumnId || !activeFile)
        return std::nullopt;
    for (const QList<model::DataColumn> *columns : {&activeFile->columns, &activeFile->mergedColumns}) {
        for (const model::DataColumn &column : *columns) {
            if (column.id == *m_selectedColumnId)
                return column;
        }
    }
    return std::nullopt;
}

bool DataImportVariableCreationModel::createDisabled(const std::optional<model::DataFile> &activeFile) const
{
    if (!activeFile || !selectedPrimaryColumn(activeFile))
        return true;
    return m_useSplit && (m_integratedSplitRefCol.isEmpty() || m_integratedSplitAlphaCol.isEmpty());
}

QStringList DataImportVariableCreationModel::checklistNames(const std::optional<model::DataFile> &activeFile) const
{
    const std::optional<model::DataColumn> primary = selectedPrimaryColumn(activeFile);
    const QString primaryName = normalizedColumnName(primary ? primary->name : QString());
    QStringList names;
    for (const QString &name : columnNames(activeFile)) {
        if (normalizedColumnName(name) != primaryName)
            names.append(name);
    }
    return names;
}

std::optional<model::DataFile> DataImportVariableCreationModel::parentFileOfSelection(
    const QList<model::Variable> &variables, const QList<model::DataFile> &loadedFiles) const
{
    QList<model::Variable> picked;
    for (const model::Variable &variable : variables) {
        if (m_selectedVariablesForAlign.contains(variable.id))
            picked.append(variable);
    }
    for (const model::DataFile &file : loadedFiles) {
        if (std::all_of(picked.cbegin(), picked.cend(),
                [&](const model::Variable &variable) { return variable.parentFileId == file.id; }))
            return file;
    }
    return std::nullopt;
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedLineSourceValidator.h"

#include "model/coding/Json.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"

#include <cmath>

namespace korvane::model {

namespace {

using Error = AnimatedLineFrameProviderError;

const Variable *findVariable(const QList<Variable> &variables, const QUuid &id)
{
    for (const Variable &variable : variables) {
        if (variable.id == id)
            return &variable;
    }
    return nullptr;
}

const DataFile *findFile(const QList<DataFile> &files, const QUuid &id)
{
    for (const DataFile &file : files) {
        if (file.id == id)
            return &file;
    }
    return nullptr;
}

// A numeric column of the file: its columns first, then its merged columns. A text column
// never matches, even with the right id.
const DataColumn *findNumericColumn(const DataFile &file, const QUuid &id)
{
    for (const QList<DataColumn> *columns : {&file.columns, &file.mergedColumns}) {
        for (const DataColumn &column : *columns) {
            if (column.id == id && !column.stringValues)
                return &column;
        }
    }
    return nullptr;
}

const QList<double> &variableValues(const QList<Variable> &variables, const QUuid &id)
{
    if (const Variable *variable = findVariable(variables, id))
        return variable->data();
    throw Error::missingVariable(uuidText(id));
}

const QList<double> &columnValues(const DataFile &file, const QUuid &id)
{
    if (const DataColumn *column = findNumericColumn(file, id))
        return column->values();
    throw Error::missingColumn(uuidText(id));
}

template <typename Frame> void checkFrameTimes(const QList<Frame> &frames)
{
    if (frames.isEmpty())
        throw Error(Error::Case::emptyFrames);
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (!std::isfinite(frames[i].time))
            throw Error::nonFiniteTime(i);
    }
    for (qsizetype i = 1; i < frames.size(); ++i) {
        if (!(frames[i].time > frames[i - 1].time))
            throw Error(Error::Case::nonMonotonicOrDuplicateTimes);
    }
}

// Each frame's series against the shared x (or, without one, the first frame's series).
template <typename Frame, typename Lookup>
void checkFrameLengths(const QList<Frame> &frames, const QList<double> *sharedX, Lookup &&frameValues)
{
    const qsizetype referenceLength = sharedX ? sharedX->size() : frameValues(frames.front()).size();
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const qsizetype count = frameValues(frames[i]).size();
        if (count == 0)
            throw Error::emptyFrame(i);
        if (count != referenceLength)
            throw Error::unequalSeriesLengths(i, referenceLength, count);
    }
}

void checkLongLengths(const QList<double> &time, const QList<double> &x, const QList<double> &value)
{
    if (time.size() != x.size() || x.size() != value.size())
        throw Error::unequalLongRoleLengths(time.size(), x.size(), value.size());
    if (time.isEmpty())
        throw Error(Error::Case::emptyFrames);
}

void validateVariables(const AnimatedLineSource::Variables &source, const QList<Variable> &variables)
{
    checkFrameTimes(source.frames);
    const QList<double> *sharedX = source.xVariableId ? &variableValues(variables, *source.xVariableId) : nullptr;
    checkFrameLengths(source.frames, sharedX, [&](const VariableFrameReference &frame) -> const QList<double> & {
        return variableValues(variables, frame.yVariableId);
    });
}

void validateColumns(const AnimatedLineSource::LoadedFileColumns &source, const QList<DataFile> &loadedFiles)
{
    checkFrameTimes(source.frames);
    const DataFile *file = findFile(loadedFiles, source.fileId);
    if (!file)
        throw Error(Error::Case::missingLoadedFile);
    const QList<double> *sharedX = source.xColumnId ? &columnValues(*file, *source.xColumnId) : nullptr;
    checkFrameLengths(source.frames, sharedX, [&](const ColumnFrameReference &frame) -> const QList<double> & {
        return columnValues(*file, frame.yColumnId);
    });
}

void validateVariableLongTable(const VariableAnimatedLineLongTableSource &table, const QList<Variable> &variables)
{
    AnimatedLineLongSourceBuilder::validateDistinct(table.timeVariableId, table.xVariableId, table.valueVariableId);
    const QList<double> &time = variableValues(variables, table.timeVariableId);
    const QList<double> &x = variableValues(variables, table.xVariableId);
    const QList<double> &value = variableValues(variables, table.valueVariableId);
    checkLongLengths(time, x, value);
}

void validateColumnLongTable(const LoadedColumnAnimatedLineLongTableSource &table, const QList<DataFile> &loadedFiles)
{
    AnimatedLineLongSourceBuilder::validateDistinct(table.timeColumnId, table.xColumnId, table.valueColumnId);
    const DataFile *file = findFile(loadedFiles, table.fileId);
    if (!file)
        throw Error(Error::Case::missingLoadedFile);
    const QList<double> &time = columnValues(*file, table.timeColumnId);
    const QList<double> &x = columnValues(*file, table.xColumnId);
    const QList<double> &value = columnValues(*file, table.valueColumnId);
    checkLongLengths(time, x, value);
}

} // namespace

void AnimatedLineSourceValidator::validate(
    const AnimatedLineSource &source, const QList<Variable> &variables, const QList<DataFile> &loadedFiles)
{
    if (const auto *frames = source.as<AnimatedLineSource::Variables>())
        validateVariables(*frames, variables);
    else if (const auto *columns = source.as<AnimatedLineSource::LoadedFileColumns>())
        validateColumns(*columns, loadedFiles);
    else if (const auto *variableTable = source.as<AnimatedLineSource::VariableLongTable>())
        validateVariableLongTable(*variableTable, variables);
    else if (const auto *columnTable = source.as<AnimatedLineSource::LoadedColumnLongTable>())
        validateColumnLongTable(*columnTable, loadedFiles);
}

} // namespace korvane::model

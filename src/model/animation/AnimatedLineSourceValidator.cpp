// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedLineSourceValidator.h"

#include "model/coding/Json.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"

#include <QtCore/QHash>

#include <cmath>

namespace korvane::model {

namespace {

using Error = AnimatedLineFrameProviderError;

// The variables by id, hashed once per validation: a source may list tens of thousands of
// frames over as many variables. The first variable of an id wins, as a search in order finds it.
class VariableLookup
{
public:
    explicit VariableLookup(const QList<Variable> &variables)
    {
        m_byId.reserve(variables.size());
        for (auto it = variables.crbegin(); it != variables.crend(); ++it)
            m_byId.insert(it->id, &*it);
    }

    const QList<double> &values(const QUuid &id) const
    {
        if (const Variable *variable = m_byId.value(id))
            return variable->data();
        throw Error::missingVariable(uuidText(id));
    }

private:
    QHash<QUuid, const Variable *> m_byId;
};

// The numeric columns of a file by id: its columns first, then its merged columns. A text
// column never matches, even with the right id.
class ColumnLookup
{
public:
    explicit ColumnLookup(const DataFile &file)
    {
        m_byId.reserve(file.columns.size() + file.mergedColumns.size());
        for (const QList<DataColumn> *columns : {&file.mergedColumns, &file.columns}) {
            for (auto it = columns->crbegin(); it != columns->crend(); ++it) {
                if (!it->stringValues)
                    m_byId.insert(it->id, &*it);
            }
        }
    }

    const QList<double> &values(const QUuid &id) const
    {
        if (const DataColumn *column = m_byId.value(id))
            return column->values();
        throw Error::missingColumn(uuidText(id));
    }

private:
    QHash<QUuid, const DataColumn *> m_byId;
};

const DataFile *findFile(const QList<DataFile> &files, const QUuid &id)
{
    for (const DataFile &file : files) {
        if (file.id == id)
            return &file;
    }
    return nullptr;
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
    const VariableLookup lookup(variables);
    const QList<double> *sharedX = source.xVariableId ? &lookup.values(*source.xVariableId) : nullptr;
    checkFrameLengths(source.frames, sharedX,
        [&](const VariableFrameReference &frame) -> const QList<double> & { return lookup.values(frame.yVariableId); });
}

void validateColumns(const AnimatedLineSource::LoadedFileColumns &source, const QList<DataFile> &loadedFiles)
{
    checkFrameTimes(source.frames);
    const DataFile *file = findFile(loadedFiles, source.fileId);
    if (!file)
        throw Error(Error::Case::missingLoadedFile);
    const ColumnLookup lookup(*file);
    const QList<double> *sharedX = source.xColumnId ? &lookup.values(*source.xColumnId) : nullptr;
    checkFrameLengths(source.frames, sharedX,
        [&](const ColumnFrameReference &frame) -> const QList<double> & { return lookup.values(frame.yColumnId); });
}

void validateVariableLongTable(const VariableAnimatedLineLongTableSource &table, const QList<Variable> &variables)
{
    AnimatedLineLongSourceBuilder::validateDistinct(table.timeVariableId, table.xVariableId, table.valueVariableId);
    const VariableLookup lookup(variables);
    const QList<double> &time = lookup.values(table.timeVariableId);
    const QList<double> &x = lookup.values(table.xVariableId);
    const QList<double> &value = lookup.values(table.valueVariableId);
    checkLongLengths(time, x, value);
}

void validateColumnLongTable(const LoadedColumnAnimatedLineLongTableSource &table, const QList<DataFile> &loadedFiles)
{
    AnimatedLineLongSourceBuilder::validateDistinct(table.timeColumnId, table.xColumnId, table.valueColumnId);
    const DataFile *file = findFile(loadedFiles, table.fileId);
    if (!file)
        throw Error(Error::Case::missingLoadedFile);
    const ColumnLookup lookup(*file);
    const QList<double> &time = lookup.values(table.timeColumnId);
    const QList<double> &x = lookup.values(table.xColumnId);
    const QList<double> &value = lookup.values(table.valueColumnId);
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

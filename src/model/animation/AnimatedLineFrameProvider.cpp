// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedLineFrameProvider.h"

#include "model/animation/AnimatedFieldSource.h"
#include "model/animation/AnimatedLineSourceValidator.h"
#include "model/animation/AnimationSourceAvailability.h"
#include "model/coding/Json.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"

#include <algorithm>

namespace korvane::model {

namespace {

using LineError = AnimatedLineFrameProviderError;

const Variable &lineVariable(const QList<Variable> &variables, const QUuid &id)
{
    for (const Variable &variable : variables) {
        if (variable.id == id)
            return variable;
    }
    throw LineError::missingVariable(uuidText(id));
}

const DataColumn &lineColumn(const DataFile &file, const QUuid &id)
{
    for (const QList<DataColumn> *columns : {&file.columns, &file.mergedColumns}) {
        for (const DataColumn &column : *columns) {
            if (column.id == id)
                return column;
        }
    }
    throw LineError::missingColumn(uuidText(id));
}

} // namespace

qint64 ListedAnimatedLineFrameProvider::frameCount() const
{
    return frames.size();
}

QList<double> ListedAnimatedLineFrameProvider::frameTimes() const
{
    QList<double> times;
    times.reserve(frames.size());
    for (const Frame &frame : frames)
        times.append(frame.time);
    return times;
}

ResolvedAnimatedLineFrame ListedAnimatedLineFrameProvider::frame(qint64 index) const
{
    if (index < 0 || index >= frames.size())
        throw LineError::frameIndexOutOfRange(index);
    const Frame &listed = frames[index];
    return {listed.id, index, listed.time, listed.label ? listed.label : listed.name, xValues, listed.values};
}

void ListedAnimatedLineFrameProvider::setIndexXIfUnset(bool hasSharedX)
{
    if (hasSharedX || frames.isEmpty())
        return;
    const qsizetype count = frames.first().values.size();
    xValues.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        xValues.append(double(i));
}

VariableAnimatedLineFrameProvider::VariableAnimatedLineFrameProvider(
    const AnimatedLineSource::Variables &source, const QList<Variable> &variables)
{
    AnimatedLineSourceValidator::validate(source, variables, {});
    for (const VariableFrameReference &reference : source.frames) {
        const Variable &y = lineVariable(variables, reference.yVariableId);
        frames.append({reference.id, reference.time, reference.label, y.name, y.data()});
    }
    if (source.xVariableId)
        xValues = lineVariable(variables, *source.xVariableId).data();
    setIndexXIfUnset(source.xVariableId.has_value());
}

LoadedColumnAnimatedLineFrameProvider::LoadedColumnAnimatedLineFrameProvider(
    const AnimatedLineSource::LoadedFileColumns &source, const QList<DataFile> &loadedFiles)
{
    AnimatedLineSourceValidator::validate(source, {}, loadedFiles);
    const auto file = std::find_if(loadedFiles.cbegin(), loadedFiles.cend(),
        [&](const DataFile &candidate) { return candidate.id == source.fileId; });
    if (file == loadedFiles.cend())
        throw LineError(LineError::Case::missingLoadedFile);
    for (const ColumnFrameReference &reference : source.frames) {
        const DataColumn &y = lineColumn(*file, reference.yColumnId);
        frames.append({reference.id, reference.time, reference.label, y.name, y.values()});
    }
    if (source.xColumnId)
        xValues = lineColumn(*file, *source.xColumnId).values();
    setIndexXIfUnset(source.xColumnId.has_value());
}

std::unique_ptr<AnimatedLineFrameProviding> AnimatedLineFrameProviderFactory::make(
    const AnimatedLineSource &source, const QList<Variable> &variables, const QList<DataFile> &loadedFiles)
{
    if (const auto *listed = source.as<AnimatedLineSource::Variables>())
        return std::make_unique<VariableAnimatedLineFrameProvider>(*listed, variables);
    if (const auto *listed = source.as<AnimatedLineSource::LoadedFileColumns>())
        return std::make_unique<LoadedColumnAnimatedLineFrameProvider>(*listed, loadedFiles);
    throw AnimationSourceUnavailableError(AnimationSourceAvailability::evaluate(source));
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimatedLineSource.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <memory>
#include <optional>

namespace korvane::model {

struct DataFile;
class Variable;

/// One frame of an animated line as every consumer sees it.
struct ResolvedAnimatedLineFrame
{
    QUuid frameId;
    qint64 frameIndex = 0;
    double time = 0.0;
    std::optional<QString> label;
    QList<double> x;
    /// As long as x wherever the source was valid.
    QList<double> y;

    friend bool operator==(const ResolvedAnimatedLineFrame &, const ResolvedAnimatedLineFrame &) = default;
};

/// The frames of one animated line source, held by whoever plays, draws or exports the line.
class AnimatedLineFrameProviding
{
public:
    virtual ~AnimatedLineFrameProviding() = default;

    /// 0 when the frames cannot be prepared.
    virtual qint64 frameCount() const = 0;
    /// Every frame's time, in frame order.
    virtual QList<double> frameTimes() const = 0;
    /// Throws frameIndexOutOfRange outside 0 ... frameCount() - 1.
    virtual ResolvedAnimatedLineFrame frame(qint64 index) const = 0;
};

/// The frames of a source that names one y series per frame and an optional shared x; without
/// one, x is the point index of the first frame's series.
class ListedAnimatedLineFrameProvider : public AnimatedLineFrameProviding
{
public:
    struct Frame
    {
        QUuid id;
        double time = 0.0;
        std::optional<QString> label;
        /// The y series' name, the frame's label when it has none.
        QString name;
        QList<double> values;
    };

    qint64 frameCount() const override;
    QList<double> frameTimes() const override;
    ResolvedAnimatedLineFrame frame(qint64 index) const override;

    QList<double> xValues;
    QList<Frame> frames;

protected:
    ListedAnimatedLineFrameProvider() = default;
    void setIndexXIfUnset(bool hasSharedX);
};

/// Frames of variables: one y variable per frame, an optional shared x variable.
class VariableAnimatedLineFrameProvider : public ListedAnimatedLineFrameProvider
{
public:
    /// Throws the validator's errors, or missingVariable.
    VariableAnimatedLineFrameProvider(const AnimatedLineSource::Variables &source, const QList<Variable> &variables);
};

/// Frames of a loaded file's columns: one y column per frame, an optional shared x column.
class LoadedColumnAnimatedLineFrameProvider : public ListedAnimatedLineFrameProvider
{
public:
    /// Throws the validator's errors, missingLoadedFile or missingColumn.
    LoadedColumnAnimatedLineFrameProvider(
        const AnimatedLineSource::LoadedFileColumns &source, const QList<DataFile> &loadedFiles);
};

/// Makes the frame provider of a line source.
struct AnimatedLineFrameProviderFactory
{
    AnimatedLineFrameProviderFactory() = delete;

    /// The provider of the per-frame sources; throws its error when the source does not
    /// resolve. Long tables are no longer played: they throw AnimationSourceUnavailableError
    /// (legacyLongUnsupported).
    static std::unique_ptr<AnimatedLineFrameProviding> make(
        const AnimatedLineSource &source, const QList<Variable> &variables, const QList<DataFile> &loadedFiles);
};

} // namespace korvane::model

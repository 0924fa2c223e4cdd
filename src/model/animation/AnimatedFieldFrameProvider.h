// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimatedFieldFrameProviderError.h"
#include "model/animation/AnimatedFieldSource.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <memory>
#include <mutex>
#include <optional>
#include <variant>

namespace korvane::model {

class DataColumn;
struct DataFile;
class Variable;

/// A closed range of doubles, lower not above upper.
struct AnimatedFieldRange
{
    double lower = 0.0;
    double upper = 0.0;

    friend bool operator==(const AnimatedFieldRange &, const AnimatedFieldRange &) = default;
};

/// One frame of an animated field as every consumer sees it; all frames of one provider
/// share their axes.
struct ResolvedAnimatedFieldFrame
{
    QUuid frameId;
    qint64 frameIndex = 0;
    double time = 0.0;
    std::optional<QString> label;
    /// Ascending, at least two distinct values.
    QList<double> xAxis;
    QList<double> yAxis;
    /// nx·ny values, X position i and Y position j at j·nx + i; a non-finite value is a masked cell.
    QList<double> zXFastest;

    friend bool operator==(const ResolvedAnimatedFieldFrame &, const ResolvedAnimatedFieldFrame &) = default;
};

/// The extent of a field over all its frames, each range widened when its ends are equal.
struct AnimatedFieldFiniteDomains
{
    AnimatedFieldRange x;
    AnimatedFieldRange y;
    /// From the smallest to the largest finite value over all frames.
    AnimatedFieldRange z;

    friend bool operator==(const AnimatedFieldFiniteDomains &, const AnimatedFieldFiniteDomains &) = default;
};

/// What a prepared field holds, for the inspectors.
struct AnimatedFieldPreparedSummary
{
    qint64 frameCount = 0;
    qint64 nx = 0;
    qint64 ny = 0;
    qint64 cellCount = 0;
    /// Non-finite values summed over all frames.
    qint64 maskedCellCount = 0;
    /// The frame times, not widened.
    AnimatedFieldRange time;
    AnimatedFieldRange x;
    AnimatedFieldRange y;
    AnimatedFieldRange z;

    friend bool operator==(const AnimatedFieldPreparedSummary &, const AnimatedFieldPreparedSummary &) = default;
};

/// What one animated field card draws at the moment.
struct ResolvedAnimatedFieldRenderState
{
    QUuid cardId;
    ResolvedAnimatedFieldFrame current;
    AnimatedFieldFiniteDomains domains;

    friend bool operator==(const ResolvedAnimatedFieldRenderState &, const ResolvedAnimatedFieldRenderState &)
        = default;
};

/// The frames of one animated field source, held by whoever plays, draws or exports the field.
/// Every call but frameCount() throws AnimatedFieldFrameProviderError.
class AnimatedFieldFrameProviding
{
public:
    virtual ~AnimatedFieldFrameProviding() = default;

    /// 0 when the frames cannot be prepared; the next failing call tells why.
    virtual qint64 frameCount() const = 0;
    /// frameIndexOutOfRange outside 0 ... frameCount() - 1, noFiniteZValues for a frame of
    /// masked cells only.
    virtual ResolvedAnimatedFieldFrame frame(qint64 index) const = 0;
    /// noFiniteZValues for the first frame of masked cells only.
    virtual AnimatedFieldFiniteDomains globalFiniteDomains() const = 0;
    virtual AnimatedFieldPreparedSummary preparedSummary() const = 0;
};

/// The numbers of a field source as looked up in the workspace, values in the source's order.
struct AnimatedFieldRawFrame
{
    QUuid id;
    double time = 0.0;
    std::optional<QString> label;
    QList<double> values;
};

struct AnimatedFieldRawSource
{
    /// One (x, y) pair per grid cell, in any order; frame values in the same row order.
    struct Coordinates
    {
        QList<double> x;
        QList<double> y;
        QList<AnimatedFieldRawFrame> frames;
    };
    /// The two axis vectors in any order; frame values indexed by the stored positions.
    struct Axes
    {
        QList<double> x;
        QList<double> y;
        AnimatedFieldGridStorageOrder order = AnimatedFieldGridStorageOrder::xFastest;
        QList<AnimatedFieldRawFrame> frames;
    };
    struct Implicit
    {
        AnimatedFieldImplicitGrid grid;
        AnimatedFieldGridStorageOrder order = AnimatedFieldGridStorageOrder::xFastest;
        QList<AnimatedFieldRawFrame> frames;
    };
    /// One time, x, y and value per table row.
    struct Long
    {
        QList<double> time;
        QList<double> x;
        QList<double> y;
        QList<double> z;
        std::optional<QString> label;
    };

    std::variant<Coordinates, Axes, Implicit, Long> payload;
};

/// The one implementation of AnimatedFieldFrameProviding: resolves every frame of its source
/// once, on the first request, keeps the outcome (frames or error) for its whole life and
/// answers every later request from it. Requests from several threads wait for the one
/// preparation.
class CanonicalAnimatedFieldFrameProvider : public AnimatedFieldFrameProviding
{
public:
    struct Prepared
    {
        /// Never empty.
        QList<ResolvedAnimatedFieldFrame> frames;
        AnimatedFieldFiniteDomains domains;
        AnimatedFieldPreparedSummary summary;
    };

    /// The grid of coordinate pairs: ascending axes and, X fastest, the row of each cell.
    struct CoordinateGrid
    {
        QList<double> xAxis;
        QList<double> yAxis;
        QList<qsizetype> canonicalRows;
    };
    struct AxisGrid
    {
        QList<double> xAxis;
        QList<double> yAxis;
        QList<qsizetype> sortedXOriginalIndices;
        QList<qsizetype> sortedYOriginalIndices;
        qint64 cellCount = 0;
    };
    struct ImplicitAxes
    {
        QList<double> x;
        QList<double> y;
        qint64 cellCount = 0;
    };

    /// The only cell limit: implicit grids take their size from two typed numbers.
    static constexpr qint64 maximumImplicitCellCount = 1'000'000;

    explicit CanonicalAnimatedFieldFrameProvider(AnimatedFieldRawSource rawSource);

    qint64 frameCount() const override;
    ResolvedAnimatedFieldFrame frame(qint64 index) const override;
    AnimatedFieldFiniteDomains globalFiniteDomains() const override;
    AnimatedFieldPreparedSummary preparedSummary() const override;

    /// noFiniteZValues with the position of the first frame of masked cells only.
    static void validateFiniteFrames(const QList<ResolvedAnimatedFieldFrame> &frames);

    static Prepared resolve(const AnimatedFieldRawSource &source);
    static CoordinateGrid coordinateGrid(const QList<double> &x, const QList<double> &y);
    static AxisGrid axisGrid(const QList<double> &x, const QList<double> &y);
    static ImplicitAxes implicitAxes(const AnimatedFieldImplicitGrid &grid);
    /// minimum + ((maximum − minimum)/(count − 1))·k; invalidBounds when a value is not finite.
    static QList<double> linearAxis(qint64 count, double minimum, double maximum);
    /// emptyFrames, nonFiniteTime or nonMonotonicOrDuplicateTimes; frames are never sorted.
    static void validateTimes(const QList<AnimatedFieldRawFrame> &frames);
    static QList<ResolvedAnimatedFieldFrame> resolveLong(const QList<double> &time, const QList<double> &x,
        const QList<double> &y, const QList<double> &z, const std::optional<QString> &label);
    static AnimatedFieldFiniteDomains domains(const QList<ResolvedAnimatedFieldFrame> &frames);
    static AnimatedFieldPreparedSummary summary(
        const QList<ResolvedAnimatedFieldFrame> &frames, const AnimatedFieldFiniteDomains &domains);
    /// A range with equal ends v widened by max(0.05·|v|, 1) each way, saturating at the
    /// largest finite double.
    static AnimatedFieldRange paddedIfConstant(AnimatedFieldRange range);

private:
    const Prepared &prepared() const;

    AnimatedFieldRawSource m_rawSource;
    mutable std::mutex m_mutex;
    mutable std::optional<std::variant<Prepared, AnimatedFieldFrameProviderError>> m_cachedPrepared;
};

/// Makes the frame provider of a field source.
struct AnimatedFieldFrameProviderFactory
{
    AnimatedFieldFrameProviderFactory() = delete;

    /// Looks the source's data up and checks its grid at once; the frames are resolved on
    /// the provider's first request. Throws AnimatedFieldFrameProviderError.
    static std::unique_ptr<AnimatedFieldFrameProviding> make(
        const AnimatedFieldSource &source, const QList<Variable> &variables, const QList<DataFile> &loadedFiles);

    static const Variable &variable(const QUuid &id, const QList<Variable> &variables);
    static const DataFile &loadedFile(const QUuid &id, const QList<DataFile> &loadedFiles);
    /// The first numeric column with @p id among the file's columns, then its merged columns.
    static const DataColumn &column(const QUuid &id, const DataFile &file);
};

} // namespace korvane::model

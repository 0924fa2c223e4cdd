// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimationError.h"
#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>
#include <type_traits>
#include <variant>

namespace korvane::model {

/// How the nx·ny values of one frame series lie over the grid.
enum class AnimatedFieldGridStorageOrder {
    xFastest, ///< all nodes of the first y position, then of the second, ...
    yFastest, ///< all nodes of the first x position, then of the second, ...
};

template <> struct StoredEnum<AnimatedFieldGridStorageOrder>
{
    static constexpr const char *name = "AnimatedFieldGridStorageOrder";
    static constexpr EnumText<AnimatedFieldGridStorageOrder> texts[] = {
        {AnimatedFieldGridStorageOrder::xFastest, "xFastest"},
        {AnimatedFieldGridStorageOrder::yFastest, "yFastest"},
    };
};

/// The position in a frame series of the value at x position @p i and y position @p j of an
/// @p nx by @p ny grid.
qint64 storageIndex(AnimatedFieldGridStorageOrder order, qint64 i, qint64 j, qint64 nx, qint64 ny);

/// An nx by ny grid of evenly spaced nodes; the bounds are the outermost nodes. The record
/// takes any values: the frame provider judges whether the grid is usable.
struct AnimatedFieldImplicitGrid
{
    qint64 nx = 0;
    qint64 ny = 0;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;

    /// x of node @p i: xMin + i·(xMax − xMin)/(nx − 1).
    double xNode(qint64 i) const;
    /// y of node @p j: yMin + j·(yMax − yMin)/(ny − 1).
    double yNode(qint64 j) const;

    friend bool operator==(const AnimatedFieldImplicitGrid &, const AnimatedFieldImplicitGrid &) = default;
};

/// One frame of a wide field source made of variables.
struct VariableFieldFrameReference
{
    QUuid id;
    /// The frame's physical time; finite and strictly increasing along the frame list.
    double time = 0.0;
    QUuid zVariableId;
    std::optional<QString> label;

    friend bool operator==(const VariableFieldFrameReference &, const VariableFieldFrameReference &) = default;
};

/// One frame of a wide field source made of the columns of the source's file.
struct ColumnFieldFrameReference
{
    QUuid id;
    double time = 0.0;
    QUuid zColumnId;
    std::optional<QString> label;

    friend bool operator==(const ColumnFieldFrameReference &, const ColumnFieldFrameReference &) = default;
};

/// The four role variables of a long field table; the four ids differ from each other.
struct VariableAnimatedFieldLongTableSource
{
    QUuid timeVariableId;
    QUuid xVariableId;
    QUuid yVariableId;
    QUuid valueVariableId;

    friend bool operator==(const VariableAnimatedFieldLongTableSource &, const VariableAnimatedFieldLongTableSource &)
        = default;
};

/// The file and four role columns of a long field table; the four column ids differ.
struct LoadedColumnAnimatedFieldLongTableSource
{
    QUuid fileId;
    QUuid timeColumnId;
    QUuid xColumnId;
    QUuid yColumnId;
    QUuid valueColumnId;

    friend bool operator==(
        const LoadedColumnAnimatedFieldLongTableSource &, const LoadedColumnAnimatedFieldLongTableSource &)
        = default;
};

/// Where the frames of an animated field come from: references to variables or to the
/// columns of one loaded file, the grid and each frame's time. The numbers are read only
/// when frames are prepared.
struct AnimatedFieldSource
{
    /// Wide, from variables: the x and y variables give each row's node position.
    struct VariableWideCoordinates
    {
        QUuid xVariableId;
        QUuid yVariableId;
        QList<VariableFieldFrameReference> frames;
        friend bool operator==(const VariableWideCoordinates &, const VariableWideCoordinates &) = default;
    };
    /// Wide, from variables: the axis variables hold the distinct x and y positions.
    struct VariableWideAxes
    {
        QUuid xAxisVariableId;
        QUuid yAxisVariableId;
        AnimatedFieldGridStorageOrder storageOrder = AnimatedFieldGridStorageOrder::xFastest;
        QList<VariableFieldFrameReference> frames;
        friend bool operator==(const VariableWideAxes &, const VariableWideAxes &) = default;
    };
    /// Wide, from variables, over an implicit grid.
    struct VariableWideImplicit
    {
        AnimatedFieldImplicitGrid grid;
        AnimatedFieldGridStorageOrder storageOrder = AnimatedFieldGridStorageOrder::xFastest;
        QList<VariableFieldFrameReference> frames;
        friend bool operator==(const VariableWideImplicit &, const VariableWideImplicit &) = default;
    };
    /// Wide, from the columns of the loaded file `fileId`, with coordinate columns.
    struct LoadedColumnWideCoordinates
    {
        QUuid fileId;
        QUuid xColumnId;
        QUuid yColumnId;
        QList<ColumnFieldFrameReference> frames;
        friend bool operator==(const LoadedColumnWideCoordinates &, const LoadedColumnWideCoordinates &) = default;
    };
    /// Wide, from the columns of the loaded file `fileId`, over an implicit grid.
    struct LoadedColumnWideImplicit
    {
        QUuid fileId;
        AnimatedFieldImplicitGrid grid;
        AnimatedFieldGridStorageOrder storageOrder = AnimatedFieldGridStorageOrder::xFastest;
        QList<ColumnFieldFrameReference> frames;
        friend bool operator==(const LoadedColumnWideImplicit &, const LoadedColumnWideImplicit &) = default;
    };
    /// Long table from variables (still read and written, no longer drawn).
    using VariableLongTable = VariableAnimatedFieldLongTableSource;
    /// Long table from the columns of one loaded file (still read and written, no longer drawn).
    using LoadedColumnLongTable = LoadedColumnAnimatedFieldLongTableSource;

    /// The seven cases in their stored order; the position is the case index.
    using Payload = std::variant<VariableWideCoordinates, VariableWideAxes, VariableWideImplicit,
        LoadedColumnWideCoordinates, LoadedColumnWideImplicit, VariableLongTable, LoadedColumnLongTable>;

    Payload payload;

    AnimatedFieldSource() = default;
    template <typename Case>
    requires std::is_constructible_v<Payload, Case> AnimatedFieldSource(Case value)
        : payload(std::move(value))
    { }

    /// The payload of case @p Case, or nullptr when the source is of another case.
    template <typename Case> const Case *as() const { return std::get_if<Case>(&payload); }

    friend bool operator==(const AnimatedFieldSource &, const AnimatedFieldSource &) = default;
};

/// The error of the builders of long-table field sources.
class AnimatedFieldSourceBuilderError : public AnimationError
{
public:
    enum class Case { reusedRole };

    /// "Time, X, Y, and Value must use different variables or columns."
    explicit AnimatedFieldSourceBuilderError(Case errorCase = Case::reusedRole);

    Case errorCase() const { return m_case; }

    friend bool operator==(const AnimatedFieldSourceBuilderError &a, const AnimatedFieldSourceBuilderError &b)
    {
        return a.m_case == b.m_case;
    }

private:
    Case m_case;
};

/// Refuses a long table whose four role ids do not all differ, with reusedRole; builders
/// call it before they make a long-table source.
void requireDistinctRoles(const VariableAnimatedFieldLongTableSource &table);
void requireDistinctRoles(const LoadedColumnAnimatedFieldLongTableSource &table);

size_t qHash(const AnimatedFieldImplicitGrid &grid, size_t seed = 0) noexcept;
size_t qHash(const VariableFieldFrameReference &frame, size_t seed = 0) noexcept;
size_t qHash(const ColumnFieldFrameReference &frame, size_t seed = 0) noexcept;
size_t qHash(const VariableAnimatedFieldLongTableSource &table, size_t seed = 0) noexcept;
size_t qHash(const LoadedColumnAnimatedFieldLongTableSource &table, size_t seed = 0) noexcept;
size_t qHash(const AnimatedFieldSource::VariableWideCoordinates &value, size_t seed = 0) noexcept;
size_t qHash(const AnimatedFieldSource::VariableWideAxes &value, size_t seed = 0) noexcept;
size_t qHash(const AnimatedFieldSource::VariableWideImplicit &value, size_t seed = 0) noexcept;
size_t qHash(const AnimatedFieldSource::LoadedColumnWideCoordinates &value, size_t seed = 0) noexcept;
size_t qHash(const AnimatedFieldSource::LoadedColumnWideImplicit &value, size_t seed = 0) noexcept;
/// The case index first, then the payload; 0.0 and −0.0 hash alike.
size_t qHash(const AnimatedFieldSource &source, size_t seed = 0) noexcept;

void encode(Json &out, const AnimatedFieldImplicitGrid &value);
void decode(const Json &in, AnimatedFieldImplicitGrid &value);
void encode(Json &out, const VariableFieldFrameReference &value);
void decode(const Json &in, VariableFieldFrameReference &value);
void encode(Json &out, const ColumnFieldFrameReference &value);
void decode(const Json &in, ColumnFieldFrameReference &value);
void encode(Json &out, const VariableAnimatedFieldLongTableSource &value);
void decode(const Json &in, VariableAnimatedFieldLongTableSource &value);
void encode(Json &out, const LoadedColumnAnimatedFieldLongTableSource &value);
void decode(const Json &in, LoadedColumnAnimatedFieldLongTableSource &value);
/// `{"<case>": {<payload>}}`, the long tables under "_0"; every payload key is required.
void encode(Json &out, const AnimatedFieldSource &value);
void decode(const Json &in, AnimatedFieldSource &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimationError.h"
#include "model/coding/JsonFwd.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>
#include <type_traits>
#include <variant>

namespace korvane::model {

/// One frame of a line made of variables: the frame's time and the variable of its y values.
struct VariableFrameReference
{
    QUuid id;
    double time = 0.0;
    QUuid yVariableId;
    std::optional<QString> label;

    friend bool operator==(const VariableFrameReference &, const VariableFrameReference &) = default;
};

/// One frame of a line made of the columns of the source's file.
struct ColumnFrameReference
{
    QUuid id;
    double time = 0.0;
    /// Looked up among the file's columns, then its merged columns.
    QUuid yColumnId;
    std::optional<QString> label;

    friend bool operator==(const ColumnFrameReference &, const ColumnFrameReference &) = default;
};

/// A long line table of three variables, one row per point.
struct VariableAnimatedLineLongTableSource
{
    QUuid timeVariableId;
    QUuid xVariableId;
    QUuid valueVariableId;

    friend bool operator==(const VariableAnimatedLineLongTableSource &, const VariableAnimatedLineLongTableSource &)
        = default;
};

/// A long line table of three columns of one loaded file.
struct LoadedColumnAnimatedLineLongTableSource
{
    QUuid fileId;
    QUuid timeColumnId;
    QUuid xColumnId;
    QUuid valueColumnId;

    friend bool operator==(
        const LoadedColumnAnimatedLineLongTableSource &, const LoadedColumnAnimatedLineLongTableSource &)
        = default;
};

/// The time, x and value columns proposed for a long table (not stored).
struct AnimatedLineLongColumnRoles
{
    QUuid timeColumnID;
    QUuid xColumnID;
    QUuid valueColumnID;

    friend bool operator==(const AnimatedLineLongColumnRoles &, const AnimatedLineLongColumnRoles &) = default;
};

/// Where the frames of an animated line card come from. It only refers to data; whether the
/// references resolve and fit together is the validator's to say.
struct AnimatedLineSource
{
    /// Frames from variables; without a shared x variable, x is the point index.
    struct Variables
    {
        std::optional<QUuid> xVariableId;
        /// In playing order, never sorted.
        QList<VariableFrameReference> frames;
        friend bool operator==(const Variables &, const Variables &) = default;
    };
    /// Frames from the columns of the loaded file `fileId`; without a shared x column, x is
    /// the point index.
    struct LoadedFileColumns
    {
        QUuid fileId;
        std::optional<QUuid> xColumnId;
        QList<ColumnFrameReference> frames;
        friend bool operator==(const LoadedFileColumns &, const LoadedFileColumns &) = default;
    };
    using VariableLongTable = VariableAnimatedLineLongTableSource;
    using LoadedColumnLongTable = LoadedColumnAnimatedLineLongTableSource;

    using Payload = std::variant<Variables, LoadedFileColumns, VariableLongTable, LoadedColumnLongTable>;

    Payload payload;

    AnimatedLineSource() = default;
    template <typename Case>
    requires std::is_constructible_v<Payload, Case> AnimatedLineSource(Case value)
        : payload(std::move(value))
    { }

    /// The payload of case @p Case, or nullptr when the source is of another case.
    template <typename Case> const Case *as() const { return std::get_if<Case>(&payload); }

    /// The frame times in list order; empty for the long tables, whose times are known only
    /// once the table is read.
    QList<double> times() const;
    /// The number of listed frames; none for the long tables.
    std::optional<qsizetype> declaredFrameCount() const;

    friend bool operator==(const AnimatedLineSource &, const AnimatedLineSource &) = default;
};

/// The error of the places that make long-table line sources.
class AnimatedLineLongSourceBuilderError : public AnimationError
{
public:
    enum class Case { reusedRole };

    /// "Time, X, and Value must use different variables or columns."
    explicit AnimatedLineLongSourceBuilderError(Case errorCase = Case::reusedRole);

    Case errorCase() const { return m_case; }

    friend bool operator==(const AnimatedLineLongSourceBuilderError &a, const AnimatedLineLongSourceBuilderError &b)
    {
        return a.m_case == b.m_case;
    }

private:
    Case m_case;
};

/// The check that the places making long-table line sources run on the chosen roles.
struct AnimatedLineLongSourceBuilder
{
    AnimatedLineLongSourceBuilder() = delete;

    /// Throws reusedRole unless @p time, @p x and @p value are pairwise different.
    template <typename T> static void validateDistinct(const T &time, const T &x, const T &value)
    {
        if (time == x || x == value || time == value)
            throw AnimatedLineLongSourceBuilderError(AnimatedLineLongSourceBuilderError::Case::reusedRole);
    }
};

size_t qHash(const VariableFrameReference &frame, size_t seed = 0) noexcept;
size_t qHash(const ColumnFrameReference &frame, size_t seed = 0) noexcept;
size_t qHash(const VariableAnimatedLineLongTableSource &table, size_t seed = 0) noexcept;
size_t qHash(const LoadedColumnAnimatedLineLongTableSource &table, size_t seed = 0) noexcept;
size_t qHash(const AnimatedLineSource::Variables &value, size_t seed = 0) noexcept;
size_t qHash(const AnimatedLineSource::LoadedFileColumns &value, size_t seed = 0) noexcept;
/// The case index first, then the payload.
size_t qHash(const AnimatedLineSource &source, size_t seed = 0) noexcept;

void encode(Json &out, const VariableFrameReference &value);
void decode(const Json &in, VariableFrameReference &value);
void encode(Json &out, const ColumnFrameReference &value);
void decode(const Json &in, ColumnFrameReference &value);
void encode(Json &out, const VariableAnimatedLineLongTableSource &value);
void decode(const Json &in, VariableAnimatedLineLongTableSource &value);
void encode(Json &out, const LoadedColumnAnimatedLineLongTableSource &value);
void decode(const Json &in, LoadedColumnAnimatedLineLongTableSource &value);
/// `{"<case>": {<payload>}}`, the long tables under "_0"; absent optional ids are left out.
void encode(Json &out, const AnimatedLineSource &value);
void decode(const Json &in, AnimatedLineSource &value);

} // namespace korvane::model

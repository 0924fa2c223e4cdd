// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Stored records that hold fields of the export settings list their members once, in stored
// order, as a tuple of mirroredField(key, &Stored::member, &ExportConfig::member), or
// storedOnlyField(key, &Stored::member) for a member the settings do not have. The member
// visitor (for encodeMembers, decodeMembers and hashMembers) and the copies to and from the
// settings all come from that one list. Include only from .cpp files.

#include "model/export/ExportConfig.h"

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace korvane::model {

template <typename StoredMember, typename LiveMember> struct MirroredField
{
    const char *key;
    StoredMember stored;
    /// std::nullptr_t for a member without counterpart.
    LiveMember live;
};

/// @p live may name a member of ExportConfig's base.
template <typename Stored, typename T, typename Live>
requires std::is_base_of_v<Live, ExportConfig>
constexpr MirroredField<T Stored::*, T Live::*> mirroredField(const char *key, T Stored::*stored, T Live::*live)
{
    return {key, stored, live};
}

template <typename Stored, typename T>
constexpr MirroredField<T Stored::*, std::nullptr_t> storedOnlyField(const char *key, T Stored::*stored)
{
    return {key, stored, nullptr};
}

/// A member visitor over @p fields: hands each key and stored member of a record to a visit.
template <typename Fields> constexpr auto mirroredMemberVisitor(const Fields &fields)
{
    return [fields](auto &record, auto &&visit) {
        std::apply([&](const auto &...field) { (visit(field.key, record.*(field.stored)), ...); }, fields);
    };
}

/// Copies every mirrored member of @p config into @p stored.
template <typename Fields, typename Stored>
void copyFromExportConfig(const Fields &fields, const ExportConfig &config, Stored &stored)
{
    std::apply(
        [&](const auto &...field) {
            (
                [&] {
                    if constexpr (!std::is_null_pointer_v<decltype(field.live)>)
                        stored.*(field.stored) = config.*(field.live);
                }(),
                ...);
        },
        fields);
}

/// Copies every mirrored member of @p stored into @p config.
template <typename Fields, typename Stored>
void copyToExportConfig(const Fields &fields, const Stored &stored, ExportConfig &config)
{
    std::apply(
        [&](const auto &...field) {
            (
                [&] {
                    if constexpr (!std::is_null_pointer_v<decltype(field.live)>)
                        config.*(field.live) = stored.*(field.stored);
                }(),
                ...);
        },
        fields);
}

} // namespace korvane::model

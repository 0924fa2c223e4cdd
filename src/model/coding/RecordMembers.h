// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Reading and writing a record through one list of its members. A record with many members
// lists them once, in stored order, in a function that hands each key and member to a visitor:
//
//     template <typename Card, typename Visit> void visitMembers(Card &card, Visit &&visit)
//     {
//         visit("id", card.id);
//         visit("title", card.title);
//     }
//
// and its encode and decode hand each member to writeMember and readMember (or to
// KeyedDecoder::read for records whose every key is optional), so the keys and their order
// cannot differ between writing and reading.
// Include only from .cpp files.

#include "model/coding/Json.h"

#include <optional>
#include <string_view>
#include <type_traits>

namespace korvane::model {

template <typename T> struct IsOptionalMember : std::false_type
{
};

template <typename T> struct IsOptionalMember<std::optional<T>> : std::true_type
{
};

/// Writes one member: an absent optional leaves its key out.
template <typename T> void writeMember(KeyedEncoder &encoder, std::string_view key, const T &member)
{
    if constexpr (IsOptionalMember<T>::value)
        encoder.putIfPresent(key, member);
    else
        encoder.put(key, member);
}

/// Reads one member strictly: a missing or null key fails the record unless the member is
/// optional, when it reads as absent.
template <typename T> void readMember(const KeyedDecoder &decoder, std::string_view key, T &member)
{
    if constexpr (IsOptionalMember<T>::value)
        member = decoder.optional<typename T::value_type>(key);
    else
        member = decoder.required<T>(key);
}

} // namespace korvane::model

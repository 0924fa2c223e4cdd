// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Reading and writing a record through one list of its members. A record with many members
// lists them once, in stored order, in a generic function that hands each key and member to a
// visitor:
//
//     constexpr auto visitMembers = [](auto &card, auto &&visit) {
//         visit("id", card.id);
//         visit("title", card.title);
//     };
//
// and writes and reads through that list (encodeMembers, decodeMembers, or KeyedDecoder::read
// for records whose every key is optional), so the keys and their order cannot differ between
// writing and reading. hashMembers hashes the same list in order.
// Include only from .cpp files.

#include "model/coding/Json.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QSizeF>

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

/// Writes every member @p visitMembers lists.
template <typename T, typename Members> Json encodeMembers(const T &record, const Members &visitMembers)
{
    KeyedEncoder encoder;
    visitMembers(record, [&](std::string_view key, const auto &member) { writeMember(encoder, key, member); });
    return encoder.take();
}

/// Reads every member @p visitMembers lists strictly (readMember) into a new @p T.
template <typename T, typename Members>
T decodeMembers(const Json &in, const char *recordName, const Members &visitMembers)
{
    const KeyedDecoder decoder(in, recordName);
    T record;
    visitMembers(record, [&](std::string_view key, auto &member) { readMember(decoder, key, member); });
    return record;
}

/// Hashes one member: an optional as its presence, then its value; an enumeration by its
/// underlying value; a size by width, then height; anything else by its qHash.
template <typename T> size_t hashMember(const T &member, size_t seed)
{
    using ::qHash; // Qt's own overloads, next to the records' found by argument-dependent lookup
    if constexpr (IsOptionalMember<T>::value)
        return member ? hashMember(*member, qHash(true, seed)) : qHash(false, seed);
    else if constexpr (std::is_enum_v<T>)
        return qHash(static_cast<std::underlying_type_t<T>>(member), seed);
    else if constexpr (std::is_same_v<T, QSizeF>)
        return qHashMulti(seed, member.width(), member.height());
    else
        return qHash(member, seed);
}

/// Hashes every member @p visitMembers lists, in order.
template <typename T, typename Members> size_t hashMembers(const T &record, const Members &visitMembers, size_t seed)
{
    visitMembers(record, [&](std::string_view, const auto &member) { seed = hashMember(member, seed); });
    return seed;
}

} // namespace korvane::model

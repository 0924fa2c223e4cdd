// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Coding and hashing of the animation model's payload enumerations (std::variant members).
// Include only from .cpp files.
//
// A payload enumeration is stored as {"<case>": {<payload keys>}}. An alternative A with
// payload keys of its own offers
//     void encodePayload(KeyedEncoder &, const A &);
//     void decodePayload(const KeyedDecoder &, A &);
// found by argument-dependent lookup. Any other alternative is an unlabelled payload: a record
// with its own encode/decode, stored whole under "_0".

#include "model/coding/Json.h"

#include <QtCore/QHashFunctions>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

namespace korvane::model {

template <typename Alternative> void encodeAlternative(KeyedEncoder &payload, const Alternative &alternative)
{
    if constexpr (requires { encodePayload(payload, alternative); })
        encodePayload(payload, alternative);
    else
        payload.put("_0", alternative);
}

template <typename Variant, std::size_t Index> Variant decodeAlternativeAt(const KeyedDecoder &decoder)
{
    using Alternative = std::variant_alternative_t<Index, Variant>;
    Alternative alternative {};
    if constexpr (requires { decodePayload(decoder, alternative); })
        decodePayload(decoder, alternative);
    else
        alternative = decoder.required<Alternative>("_0");
    return alternative;
}

template <typename Variant, std::size_t... Index>
Variant decodeAlternative(std::size_t which, const KeyedDecoder &decoder, std::index_sequence<Index...>)
{
    using Reader = Variant (*)(const KeyedDecoder &);
    static constexpr Reader readers[] = {&decodeAlternativeAt<Variant, Index>...};
    return readers[which](decoder);
}

/// Reads the one case key of @p in (other keys ignored; none or two fail with
/// invalidCaseCountMessage) and the payload of the alternative at that key's position.
template <typename... Alternatives>
void decodePayloadEnum(const Json &in, std::variant<Alternatives...> &out,
    std::initializer_list<std::string_view> caseNames, const char *recordName)
{
    static_assert(sizeof...(Alternatives) > 0);
    const auto [which, payload] = decodeCase(in, caseNames);
    try {
        const KeyedDecoder decoder(*payload, recordName);
        out = decodeAlternative<std::variant<Alternatives...>>(
            which, decoder, std::index_sequence_for<Alternatives...> {});
    } catch (CodingError &error) {
        error.prependKey(*(caseNames.begin() + static_cast<std::ptrdiff_t>(which)));
        error.setRecordIfUnset(QString::fromUtf8(recordName));
        throw;
    }
}

/// Writes the case key of the held alternative with its payload object.
template <typename... Alternatives>
Json encodePayloadEnum(const std::variant<Alternatives...> &value, std::initializer_list<std::string_view> caseNames)
{
    KeyedEncoder payload;
    std::visit([&](const auto &alternative) { encodeAlternative(payload, alternative); }, value);
    return encodeCase(*(caseNames.begin() + static_cast<std::ptrdiff_t>(value.index())), payload.take());
}

/// Hashes the case index first, then the payload.
template <typename... Alternatives>
size_t hashPayloadEnum(const std::variant<Alternatives...> &value, size_t seed) noexcept
{
    seed = ::qHash(static_cast<quint64>(value.index()), seed);
    return std::visit([seed](const auto &alternative) { return qHash(alternative, seed); }, value);
}

/// Hashes a presence flag, then the value when there is one.
template <typename T> size_t hashOptional(const std::optional<T> &value, size_t seed) noexcept
{
    using ::qHash;
    seed = qHash(value.has_value(), seed);
    return value ? qHash(*value, seed) : seed;
}

} // namespace korvane::model

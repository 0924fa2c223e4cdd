// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The stored form of a reference enumeration whose every case holds one UUID, such as a plot
// or a chart card named by kind and id: `{"<case>": {"_0": "<UUID>"}}`. Its kinds are listed
// in the order of @p caseNames. Include only from .cpp files.

#include "model/coding/Json.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace korvane::model {

template <typename Kind>
Json encodeIdCase(Kind kind, const QUuid &id, std::initializer_list<std::string_view> caseNames)
{
    KeyedEncoder payload;
    payload.put("_0", id);
    return encodeCase(caseNames.begin()[static_cast<std::size_t>(kind)], payload.take());
}

/// Fails unless exactly one of @p caseNames is a key and its "_0" holds a UUID.
template <typename Kind>
std::pair<Kind, QUuid> decodeIdCase(
    const Json &in, std::initializer_list<std::string_view> caseNames, const char *recordName)
{
    const auto [which, payload] = decodeCase(in, caseNames);
    const KeyedDecoder decoder(*payload, recordName);
    const QUuid id = decoder.withKey(caseNames.begin()[which], [&] { return decoder.required<QUuid>("_0"); });
    return {static_cast<Kind>(which), id};
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Helpers for tests of stored records: JSON written in a test, key orders, missing keys,
// round trips through document text and committed fixture documents.

#include "model/coding/Json.h"

#include "common/TestSupport.h"

#include <QtCore/QUuid>
#include <QtCore/QFile>

#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace korvane::test {

/// Non-finite values for test tables (a namespace of their own, so that suites which use the
/// whole test namespace keep their own names).
namespace values {
inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();
} // namespace values

/// Parses JSON written in a test.
/// A fixed id, 00000000-0000-4000-8000-<n in twelve digits>, so test ids read well in failures.
inline QUuid testId(int n)
{
    return QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

inline model::Json json(const char *text)
{
    return model::parseJson(QByteArray(text));
}

/// The keys of a JSON object in their stored order.
inline std::vector<std::string> keysOf(const model::Json &object)
{
    std::vector<std::string> keys;
    for (auto it = object.cbegin(); it != object.cend(); ++it)
        keys.push_back(it.key());
    return keys;
}

/// Splits "a b c" into its words: the expected key order of a stored record.
inline std::vector<std::string> words(const char *text)
{
    std::vector<std::string> out;
    std::string word;
    for (const char *c = text;; ++c) {
        if (*c == ' ' || *c == '\n' || *c == ',' || *c == '\0') {
            if (!word.empty())
                out.push_back(word);
            word.clear();
            if (*c == '\0')
                break;
        } else {
            word += *c;
        }
    }
    return out;
}

/// A compact JSON text for comparing stored forms.
inline QByteArray compact(const model::Json &json)
{
    return model::writeJson(json, model::JsonLayout::compact);
}

/// @p json without @p keys (to check how a record reads a missing key).
inline model::Json without(model::Json json, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        json.erase(key);
    return json;
}

/// A record written to document text and read back, as a save and reopen would.
template <typename T> T throughText(const T &value)
{
    return model::fromJson<T>(model::parseJson(model::writeJson(model::toJson(value))));
}

/// Whether reading @p in as a T fails.
template <typename T> bool failsToRead(const model::Json &in)
{
    try {
        (void)model::fromJson<T>(in);
    } catch (const model::CodingError &) {
        return true;
    }
    return false;
}

/// Whether reading @p stored as a T fails without each of its keys (or with null under it)
/// exactly when the key is not one of @p optionalKeys: the check of a record read strictly.
template <typename T>
::testing::AssertionResult requiresEveryKeyBut(const model::Json &stored, std::span<const char *const> optionalKeys)
{
    for (const std::string &key : keysOf(stored)) {
        bool optional = false;
        for (const char *optionalKey : optionalKeys)
            optional = optional || key == optionalKey;
        model::Json nulled = stored;
        nulled[key] = nullptr;
        if (failsToRead<T>(without(stored, {key.c_str()})) == optional || failsToRead<T>(nulled) == optional)
            return ::testing::AssertionFailure()
                << "\"" << key << "\" is read as " << (optional ? "required" : "optional");
    }
    return ::testing::AssertionSuccess();
}

/// A committed JSON fixture under tests/fixtures/, e.g. "cards/older-cards.json"; null when
/// it cannot be read.
inline model::Json jsonFixture(const QString &relativePath)
{
    QFile file(fixturePath(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return model::parseJson(file.readAll());
}

} // namespace korvane::test

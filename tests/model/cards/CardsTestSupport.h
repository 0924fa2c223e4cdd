// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/Json.h"

#include "model/results/ResultsTestSupport.h"

#include <QtCore/QFile>

#include <string>
#include <vector>

namespace korvane::test {

using model::fromJson;
using model::Json;
using model::toJson;

/// Parses JSON written in a test.
inline Json json(const char *text)
{
    return model::parseJson(QByteArray(text));
}

/// A record written to document text and read back, as a save and reopen would.
template <typename T> T throughText(const T &value)
{
    return fromJson<T>(model::parseJson(model::writeJson(toJson(value))));
}

/// Whether reading @p in as a T fails.
template <typename T> bool failsToRead(const Json &in)
{
    try {
        (void)fromJson<T>(in);
    } catch (const model::CodingError &) {
        return true;
    }
    return false;
}

/// A committed fixture under tests/fixtures/cards/.
inline Json cardsFixture(const char *name)
{
    QFile file(fixturePath(QStringLiteral("cards/") + QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return model::parseJson(file.readAll());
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

} // namespace korvane::test

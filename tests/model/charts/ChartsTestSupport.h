// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/Json.h"
#include "model/style/CodableColor.h"

#include "common/ModelTestSupport.h"

#include <initializer_list>
#include <ostream>
#include <vector>

namespace korvane::model {

inline void PrintTo(const CodableColor &color, std::ostream *os)
{
    *os << '(' << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ')';
}

} // namespace korvane::model

namespace korvane::test {

/// One change of a stored record: the JSON text @p value under @p key.
struct MemberChange
{
    const char *key;
    const char *value;
};

/// Whether reading @p stored as a T fails after each change of @p changes on its own.
template <typename T>
::testing::AssertionResult failsWithEach(const model::Json &stored, std::initializer_list<MemberChange> changes)
{
    for (const MemberChange &change : changes) {
        model::Json changed = stored;
        changed[change.key] = json(change.value);
        if (!failsToRead<T>(changed))
            return ::testing::AssertionFailure() << change.key << ": " << change.value << " reads";
    }
    return ::testing::AssertionSuccess();
}

/// One case of a stored enumeration as its definition gives it; a null title for none.
template <typename E> struct StoredCase
{
    E value;
    const char *text;
    const char *title = nullptr;
};

/// Whether @p E lists exactly @p expected, in order, with their stored texts and titles, and
/// reads each text back (and nothing in another letter case).
template <typename E>::testing::AssertionResult storedCasesAre(const std::vector<StoredCase<E>> &expected)
{
    const auto cases = model::storedCases<E>();
    if (cases.size() != expected.size())
        return ::testing::AssertionFailure() << cases.size() << " cases, expected " << expected.size();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const StoredCase<E> &c = expected[i];
        const QString text = QString::fromUtf8(c.text);
        if (cases[i] != c.value)
            return ::testing::AssertionFailure() << "case " << i << " is out of order";
        if (model::storedText(c.value) != text)
            return ::testing::AssertionFailure() << model::storedText(c.value).toStdString() << " is not " << c.text;
        if (model::fromJson<E>(model::Json(c.text)) != c.value)
            return ::testing::AssertionFailure() << c.text << " does not read back";
        if (text != text.toUpper() && !failsToRead<E>(model::Json(text.toUpper().toStdString())))
            return ::testing::AssertionFailure() << c.text << " reads in upper case";
        if constexpr (requires { model::storedTitle(c.value); }) {
            if (c.title && model::storedTitle(c.value) != QString::fromUtf8(c.title))
                return ::testing::AssertionFailure()
                    << c.text << " is titled " << model::storedTitle(c.value).toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace korvane::test

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/Json.h"

#include "model/results/ResultsTestSupport.h"

namespace korvane::test {

using model::fromJson;
using model::Json;
using model::toJson;

/// A committed fixture under tests/fixtures/cards/.
inline Json cardsFixture(const char *name)
{
    return jsonFixture(QStringLiteral("cards/") + QString::fromLatin1(name));
}

} // namespace korvane::test

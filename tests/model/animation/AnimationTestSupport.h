// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/Json.h"
#include "model/data/DataColumn.h"
#include "model/data/Variable.h"

#include "common/ModelTestSupport.h"

#include <QtCore/QUuid>

namespace korvane::test {

using model::fromJson;
using model::Json;
using model::toJson;

/// The stored text of testId(n).
inline QString testIdText(int n)
{
    return model::uuidText(testId(n));
}

/// The reason reading @p in as a T fails with, or an empty text when it reads.
template <typename T> QString readFailure(const Json &in)
{
    try {
        (void)fromJson<T>(in);
    } catch (const model::CodingError &error) {
        return error.reason();
    }
    return {};
}

/// A variable with the id testId(@p id).
inline model::Variable animationVariable(int id, const char *name, QList<double> data)
{
    model::Variable made;
    made.id = testId(id);
    made.name = QString::fromUtf8(name);
    made.setData(std::move(data));
    return made;
}

/// A numeric column with the id testId(@p id).
inline model::DataColumn animationColumn(int id, const char *name, QList<double> values)
{
    model::DataColumn made;
    made.id = testId(id);
    made.name = QString::fromUtf8(name);
    made.setValues(std::move(values));
    return made;
}

/// A committed fixture under tests/fixtures/animation/.
inline Json animationFixture(const char *name)
{
    return jsonFixture(QStringLiteral("animation/") + QString::fromLatin1(name));
}

} // namespace korvane::test

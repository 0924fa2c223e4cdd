// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::state {

/// A Python script kept from the assistant, saved with the project.
struct AISavedScript
{
    QUuid id;
    QString name;
    QString code;
    QDateTime date;

    friend bool operator==(const AISavedScript &, const AISavedScript &) = default;
};

/// "id", "name", "code", "date"; all four required on reading.
void encode(model::Json &out, const AISavedScript &value);
void decode(const model::Json &in, AISavedScript &value);

} // namespace korvane::state

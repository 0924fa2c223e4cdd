// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

namespace korvane::model {

/// Where a column made by merging files came from: the column's name and the names and ids of
/// the files that contributed it, in order. Carried by columns, variables and categorical
/// variables made from such a column.
struct ImportedMergeOrigin
{
    QString columnName;
    QStringList sourceFileNames;
    QList<QUuid> sourceFileIds;

    friend bool operator==(const ImportedMergeOrigin &, const ImportedMergeOrigin &) = default;
};

size_t qHash(const ImportedMergeOrigin &origin, size_t seed = 0) noexcept;

void encode(Json &out, const ImportedMergeOrigin &value);
/// All three keys are required.
void decode(const Json &in, ImportedMergeOrigin &value);

} // namespace korvane::model

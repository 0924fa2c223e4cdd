// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/data/ImportedMergeOrigin.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// A named series of text categories, one per row: the categorical counterpart of Variable,
/// made from a text column. Compared and hashed over all fields.
struct CategoricalVariable
{
    /// A new variable: a fresh id, made now, no parent file.
    CategoricalVariable();

    QUuid id;
    QString name;
    /// One category per row; an empty or blank text is a missing value.
    QStringList values;
    QString source;
    std::optional<ImportedMergeOrigin> importMergeOrigin;
    QDateTime createdAt;
    std::optional<QUuid> parentFileId;
    std::optional<QString> parentColumnName;
    std::optional<QList<qint64>> originalIndices;

    /// The number of values that are not blank after trimming.
    qsizetype nonEmptyCount() const;
    /// The number of distinct non-blank values after trimming; letter case matters.
    qsizetype uniqueCount() const;

    friend bool operator==(const CategoricalVariable &, const CategoricalVariable &) = default;
};

size_t qHash(const CategoricalVariable &variable, size_t seed = 0) noexcept;

void encode(Json &out, const CategoricalVariable &value);
/// id, name, values, source and createdAt are required.
void decode(const Json &in, CategoricalVariable &value);

/// Where a categorical chart takes its categories from: a numeric or a categorical variable.
struct PieCategorySource
{
    enum class Kind { numericVariable, categoricalVariable };

    Kind kind = Kind::numericVariable;
    /// The id of the Variable or CategoricalVariable.
    QUuid variableId;

    friend bool operator==(const PieCategorySource &, const PieCategorySource &) = default;
};

size_t qHash(const PieCategorySource &source, size_t seed = 0) noexcept;

/// `{"<case>": {"_0": "<UUID>"}}`.
void encode(Json &out, const PieCategorySource &value);
void decode(const Json &in, PieCategorySource &value);

} // namespace korvane::model

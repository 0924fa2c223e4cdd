// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/CategoricalVariable.h"

#include "model/coding/Json.h"

#include <QtCore/QSet>

namespace korvane::model {

namespace {

// An optional field hashes as a presence flag followed by its value.
template <typename T> size_t hashOptional(const std::optional<T> &value, size_t seed)
{
    seed = qHashMulti(seed, value.has_value());
    return value ? qHashMulti(seed, *value) : seed;
}

} // namespace

CategoricalVariable::CategoricalVariable()
    : id(QUuid::createUuid())
    , createdAt(QDateTime::currentDateTimeUtc())
{ }

qsizetype CategoricalVariable::nonEmptyCount() const
{
    qsizetype count = 0;
    for (const QString &value : values)
        count += !value.trimmed().isEmpty();
    return count;
}

qsizetype CategoricalVariable::uniqueCount() const
{
    QSet<QString> distinct;
    for (const QString &value : values) {
        QString trimmed = value.trimmed();
        if (!trimmed.isEmpty())
            distinct.insert(std::move(trimmed));
    }
    return distinct.size();
}

size_t qHash(const CategoricalVariable &v, size_t seed) noexcept
{
    seed = qHashMulti(seed, v.id, v.name, v.values, v.source);
    seed = hashOptional(v.importMergeOrigin, seed);
    seed = qHashMulti(seed, v.createdAt);
    seed = hashOptional(v.parentFileId, seed);
    seed = hashOptional(v.parentColumnName, seed);
    return hashOptional(v.originalIndices, seed);
}

void encode(Json &out, const CategoricalVariable &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("name", value.name);
    encoder.put("values", value.values);
    encoder.put("source", value.source);
    encoder.putIfPresent("importMergeOrigin", value.importMergeOrigin);
    encoder.put("createdAt", value.createdAt);
    encoder.putIfPresent("parentFileId", value.parentFileId);
    encoder.putIfPresent("parentColumnName", value.parentColumnName);
    encoder.putIfPresent("originalIndices", value.originalIndices);
    out = encoder.take();
}

void decode(const Json &in, CategoricalVariable &value)
{
    const KeyedDecoder decoder(in, "CategoricalVariable");
    CategoricalVariable result;
    result.id = decoder.required<QUuid>("id");
    result.name = decoder.required<QString>("name");
    result.values = decoder.required<QStringList>("values");
    result.source = decoder.required<QString>("source");
    result.importMergeOrigin = decoder.optional<ImportedMergeOrigin>("importMergeOrigin");
    result.createdAt = decoder.required<QDateTime>("createdAt");
    result.parentFileId = decoder.optional<QUuid>("parentFileId");
    result.parentColumnName = decoder.optional<QString>("parentColumnName");
    result.originalIndices = decoder.optional<QList<qint64>>("originalIndices");
    value = std::move(result);
}

size_t qHash(const PieCategorySource &source, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(source.kind), source.variableId);
}

void encode(Json &out, const PieCategorySource &value)
{
    KeyedEncoder payload;
    payload.put("_0", value.variableId);
    out = encodeCase(value.kind == PieCategorySource::Kind::numericVariable ? "numericVariable" : "categoricalVariable",
        payload.take());
}

void decode(const Json &in, PieCategorySource &value)
{
    const auto [which, payload] = decodeCase(in, {"numericVariable", "categoricalVariable"});
    const KeyedDecoder decoder(*payload, "PieCategorySource");
    PieCategorySource result;
    result.kind = which == 0 ? PieCategorySource::Kind::numericVariable : PieCategorySource::Kind::categoricalVariable;
    result.variableId = decoder.withKey(
        which == 0 ? "numericVariable" : "categoricalVariable", [&] { return decoder.required<QUuid>("_0"); });
    value = result;
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/ImportedMergeOrigin.h"

#include "model/coding/Json.h"

namespace korvane::model {

size_t qHash(const ImportedMergeOrigin &origin, size_t seed) noexcept
{
    return qHashMulti(seed, origin.columnName, origin.sourceFileNames, origin.sourceFileIds);
}

void encode(Json &out, const ImportedMergeOrigin &value)
{
    KeyedEncoder encoder;
    encoder.put("columnName", value.columnName);
    encoder.put("sourceFileNames", value.sourceFileNames);
    encoder.put("sourceFileIds", value.sourceFileIds);
    out = encoder.take();
}

void decode(const Json &in, ImportedMergeOrigin &value)
{
    const KeyedDecoder decoder(in, "ImportedMergeOrigin");
    ImportedMergeOrigin result;
    result.columnName = decoder.required<QString>("columnName");
    result.sourceFileNames = decoder.required<QStringList>("sourceFileNames");
    result.sourceFileIds = decoder.required<QList<QUuid>>("sourceFileIds");
    value = std::move(result);
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/DataFile.h"

#include "model/coding/Json.h"
#include "model/data/SecurityScopedBookmark.h"

namespace korvane::model {

DataFile::DataFile()
    : id(QUuid::createUuid())
    , name(QStringLiteral("Unnamed File"))
    , url(QStringLiteral("file:///unknown"))
{ }

QUrl DataFile::sourceURLForFileAccess() const
{
    if (!sourceBookmarkData)
        return url;
    // A stale bookmark is still used as it is; one that no longer resolves falls back to url.
    if (const std::optional<SecurityScopedBookmark> resolved = SecurityScopedBookmark::resolve(*sourceBookmarkData))
        return resolved->url;
    return url;
}

void encode(Json &out, const DataFile &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("name", value.name);
    encoder.put("url", value.url);
    encoder.put("columns", value.columns);
    encoder.put("headers", value.headers);
    encoder.put("mergedColumns", value.mergedColumns);
    encoder.putIfPresent("assistantFileId", value.assistantFileId);
    encoder.put("combinedInputFileIDs", value.combinedInputFileIDs);
    encoder.putIfPresent("sourceBookmarkData", value.sourceBookmarkData);
    out = encoder.take();
}

void decode(const Json &in, DataFile &value)
{
    const KeyedDecoder decoder(in, "DataFile");
    DataFile result;
    decoder.read("id", result.id);
    decoder.read("name", result.name);
    decoder.read("url", result.url);
    decoder.read("columns", result.columns);
    decoder.read("headers", result.headers);
    decoder.read("mergedColumns", result.mergedColumns);
    result.assistantFileId = decoder.optional<QUuid>("assistantFileId");
    decoder.read("combinedInputFileIDs", result.combinedInputFileIDs);
    result.sourceBookmarkData = decoder.optional<QByteArray>("sourceBookmarkData");
    value = std::move(result);
}

} // namespace korvane::model

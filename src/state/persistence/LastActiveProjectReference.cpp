// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/persistence/LastActiveProjectReference.h"

#include "model/coding/Json.h"

namespace korvane::state {

namespace {

const std::initializer_list<std::string_view> referenceCases {"none", "anonymousRecovery", "userFile"};

model::Json payload(const LastActiveProjectReference::None &)
{
    return model::KeyedEncoder().take();
}

model::Json payload(const LastActiveProjectReference::AnonymousRecovery &value)
{
    model::KeyedEncoder out;
    out.put("path", value.path);
    return out.take();
}

model::Json payload(const LastActiveProjectReference::UserFile &value)
{
    model::KeyedEncoder out;
    out.putIfPresent("bookmarkData", value.bookmarkData);
    out.put("path", value.path);
    return out.take();
}

} // namespace

void encode(model::Json &out, const LastActiveProjectReference &value)
{
    out = std::visit(
        [&](const auto &reference) {
            return model::encodeCase(referenceCases.begin()[value.value.index()], payload(reference));
        },
        value.value);
}

void decode(const model::Json &in, LastActiveProjectReference &value)
{
    const auto [which, body] = model::decodeCase(in, referenceCases);
    const model::KeyedDecoder fields(*body, "LastActiveProjectReference");
    switch (which) {
    case 0:
        value.value = LastActiveProjectReference::None {};
        return;
    case 1:
        value.value = LastActiveProjectReference::AnonymousRecovery {fields.required<QString>("path")};
        return;
    default:
        value.value = LastActiveProjectReference::UserFile {
            fields.optional<QByteArray>("bookmarkData"), fields.required<QString>("path")};
        return;
    }
}

} // namespace korvane::state

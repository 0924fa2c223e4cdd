// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/workspace/AnalysisFigureCardEntry.h"

#include "model/coding/Json.h"

namespace korvane::model {

AnalysisFigureCardEntry::AnalysisFigureCardEntry(AnalysisCardRef ref, bool isVisible)
    : id(QUuid::createUuid())
    , ref(ref)
    , isVisible(isVisible)
{ }

void encode(Json &out, const AnalysisFigureCardEntry &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("ref", value.ref);
    encoder.put("isVisible", value.isVisible);
    out = encoder.take();
}

void decode(const Json &in, AnalysisFigureCardEntry &value)
{
    const KeyedDecoder decoder(in, "AnalysisFigureCardEntry");
    AnalysisFigureCardEntry result;
    result.id = decoder.required<QUuid>("id");
    result.ref = decoder.required<AnalysisCardRef>("ref");
    result.isVisible = decoder.required<bool>("isVisible");
    value = result;
}

} // namespace korvane::model

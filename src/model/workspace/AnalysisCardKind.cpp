// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/workspace/AnalysisCardKind.h"

#include "model/coding/Json.h"

namespace korvane::model {

namespace {

using K = AnalysisCardKind;

constexpr std::array<AnalysisCardKind, 25> kindsInOrder()
{
    std::array<AnalysisCardKind, 25> kinds {};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = StoredEnum<AnalysisCardKind>::texts[i].value;
    return kinds;
}

} // namespace

const std::array<AnalysisCardKind, 25> allAnalysisCardKinds = kindsInOrder();

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/workspace/AnalysisCardRef.h"

#include <QtCore/QUuid>

namespace korvane::model {

/// A card of any kind placed in a figure or workspace, with its own entry id and visibility.
struct AnalysisFigureCardEntry
{
    /// A new entry with a fresh id.
    AnalysisFigureCardEntry(AnalysisCardRef ref = {}, bool isVisible = true);

    /// The identity of the entry, not of the card.
    QUuid id;
    AnalysisCardRef ref;
    bool isVisible = true;

    friend bool operator==(const AnalysisFigureCardEntry &, const AnalysisFigureCardEntry &) = default;
};

/// `{"id", "ref", "isVisible"}`; all three keys required.
void encode(Json &out, const AnalysisFigureCardEntry &value);
void decode(const Json &in, AnalysisFigureCardEntry &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/VariableProvenance.h"
#include "state/runs/AnalysisRunTask.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

#include <functional>

namespace korvane::state {

/// One source card waiting to be refreshed, or being refreshed, with everyone awaiting it.
/// The run belongs to the refresh that asked first: its task cancels it.
struct DerivedRefreshRequest
{
    model::VariableProvenance::SourceKind kind;
    QUuid sourceId;
    AnalysisRunTask task;
    QList<std::function<void(bool)>> waiters;
};

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/workspace/AnalysisCardKind.h"

#include <QtCore/QString>

namespace korvane::model {

/// The short name of a card kind that the layer editor's badge shows and the layer rows speak
/// ("XY", "CDF", "Heat Map").
QString shortDisplayLabel(AnalysisCardKind kind);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/CodableColor.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::python {

/// One dataset of a finite-size-scaling collapse, made by the analysis run from a card row.
/// Everything but the colour goes to Python; the colour becomes the collapsed series' colour.
struct FSSCollapseInput
{
    /// Unique within one call.
    QUuid rowId;
    QString label;
    /// The system size L.
    double systemSize = 0.0;
    QList<double> data;
    /// The row's range in log10 units.
    std::optional<double> xminLog;
    std::optional<double> xmaxLog;
    /// The row's own bin count.
    std::optional<qint64> bins;
    model::CodableColor colorData;
};

} // namespace korvane::python

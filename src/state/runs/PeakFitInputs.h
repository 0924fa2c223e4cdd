// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/cards/PeakFitCard.h"
#include "model/data/Variable.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>
#include <variant>

namespace korvane::state {

/// The numbers of one peak analysis, read from a peak-fit card and the variables it names.
struct ResolvedPeakFitInputs
{
    /// The card as it was when the inputs were read.
    model::PeakFitCard card;
    std::optional<model::Variable> xVariable;
    model::Variable yVariable;
    /// The X variable's values, or the indices 0, 1, ..., n - 1 of the Y values without one.
    QList<double> xValues;
    /// The fit window; absent where its text is empty.
    std::optional<double> xMin;
    std::optional<double> xMax;
};

/// Why a peak analysis cannot start, in the words shown to the user.
struct PeakFitValidationError
{
    QString message;
};

/// The detection thresholds of a peak-fit card; an absent one constrains nothing.
struct ResolvedPeakDetectionParameters
{
    std::optional<double> prominence;
    std::optional<double> minWidth;
    std::optional<double> maxWidth;
    std::optional<double> minDistance;
    std::optional<double> heightThreshold;
};

using PeakFitInputsResolution = std::variant<ResolvedPeakFitInputs, PeakFitValidationError>;
using PeakDetectionParametersResolution = std::variant<ResolvedPeakDetectionParameters, PeakFitValidationError>;

} // namespace korvane::state

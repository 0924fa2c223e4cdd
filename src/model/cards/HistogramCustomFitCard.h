// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/cards/FitCard.h"
#include "model/cards/HistogramCard.h"
#include "model/coding/JsonFwd.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// Settings of a custom fit to a histogram alone: a predefined shape or a typed formula, with
/// the histogram optionally drawn under the curve. Every key is optional on reading.
struct HistogramCustomFitCard
{
    /// A new card for @p variableId with every other field its default.
    explicit HistogramCustomFitCard(std::optional<QUuid> variableId = std::nullopt);

    QUuid id;
    std::optional<QUuid> variableId;
    bool preBinned = false;
    std::optional<QUuid> yVariableId;
    QString xmin;
    QString xmax;
    int nBins = 50;
    bool showCustomFit = true;
    CustomFitMode customFitMode = CustomFitMode::predefined;
    PredefinedDist predefinedDistribution = PredefinedDist::gaussian;
    QString customFormula;
    QString initialGuesses;
    bool showHistogram = true;
    HistogramVizStyle vizStyle = HistogramVizStyle::bars;
    double barOpacity = 0.5;
    CodableColor customFitColorData {0.1, 0.7, 0.2, 1.0};
    double lineWidth = 1.5;
    LineStyle lineStyle = LineStyle::solid;
    QString dataLabel;

    friend bool operator==(const HistogramCustomFitCard &, const HistogramCustomFitCard &) = default;
};

void encode(Json &out, const HistogramCustomFitCard &value);
void decode(const Json &in, HistogramCustomFitCard &value);

} // namespace korvane::model

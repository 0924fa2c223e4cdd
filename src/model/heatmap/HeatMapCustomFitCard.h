// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/heatmap/HeatMapFitCard.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::model {

/// A fit of a formula in x and y drawn over a heat map. This holds the fields the colour bars
/// read so far; the card's other fields join it with the rest of the heat-map card model.
struct HeatMapCustomFitCard
{
    QUuid id = QUuid::createUuid();
    HeatMapFitDomain fitDomain = HeatMapFitDomain::surface;
    bool isVisible = true;
    bool showCustomFit = true;
    bool showSurface = true;
    QString surfaceColorScheme = QStringLiteral("viridis");
    bool showColorbar = true;
    bool pinColorbar = false;
    double colorbarX = 0.84;
    double colorbarY = 0.5;
    QString colorbarTitle;
};

/// Every key is optional on reading.
void encode(Json &out, const HeatMapCustomFitCard &value);
void decode(const Json &in, HeatMapCustomFitCard &value);

} // namespace korvane::model

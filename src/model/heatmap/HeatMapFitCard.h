// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// Whether a heat-map fit is made to the joint density of x and y or to a z variable.
enum class HeatMapFitDomain { density, surface };

/// The model of a heat-map Gaussian fit.
enum class HeatMapFitModel { gaussian2D, gaussian2DMixture };

template <> struct StoredEnum<HeatMapFitDomain>
{
    static constexpr const char *name = "HeatMapFitDomain";
    static constexpr EnumText<HeatMapFitDomain> texts[] = {
        {HeatMapFitDomain::density, "Density"},
        {HeatMapFitDomain::surface, "Surface"},
    };
};

template <> struct StoredEnum<HeatMapFitModel>
{
    static constexpr const char *name = "HeatMapFitModel";
    static constexpr EnumText<HeatMapFitModel> texts[] = {
        {HeatMapFitModel::gaussian2D, "2D Gaussian"},
        {HeatMapFitModel::gaussian2DMixture, "2D Gaussian (Multi-Peak)"},
    };
};

/// A fit of one 2-D Gaussian or a Gaussian mixture drawn over a heat map. This holds the
/// fields the colour bars read so far; the card's other fields join it with the rest of the
/// heat-map card model.
struct HeatMapFitCard
{
    QUuid id = QUuid::createUuid();
    HeatMapFitDomain fitDomain = HeatMapFitDomain::surface;
    HeatMapFitModel model = HeatMapFitModel::gaussian2D;
    qint64 peakCount = 1;
    bool isVisible = true;
    bool showOverlay = true;
    bool showSurface = true;
    QString surfaceColorScheme = QStringLiteral("turbo");
    bool showColorbar = true;
    bool pinColorbar = false;
    double colorbarX = 0.84;
    double colorbarY = 0.5;
    QString colorbarTitle;
};

/// Every key is optional on reading; a missing peak count is 2 for a mixture, else 1.
void encode(Json &out, const HeatMapFitCard &value);
void decode(const Json &in, HeatMapFitCard &value);

} // namespace korvane::model

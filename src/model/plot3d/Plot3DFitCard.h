// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/plot3d/Plot3DSurfaceStyle.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// An older fit layer of a 3D scene: read and written unchanged, no longer drawn.
struct Plot3DFitCard
{
    /// A new card with a fresh id and the defaults.
    Plot3DFitCard();

    QUuid id;
    std::optional<QUuid> sourcePlot3DCardId;
    QString title = QStringLiteral("Fit");
    bool isVisible = true;
    Plot3DSurfaceStyle overlayStyle = Plot3DSurfaceStyle::graphite;
    double overlayOpacity = 0.65;

    friend bool operator==(const Plot3DFitCard &, const Plot3DFitCard &) = default;
};

/// An older fit layer of a 3D scene to a custom surface formula, kept as text.
struct Plot3DCustomFitCard
{
    /// A new card with a fresh id and the defaults.
    Plot3DCustomFitCard();

    QUuid id;
    std::optional<QUuid> sourcePlot3DCardId;
    QString title = QStringLiteral("Custom Fit");
    QString formula = QStringLiteral("a * exp(-((x - x0)^2 + (y - y0)^2) / sigma^2)");
    bool isVisible = true;
    Plot3DSurfaceStyle overlayStyle = Plot3DSurfaceStyle::orange;
    double overlayOpacity = 0.65;

    friend bool operator==(const Plot3DCustomFitCard &, const Plot3DCustomFitCard &) = default;
};

/// Every key but "sourcePlot3DCardId" is required on reading.
void encode(Json &out, const Plot3DFitCard &value);
void decode(const Json &in, Plot3DFitCard &value);
void encode(Json &out, const Plot3DCustomFitCard &value);
void decode(const Json &in, Plot3DCustomFitCard &value);

} // namespace korvane::model

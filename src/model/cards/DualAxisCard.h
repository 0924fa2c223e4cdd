// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/cards/DualAxisSeries.h"
#include "model/coding/JsonFwd.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::model {

/// The earlier form of a plot with two value axes, kept so that older documents can be read:
/// the loader turns each into an XY plot card (see `XYPlotCard::fromDualAxisCard`). Every key
/// is required on reading.
struct DualAxisCard
{
    QUuid id = QUuid::createUuid();
    QList<DualAxisSeries> series {DualAxisSeries()};
    bool showPlot = true;
    bool isPlotted = false;
    QString yAxisLabelRight = QStringLiteral("Y (right)");
    QString dataLabel;

    friend bool operator==(const DualAxisCard &, const DualAxisCard &) = default;
};

void encode(Json &out, const DualAxisCard &value);
void decode(const Json &in, DualAxisCard &value);

} // namespace korvane::model

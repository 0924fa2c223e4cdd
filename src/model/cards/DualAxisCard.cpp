// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/DualAxisCard.h"

#include "model/coding/Json.h"

namespace korvane::model {

void encode(Json &out, const DualAxisCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("series", value.series);
    e.put("showPlot", value.showPlot);
    e.put("isPlotted", value.isPlotted);
    e.put("yAxisLabelRight", value.yAxisLabelRight);
    e.put("dataLabel", value.dataLabel);
    out = e.take();
}

void decode(const Json &in, DualAxisCard &value)
{
    const KeyedDecoder d(in, "DualAxisCard");
    DualAxisCard card;
    card.id = d.required<QUuid>("id");
    card.series = d.required<QList<DualAxisSeries>>("series");
    card.showPlot = d.required<bool>("showPlot");
    card.isPlotted = d.required<bool>("isPlotted");
    card.yAxisLabelRight = d.required<QString>("yAxisLabelRight");
    card.dataLabel = d.required<QString>("dataLabel");
    value = std::move(card);
}

} // namespace korvane::model

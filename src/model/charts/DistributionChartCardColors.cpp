// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The colours a distribution chart derives from its card when a colour is left automatic.
#include "model/charts/DistributionChartCard.h"

#include "model/export/ExportArtifactPolicy.h"
#include "model/style/HsbColor.h"

#include <algorithm>
#include <cmath>

namespace korvane::model {

namespace {

CodableColor distributionTitleColor(const DistributionChartCard &card)
{
    return card.titleTextColorData.value_or(ExportArtifactPolicy::paperForeground());
}

bool distributionTitleIsLight(const DistributionChartCard &card)
{
    const CodableColor title = distributionTitleColor(card);
    return 0.2126 * title.r + 0.7152 * title.g + 0.0722 * title.b > 0.5;
}

CodableColor distributionTitleAt(const DistributionChartCard &card, double opacity)
{
    CodableColor color = distributionTitleColor(card);
    color.a *= opacity;
    return color;
}

} // namespace

CodableColor DistributionChartCard::violinMedianColor() const
{
    if (medianColorData)
        return *medianColorData;
    if (showBox && boxFillOpacity >= 0.45)
        return distributionTitleIsLight(*this) ? CodableColor {0.1, 0.1, 0.11, 1.0} : CodableColor {1, 1, 1, 1};
    return distributionTitleColor(*this);
}

CodableColor DistributionChartCard::ridgelineMarkerColor(const CodableColor &hue) const
{
    if (medianColorData)
        return *medianColorData;
    HsbColor marker = HsbColor::fromRgb(hue);
    if (distributionTitleIsLight(*this)) {
        marker.saturation *= 0.5;
        marker.brightness = std::min(marker.brightness * 0.3 + 0.7, 1.0);
    } else {
        marker.saturation = std::min(marker.saturation * 1.05, 1.0);
        marker.brightness *= 0.6;
    }
    // The ridge's own opacity is not carried over: markers are drawn opaque.
    marker.alpha = 1.0;
    return marker.toRgb();
}

CodableColor DistributionChartCard::numericTickColor() const
{
    return tickGroupTextColorData.value_or(distributionTitleAt(*this, 0.55));
}

CodableColor DistributionChartCard::horizontalAxisTitleColor() const
{
    return horizontalAxisTitleTextColorData.value_or(distributionTitleAt(*this, 0.66));
}

CodableColor DistributionChartCard::verticalAxisTitleColor() const
{
    return verticalAxisTitleTextColorData.value_or(distributionTitleAt(*this, 0.66));
}

CodableColor DistributionChartCard::referenceLineColor() const
{
    return referenceLineColorData.value_or(distributionTitleAt(*this, 0.55));
}

CodableColor DistributionChartCard::legendColor() const
{
    return legendTextColorData.value_or(distributionTitleAt(*this, 0.72));
}

CodableColor DistributionChartCard::referenceLabelColor() const
{
    return referenceLineColorData.value_or(distributionTitleAt(*this, 0.62));
}

CodableColor DistributionChartCard::groupLabelColor() const
{
    return tickGroupTextColorData.value_or(distributionTitleAt(*this, 0.78));
}

CodableColor DistributionChartCard::foregroundColor() const
{
    return distributionTitleColor(*this);
}

bool DistributionChartCard::hasLightForeground() const
{
    return distributionTitleIsLight(*this);
}

} // namespace korvane::model

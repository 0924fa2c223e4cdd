// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The colours a distribution chart derives from its card when a colour is left automatic.
#include "model/charts/DistributionChartCard.h"

#include "model/export/ExportArtifactPolicy.h"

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
    // Hue, saturation and brightness of the ridge colour.
    const double r = std::clamp(hue.r, 0.0, 1.0), g = std::clamp(hue.g, 0.0, 1.0), b = std::clamp(hue.b, 0.0, 1.0);
    const double top = std::max({r, g, b});
    const double span = top - std::min({r, g, b});
    double h = 0;
    if (span > 0) {
        if (top == r)
            h = std::fmod((g - b) / span + 6.0, 6.0);
        else if (top == g)
            h = (b - r) / span + 2.0;
        else
            h = (r - g) / span + 4.0;
    }
    double s = top > 0 ? span / top : 0.0;
    double v = top;
    if (distributionTitleIsLight(*this)) {
        s *= 0.5;
        v = std::min(0.3 * v + 0.7, 1.0);
    } else {
        s = std::min(s * 1.05, 1.0);
        v *= 0.6;
    }
    const auto channel = [&](double n) {
        const double k = std::fmod(n + h, 6.0);
        return v - v * s * std::clamp(std::min(k, 4.0 - k), 0.0, 1.0);
    };
    return {channel(5.0), channel(3.0), channel(1.0), hue.a};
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

} // namespace korvane::model

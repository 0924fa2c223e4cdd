// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/XYLegendGeometry.h"

#include "model/coding/RecordMembers.h"

#include <cmath>
#include <initializer_list>

namespace korvane::model {

namespace {

constexpr auto visitMembers = [](auto &geometry, auto &&visit) {
    visit("plotWidth", geometry.plotWidth);
    visit("plotHeight", geometry.plotHeight);
    visit("legendWidth", geometry.legendWidth);
    visit("legendHeight", geometry.legendHeight);
    visit("fontSize", geometry.fontSize);
    visit("padding", geometry.padding);
    visit("cornerRadius", geometry.cornerRadius);
    visit("borderWidth", geometry.borderWidth);
};

bool allFinite(std::initializer_list<double> values)
{
    for (const double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

} // namespace

bool XYLegendReferenceGeometry::isValid() const
{
    return allFinite({plotWidth, plotHeight, legendWidth, legendHeight, fontSize, padding, cornerRadius, borderWidth})
        && plotWidth > 0.0 && plotHeight > 0.0 && legendWidth > 0.0 && legendHeight > 0.0 && fontSize > 0.0
        && padding >= 0.0 && cornerRadius >= 0.0 && borderWidth >= 0.0;
}

bool XYLegendContentFitGeometry::isValid() const
{
    return allFinite({fontSize, labelWidth, padding, cornerRadius, borderWidth}) && fontSize > 0.0 && labelWidth > 0.0
        && padding >= 0.0 && cornerRadius >= 0.0 && borderWidth >= 0.0;
}

// qHash(double) maps -0 to +0, so records that compare equal hash equally.
size_t qHash(const XYLegendReferenceGeometry &g, size_t seed) noexcept
{
    return qHashMulti(seed, g.plotWidth, g.plotHeight, g.legendWidth, g.legendHeight, g.fontSize, g.padding,
        g.cornerRadius, g.borderWidth);
}

size_t qHash(const XYLegendContentFitGeometry &g, size_t seed) noexcept
{
    return qHashMulti(seed, g.fontSize, g.labelWidth, g.padding, g.cornerRadius, g.borderWidth);
}

void encode(Json &out, const XYLegendReferenceGeometry &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, XYLegendReferenceGeometry &value)
{
    value = decodeMembers<XYLegendReferenceGeometry>(in, "XYLegendReferenceGeometry", visitMembers);
}

} // namespace korvane::model

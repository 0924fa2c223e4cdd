// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The XY legend geometry that export settings carry: how the exported legend box is sized,
// the live legend measured against its plot, and the metrics for fitting it to its labels.
// All lengths are in points.

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"

#include <QtCore/QHashFunctions>

namespace korvane::model {

/// How the exported XY legend box is sized.
enum class XYLegendGeometryMode {
    matchLive, ///< from the live legend; a live canvas size also sets the plot's proportions
    contentFitFallback, ///< fitted to its labels with the content-fit metrics
    custom, ///< the legend fields of the export settings as they stand
};

template <> struct StoredEnum<XYLegendGeometryMode>
{
    static constexpr const char *name = "XYLegendGeometryMode";
    static constexpr EnumText<XYLegendGeometryMode> texts[] = {
        {XYLegendGeometryMode::matchLive, "matchLive"},
        {XYLegendGeometryMode::contentFitFallback, "contentFitFallback"},
        {XYLegendGeometryMode::custom, "custom"},
    };
};

/// The live XY legend measured together with the plot area it sits in. Equality compares
/// each number as a double does (NaN is unequal to itself, -0 equals +0).
struct XYLegendReferenceGeometry
{
    double plotWidth = 0.0;
    double plotHeight = 0.0;
    double legendWidth = 0.0;
    double legendHeight = 0.0;
    double fontSize = 0.0;
    double padding = 0.0;
    double cornerRadius = 0.0;
    double borderWidth = 0.0;

    /// All finite; plot, legend and font sizes above 0; padding, radius and border 0 or more.
    bool isValid() const;

    friend bool operator==(const XYLegendReferenceGeometry &, const XYLegendReferenceGeometry &) = default;
};

/// The metrics for fitting the XY legend to its labels; never stored.
struct XYLegendContentFitGeometry
{
    double fontSize = 0.0;
    double labelWidth = 0.0;
    double padding = 0.0;
    double cornerRadius = 0.0;
    double borderWidth = 0.0;

    /// All finite; font size and label width above 0; padding, radius and border 0 or more.
    bool isValid() const;

    friend bool operator==(const XYLegendContentFitGeometry &, const XYLegendContentFitGeometry &) = default;
};

/// Every field in order; -0 hashes as +0.
size_t qHash(const XYLegendReferenceGeometry &geometry, size_t seed = 0) noexcept;
size_t qHash(const XYLegendContentFitGeometry &geometry, size_t seed = 0) noexcept;

/// The eight fields under their names, all required.
void encode(Json &out, const XYLegendReferenceGeometry &value);
void decode(const Json &in, XYLegendReferenceGeometry &value);

} // namespace korvane::model

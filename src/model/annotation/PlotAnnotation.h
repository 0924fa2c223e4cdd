// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>

namespace korvane::model {

/// The shape of a drawn annotation.
enum class PlotAnnotationType { horizontalLine, verticalLine, lineSegment, rectangle, circle, textLabel };

inline constexpr std::array<PlotAnnotationType, 6> allPlotAnnotationTypes {
    PlotAnnotationType::horizontalLine,
    PlotAnnotationType::verticalLine,
    PlotAnnotationType::lineSegment,
    PlotAnnotationType::rectangle,
    PlotAnnotationType::circle,
    PlotAnnotationType::textLabel,
};

template <> struct StoredEnum<PlotAnnotationType>
{
    static constexpr const char *name = "PlotAnnotationType";
    static constexpr EnumText<PlotAnnotationType> texts[] = {
        {PlotAnnotationType::horizontalLine, "Horizontal Line"},
        {PlotAnnotationType::verticalLine, "Vertical Line"},
        {PlotAnnotationType::lineSegment, "Line Segment"},
        {PlotAnnotationType::rectangle, "Rectangle"},
        {PlotAnnotationType::circle, "Circle"},
        {PlotAnnotationType::textLabel, "Text Label"},
    };
};

/// One annotation drawn over a plot: a shape with two anchor points (in the plot's data
/// coordinates) and its drawing style. Compared and hashed over all fields.
struct PlotAnnotation
{
    /// The value a stored annotation without any keys reads as: a visible red horizontal line.
    PlotAnnotation();
    /// A new annotation of @p type; only circles start with a locked aspect ratio.
    explicit PlotAnnotation(PlotAnnotationType type);

    QUuid id;
    PlotAnnotationType type = PlotAnnotationType::horizontalLine;
    QString label;
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    CodableColor colorData;
    double lineWidth = 0.75;
    LineStyle lineStyle = LineStyle::solid;
    double opacity = 1.0;
    double rotation = 0.0;
    double fontSize = 12.0;
    bool isLockedAspectRatio = false;
    bool isVisible = true;

    friend bool operator==(const PlotAnnotation &, const PlotAnnotation &) = default;
};

size_t qHash(const PlotAnnotation &annotation, size_t seed = 0) noexcept;

void encode(Json &out, const PlotAnnotation &value);
/// Every key is optional; a missing id gets a new random one.
void decode(const Json &in, PlotAnnotation &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimatedLineSource.h"
#include "model/coding/JsonFwd.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

class QLocale;

namespace korvane::model {

/// The time label drawn with an animated line.
struct AnimatedLineTimeAnnotation
{
    bool isVisible = true;
    /// Put before the number with one space between; empty for the number alone.
    QString prefix = QStringLiteral("t =");
    /// Significant digits of the number, used clamped to 1...10.
    qint64 precision = 4;
    /// Absent means the figure's own label font size.
    std::optional<double> fontSize;
    /// Absent means the figure's own text colour.
    std::optional<CodableColor> colorData;

    /// The label of @p time: the prefix, one space and the time as "%.*g" with the clamped
    /// precision, written with @p locale's decimal separator (figures pass the C locale).
    QString label(double time, const QLocale &locale) const;

    friend bool operator==(const AnimatedLineTimeAnnotation &, const AnimatedLineTimeAnnotation &) = default;
};

/// One animated line layer of a figure: where its frames come from, how it plays and looks,
/// and its time label. Compared field by field.
struct AnimatedLineCard
{
    /// A new card with a fresh id, @p title, @p source and every other field at its default.
    explicit AnimatedLineCard(
        QString title = QStringLiteral("Animated Line"), std::optional<AnimatedLineSource> source = std::nullopt);

    QUuid id;
    /// Also the legend text while `dataLabel` is blank.
    QString title;
    std::optional<AnimatedLineSource> source;
    bool isVisible = true;
    double defaultFPS = 20.0;
    bool loopsPlayback = true;
    /// Earlier frames drawn as a trail behind the current one; 0 draws none.
    qint64 ghostTrailLength = 0;
    /// The line colour; assign it with setColorData() so the symbols follow.
    CodableColor colorData;
    CodableColor symbolColorData;
    bool showLine = true;
    bool showSymbol = false;
    PlotSymbolType symbolType = PlotSymbolType::circle;
    double symbolSize = 16.875;
    double lineWidth = 1.5;
    LineStyle lineStyle = LineStyle::solid;
    bool showInLegend = true;
    QString dataLabel;
    /// Absent reads as the default annotation.
    std::optional<AnimatedLineTimeAnnotation> timeAnnotation = AnimatedLineTimeAnnotation {};

    /// Sets the line colour; the symbol colour moves along when its "#RRGGBB" text equalled the
    /// old line colour's (see colorData).
    void setColorData(const CodableColor &color);

    friend bool operator==(const AnimatedLineCard &, const AnimatedLineCard &) = default;
};

size_t qHash(const AnimatedLineTimeAnnotation &annotation, size_t seed = 0) noexcept;

/// "isVisible", "prefix", "precision" are required; "fontSize" and "colorData" only when present.
void encode(Json &out, const AnimatedLineTimeAnnotation &value);
void decode(const Json &in, AnimatedLineTimeAnnotation &value);
/// Every key in field order; "source" and "timeAnnotation" only when present, and the only
/// ones that may be missing on reading. Reading sets both colours as stored.
void encode(Json &out, const AnimatedLineCard &value);
void decode(const Json &in, AnimatedLineCard &value);

} // namespace korvane::model

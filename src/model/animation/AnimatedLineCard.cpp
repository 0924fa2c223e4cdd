// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedLineCard.h"

#include "model/animation/PayloadEnumCoding.h"
#include "model/cards/ColorFollow.h"
#include "model/style/NamedColor.h"
#include "model/text/NumberText.h"

#include <QtCore/QLocale>

#include <algorithm>

namespace korvane::model {

QString AnimatedLineTimeAnnotation::label(double time, const QLocale &locale) const
{
    const int digits = static_cast<int>(std::clamp<qint64>(precision, 1, 10));
    QString number = formatNumber(time, 'g', digits);
    number.replace(QLatin1Char('.'), locale.decimalPoint());
    if (prefix.isEmpty())
        return number;
    return prefix + QLatin1Char(' ') + number;
}

AnimatedLineCard::AnimatedLineCard(QString title, std::optional<AnimatedLineSource> source)
    : id(QUuid::createUuid())
    , title(std::move(title))
    , source(std::move(source))
    , colorData(namedColor(NamedColor::blue))
    , symbolColorData(namedColor(NamedColor::blue))
{ }

void AnimatedLineCard::setColorData(const CodableColor &color)
{
    assignFollowedColor(colorData, symbolColorData, color);
}

size_t qHash(const AnimatedLineTimeAnnotation &annotation, size_t seed) noexcept
{
    seed = qHashMulti(seed, annotation.isVisible, annotation.prefix, annotation.precision);
    return hashOptional(annotation.colorData, hashOptional(annotation.fontSize, seed));
}

void encode(Json &out, const AnimatedLineTimeAnnotation &value)
{
    KeyedEncoder e;
    e.put("isVisible", value.isVisible);
    e.put("prefix", value.prefix);
    e.put("precision", value.precision);
    e.putIfPresent("fontSize", value.fontSize);
    e.putIfPresent("colorData", value.colorData);
    out = e.take();
}

void decode(const Json &in, AnimatedLineTimeAnnotation &value)
{
    const KeyedDecoder d(in, "AnimatedLineTimeAnnotation");
    value.isVisible = d.required<bool>("isVisible");
    value.prefix = d.required<QString>("prefix");
    value.precision = d.required<qint64>("precision");
    value.fontSize = d.optional<double>("fontSize");
    value.colorData = d.optional<CodableColor>("colorData");
}

void encode(Json &out, const AnimatedLineCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("title", value.title);
    e.putIfPresent("source", value.source);
    e.put("isVisible", value.isVisible);
    e.put("defaultFPS", value.defaultFPS);
    e.put("loopsPlayback", value.loopsPlayback);
    e.put("ghostTrailLength", value.ghostTrailLength);
    e.put("colorData", value.colorData);
    e.put("symbolColorData", value.symbolColorData);
    e.put("showLine", value.showLine);
    e.put("showSymbol", value.showSymbol);
    e.put("symbolType", value.symbolType);
    e.put("symbolSize", value.symbolSize);
    e.put("lineWidth", value.lineWidth);
    e.put("lineStyle", value.lineStyle);
    e.put("showInLegend", value.showInLegend);
    e.put("dataLabel", value.dataLabel);
    e.putIfPresent("timeAnnotation", value.timeAnnotation);
    out = e.take();
}

void decode(const Json &in, AnimatedLineCard &value)
{
    const KeyedDecoder d(in, "AnimatedLineCard");
    value.id = d.required<QUuid>("id");
    value.title = d.required<QString>("title");
    value.source = d.optional<AnimatedLineSource>("source");
    value.isVisible = d.required<bool>("isVisible");
    value.defaultFPS = d.required<double>("defaultFPS");
    value.loopsPlayback = d.required<bool>("loopsPlayback");
    value.ghostTrailLength = d.required<qint64>("ghostTrailLength");
    value.colorData = d.required<CodableColor>("colorData");
    value.symbolColorData = d.required<CodableColor>("symbolColorData");
    value.showLine = d.required<bool>("showLine");
    value.showSymbol = d.required<bool>("showSymbol");
    value.symbolType = d.required<PlotSymbolType>("symbolType");
    value.symbolSize = d.required<double>("symbolSize");
    value.lineWidth = d.required<double>("lineWidth");
    value.lineStyle = d.required<LineStyle>("lineStyle");
    value.showInLegend = d.required<bool>("showInLegend");
    value.dataLabel = d.required<QString>("dataLabel");
    value.timeAnnotation = d.optional<AnimatedLineTimeAnnotation>("timeAnnotation");
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/ScientificNumberFormat.h"

#include "model/coding/Json.h"
#include "model/text/FigureNumeralFormat.h"

#include <QtCore/QHashFunctions>

#include <algorithm>

namespace korvane::model {

namespace {

constexpr int defaultMaximumFractionDigits = 6;

} // namespace

double ScientificNumberFormat::Strategy::parse(const QString &text) const
{
    const std::optional<double> value = FigureNumeralFormat::parseNumber(text);
    if (!value)
        throw InvalidInput();
    return *value;
}

QString ScientificNumberFormat::format(double value) const
{
    // The figure locale whatever the user's region: a point, never grouping.
    const QLocale &locale = FigureNumeralFormat::scientificLocale();
    if (style.fractionLength) {
        const int digits = std::max(*style.fractionLength, 0);
        return FigureNumeralFormat::decimalText(value, digits, digits, locale);
    }
    return FigureNumeralFormat::decimalText(value, 0, defaultMaximumFractionDigits, locale);
}

size_t qHash(const ScientificNumberFormat &format, size_t seed) noexcept
{
    return qHashMulti(seed, format.style.fractionLength.has_value(), format.style.fractionLength.value_or(0));
}

void encode(Json &out, const FloatingPointFormatStyle &value)
{
    KeyedEncoder encoder;
    encoder.putIfPresent("fractionLength", value.fractionLength);
    out = encoder.take();
}

void decode(const Json &in, FloatingPointFormatStyle &value)
{
    const KeyedDecoder decoder(in, "FloatingPointFormatStyle");
    value.fractionLength = decoder.optional<int>("fractionLength");
}

void encode(Json &out, const ScientificNumberFormat &value)
{
    KeyedEncoder encoder;
    encoder.put("style", value.style);
    out = encoder.take();
}

void decode(const Json &in, ScientificNumberFormat &value)
{
    const KeyedDecoder decoder(in, "ScientificNumberFormat");
    value.style = decoder.required<FloatingPointFormatStyle>("style");
}

void encode(Json &out, const ScientificNumberFormat::Strategy &)
{
    out = KeyedEncoder().take();
}

void decode(const Json &, ScientificNumberFormat::Strategy &) { }

} // namespace korvane::model

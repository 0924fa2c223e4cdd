// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/SpectrogramConfig.h"

#include "model/cards/TypedNumber.h"
#include "model/coding/Json.h"

namespace korvane::model {

// A decimal comma is not read here (unlike the PSD card's fit bounds): these readers only
// ever gave a number or nothing.
std::optional<double> SpectrogramConfig::parsedSamplingRate() const
{
    const std::optional<double> rate = typedNumber(samplingRateText);
    return rate && *rate > 0.0 ? rate : std::nullopt;
}

std::optional<double> SpectrogramConfig::parsedFreqMin() const
{
    const std::optional<double> frequency = typedNumber(freqMinText);
    return frequency && *frequency >= 0.0 ? frequency : std::nullopt;
}

std::optional<double> SpectrogramConfig::parsedFreqMax() const
{
    const std::optional<double> frequency = typedNumber(freqMaxText);
    return frequency && *frequency > 0.0 ? frequency : std::nullopt;
}

size_t qHash(const SpectrogramConfig &config, size_t seed) noexcept
{
    // An absent id hashes like the null id; equality still tells the two apart.
    return qHashMulti(seed, config.signalVariableId.value_or(QUuid()), config.timeVariableId.value_or(QUuid()),
        config.samplingRateText, storedText(config.window), config.npersegText, config.overlapFraction,
        config.nfftPaddingFactor, storedText(config.detrend), storedText(config.scaleMode), config.dynamicRangeDb,
        config.freqMinText, config.freqMaxText);
}

void encode(Json &out, const SpectrogramConfig &value)
{
    KeyedEncoder e;
    e.putIfPresent("signalVariableId", value.signalVariableId);
    e.putIfPresent("timeVariableId", value.timeVariableId);
    e.put("samplingRateText", value.samplingRateText);
    e.put("window", value.window);
    e.put("npersegText", value.npersegText);
    e.put("overlapFraction", value.overlapFraction);
    e.put("nfftPaddingFactor", value.nfftPaddingFactor);
    e.put("detrend", value.detrend);
    e.put("scaleMode", value.scaleMode);
    e.put("dynamicRangeDb", value.dynamicRangeDb);
    e.put("freqMinText", value.freqMinText);
    e.put("freqMaxText", value.freqMaxText);
    out = e.take();
}

void decode(const Json &in, SpectrogramConfig &value)
{
    const KeyedDecoder d(in, "SpectrogramConfig");
    SpectrogramConfig config;
    config.signalVariableId = d.optional<QUuid>("signalVariableId");
    config.timeVariableId = d.optional<QUuid>("timeVariableId");
    d.read("samplingRateText", config.samplingRateText);
    d.read("window", config.window);
    d.read("npersegText", config.npersegText);
    d.read("overlapFraction", config.overlapFraction);
    d.read("nfftPaddingFactor", config.nfftPaddingFactor);
    d.read("detrend", config.detrend);
    d.read("scaleMode", config.scaleMode);
    d.read("dynamicRangeDb", config.dynamicRangeDb);
    d.read("freqMinText", config.freqMinText);
    d.read("freqMaxText", config.freqMaxText);
    value = std::move(config);
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/cards/PSDCard.h"
#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>

namespace korvane::model {

/// How a spectrogram shows power.
enum class SpectrogramScaleMode { decibels, log10Power, linearPower };

inline constexpr std::array<SpectrogramScaleMode, 3> allSpectrogramScaleModes {
    SpectrogramScaleMode::decibels, SpectrogramScaleMode::log10Power, SpectrogramScaleMode::linearPower};

template <> struct StoredEnum<SpectrogramScaleMode>
{
    static constexpr const char *name = "SpectrogramScaleMode";
    static constexpr EnumText<SpectrogramScaleMode> texts[] = {
        {SpectrogramScaleMode::decibels, "dB"},
        {SpectrogramScaleMode::log10Power, "log\u2081\u2080(PSD)"},
        {SpectrogramScaleMode::linearPower, "Linear PSD"},
    };
};

/// Settings of one spectrogram (a time-frequency power map of a signal variable).
struct SpectrogramConfig
{
    std::optional<QUuid> signalVariableId;
    std::optional<QUuid> timeVariableId;
    QString samplingRateText = QStringLiteral("1.0");
    SpectralWindow window = SpectralWindow::hann;
    QString npersegText;
    double overlapFraction = 0.75;
    int nfftPaddingFactor = 1;
    PSDDetrend detrend = PSDDetrend::constant;
    SpectrogramScaleMode scaleMode = SpectrogramScaleMode::decibels;
    double dynamicRangeDb = 80.0;
    /// Frequency limits in hertz, as typed.
    QString freqMinText;
    QString freqMaxText;

    /// The sampling rate in hertz when the text reads as a number greater than 0.
    std::optional<double> parsedSamplingRate() const;
    /// The lower frequency limit when the text reads as a number of 0 or more.
    std::optional<double> parsedFreqMin() const;
    /// The upper frequency limit when the text reads as a number greater than 0.
    std::optional<double> parsedFreqMax() const;

    friend bool operator==(const SpectrogramConfig &, const SpectrogramConfig &) = default;
};

/// Covers every field in order (enumerations by their stored texts), so equal values hash alike.
size_t qHash(const SpectrogramConfig &config, size_t seed = 0) noexcept;

void encode(Json &out, const SpectrogramConfig &value);
void decode(const Json &in, SpectrogramConfig &value);

} // namespace korvane::model

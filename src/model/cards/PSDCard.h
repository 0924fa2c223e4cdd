// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"
#include "model/style/NamedColor.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>

namespace korvane::model {

/// How the power spectral density is estimated.
enum class PSDMethod { welch, periodogram };
/// The window function of a spectral estimate (shared with the spectrogram).
enum class SpectralWindow { hann, hamming, blackman, flattop, boxcar };
/// How each segment is detrended (shared with the spectrogram).
enum class PSDDetrend { constant, linear, none };
/// Power spectral density or power spectrum.
enum class PSDScaling { density, spectrum };
/// The axes of the displayed spectrum, which are also the units of the typed fit bounds.
enum class PSDDisplaySpace { log10Log10, linear };

inline constexpr std::array<PSDMethod, 2> allPSDMethods {PSDMethod::welch, PSDMethod::periodogram};
inline constexpr std::array<SpectralWindow, 5> allSpectralWindows {SpectralWindow::hann, SpectralWindow::hamming,
    SpectralWindow::blackman, SpectralWindow::flattop, SpectralWindow::boxcar};
inline constexpr std::array<PSDDetrend, 3> allPSDDetrends {PSDDetrend::constant, PSDDetrend::linear, PSDDetrend::none};
inline constexpr std::array<PSDScaling, 2> allPSDScalings {PSDScaling::density, PSDScaling::spectrum};
inline constexpr std::array<PSDDisplaySpace, 2> allPSDDisplaySpaces {
    PSDDisplaySpace::log10Log10, PSDDisplaySpace::linear};

template <> struct StoredEnum<PSDMethod>
{
    static constexpr const char *name = "PSDMethod";
    static constexpr EnumText<PSDMethod> texts[] = {
        {PSDMethod::welch, "Welch"},
        {PSDMethod::periodogram, "Periodogram"},
    };
};

template <> struct StoredEnum<SpectralWindow>
{
    static constexpr const char *name = "SpectralWindow";
    static constexpr EnumText<SpectralWindow> texts[] = {
        {SpectralWindow::hann, "Hann"},
        {SpectralWindow::hamming, "Hamming"},
        {SpectralWindow::blackman, "Blackman"},
        {SpectralWindow::flattop, "Flat-Top"},
        {SpectralWindow::boxcar, "Boxcar"},
    };
};

template <> struct StoredEnum<PSDDetrend>
{
    static constexpr const char *name = "PSDDetrend";
    static constexpr EnumText<PSDDetrend> texts[] = {
        {PSDDetrend::constant, "Constant"},
        {PSDDetrend::linear, "Linear"},
        {PSDDetrend::none, "None"},
    };
};

template <> struct StoredEnum<PSDScaling>
{
    static constexpr const char *name = "PSDScaling";
    static constexpr EnumText<PSDScaling> texts[] = {
        {PSDScaling::density, "Density"},
        {PSDScaling::spectrum, "Spectrum"},
    };
};

template <> struct StoredEnum<PSDDisplaySpace>
{
    static constexpr const char *name = "PSDDisplaySpace";
    static constexpr EnumText<PSDDisplaySpace> texts[] = {
        {PSDDisplaySpace::log10Log10, "log\u2081\u2080\u2013log\u2081\u2080"},
        {PSDDisplaySpace::linear, "Linear"},
    };
};

/// Settings of one power-spectral-density analysis with its optional 1/f^α fit.
struct PSDCard
{
    /// One typed fit bound read: no bound (empty text), a frequency in hertz, or an error.
    struct FrequencyBoundParseResult
    {
        enum class Kind { noBound, frequency, error };

        Kind kind = Kind::noBound;
        /// The frequency in hertz (kind `frequency`): finite and greater than 0.
        double hertz = 0.0;
        /// The message to show (kind `error`).
        QString message;

        friend bool operator==(const FrequencyBoundParseResult &, const FrequencyBoundParseResult &) = default;
    };

    QUuid id = QUuid::createUuid();
    std::optional<QUuid> variableId;
    std::optional<QUuid> timeVariableId;
    QString samplingRateText = QStringLiteral("1.0");
    PSDMethod method = PSDMethod::welch;
    SpectralWindow window = SpectralWindow::hann;
    QString npersegText;
    double overlapFraction = 0.5;
    PSDDetrend detrend = PSDDetrend::constant;
    PSDScaling scaling = PSDScaling::density;
    PSDDisplaySpace displaySpace = PSDDisplaySpace::log10Log10;
    bool showFit = true;
    /// Fit bounds in the display space, as typed.
    QString fitFMinText;
    QString fitFMaxText;
    bool logBinBeforeFit = true;
    int logBinCount = 30;
    bool showDataLine = true;
    std::optional<PlotSymbolType> dataMarker;
    double symbolSize = 24.0;
    double dataLineWidth = 1.5;
    LineStyle dataLineStyle = LineStyle::solid;
    CodableColor colorData = namedColor(NamedColor::blue);
    CodableColor fitLineColorData = namedColor(NamedColor::red);
    double lineWidth = 2.0;
    LineStyle lineStyle = LineStyle::dashed;
    double yOffset = 0.0;
    QString dataLabel;
    QString fitLabel;
    bool showDataInLegend = true;
    bool showFitInLegend = true;
    std::optional<QUuid> derivedFunctionId;
    std::optional<QUuid> exportedFreqVarId;
    std::optional<QUuid> exportedPowerVarId;
    std::optional<QUuid> parentId;
    bool isExpanded = true;

    /// Whether the spectrum is drawn at all: as a line or with markers.
    bool drawsData() const;

    /// Reads a fit bound typed in @p displaySpace (log10 of hertz, or hertz) as hertz.
    static FrequencyBoundParseResult parseNaturalFrequencyBound(
        const QString &text, PSDDisplaySpace displaySpace, bool isUpperBound);
    /// Rewrites a typed bound for another display space; what cannot be converted stays as typed.
    static QString convertedFrequencyBoundText(const QString &text, PSDDisplaySpace from, PSDDisplaySpace to);

    friend bool operator==(const PSDCard &, const PSDCard &) = default;
};

void encode(Json &out, const PSDCard &value);
void decode(const Json &in, PSDCard &value);

} // namespace korvane::model

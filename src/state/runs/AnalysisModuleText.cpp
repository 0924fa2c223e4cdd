// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/runs/AnalysisModuleText.h"

namespace korvane::state {

QString analysisModuleText(model::PSDMethod method)
{
    return method == model::PSDMethod::periodogram ? QStringLiteral("periodogram") : QStringLiteral("welch");
}

QString analysisModuleText(model::SpectralWindow window)
{
    switch (window) {
    case model::SpectralWindow::hann:
        break;
    case model::SpectralWindow::hamming:
        return QStringLiteral("hamming");
    case model::SpectralWindow::blackman:
        return QStringLiteral("blackman");
    case model::SpectralWindow::flattop:
        return QStringLiteral("flattop");
    case model::SpectralWindow::boxcar:
        return QStringLiteral("boxcar");
    }
    return QStringLiteral("hann");
}

QString analysisModuleText(model::PSDDetrend detrend)
{
    switch (detrend) {
    case model::PSDDetrend::constant:
        break;
    case model::PSDDetrend::linear:
        return QStringLiteral("linear");
    case model::PSDDetrend::none:
        return QStringLiteral("none");
    }
    return QStringLiteral("constant");
}

QString analysisModuleText(model::PSDScaling scaling)
{
    return scaling == model::PSDScaling::spectrum ? QStringLiteral("spectrum") : QStringLiteral("density");
}

QString analysisModuleText(model::SpectrogramScaleMode mode)
{
    switch (mode) {
    case model::SpectrogramScaleMode::decibels:
        break;
    case model::SpectrogramScaleMode::log10Power:
        return QStringLiteral("log10");
    case model::SpectrogramScaleMode::linearPower:
        return QStringLiteral("linear");
    }
    return QStringLiteral("decibels");
}

QString analysisModuleText(model::PeakPolarity polarity)
{
    return polarity == model::PeakPolarity::negative ? QStringLiteral("negative") : QStringLiteral("positive");
}

QString analysisModuleText(model::PeakBaselineMode mode)
{
    switch (mode) {
    case model::PeakBaselineMode::none:
        return QStringLiteral("none");
    case model::PeakBaselineMode::constant:
        return QStringLiteral("constant");
    case model::PeakBaselineMode::linear:
        break;
    }
    return QStringLiteral("linear");
}

QString analysisModuleText(model::PeakComponentShape shape)
{
    switch (shape) {
    case model::PeakComponentShape::gaussian:
        break;
    case model::PeakComponentShape::lorentzian:
        return QStringLiteral("lorentzian");
    case model::PeakComponentShape::voigt:
        return QStringLiteral("voigt");
    }
    return QStringLiteral("gaussian");
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/cards/PSDCard.h"
#include "model/cards/PeakFitCard.h"
#include "model/cards/SpectrogramConfig.h"

#include <QtCore/QString>

namespace korvane::state {

// The texts the analysis module takes for the settings of its spectral and peak analyses, as
// the engine passes them and the trace sections write them: "welch", "hann", "constant",
// "density", "decibels" ("log10", "linear" for the other scale modes), "positive", "none",
// "gaussian"...

QString analysisModuleText(model::PSDMethod method);
QString analysisModuleText(model::SpectralWindow window);
QString analysisModuleText(model::PSDDetrend detrend);
QString analysisModuleText(model::PSDScaling scaling);
QString analysisModuleText(model::SpectrogramScaleMode mode);
QString analysisModuleText(model::PeakPolarity polarity);
QString analysisModuleText(model::PeakBaselineMode mode);
QString analysisModuleText(model::PeakComponentShape shape);

} // namespace korvane::state

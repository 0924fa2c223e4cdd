// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"
#include "model/heatmap/HeatMapCard.h"
#include "model/plot3d/SurfaceFunctionSampleRequest.h"
#include "model/results/SpectrogramResult.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

/// The rules of the heat-map chart's grid task that need no window: its key texts, the input
/// check and the placeholder texts. The key lists every input the grid depends on without
/// reading the data, so it is cheap enough to build on every repaint.
namespace korvane::model::HeatMapChart {

/// The card part of the key: its fields for its purpose joined by "|" ("%.6g" doubles,
/// upper-case UUIDs, "nil" for none), then the overlay parts. @p functionRevision enters a
/// scalar field's key only, @p spectrogramResult a spectrogram's only.
QString gridTaskKey(const HeatMapCard &card, std::optional<qint64> functionRevision,
    const std::optional<SpectrogramResult> &spectrogramResult);

/// The whole grid task key: the card part, then the frozen request's function, or the live z
/// function's variable signatures and point count.
QString gridTaskKey(const HeatMapCard &card, const QList<Variable> &variables,
    const QList<DerivedFunction> &derivedFunctions,
    const std::optional<SurfaceFunctionSampleRequest> &frozenFunctionRequest,
    const std::optional<SpectrogramResult> &spectrogramResult);

/// "overlays:<count>" and fifteen texts per series; nothing for a card without overlay series.
QStringList overlaySeriesTaskKeyParts(const HeatMapCard &card);
/// The bit patterns of the colour's r, g, b and a as unsigned decimals joined by ",".
QString colorTaskKey(const CodableColor &color);
/// The signature's UUID, counts and statistic bit patterns joined by ",".
QString signatureKey(const SurfaceFunctionVariableSignature &signature);

/// The derived functions the grid is made from: none while a frozen request stands in for them.
QList<DerivedFunction> gridDerivedFunctions(
    const QList<DerivedFunction> &derivedFunctions, const std::optional<SurfaceFunctionSampleRequest> &frozen);
/// Whether the card's inputs exist, a frozen request of the card's z function counting as that
/// function.
bool hasGridInputs(const HeatMapCard &card, const QList<Variable> &variables,
    const QList<DerivedFunction> &derivedFunctions, const std::optional<SurfaceFunctionSampleRequest> &frozen);

/// The placeholder of a card whose inputs are present but whose grid has not arrived.
QString placeholderRunPrompt(const HeatMapCard &card);
/// The placeholder of a card whose inputs are missing.
QString placeholderMissingInputPrompt(const HeatMapCard &card);

} // namespace korvane::model::HeatMapChart

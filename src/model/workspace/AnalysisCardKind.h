// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"

#include <QtCore/QString>

#include <array>
#include <optional>

namespace korvane::model {

/// The 25 kinds of card; the stored text of each is its case name.
enum class AnalysisCardKind {
    xy,
    animatedLine,
    animatedField,
    histogram,
    histogramCustomFit,
    analysis,
    auc,
    cdf,
    xminDiagnostic,
    fssCollapse,
    esScaling,
    psd,
    peakFit,
    dualAxis,
    heatMap,
    heatMapFit,
    heatMapCustomFit,
    plot3D,
    plot3DScatter,
    plot3DLine,
    plot3DFit,
    plot3DCustomFit,
    correlationMatrix,
    pieDonutChart,
    distributionChart,
};

/// Every kind in declaration order.
extern const std::array<AnalysisCardKind, 25> allAnalysisCardKinds;

QString storedText(AnalysisCardKind kind);
/// The kind whose stored text equals @p text exactly, or none.
std::optional<AnalysisCardKind> analysisCardKindFromText(const QString &text);

void encode(Json &out, AnalysisCardKind value);
void decode(const Json &in, AnalysisCardKind &value);

} // namespace korvane::model

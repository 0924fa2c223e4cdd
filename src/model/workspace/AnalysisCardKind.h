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

template <> struct StoredEnum<AnalysisCardKind>
{
    static constexpr const char *name = "AnalysisCardKind";
    static constexpr EnumText<AnalysisCardKind> texts[] = {
        {AnalysisCardKind::xy, "xy"},
        {AnalysisCardKind::animatedLine, "animatedLine"},
        {AnalysisCardKind::animatedField, "animatedField"},
        {AnalysisCardKind::histogram, "histogram"},
        {AnalysisCardKind::histogramCustomFit, "histogramCustomFit"},
        {AnalysisCardKind::analysis, "analysis"},
        {AnalysisCardKind::auc, "auc"},
        {AnalysisCardKind::cdf, "cdf"},
        {AnalysisCardKind::xminDiagnostic, "xminDiagnostic"},
        {AnalysisCardKind::fssCollapse, "fssCollapse"},
        {AnalysisCardKind::esScaling, "esScaling"},
        {AnalysisCardKind::psd, "psd"},
        {AnalysisCardKind::peakFit, "peakFit"},
        {AnalysisCardKind::dualAxis, "dualAxis"},
        {AnalysisCardKind::heatMap, "heatMap"},
        {AnalysisCardKind::heatMapFit, "heatMapFit"},
        {AnalysisCardKind::heatMapCustomFit, "heatMapCustomFit"},
        {AnalysisCardKind::plot3D, "plot3D"},
        {AnalysisCardKind::plot3DScatter, "plot3DScatter"},
        {AnalysisCardKind::plot3DLine, "plot3DLine"},
        {AnalysisCardKind::plot3DFit, "plot3DFit"},
        {AnalysisCardKind::plot3DCustomFit, "plot3DCustomFit"},
        {AnalysisCardKind::correlationMatrix, "correlationMatrix"},
        {AnalysisCardKind::pieDonutChart, "pieDonutChart"},
        {AnalysisCardKind::distributionChart, "distributionChart"},
    };
};

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/workspace/AnalysisCardKindLabel.h"

namespace korvane::model {

QString shortDisplayLabel(AnalysisCardKind kind)
{
    switch (kind) {
    case AnalysisCardKind::xy:
        return QStringLiteral("XY");
    case AnalysisCardKind::animatedLine:
        return QStringLiteral("Animated Line");
    case AnalysisCardKind::animatedField:
        return QStringLiteral("Animated Field");
    case AnalysisCardKind::histogram:
        return QStringLiteral("Histogram");
    case AnalysisCardKind::histogramCustomFit:
        return QStringLiteral("Histogram Fit");
    case AnalysisCardKind::analysis:
        return QStringLiteral("Fit");
    case AnalysisCardKind::auc:
        return QStringLiteral("AUC");
    case AnalysisCardKind::cdf:
        return QStringLiteral("CDF");
    case AnalysisCardKind::xminDiagnostic:
        return QStringLiteral("Xmin");
    case AnalysisCardKind::fssCollapse:
        return QStringLiteral("FSS");
    case AnalysisCardKind::esScaling:
        return QStringLiteral("E-S Scaling");
    case AnalysisCardKind::psd:
        return QStringLiteral("PSD");
    case AnalysisCardKind::peakFit:
        return QStringLiteral("Peaks");
    case AnalysisCardKind::dualAxis:
        return QStringLiteral("Dual Axis");
    case AnalysisCardKind::heatMap:
        return QStringLiteral("Heat Map");
    case AnalysisCardKind::heatMapFit:
        return QStringLiteral("Heat Map Fit");
    case AnalysisCardKind::heatMapCustomFit:
        return QStringLiteral("Heat Map Custom Fit");
    case AnalysisCardKind::plot3D:
        return QStringLiteral("3D Plot");
    case AnalysisCardKind::plot3DScatter:
        return QStringLiteral("3D Scatter");
    case AnalysisCardKind::plot3DLine:
        return QStringLiteral("3D Line");
    case AnalysisCardKind::plot3DFit:
        return QStringLiteral("3D Fit");
    case AnalysisCardKind::plot3DCustomFit:
        return QStringLiteral("3D Custom Fit");
    case AnalysisCardKind::correlationMatrix:
        return QStringLiteral("Correlation");
    case AnalysisCardKind::pieDonutChart:
        return QStringLiteral("Pie & Donut");
    case AnalysisCardKind::distributionChart:
        return QStringLiteral("Distribution");
    }
    return {};
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/workspace/AnalysisCardKind.h"

#include "model/coding/Json.h"

namespace korvane::model {

namespace {

using K = AnalysisCardKind;

constexpr EnumText<K> kindTexts[] = {
    {K::xy, "xy"},
    {K::animatedLine, "animatedLine"},
    {K::animatedField, "animatedField"},
    {K::histogram, "histogram"},
    {K::histogramCustomFit, "histogramCustomFit"},
    {K::analysis, "analysis"},
    {K::auc, "auc"},
    {K::cdf, "cdf"},
    {K::xminDiagnostic, "xminDiagnostic"},
    {K::fssCollapse, "fssCollapse"},
    {K::esScaling, "esScaling"},
    {K::psd, "psd"},
    {K::peakFit, "peakFit"},
    {K::dualAxis, "dualAxis"},
    {K::heatMap, "heatMap"},
    {K::heatMapFit, "heatMapFit"},
    {K::heatMapCustomFit, "heatMapCustomFit"},
    {K::plot3D, "plot3D"},
    {K::plot3DScatter, "plot3DScatter"},
    {K::plot3DLine, "plot3DLine"},
    {K::plot3DFit, "plot3DFit"},
    {K::plot3DCustomFit, "plot3DCustomFit"},
    {K::correlationMatrix, "correlationMatrix"},
    {K::pieDonutChart, "pieDonutChart"},
    {K::distributionChart, "distributionChart"},
};

constexpr std::array<AnalysisCardKind, 25> kindsInOrder()
{
    std::array<AnalysisCardKind, 25> kinds {};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = kindTexts[i].value;
    return kinds;
}

} // namespace

const std::array<AnalysisCardKind, 25> allAnalysisCardKinds = kindsInOrder();

QString storedText(AnalysisCardKind kind)
{
    return enumText(kindTexts, kind);
}

std::optional<AnalysisCardKind> analysisCardKindFromText(const QString &text)
{
    return enumFromText(kindTexts, text);
}

void encode(Json &out, AnalysisCardKind value)
{
    encodeEnum(out, value, kindTexts);
}

void decode(const Json &in, AnalysisCardKind &value)
{
    decodeEnum(in, value, kindTexts, "AnalysisCardKind");
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/workspace/AnalysisCardRef.h"

#include "model/coding/Json.h"

namespace korvane::model {

namespace {

using K = AnalysisCardKind;

constexpr EnumText<K> idPrefixes[] = {
    {K::xy, "xy:"},
    {K::animatedLine, "animatedLine:"},
    {K::animatedField, "animatedField:"},
    {K::histogram, "hist:"},
    {K::histogramCustomFit, "histCF:"},
    {K::analysis, "analysis:"},
    {K::auc, "auc:"},
    {K::cdf, "cdf:"},
    {K::xminDiagnostic, "xmin:"},
    {K::fssCollapse, "fss:"},
    {K::esScaling, "es:"},
    {K::psd, "psd:"},
    {K::peakFit, "peakFit:"},
    {K::dualAxis, "dualAxis:"},
    {K::heatMap, "heatMap:"},
    {K::heatMapFit, "heatMapFit:"},
    {K::heatMapCustomFit, "heatMapCustomFit:"},
    {K::plot3D, "plot3D:"},
    {K::plot3DScatter, "plot3DScatter:"},
    {K::plot3DLine, "plot3DLine:"},
    {K::plot3DFit, "plot3DFit:"},
    {K::plot3DCustomFit, "plot3DCustomFit:"},
    {K::correlationMatrix, "correlation:"},
    {K::pieDonutChart, "pieDonut:"},
    {K::distributionChart, "distribution:"},
};

} // namespace

QString AnalysisCardRef::id() const
{
    return enumText(idPrefixes, kind) + uuidText(cardUUID);
}

std::optional<FigureCardRef> AnalysisCardRef::xyWorkspaceRef() const
{
    if (const std::optional<FigureCardKind> figure = figureCardKindOf(kind))
        return FigureCardRef {*figure, cardUUID};
    return std::nullopt;
}

size_t qHash(const AnalysisCardRef &ref, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(ref.kind), ref.cardUUID);
}

void encode(Json &out, const AnalysisCardRef &value)
{
    KeyedEncoder encoder;
    encoder.put("kind", value.kind);
    encoder.put("cardId", value.cardUUID);
    out = encoder.take();
}

void decode(const Json &in, AnalysisCardRef &value)
{
    const KeyedDecoder decoder(in, "AnalysisCardRef");
    AnalysisCardRef result;
    result.kind = decoder.required<AnalysisCardKind>("kind");
    result.cardUUID = decoder.required<QUuid>("cardId");
    value = result;
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureCardRef.h"

#include "model/coding/Json.h"
#include "model/workspace/AnalysisCardRef.h"

namespace korvane::model {

namespace {

using K = FigureCardKind;

constexpr EnumText<K> idPrefixes[] = {
    {K::xy, "xy:"},
    {K::animatedLine, "animatedLine:"},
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
    {K::plot3d, "plot3d:"},
};

// The general kind of each figure kind, in the same order.
constexpr AnalysisCardKind analysisKinds[] = {
    AnalysisCardKind::xy,
    AnalysisCardKind::animatedLine,
    AnalysisCardKind::histogram,
    AnalysisCardKind::histogramCustomFit,
    AnalysisCardKind::analysis,
    AnalysisCardKind::auc,
    AnalysisCardKind::cdf,
    AnalysisCardKind::xminDiagnostic,
    AnalysisCardKind::fssCollapse,
    AnalysisCardKind::esScaling,
    AnalysisCardKind::psd,
    AnalysisCardKind::peakFit,
    AnalysisCardKind::dualAxis,
    AnalysisCardKind::plot3D,
};

} // namespace

std::optional<FigureCardKind> figureCardKindOf(AnalysisCardKind kind)
{
    for (std::size_t i = 0; i < std::size(analysisKinds); ++i) {
        if (analysisKinds[i] == kind)
            return static_cast<FigureCardKind>(i);
    }
    return std::nullopt;
}

QString FigureCardRef::id() const
{
    return enumText(idPrefixes, kind) + uuidText(cardUUID);
}

AnalysisCardRef FigureCardRef::analysisRef() const
{
    return {analysisKinds[static_cast<std::size_t>(kind)], cardUUID};
}

size_t qHash(const FigureCardRef &ref, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(ref.kind), ref.cardUUID);
}

void encode(Json &out, const FigureCardRef &value)
{
    KeyedEncoder encoder;
    encoder.put("kind", value.kind);
    encoder.put("cardId", value.cardUUID);
    out = encoder.take();
}

void decode(const Json &in, FigureCardRef &value)
{
    const KeyedDecoder decoder(in, "FigureCardRef");
    FigureCardRef result;
    result.kind = decoder.required<FigureCardKind>("kind");
    result.cardUUID = decoder.required<QUuid>("cardId");
    value = result;
}

} // namespace korvane::model

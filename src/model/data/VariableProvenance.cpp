// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/VariableProvenance.h"

#include "model/coding/Json.h"

namespace korvane::model {

namespace {

using SourceKind = VariableProvenance::SourceKind;
using OutputKind = VariableProvenance::OutputKind;

constexpr EnumText<SourceKind> sourceKindTexts[] = {
    {SourceKind::importedFile, "importedFile"},
    {SourceKind::manualEntry, "manualEntry"},
    {SourceKind::aiAssistant, "aiAssistant"},
    {SourceKind::analysisCard, "analysisCard"},
    {SourceKind::heatMapFitCard, "heatMapFitCard"},
    {SourceKind::heatMapCustomFitCard, "heatMapCustomFitCard"},
    {SourceKind::xminDiagnosticCard, "xminDiagnosticCard"},
    {SourceKind::fssCollapseCard, "fssCollapseCard"},
    {SourceKind::esScalingCard, "esScalingCard"},
    {SourceKind::psdCard, "psdCard"},
    {SourceKind::peakFitCard, "peak_fit_card"},
    {SourceKind::dataOperation, "dataOperation"},
    {SourceKind::legacyDerived, "legacyDerived"},
    {SourceKind::unknown, "unknown"},
};

// Display names in declaration order, indexed by the case's ordinal.
constexpr const char *sourceKindDisplayNames[] = {
    "Imported File",
    "Manual Entry",
    "AI Assistant",
    "Analysis Card",
    "Heat Map Fit Card",
    "Heat Map Custom Fit Card",
    "Xmin Diagnostic",
    "FSS Collapse",
    "E-S Scaling",
    "PSD & 1/f^α",
    "Peak Deconvolution",
    "Data Operation",
    "Legacy Derived",
    "Unknown",
};

constexpr EnumText<OutputKind> outputKindTexts[] = {
    {OutputKind::pdfCenters, "pdfCenters"},
    {OutputKind::pdfDensities, "pdfDensities"},
    {OutputKind::pdfBinWidths, "pdfBinWidths"},
    {OutputKind::pdfFitX, "pdfFitX"},
    {OutputKind::pdfFitY, "pdfFitY"},
    {OutputKind::surfaceFitX, "surfaceFitX"},
    {OutputKind::surfaceFitY, "surfaceFitY"},
    {OutputKind::surfaceFitSampleZ, "surfaceFitSampleZ"},
    {OutputKind::heatMapBinnedX, "heatMapBinnedX"},
    {OutputKind::heatMapBinnedY, "heatMapBinnedY"},
    {OutputKind::heatMapBinnedZ, "heatMapBinnedZ"},
    {OutputKind::xminCandidates, "xminCandidates"},
    {OutputKind::xminDistance, "xminDistance"},
    {OutputKind::fssMasterX, "fssMasterX"},
    {OutputKind::fssMasterY, "fssMasterY"},
    {OutputKind::fssScalingFunction, "fssScalingFunction"},
    {OutputKind::esBinnedS, "esBinnedS"},
    {OutputKind::esBinnedEMean, "esBinnedEMean"},
    {OutputKind::esBinnedEStd, "esBinnedEStd"},
    {OutputKind::esFitX, "esFitX"},
    {OutputKind::esFitY, "esFitY"},
    {OutputKind::esScalingFunction, "esScalingFunction"},
    {OutputKind::psdFrequencies, "psdFrequencies"},
    {OutputKind::psdPower, "psdPower"},
    {OutputKind::psdFitFunction, "psdFitFunction"},
    {OutputKind::spectrogramTime, "spectrogramTime"},
    {OutputKind::spectrogramFrequency, "spectrogramFrequency"},
    {OutputKind::spectrogramPower, "spectrogramPower"},
    {OutputKind::peakCenters, "peak_centers"},
    {OutputKind::peakHeights, "peak_heights"},
    {OutputKind::peakFWHMs, "peak_fwhms"},
    {OutputKind::peakAreas, "peak_areas"},
    {OutputKind::peakFitX, "peak_fit_x"},
    {OutputKind::peakFitY, "peak_fit_y"},
    {OutputKind::peakBaselineY, "peak_baseline_y"},
    {OutputKind::peakComponentY, "peak_component_y"},
    {OutputKind::fitResult, "fitResult"},
    {OutputKind::surfaceFitFunction, "surfaceFitFunction"},
    {OutputKind::surfaceFitZ, "surfaceFitZ"},
    {OutputKind::transformedVariable, "transformedVariable"},
    {OutputKind::generatedVariable, "generatedVariable"},
    {OutputKind::unknown, "unknown"},
};

// Display names in declaration order, indexed by the case's ordinal.
constexpr const char *outputKindDisplayNames[] = {
    "PDF bin centers",
    "PDF densities",
    "PDF bin widths",
    "PDF fit x",
    "PDF fit y",
    "Surface fit x",
    "Surface fit y",
    "Surface fit sample Z",
    "Heat map binned x",
    "Heat map binned y",
    "Heat map binned value",
    "Xmin candidates",
    "Xmin distance",
    "FSS master log10(s/L^D)",
    "FSS master log10(P·L^(Dτ))",
    "FSS scaling function",
    "E-S binned log10(S)",
    "E-S binned log10(E)",
    "E-S binned std",
    "E-S fit log10(S)",
    "E-S fit log10(E)",
    "E-S scaling function",
    "PSD frequencies",
    "PSD power",
    "1/f^α fit function",
    "Spectrogram time",
    "Spectrogram frequency",
    "Spectrogram power",
    "Peak centers",
    "Peak heights",
    "Peak FWHMs",
    "Peak areas",
    "Peak fit X",
    "Peak fit total Y",
    "Peak baseline Y",
    "Peak component Y",
    "Fit result",
    "Surface fit function",
    "Surface fit Z",
    "Transformed variable",
    "Generated variable",
    "Derived output",
};

} // namespace

QString storedText(SourceKind kind)
{
    return enumText(sourceKindTexts, kind);
}

QString storedText(OutputKind kind)
{
    return enumText(outputKindTexts, kind);
}

std::optional<SourceKind> sourceKindFromText(const QString &text)
{
    return enumFromText(sourceKindTexts, text);
}

std::optional<OutputKind> outputKindFromText(const QString &text)
{
    return enumFromText(outputKindTexts, text);
}

QString displayName(SourceKind kind)
{
    return QString::fromUtf8(sourceKindDisplayNames[static_cast<std::size_t>(kind)]);
}

QString displayName(OutputKind kind)
{
    return QString::fromUtf8(outputKindDisplayNames[static_cast<std::size_t>(kind)]);
}

QString VariableProvenance::summary() const
{
    QString source = sourceName.trimmed();
    if (source.isEmpty())
        source = displayName(sourceKind);
    return source + QStringLiteral(" -> ") + displayName(outputKind);
}

QString VariableProvenance::detail() const
{
    QStringList parts {displayName(sourceKind), displayName(outputKind)};
    if (operationName && !operationName->isEmpty())
        parts.push_back(*operationName);
    parts.push_back(refreshable ? QStringLiteral("refreshable") : QStringLiteral("static"));
    return parts.join(QStringLiteral(" | "));
}

size_t qHash(const VariableProvenance &p, size_t seed) noexcept
{
    seed = qHashMulti(seed, static_cast<int>(p.sourceKind), p.sourceId.has_value(), p.sourceId.value_or(QUuid()));
    seed = qHashMulti(seed, p.sourceName, static_cast<int>(p.outputKind), p.operationName.has_value(),
        p.operationName.value_or(QString()));
    return qHashMulti(seed, p.inputVariableIds, p.refreshable);
}

void encode(Json &out, SourceKind value)
{
    encodeEnum(out, value, sourceKindTexts);
}

void decode(const Json &in, SourceKind &value)
{
    decodeEnum(in, value, sourceKindTexts, "VariableProvenance.SourceKind");
}

void encode(Json &out, OutputKind value)
{
    encodeEnum(out, value, outputKindTexts);
}

void decode(const Json &in, OutputKind &value)
{
    decodeEnum(in, value, outputKindTexts, "VariableProvenance.OutputKind");
}

void encode(Json &out, const VariableProvenance &value)
{
    KeyedEncoder encoder;
    encoder.put("sourceKind", value.sourceKind);
    encoder.putIfPresent("sourceId", value.sourceId);
    encoder.put("sourceName", value.sourceName);
    encoder.put("outputKind", value.outputKind);
    encoder.putIfPresent("operationName", value.operationName);
    encoder.put("inputVariableIds", value.inputVariableIds);
    encoder.put("refreshable", value.refreshable);
    out = encoder.take();
}

void decode(const Json &in, VariableProvenance &value)
{
    const KeyedDecoder decoder(in, "VariableProvenance");
    VariableProvenance result;
    result.sourceKind = decoder.required<SourceKind>("sourceKind");
    result.sourceId = decoder.optional<QUuid>("sourceId");
    result.sourceName = decoder.required<QString>("sourceName");
    result.outputKind = decoder.required<OutputKind>("outputKind");
    result.operationName = decoder.optional<QString>("operationName");
    result.inputVariableIds = decoder.required<QList<QUuid>>("inputVariableIds");
    result.refreshable = decoder.required<bool>("refreshable");
    value = std::move(result);
}

} // namespace korvane::model

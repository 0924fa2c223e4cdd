// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// Which analysis or operation produced a variable or derived function, and which of its
/// outputs it is.
struct VariableProvenance
{
    enum class SourceKind {
        importedFile,
        manualEntry,
        aiAssistant,
        analysisCard,
        heatMapFitCard,
        heatMapCustomFitCard,
        xminDiagnosticCard,
        fssCollapseCard,
        esScalingCard,
        psdCard,
        peakFitCard,
        dataOperation,
        legacyDerived,
        unknown,
    };

    enum class OutputKind {
        pdfCenters,
        pdfDensities,
        pdfBinWidths,
        pdfFitX,
        pdfFitY,
        surfaceFitX,
        surfaceFitY,
        surfaceFitSampleZ,
        heatMapBinnedX,
        heatMapBinnedY,
        heatMapBinnedZ,
        xminCandidates,
        xminDistance,
        fssMasterX,
        fssMasterY,
        fssScalingFunction,
        esBinnedS,
        esBinnedEMean,
        esBinnedEStd,
        esFitX,
        esFitY,
        esScalingFunction,
        psdFrequencies,
        psdPower,
        psdFitFunction,
        spectrogramTime,
        spectrogramFrequency,
        spectrogramPower,
        peakCenters,
        peakHeights,
        peakFWHMs,
        peakAreas,
        peakFitX,
        peakFitY,
        peakBaselineY,
        peakComponentY,
        fitResult,
        surfaceFitFunction,
        surfaceFitZ,
        transformedVariable,
        generatedVariable,
        unknown,
    };

    SourceKind sourceKind = SourceKind::unknown;
    /// The producing record, as a rule the card that ran the analysis.
    std::optional<QUuid> sourceId;
    QString sourceName;
    OutputKind outputKind = OutputKind::unknown;
    std::optional<QString> operationName;
    QList<QUuid> inputVariableIds;
    bool refreshable = false;

    /// "<source name or kind> -> <output>", e.g. "My fit -> PDF fit x".
    QString summary() const;
    /// "<source kind> | <output> | [operation | ]refreshable|static".
    QString detail() const;

    friend bool operator==(const VariableProvenance &, const VariableProvenance &) = default;
};

size_t qHash(const VariableProvenance &provenance, size_t seed = 0) noexcept;

/// The stored texts; "peak_fit_card" and the peak outputs use lower case with underscores.
QString storedText(VariableProvenance::SourceKind kind);
QString storedText(VariableProvenance::OutputKind kind);
std::optional<VariableProvenance::SourceKind> sourceKindFromText(const QString &text);
std::optional<VariableProvenance::OutputKind> outputKindFromText(const QString &text);
QString displayName(VariableProvenance::SourceKind kind);
QString displayName(VariableProvenance::OutputKind kind);

void encode(Json &out, VariableProvenance::SourceKind value);
void decode(const Json &in, VariableProvenance::SourceKind &value);
void encode(Json &out, VariableProvenance::OutputKind value);
void decode(const Json &in, VariableProvenance::OutputKind &value);
void encode(Json &out, const VariableProvenance &value);
/// sourceKind, sourceName, outputKind, inputVariableIds and refreshable are required.
void decode(const Json &in, VariableProvenance &value);

} // namespace korvane::model

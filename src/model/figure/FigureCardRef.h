// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/workspace/AnalysisCardKind.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

struct AnalysisCardRef;

/// The 14 kinds of card that can be primary entries of a figure; stored as the case name.
enum class FigureCardKind {
    xy,
    animatedLine,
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
    plot3d,
};

template <> struct StoredEnum<FigureCardKind>
{
    static constexpr const char *name = "FigureCardKind";
    static constexpr EnumText<FigureCardKind> texts[] = {
        {FigureCardKind::xy, "xy"},
        {FigureCardKind::animatedLine, "animatedLine"},
        {FigureCardKind::histogram, "histogram"},
        {FigureCardKind::histogramCustomFit, "histogramCustomFit"},
        {FigureCardKind::analysis, "analysis"},
        {FigureCardKind::auc, "auc"},
        {FigureCardKind::cdf, "cdf"},
        {FigureCardKind::xminDiagnostic, "xminDiagnostic"},
        {FigureCardKind::fssCollapse, "fssCollapse"},
        {FigureCardKind::esScaling, "esScaling"},
        {FigureCardKind::psd, "psd"},
        {FigureCardKind::peakFit, "peakFit"},
        {FigureCardKind::dualAxis, "dualAxis"},
        {FigureCardKind::plot3d, "plot3d"},
    };
};

/// The figure kind of a general card kind, for the 14 kinds that can be primary entries.
std::optional<FigureCardKind> figureCardKindOf(AnalysisCardKind kind);

/// A card among a figure's primary entries, by kind and UUID.
struct FigureCardRef
{
    FigureCardKind kind = FigureCardKind::xy;
    QUuid cardUUID;

    /// The text identity: the kind's prefix ("xy:", "hist:", "plot3d:" ...) and the
    /// upper-case card UUID.
    QString id() const;
    /// The general reference of the same card.
    AnalysisCardRef analysisRef() const;

    friend bool operator==(const FigureCardRef &, const FigureCardRef &) = default;
};

size_t qHash(const FigureCardRef &ref, size_t seed = 0) noexcept;

/// `{"kind": ..., "cardId": ...}`; both keys required.
void encode(Json &out, const FigureCardRef &value);
void decode(const Json &in, FigureCardRef &value);

} // namespace korvane::model

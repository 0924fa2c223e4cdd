// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureCardDisplayTitle.h"

#include "model/figure/FigureCatalogInput.h"

namespace korvane::model {

namespace {

using Name = std::optional<QString>;

const QString emDash = QStringLiteral(" \u2014 ");

template <typename T> Name nameOf(const QList<T> &list, const std::optional<QUuid> &id)
{
    if (!id)
        return std::nullopt;
    if (const T *found = firstWithId(list, *id))
        return found->name;
    return std::nullopt;
}

Name prefixed(const QString &prefix, const Name &name)
{
    if (!name)
        return std::nullopt;
    return prefix + *name;
}

Name nonEmpty(const QString &text)
{
    return text.isEmpty() ? Name() : Name(text);
}

struct Titles
{
    const char *unassigned;
    const char *notFound;
};

/// The title of the first card of @p cards with @p id; @p fallback names what a card without a
/// label shows, none meaning the unassigned title.
template <typename Card, typename Fallback>
QString titleOf(const QList<Card> &cards, const QUuid &id, Titles titles, Fallback fallback)
{
    const Card *card = firstWithId(cards, id);
    if (!card)
        return QString::fromUtf8(titles.notFound);
    if constexpr (requires { card->dataLabel; }) {
        // The label as stored, white space included.
        if (!card->dataLabel.isEmpty())
            return card->dataLabel;
    }
    if (const Name name = fallback(*card))
        return *name;
    return QString::fromUtf8(titles.unassigned);
}

} // namespace

QString figureCardDisplayTitle(const FigureCardRef &ref, const FigureCatalogInput &state)
{
    const QUuid &id = ref.cardUUID;
    const auto variable = [&](const std::optional<QUuid> &variableId) { return nameOf(state.variables, variableId); };
    const auto none = [](const auto &) { return Name(); };
    using K = FigureCardKind;
    switch (ref.kind) {
    case K::xy:
        return titleOf(state.xyPlotCards, id, {"Unassigned Plot Data", "Plot Data"}, [&](const XYPlotCard &card) {
            const Name name = variable(card.yVariableId);
            return name ? name : nameOf(state.derivedFunctions, card.yFunctionId);
        });
    case K::animatedLine:
        return titleOf(state.animatedLineCards, id, {"Animated Line", "Animated Line"},
            [](const AnimatedLineCard &card) { return nonEmpty(card.title); });
    case K::histogram:
        return titleOf(state.histogramCards, id, {"Unassigned Histogram Fit", "Histogram"},
            [&](const HistogramCard &card) { return variable(card.variableId); });
    case K::histogramCustomFit:
        return titleOf(state.histogramCustomFitCards, id, {"Unassigned Custom Fit", "Custom Fit"},
            [&](const HistogramCustomFitCard &card) { return variable(card.variableId); });
    case K::analysis:
        return titleOf(state.analysisFitCards, id, {"Unassigned Log-Space PDF Fit", "Log-Space PDF Fit"},
            [&](const FitCard &card) { return variable(card.variableId); });
    case K::auc:
        return titleOf(state.aucCards, id, {"Unassigned AUC - Area Under Curve", "AUC - Area Under Curve"},
            [&](const AUCCard &card) {
                return prefixed(QStringLiteral("AUC - Area Under Curve") + emDash, variable(card.yVariableId));
            });
    case K::cdf:
        return titleOf(state.cdfCards, id, {"Unassigned CCDF", "CCDF"},
            [&](const CDFCard &card) { return variable(card.variableId); });
    case K::xminDiagnostic:
        return titleOf(
            state.xminDiagnosticCards, id, {"Unassigned Xmin", "Xmin Diagnostic"}, [&](const XminDiagnosticCard &card) {
                return prefixed(QStringLiteral("Xmin") + emDash, variable(card.variableId));
            });
    case K::fssCollapse:
        return titleOf(state.fssCollapseCards, id, {"FSS Collapse", "FSS Collapse"}, none);
    case K::esScaling:
        return titleOf(state.esScalingFitCards, id, {"Scaling Relation", "Scaling Relation"}, none);
    case K::psd:
        return titleOf(state.psdCards, id, {"Unassigned PSD", "PSD & 1/f^\u03B1"},
            [&](const PSDCard &card) { return variable(card.variableId); });
    case K::peakFit:
        return titleOf(state.peakFitCards, id, {"Unassigned Peak Deconvolution", "Peak Deconvolution"},
            [&](const PeakFitCard &card) { return variable(card.yVariableId); });
    case K::dualAxis:
        return titleOf(state.dualAxisCards, id, {"Legacy Dual Axis", "Dual Axis"}, none);
    case K::plot3d:
        // A 3D plot card has no label of its own.
        return titleOf(
            state.plot3DCards, id, {"3D Plot", "3D Plot"}, [](const Plot3DCard &card) { return nonEmpty(card.title); });
    }
    return {};
}

} // namespace korvane::model

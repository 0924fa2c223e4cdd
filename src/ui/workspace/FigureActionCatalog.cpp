// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureActionCatalog.h"

namespace korvane::ui {

namespace {

using model::FigureCardKind;

struct ItemText
{
    const char *id;
    const char *title;
    const char *systemImage;
    const char *helpText;
    const char *wikiPageID;
    FigureCardKind kind;
};

const ItemText addPlotTexts[] = {
    {"xy", "Plot", "chart.xyaxis.line", "Plot a variable against another variable, or use row index when X is empty",
        "05-xy-plots-and-data-operations", FigureCardKind::xy},
    {"animated-line", "Animated Line", "play.rectangle", "Animate ordered line frames against one shared x-axis",
        "features/animated-line", FigureCardKind::animatedLine},
};

const ItemText runAnalysisTexts[] = {
    {"histogram", "Histogram Fit", "chart.bar.fill",
        "Add a histogram fit layer with Gaussian, multi-peak Gaussian, and custom fit options",
        "run-analysis/histogram", FigureCardKind::histogram},
    {"analysis", "Log-Space PDF Fit", "function",
        "Heavy-tail probability density in log10-log10 space with binning and fitting",
        "run-analysis/log-space-pdf-fit", FigureCardKind::analysis},
    {"cdf", "Log-Space CCDF Fit", "chart.line.uptrend.xyaxis",
        "Heavy-tail complementary cumulative distribution in log10-log10 space with tail fitting",
        "run-analysis/log-space-ccdf-fit", FigureCardKind::cdf},
    {"xmin-diagnostic", "Xmin Diagnostic", "chart.line.downtrend.xyaxis",
        "Diagnose xmin with a D versus candidate xmin chart", "run-analysis/xmin-diagnostic",
        FigureCardKind::xminDiagnostic},
    {"auc", "AUC - Area Under Curve", "sum", "Integrate area under an XY curve within a chosen x-range",
        "run-analysis/auc-integration", FigureCardKind::auc},
    {"fss-collapse", "FSS Collapse", "point.3.connected.trianglepath.dotted",
        "Collapse raw distributions across system sizes", "run-analysis/fss-collapse", FigureCardKind::fssCollapse},
    {"es-scaling", "Scaling Relation", "link", "Energy-size scaling analysis and exponent extraction",
        "run-analysis/scaling-relation", FigureCardKind::esScaling},
    {"psd", "PSD & 1/f^\u03b1 Fit", "waveform.path.ecg",
        "Welch or periodogram power spectral density with 1/f^\u03b1 slope fitting", "run-analysis/psd",
        FigureCardKind::psd},
    {"peak-deconvolution", "Peak Deconvolution", "waveform.path",
        "Detect peaks interactively and deconvolve overlapping Gaussian, Lorentzian, or Voigt bands",
        "run-analysis/peak-deconvolution", FigureCardKind::peakFit},
};

template <std::size_t N>
QList<FigureActionItem> makeItems(const ItemText (&texts)[N], const std::function<void(FigureCardKind)> &onAddCard,
    const std::function<void()> &closeTransientPanel)
{
    QList<FigureActionItem> made;
    for (const ItemText &text : texts) {
        const FigureCardKind kind = text.kind;
        // The card is added before the panel closes.
        made.append({QString::fromUtf8(text.id), QString::fromUtf8(text.title), QString::fromUtf8(text.systemImage),
            QString::fromUtf8(text.helpText), QString::fromUtf8(text.wikiPageID),
            AnalysisWorkspaceHeaderActionAvailability::enabled(), kind, [onAddCard, closeTransientPanel, kind] {
                if (onAddCard)
                    onAddCard(kind);
                if (closeTransientPanel)
                    closeTransientPanel();
            }});
    }
    return made;
}

} // namespace

const QStringList &FigureActionCatalog::runAnalysisItemIDs()
{
    static const QStringList ids = [] {
        QStringList made;
        for (const ItemText &text : runAnalysisTexts)
            made.append(QString::fromUtf8(text.id));
        return made;
    }();
    return ids;
}

FigureActionCatalog FigureActionCatalog::make(
    const std::function<void(model::FigureCardKind)> &onAddCard, const std::function<void()> &closeTransientPanel)
{
    return {makeItems(addPlotTexts, onAddCard, closeTransientPanel),
        makeItems(runAnalysisTexts, onAddCard, closeTransientPanel)};
}

} // namespace korvane::ui

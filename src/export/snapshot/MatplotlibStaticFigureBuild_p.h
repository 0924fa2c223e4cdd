// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The working state of one static XY figure build and the contributions of the analysis card
// kinds, each appending its series to the build.

#include "export/snapshot/MatplotlibSeriesSnapshot.h"
#include "model/figure/Figure.h"
#include "model/figure/FigureCardRef.h"
#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureSeriesColorOwner.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace korvane::state {
class AppState;
}

namespace korvane::exporting {

struct MatplotlibStaticFigureBuild
{
    const model::Figure &figure;
    const state::AppState &appState;
    /// The colour the figure's layer catalogue gives each card output.
    model::FigureLayerCatalog::ResolvedSeriesColors colors;
    QList<MatplotlibSeriesSnapshot> series;
    std::optional<QString> rightTitle;
    /// Set by a power spectrum drawn in log10-log10 space: both log scales go off.
    bool linearAxes = false;

    /// Whether the figure shows that output of the card.
    bool visible(const model::FigureCardRef &ref, const model::FigureOutputKey &output) const;

    /// A copy of @p card in the colours its figure shows.
    template <typename Card> Card coloured(Card card, const model::FigureCardRef &ref) const
    {
        model::resolveSeriesColors(card, model::resolvedColorVisitor(colors, figure.id, ref.analysisRef()));
        return card;
    }
};

void appendHistogramSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref);
void appendHistogramCustomFitSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref);
void appendFitSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref);
void appendCDFSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref);
void appendXminDiagnosticSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref);
void appendAUCSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref);
void appendFSSCollapseSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref);
void appendESScalingSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref);
void appendPSDSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref);
void appendPeakFitSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref);

} // namespace korvane::exporting

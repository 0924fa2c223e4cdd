// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureLayerID.h"
#include "model/style/CodableColor.h"
#include "model/workspace/AnalysisCardKind.h"
#include "model/workspace/AnalysisCardRef.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// The row of one output of a card layer in a figure's layer list; built fresh, never saved.
struct FigureLayerOutputRow
{
    FigureLayerID id;
    /// The layer the row's toggle shows and hides: the card layer for a heat map's main
    /// output, else the output itself.
    FigureLayerID visibilityID;
    QString title;
    /// The figure's resolved colour of the output when one is recorded, else its own.
    CodableColor color;
    /// Drawn: the card layer is shown and so is the output.
    bool isVisible = true;
    /// The output's own choice, kept while the card layer is hidden.
    bool preferredVisibility = true;
    bool isReady = false;
    bool contributesToAutoRange = false;
    bool hasDrawableStyle = true;
    bool showInLegend = true;
    QString editorSection;
    int hierarchyDepth = 0;
};

/// The row of one card layer in a figure's layer list, with its outputs; built fresh, never
/// saved.
struct FigureLayerRow
{
    /// The figure, the card and no output.
    FigureLayerID id;
    QString title;
    AnalysisCardKind kind = AnalysisCardKind::xy;
    bool isVisible = true;
    QList<FigureLayerOutputRow> outputs;
    /// Where the layer comes from; the catalogue leaves it absent.
    std::optional<QString> provenance;
    /// The 3D plot a 3D scatter, line, fit or custom-fit layer belongs to.
    std::optional<AnalysisCardRef> parentCard;
    std::optional<QString> parentTitle;
    int hierarchyDepth = 0;
};

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/figure/FigureOutputKey.h"
#include "model/workspace/AnalysisCardRef.h"

#include <QtCore/QList>

#include <optional>

namespace korvane::model {

/// The visibility chosen for one card's whole layer in a figure.
struct FigureParentPresentation
{
    AnalysisCardRef card;
    bool isVisible = true;

    friend bool operator==(const FigureParentPresentation &, const FigureParentPresentation &) = default;
};

/// The visibility chosen for one output of one card in a figure.
struct FigureOutputPresentation
{
    AnalysisCardRef card;
    FigureOutputKey output;
    bool isVisible = true;

    friend bool operator==(const FigureOutputPresentation &, const FigureOutputPresentation &) = default;
};

/// A figure's stored layer order and the visibility chosen for its card layers and outputs.
/// Every lookup and update acts on the first matching entry in list order. Compared field by
/// field, lists in order.
struct FigureLayerPresentation
{
    /// An explicit order of the card layers; none when the user never reordered them.
    std::optional<QList<AnalysisCardRef>> parentOrder;
    QList<FigureParentPresentation> parents;
    /// The format version; a stored one is kept as read.
    qint64 version = 1;
    QList<FigureOutputPresentation> outputs;

    /// The first output entry's visibility for @p card and @p output; visible without one.
    bool preferredVisibility(const AnalysisCardRef &card, const FigureOutputKey &output) const;
    /// Updates the card's first parent entry, or appends one.
    void setParentVisibility(bool isVisible, const AnalysisCardRef &card);
    /// Updates the first output entry of the card and output, or appends one.
    void setVisibility(bool isVisible, const AnalysisCardRef &card, const FigureOutputKey &output);
    /// Removes every output and parent entry of @p card and its places in a stored order; a
    /// stored order stays stored even when it becomes empty.
    void remove(const AnalysisCardRef &card);

    friend bool operator==(const FigureLayerPresentation &, const FigureLayerPresentation &) = default;
};

void encode(Json &out, const FigureParentPresentation &value);
void decode(const Json &in, FigureParentPresentation &value);
void encode(Json &out, const FigureOutputPresentation &value);
void decode(const Json &in, FigureOutputPresentation &value);
/// Writes "version", "parentOrder" (when stored), then "parents" sorted by the card's text id
/// and "outputs" sorted by the card's text id and the output's stable key (stable sorts of
/// copies). Reading takes every missing key as the empty presentation has it.
void encode(Json &out, const FigureLayerPresentation &value);
void decode(const Json &in, FigureLayerPresentation &value);

} // namespace korvane::model

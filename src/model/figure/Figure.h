// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/appearance/ChartAppearanceSettings.h"
#include "model/coding/JsonFwd.h"
#include "model/figure/FigureCardEntry.h"
#include "model/figure/FigureLayerID.h"
#include "model/figure/FigureLayerPresentation.h"
#include "model/figure/VariablesPanelScope.h"
#include "model/workspace/AnalysisFigureCardEntry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

struct AnalysisWorkspace;

/// A figure: the cards it lists (the cards themselves live in the application state), its
/// layer presentation, its panel settings and its plot appearance. Compared over all fields.
/// A default value is a figure as read from a document holding only its name.
struct Figure
{
    /// A new figure as the figure store makes it: a fresh id, no entries, an empty list of
    /// supplemental entries and an empty stored layer order.
    static Figure newFigure(const QString &name, const ChartAppearanceSettings &ui);

    QUuid id = QUuid::createUuid();
    QString name;
    /// The primary entries, in order; the figure store appends new ones.
    QList<FigureCardEntry> cardEntries;
    VariablesPanelScope variablesPanelScope = VariablesPanelScope::all;
    /// Entries of cards of any kind; absent is not the same as empty.
    std::optional<QList<AnalysisFigureCardEntry>> supplementalCardEntries;
    FigureLayerPresentation layerPresentation;
    /// The focused layer stored with the figure itself.
    std::optional<FigureLayerID> focusedLayer;
    /// The width of the figure's pinned inspector panel.
    double inspectorPinnedWidth = 320.0;
    ChartAppearanceSettings ui;
    bool showsLiveLegend = false;

    /// The workspace view: per primary entry one entry with a fresh id, the same card and the
    /// same visibility; no focused card; a copy of `ui`.
    AnalysisWorkspace analysisWorkspace() const;

    friend bool operator==(const Figure &, const Figure &) = default;
};

/// Only "name" is required: every other missing or null key takes the default value's field
/// ("id" a fresh UUID); a present key of the wrong type fails the figure.
void encode(Json &out, const Figure &value);
void decode(const Json &in, Figure &value);

} // namespace korvane::model

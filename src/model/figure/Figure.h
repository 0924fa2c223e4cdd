// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/appearance/ChartAppearanceSettings.h"
#include "model/figure/FigureCardEntry.h"
#include "model/workspace/AnalysisFigureCardEntry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

struct AnalysisWorkspace;

/// A figure: its primary card entries, the entries of other card kinds and its appearance.
struct Figure
{
    QUuid id;
    QString name;
    /// The primary entries, in order.
    QList<FigureCardEntry> cardEntries;
    /// Entries of card kinds that cannot be primary entries.
    std::optional<QList<AnalysisFigureCardEntry>> supplementalCardEntries;
    ChartAppearanceSettings ui;

    /// The workspace view: per primary entry one entry with a fresh id, the same card and the
    /// same visibility; no focused card; a copy of `ui`.
    AnalysisWorkspace analysisWorkspace() const;
};

} // namespace korvane::model

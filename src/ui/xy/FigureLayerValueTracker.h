// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// What the cursor value tracker of a figure reads per layer: a provider that builds a sorted
// sample index on first use, and how a stored sample is shown against the left axis.

#include "model/figure/FigureLayerID.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QUuid>
#include <QtGui/QColor>

#include <functional>
#include <optional>

namespace korvane::ui {

/// One tracked value: x, y and, for a band, the upper y.
struct FigureLayerValueSample
{
    double x = 0;
    double y = 0;
    std::optional<double> upperY;

    friend bool operator==(const FigureLayerValueSample &, const FigureLayerValueSample &) = default;
};

/// The samples of one layer that can be shown, ordered by x: finite values only, x above 0 on
/// a logarithmic x axis, y (and the upper y) above 0 on a logarithmic y axis.
class FigureLayerSampleIndex
{
public:
    FigureLayerSampleIndex() = default;
    FigureLayerSampleIndex(const QList<FigureLayerValueSample> &samples, bool logX, bool logY);

    const QList<FigureLayerValueSample> &samples() const { return m_samples; }

private:
    QList<FigureLayerValueSample> m_samples;
};

/// Builds a layer's index when the tracker first needs it; the tracker keeps a built index as
/// long as the provider it gets for the layer carries the same token.
struct FigureLayerIndexProvider
{
    QUuid token;
    std::function<FigureLayerSampleIndex()> build;
};

/// How a stored sample y is shown: y · yScale + yIntercept on the left axis.
struct FigureLayerSamplePresentation
{
    QColor color;
    bool usesRightAxis = false;
    double yScale = 1;
    double yIntercept = 0;

    friend bool operator==(const FigureLayerSamplePresentation &, const FigureLayerSamplePresentation &) = default;
};

/// Tells the tracker when the providers it holds are stale.
struct FigureLayerTrackerSyncToken
{
    QUuid cacheID;
    qint64 revision = 0;

    friend bool operator==(const FigureLayerTrackerSyncToken &, const FigureLayerTrackerSyncToken &) = default;
};

/// The cursor value tracker of a figure. So far the cursor and the indexes it has built.
class FigureLayerValueTracker
{
public:
    /// The index of @p layer: the one built before while the provider's token is the same,
    /// else a new one from the provider (counted in indexBuildCount()).
    const FigureLayerSampleIndex &index(const model::FigureLayerID &layer, const FigureLayerIndexProvider &provider);
    /// Forgets the cursor position and every reading.
    void clear();

    const std::optional<QPointF> &cursor() const { return m_cursor; }
    void setCursor(const std::optional<QPointF> &cursor) { m_cursor = cursor; }
    qint64 indexBuildCount() const { return m_indexBuildCount; }

private:
    std::optional<QPointF> m_cursor;
    QHash<model::FigureLayerID, std::pair<QUuid, FigureLayerSampleIndex>> m_indexes;
    qint64 m_indexBuildCount = 0;
};

/// The hover, identification and tracker state a figure view shares with its layer list.
struct FigureLayerInteraction
{
    FigureLayerValueTracker tracker;
    /// The layer the pointer or the keyboard identifies, drawn highlighted.
    std::optional<model::FigureLayerID> highlightedLayer;
};

} // namespace korvane::ui

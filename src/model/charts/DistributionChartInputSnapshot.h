// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/DistributionChartSettings.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <functional>
#include <optional>
#include <variant>

namespace korvane::model {

/// The category of one row, for group and split labels alike: `id` groups the rows ("text:"
/// and the text, or "number:" and the number's 64-bit pattern in decimal), `label` is shown.
struct DistributionCategoryValue
{
    QString id;
    QString label;

    /// The category of a text: id "text:" followed by @p text, the text as label.
    static DistributionCategoryValue text(const QString &text);

    friend bool operator==(const DistributionCategoryValue &, const DistributionCategoryValue &) = default;
};

size_t qHash(const DistributionCategoryValue &value, size_t seed = 0) noexcept;

/// A category per row; an absent entry is a row without one.
using DistributionCategoryLabels = QList<std::optional<DistributionCategoryValue>>;

/// One series of wide data: a numeric variable's values, unfiltered, in row order.
struct DistributionWideInputSeries
{
    QUuid id;
    QString label;
    QList<double> values;
    /// Absent when the card has no split.
    std::optional<DistributionCategoryLabels> splitLabels;

    friend bool operator==(const DistributionWideInputSeries &, const DistributionWideInputSeries &) = default;
};

/// The data of a chart in one of its two shapes.
struct DistributionChartInputPayload
{
    /// Row i of the three lists belongs together; the lists may differ in length.
    struct Long
    {
        QList<double> values;
        DistributionCategoryLabels groupLabels;
        std::optional<DistributionCategoryLabels> splitLabels;

        friend bool operator==(const Long &, const Long &) = default;
    };

    /// One series per wide variable of the card, in its order.
    struct Wide
    {
        QList<DistributionWideInputSeries> series;

        friend bool operator==(const Wide &, const Wide &) = default;
    };

    std::variant<Long, Wide> payload;

    friend bool operator==(const DistributionChartInputPayload &, const DistributionChartInputPayload &) = default;
};

/// The kernel bandwidth rule: the automatic rule, or a custom bandwidth in data units (checked
/// by the preparation, not here).
struct DistributionPreparationBandwidth
{
    /// Absent for the automatic rule.
    std::optional<double> customValue;

    static DistributionPreparationBandwidth automatic() { return {}; }
    static DistributionPreparationBandwidth custom(double bandwidth) { return {bandwidth}; }

    friend bool operator==(const DistributionPreparationBandwidth &, const DistributionPreparationBandwidth &)
        = default;
};

/// The marks that will be drawn, so the preparation computes only what they need.
struct DistributionVisibleLayers
{
    /// A kernel density is needed (violins or ridgelines).
    bool requiresDensity = false;
    bool violin = false;
    bool box = false;
    bool median = false;
    /// Points, or the rug of ridgelines.
    bool points = false;
    bool outliers = false;

    friend bool operator==(const DistributionVisibleLayers &, const DistributionVisibleLayers &) = default;
};

/// Where the preparation calls its observer: before the density sample `sampleIndex` (0...127).
struct DistributionPreparationCheckpoint
{
    int sampleIndex = 0;

    static DistributionPreparationCheckpoint density(int sampleIndex) { return {sampleIndex}; }

    friend bool operator==(const DistributionPreparationCheckpoint &, const DistributionPreparationCheckpoint &)
        = default;
};

/// A hook the preparation calls in line, on its own thread, before every density sample.
struct DistributionPreparationCheckpointObserver
{
    std::function<void(const DistributionPreparationCheckpoint &)> visit;
};

/// Everything one preparation reads, copied on the main thread so that it refers to nothing
/// live and may be prepared on any thread.
struct DistributionChartInputSnapshot
{
    /// The card's id; it also seeds the point jitter.
    QUuid cardID;
    DistributionChartInputPayload payload;
    DistributionPreparationBandwidth bandwidth;
    bool trimDensity = true;
    DistributionWidthScale widthScale = DistributionWidthScale::equalWidth;
    DistributionGroupOrder groupOrder = DistributionGroupOrder::input;
    /// The most points the whole chart displays.
    qint64 pointLimit = 2000;
    /// 0...1: the share of a subgroup's half width over which its points spread.
    double jitterWidth = 0.0;
    DistributionVisibleLayers visibleLayers;
    std::optional<DistributionPreparationCheckpointObserver> checkpointObserver;
};

} // namespace korvane::model

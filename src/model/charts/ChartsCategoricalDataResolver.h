// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/ChartPalette.h"
#include "model/charts/PieDonutChartCard.h"
#include "model/data/CategoricalVariable.h"
#include "model/data/Variable.h"
#include "model/style/CodableColor.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>
#include <variant>

namespace korvane::model {

/// One slice of a pie or donut.
struct ChartsPreparedPieSlice
{
    /// The category, trimmed.
    QString label;
    /// The sum of the category's values; above 0.
    double value = 0.0;
    /// `value` over the data's total, in (0, 1].
    double share = 0.0;

    friend bool operator==(const ChartsPreparedPieSlice &, const ChartsPreparedPieSlice &) = default;
};

/// The slices of a pie or donut card in drawing order, with the problems met on the way.
struct ChartsPreparedPieData
{
    QList<ChartsPreparedPieSlice> slices;
    /// 0 without slices.
    double total = 0.0;
    QStringList warnings;

    friend bool operator==(const ChartsPreparedPieData &, const ChartsPreparedPieData &) = default;
};

/// One bar of a stacked bar chart.
struct ChartsPreparedStackedBarBucket
{
    /// The trimmed date or X text of its rows.
    QString key;
    /// The text under the bar: a date as "05 Mar", anything else as its key.
    QString label;
    /// The height of the whole bar; above 0.
    double total = 0.0;

    friend bool operator==(const ChartsPreparedStackedBarBucket &, const ChartsPreparedStackedBarBucket &) = default;
};

/// One segment of a bar.
struct ChartsPreparedStackedBarPoint
{
    QString bucketKey;
    QString bucketLabel;
    QString category;
    /// Above 0.
    double value = 0.0;

    /// "<bucketKey>|<category>": unique within one result.
    QString id() const { return bucketKey + QLatin1Char('|') + category; }

    friend bool operator==(const ChartsPreparedStackedBarPoint &, const ChartsPreparedStackedBarPoint &) = default;
};

/// The total of the last bar, which the chart shows in its header.
struct ChartsPreparedStackedBarLatest
{
    QString label;
    double value = 0.0;

    friend bool operator==(const ChartsPreparedStackedBarLatest &, const ChartsPreparedStackedBarLatest &) = default;
};

/// The bars, stack categories and segments of a stacked bar card, with the problems met.
struct ChartsPreparedStackedBarData
{
    /// Left to right.
    QList<ChartsPreparedStackedBarBucket> buckets;
    /// The categories with at least one segment, in stacking and legend order.
    QStringList categories;
    /// Bucket by bucket, and within a bucket in the order of `categories`.
    QList<ChartsPreparedStackedBarPoint> points;
    /// Present exactly when there are buckets.
    std::optional<ChartsPreparedStackedBarLatest> latestTotal;
    QStringList warnings;

    friend bool operator==(const ChartsPreparedStackedBarData &, const ChartsPreparedStackedBarData &) = default;
};

/// What a categorical panel draws: a pie (pies and donuts) or a stacked bar.
using ChartsCategoricalContent = std::variant<ChartsPreparedPieData, ChartsPreparedStackedBarData>;

/// What the preparation reads of the application state. The lists are implicitly shared, so
/// filling one copies no values.
struct ChartsCategoricalSources
{
    QList<Variable> variables;
    QList<CategoricalVariable> categoricalVariables;
};

/// Turns a pie, donut or stacked-bar card and the variables it names into ready-to-draw data.
/// Nothing is cached and nothing fails: problems come back as warnings with an empty or
/// reduced result.
namespace ChartsCategoricalDataResolver {

ChartsPreparedPieData preparePie(const PieDonutChartCard &card, const ChartsCategoricalSources &sources);
/// Empty, without warnings, for a card that is not a stacked bar.
ChartsPreparedStackedBarData prepareStackedBar(const PieDonutChartCard &card, const ChartsCategoricalSources &sources);
/// The stacked bar of a stacked-bar card, the pie of any other.
ChartsCategoricalContent content(const PieDonutChartCard &card, const ChartsCategoricalSources &sources);

/// @p count colours of the palette, repeated from its first colour when it has fewer; none for
/// a count of 0 or less.
QList<CodableColor> paletteColors(ChartPalette palette, int count);

/// The labels of a source, one per row: a categorical variable's values as stored, a numeric
/// variable's values as whole numbers where they are one and as "%.4g" otherwise (the empty
/// text for a value that is not finite). None without a source or its variable.
std::optional<QStringList> sourceLabels(
    const std::optional<PieCategorySource> &source, const ChartsCategoricalSources &sources);
/// The date a trimmed text gives in one of the eight accepted forms ("2024-03-05",
/// "2024/03/05", "03/05/2024", "25/03/2024", "05 Mar 2024", "Mar 05 2024", "05 Mar", "Mar 05");
/// the forms without a year all take the year 2000. None for anything else.
std::optional<QDate> parseDate(const QString &text);
/// The bar label of a date key: a date as "05 Mar", anything else unchanged.
QString displayDateLabel(const QString &key);

} // namespace ChartsCategoricalDataResolver

} // namespace korvane::model

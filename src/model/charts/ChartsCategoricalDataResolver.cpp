// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartsCategoricalDataResolver.h"

#include "model/charts/ChartsNumberFormat.h"
#include "model/text/NumberText.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>

#include <algorithm>
#include <cmath>

namespace korvane::model::ChartsCategoricalDataResolver {

namespace {

const QString noOverlapWarning = QStringLiteral("The selected variables contain no overlapping points.");
const QString negativeStackWarning
    = QStringLiteral("Negative values were skipped because stacked bars require non-negative counts.");

ChartsPreparedPieData emptyPie(QStringList warnings)
{
    return {{}, 0.0, std::move(warnings)};
}

ChartsPreparedStackedBarData emptyStackedBar(QStringList warnings)
{
    ChartsPreparedStackedBarData data;
    data.warnings = std::move(warnings);
    return data;
}

const Variable *variableWithId(const QList<Variable> &variables, const QUuid &id)
{
    const auto found
        = std::find_if(variables.cbegin(), variables.cend(), [&](const Variable &each) { return each.id == id; });
    return found == variables.cend() ? nullptr : &*found;
}

const Variable *optionalVariable(const std::optional<QUuid> &id, const ChartsCategoricalSources &sources)
{
    return id ? variableWithId(sources.variables, *id) : nullptr;
}

QString numericLabel(double value)
{
    if (!std::isfinite(value))
        return {};
    const double rounded = std::round(value); // halves away from zero
    if (std::fabs(rounded - value) < 1e-9 && std::fabs(rounded) < 0x1p63)
        return ChartsNumberFormat::integerText(qint64(rounded)); // -0.0 becomes 0
    return formatNumber(value, 'g', 4);
}

/// Date keys in first-appearance order, summed values per key and category.
using StackedGroups = QHash<QString, QHash<QString, double>>;

QStringList orderedDateKeys(const QStringList &keys)
{
    QList<std::pair<QDate, QString>> dated;
    for (const QString &key : keys) {
        const std::optional<QDate> date = parseDate(key);
        // Numeric X values such as years match no date form: they keep their order.
        if (!date)
            return keys;
        dated.append({*date, key});
    }
    std::stable_sort(dated.begin(), dated.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList ordered;
    for (const auto &each : dated)
        ordered.append(each.second);
    return ordered;
}

ChartsPreparedStackedBarData finalizeStackedBar(
    const QStringList &dates, const QStringList &categories, const StackedGroups &grouped, QStringList warnings)
{
    ChartsPreparedStackedBarData data;
    QList<const QHash<QString, double> *> bucketValues;
    for (const QString &key : orderedDateKeys(dates)) {
        const auto entry = grouped.constFind(key);
        if (entry == grouped.cend())
            continue;
        double total = 0.0;
        for (const QString &category : categories)
            total += std::max(entry->value(category, 0.0), 0.0);
        if (total > 0.0) {
            data.buckets.append({key, displayDateLabel(key), total});
            bucketValues.append(&*entry);
        }
    }
    if (data.buckets.isEmpty()) {
        warnings.append(QStringLiteral("No positive counts were found after filtering."));
        return emptyStackedBar(std::move(warnings));
    }
    for (const QString &category : categories) {
        const bool used = std::any_of(bucketValues.cbegin(), bucketValues.cend(),
            [&](const QHash<QString, double> *values) { return values->value(category, 0.0) > 0.0; });
        if (used)
            data.categories.append(category);
    }
    for (qsizetype i = 0; i < data.buckets.size(); ++i) {
        const ChartsPreparedStackedBarBucket &bucket = data.buckets[i];
        for (const QString &category : std::as_const(data.categories)) {
            const double value = bucketValues[i]->value(category, 0.0);
            if (value > 0.0)
                data.points.append({bucket.key, bucket.label, category, value});
        }
    }
    if (data.categories.size() > 10)
        warnings.append(QStringLiteral("This chart has many stack categories. The legend may become crowded."));
    data.latestTotal = ChartsPreparedStackedBarLatest {data.buckets.last().label, data.buckets.last().total};
    data.warnings = std::move(warnings);
    return data;
}

ChartsPreparedStackedBarData prepareLongStackedBar(
    const QStringList &dates, const QStringList &categories, const QList<double> &values)
{
    const qsizetype n = std::min({dates.size(), categories.size(), values.size()});
    if (n < 1)
        return emptyStackedBar({noOverlapWarning});
    QStringList warnings;
    if (dates.size() != categories.size() || dates.size() != values.size()) {
        warnings.append(QStringLiteral("Selected variables have different lengths. Only the first ")
            + ChartsNumberFormat::integerText(qint64(n)) + QStringLiteral(" aligned points are used."));
    }
    QStringList dateOrder;
    QStringList categoryOrder;
    StackedGroups grouped;
    bool sawNegative = false;
    for (qsizetype row = 0; row < n; ++row) {
        const QString date = dates[row].trimmed();
        const QString category = categories[row].trimmed();
        const double value = values[row];
        if (date.isEmpty() || category.isEmpty() || !std::isfinite(value))
            continue;
        if (value < 0.0) {
            sawNegative = true;
            continue;
        }
        if (!grouped.contains(date))
            dateOrder.append(date);
        if (!categoryOrder.contains(category))
            categoryOrder.append(category);
        grouped[date][category] += value;
    }
    if (sawNegative)
        warnings.append(negativeStackWarning);
    return finalizeStackedBar(dateOrder, categoryOrder, grouped, std::move(warnings));
}

ChartsPreparedStackedBarData prepareWideStackedBar(const QStringList &dates, const QList<const Variable *> &variables)
{
    qsizetype n = dates.size();
    bool lengthsDiffer = false;
    for (const Variable *variable : variables) {
        n = std::min(n, variable->data().size());
        lengthsDiffer = lengthsDiffer || variable->data().size() != dates.size();
    }
    if (n < 1)
        return emptyStackedBar({noOverlapWarning});
    QStringList warnings;
    if (lengthsDiffer) {
        warnings.append(QStringLiteral("Date and value columns have different lengths. Only the first ")
            + ChartsNumberFormat::integerText(qint64(n)) + QStringLiteral(" aligned rows are used."));
    }
    QStringList dateOrder;
    StackedGroups grouped;
    bool sawNegative = false;
    for (qsizetype row = 0; row < n; ++row) {
        const QString date = dates[row].trimmed();
        if (date.isEmpty())
            continue;
        if (!grouped.contains(date)) {
            dateOrder.append(date);
            grouped.insert(date, {});
        }
        for (const Variable *variable : variables) {
            const double value = variable->data()[row];
            if (!std::isfinite(value))
                continue;
            if (value < 0.0) {
                sawNegative = true;
                continue;
            }
            grouped[date][variable->name] += value;
        }
    }
    if (sawNegative)
        warnings.append(negativeStackWarning);
    // Columns of one name meet under one category; listing it once keeps the segment ids
    // unique and counts its values once in the bar's total.
    QStringList categories;
    for (const Variable *variable : variables) {
        if (!categories.contains(variable->name))
            categories.append(variable->name);
    }
    return finalizeStackedBar(dateOrder, categories, grouped, std::move(warnings));
}

/// The date of @p text in the form @p format of the POSIX English locale.
std::optional<QDate> dateInForm(const QString &text, const QString &format)
{
    const QDate date = QLocale::c().toDate(text, format);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

std::optional<QStringList> sourceLabels(
    const std::optional<PieCategorySource> &source, const ChartsCategoricalSources &sources)
{
    if (!source)
        return std::nullopt;
    if (source->kind == PieCategorySource::Kind::categoricalVariable) {
        for (const CategoricalVariable &variable : sources.categoricalVariables) {
            if (variable.id == source->variableId)
                return variable.values;
        }
        return std::nullopt;
    }
    const Variable *variable = variableWithId(sources.variables, source->variableId);
    if (!variable)
        return std::nullopt;
    QStringList labels;
    labels.reserve(variable->data().size());
    for (double value : variable->data())
        labels.append(numericLabel(value));
    return labels;
}

ChartsPreparedPieData preparePie(const PieDonutChartCard &card, const ChartsCategoricalSources &sources)
{
    const Variable *valueVariable = optionalVariable(card.valueVariableId, sources);
    const std::optional<QStringList> labels = sourceLabels(card.categorySource, sources);
    if (!valueVariable || !labels)
        return emptyPie({QStringLiteral("Choose both a category variable and a value variable.")});
    const QList<double> &values = valueVariable->data();
    const qsizetype n = std::min(labels->size(), values.size());
    if (n == 0)
        return emptyPie({noOverlapWarning});
    QStringList warnings;
    if (labels->size() != values.size()) {
        warnings.append(QStringLiteral("Category and value variables have different lengths. Only the first ")
            + ChartsNumberFormat::integerText(qint64(n)) + QStringLiteral(" aligned points are used."));
    }
    QStringList order;
    QHash<QString, double> sums;
    for (qsizetype row = 0; row < n; ++row) {
        const QString label = labels->at(row).trimmed();
        const double value = values[row];
        if (label.isEmpty() || !std::isfinite(value))
            continue;
        if (value < 0.0) {
            warnings.append(QStringLiteral("Negative values are not supported in pie/donut charts."));
            return emptyPie(std::move(warnings));
        }
        if (!sums.contains(label))
            order.append(label);
        sums[label] += value;
    }
    ChartsPreparedPieData data;
    for (const QString &label : std::as_const(order)) {
        const double sum = sums.value(label);
        if (sum > 0.0)
            data.slices.append({label, sum, 0.0});
    }
    if (data.slices.isEmpty()) {
        warnings.append(QStringLiteral("All selected values are zero after filtering."));
        return emptyPie(std::move(warnings));
    }
    // Stable, so equal values keep their first-appearance order; labels never break ties.
    if (card.sortMode == PieSortMode::descending) {
        std::stable_sort(data.slices.begin(), data.slices.end(),
            [](const ChartsPreparedPieSlice &a, const ChartsPreparedPieSlice &b) { return a.value > b.value; });
    } else if (card.sortMode == PieSortMode::ascending) {
        std::stable_sort(data.slices.begin(), data.slices.end(),
            [](const ChartsPreparedPieSlice &a, const ChartsPreparedPieSlice &b) { return a.value < b.value; });
    }
    double total = 0.0;
    for (const ChartsPreparedPieSlice &slice : std::as_const(data.slices))
        total += slice.value;
    if (!(total > 0.0)) {
        warnings.append(QStringLiteral("The total value must be greater than zero."));
        return emptyPie(std::move(warnings));
    }
    for (ChartsPreparedPieSlice &slice : data.slices)
        slice.share = slice.value / total;
    if (data.slices.size() > 12)
        warnings.append(QStringLiteral("This chart has many slices. Labels may become crowded."));
    data.total = total;
    data.warnings = std::move(warnings);
    return data;
}

ChartsPreparedStackedBarData prepareStackedBar(const PieDonutChartCard &card, const ChartsCategoricalSources &sources)
{
    if (card.chartType != PieDonutChartType::stackedBar)
        return {};
    const std::optional<QStringList> dates = sourceLabels(card.stackedBarDateSource, sources);
    if (!dates)
        return emptyStackedBar({QStringLiteral("Choose a date / X variable.")});
    if (card.stackedBarMode == StackedBarDataMode::wide) {
        QList<const Variable *> variables;
        for (const QUuid &id : card.stackedBarValueVariableIds) {
            if (const Variable *variable = variableWithId(sources.variables, id))
                variables.append(variable);
        }
        if (variables.isEmpty())
            return emptyStackedBar({QStringLiteral("Choose at least one numeric stack column.")});
        return prepareWideStackedBar(*dates, variables);
    }
    const std::optional<QStringList> categories = sourceLabels(card.stackedBarCategorySource, sources);
    const Variable *counts = optionalVariable(card.valueVariableId, sources);
    if (!categories || !counts)
        return emptyStackedBar({QStringLiteral("Choose date, stack category, and count variables.")});
    return prepareLongStackedBar(*dates, *categories, counts->data());
}

ChartsCategoricalContent content(const PieDonutChartCard &card, const ChartsCategoricalSources &sources)
{
    if (card.chartType == PieDonutChartType::stackedBar)
        return prepareStackedBar(card, sources);
    return preparePie(card, sources);
}

std::optional<QDate> parseDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    static const QString fullForms[]
        = {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy/MM/dd"), QStringLiteral("MM/dd/yyyy"),
            QStringLiteral("dd/MM/yyyy"), QStringLiteral("dd MMM yyyy"), QStringLiteral("MMM dd yyyy")};
    for (const QString &form : fullForms) {
        if (const std::optional<QDate> date = dateInForm(trimmed, form))
            return date;
    }
    // The forms without a year read in a leap year, so 29 Feb is a date too.
    static const QString yearlessForms[] = {QStringLiteral("dd MMM yyyy"), QStringLiteral("MMM dd yyyy")};
    for (const QString &form : yearlessForms) {
        if (const std::optional<QDate> date = dateInForm(trimmed + QStringLiteral(" 2000"), form))
            return date;
    }
    return std::nullopt;
}

QString displayDateLabel(const QString &key)
{
    const std::optional<QDate> date = parseDate(key);
    return date ? QLocale::c().toString(*date, QStringLiteral("dd MMM")) : key;
}

} // namespace korvane::model::ChartsCategoricalDataResolver

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionChartDataPreparer.h"

#include "model/charts/ChartsNumberFormat.h"
#include "model/coding/Json.h"

#include <QtCore/QCollator>
#include <QtCore/QHash>
#include <QtCore/QPromise>
#include <QtCore/QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace korvane::model::DistributionChartDataPreparer {

namespace {

// ---- Resolution: rows into groups and split levels -------------------------------------------

// Plain numbers only, so the lists of a million rows grow and sort as blocks of memory.
struct Observation
{
    double value = 0.0;
    /// The row's split level in the chart's list of levels; -1 without a split.
    qsizetype splitIndex = -1;
    qint64 originalIndex = 0;
};

struct ResolvedSubgroup
{
    std::optional<DistributionCategoryValue> splitLevel;
    QList<Observation> observations;
};

struct ResolvedGroup
{
    QString id;
    QString label;
    QList<ResolvedSubgroup> subgroups;
};

struct ResolvedInput
{
    QList<ResolvedGroup> groups;
    QList<DistributionCategoryValue> splitLevels;
    bool usesSplit = false;
    QStringList warnings;
    qint64 sourceCount = 0;
    qint64 finiteCount = 0;
};

struct ProvisionalSubgroup
{
    std::optional<DistributionCategoryValue> splitLevel;
    QList<Observation> observations;
    DistributionSummary summary;
    std::optional<double> bandwidth;
    QList<DistributionDensitySample> density;
    double maximumHalfWidth = 1.0;
};

struct ProvisionalGroup
{
    QString id;
    QString label;
    QList<ProvisionalSubgroup> subgroups;
};

// The rows left out of one chart (long data) or one series (wide data).
struct ExclusionCounts
{
    qint64 unaligned = 0;
    qint64 nonFinite = 0;
    qint64 emptyGroupLabels = 0;
    qint64 emptySplitLabels = 0;
};

// "Excluded N <phrase>." for long data; wide data name the series after the phrase.
void appendExclusionWarnings(QStringList &warnings, const ExclusionCounts &counts, const QString *seriesLabel)
{
    const auto append = [&](qint64 count, const char *singular, const char *plural) {
        if (count <= 0)
            return;
        QString warning = QStringLiteral("Excluded ") + ChartsNumberFormat::integerText(count) + QLatin1Char(' ')
            + QLatin1String(count == 1 ? singular : plural);
        if (seriesLabel)
            warning += QStringLiteral(" in ") + *seriesLabel;
        warnings.append(warning + QLatin1Char('.'));
    };
    append(counts.unaligned, "unaligned row", "unaligned rows");
    append(counts.nonFinite, "non-finite value", "non-finite values");
    append(counts.emptyGroupLabels, "empty group label", "empty group labels");
    append(counts.emptySplitLabels, "empty split label", "empty split labels");
}

// A category with its id and label trimmed; a text category is keyed by its trimmed text, so
// texts that differ only in surrounding blanks fall together. None when either is blank.
std::optional<DistributionCategoryValue> usableCategory(const std::optional<DistributionCategoryValue> &category)
{
    if (!category)
        return std::nullopt;
    const QString label = category->label.trimmed();
    QString id = category->id.trimmed();
    if (label.isEmpty() || id.isEmpty())
        return std::nullopt;
    if (id.startsWith(QLatin1String("text:")))
        id = QStringLiteral("text:") + label;
    return DistributionCategoryValue {id, label};
}

// The index of @p level in @p levels, appended when its id is new.
qsizetype appendSplitLevel(
    QList<DistributionCategoryValue> &levels, QHash<QString, qsizetype> &indexById, const DistributionCategoryValue &level)
{
    auto found = indexById.constFind(level.id);
    if (found == indexById.cend()) {
        found = indexById.insert(level.id, levels.size());
        levels.append(level);
    }
    return *found;
}

QList<ResolvedSubgroup> makeSubgroups(
    const QList<Observation> &observations, const QList<DistributionCategoryValue> &splitOrder, bool usesSplit)
{
    if (!usesSplit)
        return {ResolvedSubgroup {std::nullopt, observations}};
    QList<ResolvedSubgroup> subgroups;
    for (qsizetype l = 0; l < splitOrder.size(); ++l) {
        ResolvedSubgroup subgroup {splitOrder.at(l), {}};
        for (const Observation &observation : observations) {
            if (observation.splitIndex == l)
                subgroup.observations.append(observation);
        }
        if (!subgroup.observations.isEmpty())
            subgroups.append(subgroup);
    }
    return subgroups;
}

ResolvedInput resolveLong(const DistributionChartInputPayload::Long &input)
{
    const auto &[values, groupLabels, splitLabels] = input;
    qsizetype rows = std::min(values.size(), groupLabels.size());
    qsizetype longest = std::max(values.size(), groupLabels.size());
    if (splitLabels) {
        rows = std::min(rows, splitLabels->size());
        longest = std::max(longest, splitLabels->size());
    }

    ResolvedInput resolved;
    resolved.usesSplit = splitLabels.has_value();
    ExclusionCounts counts;
    counts.unaligned = longest - rows;
    QList<DistributionCategoryValue> groups;
    QList<QList<Observation>> observations;
    QHash<QString, qsizetype> groupIndex;
    QHash<QString, qsizetype> splitIndexById;
    for (qsizetype i = 0; i < rows; ++i) {
        const double value = values.at(i);
        if (!std::isfinite(value)) {
            ++counts.nonFinite;
            continue;
        }
        const std::optional<DistributionCategoryValue> group = usableCategory(groupLabels.at(i));
        if (!group) {
            ++counts.emptyGroupLabels;
            continue;
        }
        qsizetype splitIndex = -1;
        if (splitLabels) {
            const std::optional<DistributionCategoryValue> split = usableCategory(splitLabels->at(i));
            if (!split) {
                ++counts.emptySplitLabels;
                continue;
            }
            splitIndex = appendSplitLevel(resolved.splitLevels, splitIndexById, *split);
        }
        auto found = groupIndex.constFind(group->id);
        if (found == groupIndex.cend()) {
            found = groupIndex.insert(group->id, groups.size());
            groups.append(*group);
            observations.emplace_back();
        }
        observations[*found].append({value, splitIndex, qint64(i)});
        ++resolved.finiteCount;
    }

    appendExclusionWarnings(resolved.warnings, counts, nullptr);
    for (qsizetype g = 0; g < groups.size(); ++g) {
        resolved.groups.append({QStringLiteral("long:") + groups.at(g).id, groups.at(g).label,
            makeSubgroups(observations.at(g), resolved.splitLevels, resolved.usesSplit)});
    }
    resolved.sourceCount = values.size();
    return resolved;
}

ResolvedInput resolveWide(const QList<DistributionWideInputSeries> &seriesList)
{
    ResolvedInput resolved;
    resolved.usesSplit = std::any_of(seriesList.cbegin(), seriesList.cend(),
        [](const DistributionWideInputSeries &series) { return series.splitLabels.has_value(); });
    QHash<QString, int> labelUses;
    QHash<QString, qsizetype> splitIndexById;
    QList<QList<Observation>> observations;
    for (const DistributionWideInputSeries &series : seriesList) {
        resolved.sourceCount += series.values.size();
        QString label = series.label.trimmed();
        if (label.isEmpty())
            label = QStringLiteral("Variable");
        if (const int uses = ++labelUses[label]; uses >= 2)
            label += QStringLiteral(" (") + ChartsNumberFormat::integerText(qint64(uses)) + QLatin1Char(')');

        ExclusionCounts counts;
        qsizetype rows = series.values.size();
        if (series.splitLabels) {
            rows = std::min(series.values.size(), series.splitLabels->size());
            counts.unaligned = std::max(series.values.size(), series.splitLabels->size()) - rows;
        }
        QList<Observation> kept;
        kept.reserve(rows);
        for (qsizetype j = 0; j < rows; ++j) {
            const double value = series.values.at(j);
            if (!std::isfinite(value)) {
                ++counts.nonFinite;
                continue;
            }
            qsizetype splitIndex = -1;
            if (resolved.usesSplit) {
                const std::optional<DistributionCategoryValue> split
                    = series.splitLabels ? usableCategory(series.splitLabels->at(j)) : std::nullopt;
                if (!split) {
                    ++counts.emptySplitLabels;
                    continue;
                }
                splitIndex = appendSplitLevel(resolved.splitLevels, splitIndexById, *split);
            }
            kept.append({value, splitIndex, qint64(j)});
        }
        appendExclusionWarnings(resolved.warnings, counts, &label);
        resolved.groups.append({uuidText(series.id), label, {}});
        observations.append(kept);
    }

    // Built once the split levels are all known, so every group orders its halves by the
    // chart-wide first appearance.
    for (qsizetype g = 0; g < resolved.groups.size(); ++g) {
        resolved.groups[g].subgroups = makeSubgroups(observations.at(g), resolved.splitLevels, resolved.usesSplit);
        for (const ResolvedSubgroup &subgroup : std::as_const(resolved.groups[g].subgroups))
            resolved.finiteCount += subgroup.observations.size();
    }
    return resolved;
}

// ---- Preparation -----------------------------------------------------------------------------

QList<PreparedDistributionSplitLevel> preparedSplitLevels(const QList<DistributionCategoryValue> &levels)
{
    QList<PreparedDistributionSplitLevel> prepared;
    for (const DistributionCategoryValue &level : levels)
        prepared.append({level.id, level.label});
    return prepared;
}

QStringList unique(const QStringList &texts)
{
    QStringList kept;
    for (const QString &text : texts) {
        if (!kept.contains(text))
            kept.append(text);
    }
    return kept;
}

std::optional<QString> validationMessage(const DistributionChartInputSnapshot &snapshot, const ResolvedInput &input)
{
    const DistributionVisibleLayers &layers = snapshot.visibleLayers;
    if (layers.requiresDensity) {
        const std::optional<double> &custom = snapshot.bandwidth.customValue;
        if (custom && !(std::isfinite(*custom) && *custom > 0.0))
            return QStringLiteral("Custom bandwidth must be a finite number greater than zero.");
    } else if (!layers.box && !layers.median && !layers.points) {
        return QStringLiteral("Turn on at least one distribution layer.");
    }
    if (input.usesSplit && input.splitLevels.size() != 2)
        return QStringLiteral("Split data must contain exactly two non-empty levels.");
    return std::nullopt;
}

double groupMedian(const ProvisionalGroup &group)
{
    QList<double> values;
    for (const ProvisionalSubgroup &subgroup : group.subgroups) {
        for (const Observation &observation : subgroup.observations)
            values.append(observation.value);
    }
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return quantile(values, 0.5);
}

void order(QList<ProvisionalGroup> &groups, DistributionGroupOrder by)
{
    switch (by) {
    case DistributionGroupOrder::input:
        return;
    case DistributionGroupOrder::alphabetical: {
        // The user's collation, as file browsers sort names: case-insensitive, digit runs by value.
        // Qt compares plainly under the C locale, ignoring both settings, so that takes English.
        const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
        QCollator collator {locale};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        std::stable_sort(groups.begin(), groups.end(), [&](const ProvisionalGroup &a, const ProvisionalGroup &b) {
            return collator.compare(a.label, b.label) < 0;
        });
        return;
    }
    case DistributionGroupOrder::medianAscending:
    case DistributionGroupOrder::medianDescending: {
        QList<std::pair<double, ProvisionalGroup>> keyed;
        for (const ProvisionalGroup &group : std::as_const(groups))
            keyed.append({groupMedian(group), group});
        const bool ascending = by == DistributionGroupOrder::medianAscending;
        std::stable_sort(keyed.begin(), keyed.end(),
            [ascending](const auto &a, const auto &b) { return ascending ? a.first < b.first : a.first > b.first; });
        groups.clear();
        for (const auto &entry : std::as_const(keyed))
            groups.append(entry.second);
        return;
    }
    }
}

// One subgroup's statistics; none when cancelled while estimating its density.
std::optional<ProvisionalSubgroup> provisionalSubgroup(const DistributionChartInputSnapshot &snapshot,
    const ResolvedGroup &group, ResolvedSubgroup subgroup, qsizetype largestCount, QStringList &warnings,
    const std::stop_token &stop)
{
    std::sort(
        subgroup.observations.begin(), subgroup.observations.end(), [](const Observation &a, const Observation &b) {
            return a.value < b.value || (a.value == b.value && a.originalIndex < b.originalIndex);
        });
    ProvisionalSubgroup provisional;
    provisional.splitLevel = subgroup.splitLevel;
    provisional.observations = subgroup.observations;
    QList<double> values;
    values.reserve(subgroup.observations.size());
    for (const Observation &observation : std::as_const(subgroup.observations))
        values.append(observation.value);
    provisional.summary = summarize(values);
    provisional.maximumHalfWidth = snapshot.widthScale == DistributionWidthScale::count
        ? std::sqrt(double(values.size()) / double(largestCount))
        : 1.0;
    if (!snapshot.visibleLayers.requiresDensity)
        return provisional;

    const std::optional<double> bandwidth = resolveBandwidth(snapshot.bandwidth, values, provisional.summary);
    if (bandwidth && values.size() >= 2 && values.front() != values.back()) {
        auto density = densitySamples(
            values, *bandwidth, snapshot.trimDensity, provisional.maximumHalfWidth, snapshot.checkpointObserver, stop);
        if (!density)
            return std::nullopt;
        if (!density->isEmpty()) {
            provisional.bandwidth = bandwidth;
            provisional.density = *density;
        }
    }
    if (snapshot.visibleLayers.requiresDensity && provisional.density.isEmpty()) {
        QString name = group.label;
        if (subgroup.splitLevel)
            name += QStringLiteral(" (") + subgroup.splitLevel->label + QLatin1Char(')');
        warnings.append(name + QStringLiteral(" is degenerate; its density is hidden."));
    }
    return provisional;
}

// The displayed points of every subgroup, thinned evenly over the walk through the ordered
// groups and jittered by a hash of card, group, split level and row, so they never move.
QList<QList<QList<DistributionDisplayedPoint>>> displayedPoints(const DistributionChartInputSnapshot &snapshot,
    const QList<ProvisionalGroup> &groups, const QList<DistributionCategoryValue> &splitLevels, qint64 totalPointCount)
{
    QList<QList<QList<DistributionDisplayedPoint>>> points;
    const QList<qint64> selected
        = snapshot.visibleLayers.points ? evenStrideOrdinals(totalPointCount, snapshot.pointLimit) : QList<qint64> {};
    auto next = selected.cbegin();
    qint64 ordinal = 0;
    const QString cardText = uuidText(snapshot.cardID);
    for (const ProvisionalGroup &group : groups) {
        QList<QList<DistributionDisplayedPoint>> &groupPoints = points.emplace_back();
        for (const ProvisionalSubgroup &subgroup : group.subgroups) {
            QList<DistributionDisplayedPoint> &subgroupPoints = groupPoints.emplace_back();
            const QString splitID = subgroup.splitLevel ? subgroup.splitLevel->id : QString();
            const QString seedPrefix
                = cardText + QLatin1Char('|') + group.id + QLatin1Char('|') + splitID + QLatin1Char('|');
            for (const Observation &observation : subgroup.observations) {
                const bool shown = next != selected.cend() && *next == ordinal;
                ++ordinal;
                if (!shown)
                    continue;
                ++next;
                // FNV-1a alone barely changes with the trailing row digits, which would pile a
                // group's points into a few columns; the finaliser spreads them.
                const quint64 hash
                    = splitMix64(fnv1a64(seedPrefix + ChartsNumberFormat::integerText(observation.originalIndex)));
                const double r = double(hash >> 11) * 0x1p-53;
                double side = 2.0 * r - 1.0;
                if (subgroup.splitLevel)
                    side = !splitLevels.isEmpty() && subgroup.splitLevel->id == splitLevels.front().id ? -r : r;
                subgroupPoints.append({observation.originalIndex, observation.value,
                    (snapshot.jitterWidth * subgroup.maximumHalfWidth) * side});
            }
        }
    }
    return points;
}

QList<double> domainContributions(const DistributionVisibleLayers &layers, const PreparedDistributionSubgroup &subgroup)
{
    QList<double> values;
    if (layers.requiresDensity) {
        for (const DistributionDensitySample &sample : subgroup.density)
            values.append(sample.value);
    }
    const DistributionSummary &summary = subgroup.summary;
    if (layers.box) {
        values.append({summary.lowerWhisker, summary.q1, summary.q3, summary.upperWhisker});
        if (layers.outliers)
            values.append(summary.outliers);
    }
    if (layers.median)
        values.append(summary.median);
    if (layers.points) {
        for (const DistributionDisplayedPoint &point : subgroup.points)
            values.append(point.value);
    }
    return values;
}

} // namespace

std::optional<PreparedDistributionChart> prepareSynchronously(
    const DistributionChartInputSnapshot &snapshot, std::stop_token stop)
{
    if (stop.stop_requested())
        return std::nullopt;
    const ResolvedInput input = std::visit(
        [](const auto &payload) {
            if constexpr (std::is_same_v<std::decay_t<decltype(payload)>, DistributionChartInputPayload::Long>)
                return resolveLong(payload);
            else
                return resolveWide(payload.series);
        },
        snapshot.payload.payload);

    PreparedDistributionChart chart;
    chart.splitLevels = preparedSplitLevels(input.splitLevels);
    chart.sourceCount = input.sourceCount;
    chart.finiteCount = input.finiteCount;
    if (const std::optional<QString> message = validationMessage(snapshot, input)) {
        chart.warnings = unique(input.warnings);
        chart.validationMessage = message;
        chart.totalPointCount = input.finiteCount;
        return chart;
    }

    qsizetype largestCount = 1;
    for (const ResolvedGroup &group : input.groups) {
        for (const ResolvedSubgroup &subgroup : group.subgroups)
            largestCount = std::max(largestCount, subgroup.observations.size());
    }

    // Every subgroup with observations, in resolution order. Their statistics and densities
    // are independent, so large charts without an observer share them out over threads; the
    // results and warnings are gathered back in this order, so nothing depends on the threads.
    struct SubgroupTask
    {
        qsizetype group = 0;
        qsizetype subgroup = 0;
    };
    QList<SubgroupTask> tasks;
    qsizetype observationCount = 0;
    for (qsizetype g = 0; g < input.groups.size(); ++g) {
        for (qsizetype s = 0; s < input.groups.at(g).subgroups.size(); ++s) {
            const qsizetype size = input.groups.at(g).subgroups.at(s).observations.size();
            if (size > 0)
                tasks.append({g, s});
            observationCount += size;
        }
    }
    std::vector<std::optional<ProvisionalSubgroup>> made(std::size_t(tasks.size()));
    std::vector<QStringList> madeWarnings(std::size_t(tasks.size()));
    std::atomic<qsizetype> nextTask {0};
    std::atomic<bool> cancelled {false};
    const auto work = [&] {
        while (!cancelled.load()) {
            const qsizetype i = nextTask.fetch_add(1);
            if (i >= tasks.size())
                return;
            const SubgroupTask &task = tasks.at(i);
            // Checked before every subgroup, so before every group too (and inside densities).
            if (stop.stop_requested()) {
                cancelled = true;
                return;
            }
            const ResolvedGroup &group = input.groups.at(task.group);
            made[std::size_t(i)] = provisionalSubgroup(
                snapshot, group, group.subgroups.at(task.subgroup), largestCount, madeWarnings[std::size_t(i)], stop);
            if (!made[std::size_t(i)])
                cancelled = true;
        }
    };
    const bool shared = !snapshot.checkpointObserver && tasks.size() > 1 && observationCount >= 20'000;
    const unsigned helpers = shared
        ? std::min<unsigned>({std::max(std::thread::hardware_concurrency(), 1u), 8u, unsigned(tasks.size())}) - 1
        : 0;
    {
        std::vector<std::jthread> threads;
        for (unsigned t = 0; t < helpers; ++t)
            threads.emplace_back(work);
        work();
    }
    if (cancelled || stop.stop_requested())
        return std::nullopt;

    QStringList warnings = input.warnings;
    QList<ProvisionalGroup> groups;
    qsizetype taskIndex = 0;
    for (qsizetype g = 0; g < input.groups.size(); ++g) {
        const ResolvedGroup &group = input.groups.at(g);
        ProvisionalGroup provisional {group.id, group.label, {}};
        for (; taskIndex < tasks.size() && tasks.at(taskIndex).group == g; ++taskIndex) {
            warnings.append(madeWarnings[std::size_t(taskIndex)]);
            provisional.subgroups.append(std::move(*made[std::size_t(taskIndex)]));
        }
        if (provisional.subgroups.isEmpty())
            warnings.append(group.label + QStringLiteral(" has no finite observations."));
        else
            groups.append(std::move(provisional));
    }
    order(groups, snapshot.groupOrder);

    for (const ProvisionalGroup &group : std::as_const(groups)) {
        for (const ProvisionalSubgroup &subgroup : group.subgroups)
            chart.totalPointCount += subgroup.observations.size();
    }
    const auto points = displayedPoints(snapshot, groups, input.splitLevels, chart.totalPointCount);

    QList<double> domainValues;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const ProvisionalGroup &group = groups.at(g);
        PreparedDistributionGroup &prepared = chart.groups.emplace_back();
        prepared.id = group.id;
        prepared.label = group.label;
        for (qsizetype s = 0; s < group.subgroups.size(); ++s) {
            const ProvisionalSubgroup &subgroup = group.subgroups.at(s);
            PreparedDistributionSubgroup &made = prepared.subgroups.emplace_back();
            if (subgroup.splitLevel) {
                made.splitID = subgroup.splitLevel->id;
                made.splitLabel = subgroup.splitLevel->label;
            }
            for (const Observation &observation : subgroup.observations)
                made.values.append(observation.value);
            made.summary = subgroup.summary;
            made.bandwidth = subgroup.bandwidth;
            made.density = subgroup.density;
            made.points = points.at(g).at(s);
            made.maximumHalfWidth = subgroup.maximumHalfWidth;
            chart.displayedPointCount += made.points.size();
            domainValues.append(domainContributions(snapshot.visibleLayers, made));
        }
    }
    chart.valueDomain = domain(domainValues);
    chart.warnings = unique(warnings);
    if (chart.groups.isEmpty())
        chart.validationMessage = QStringLiteral("No finite observations are available.");
    return chart;
}

QFuture<PreparedDistributionChart> prepare(DistributionChartInputSnapshot snapshot, std::stop_token stop)
{
    // Shared, because the pool takes only copyable jobs and a promise moves.
    auto promise = std::make_shared<QPromise<PreparedDistributionChart>>();
    QFuture<PreparedDistributionChart> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, snapshot = std::move(snapshot), stop = std::move(stop)] {
        if (std::optional<PreparedDistributionChart> chart = prepareSynchronously(snapshot, stop))
            promise->addResult(std::move(*chart));
        else
            promise->future().cancel();
        promise->finish();
    });
    return future;
}

} // namespace korvane::model::DistributionChartDataPreparer

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureLayerPresentation.h"

#include "model/coding/RecordMembers.h"

#include <algorithm>

namespace korvane::model {

namespace {

constexpr auto visitParent = [](auto &entry, auto &&visit) {
    visit("card", entry.card);
    visit("isVisible", entry.isVisible);
};

constexpr auto visitOutput = [](auto &entry, auto &&visit) {
    visit("card", entry.card);
    visit("output", entry.output);
    visit("isVisible", entry.isVisible);
};

template <typename Entry, typename Key> QList<Entry> sortedBy(QList<Entry> entries, Key key)
{
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) { return key(a) < key(b); });
    return entries;
}

} // namespace

bool FigureLayerPresentation::preferredVisibility(const AnalysisCardRef &card, const FigureOutputKey &output) const
{
    for (const FigureOutputPresentation &entry : outputs) {
        if (entry.card == card && entry.output == output)
            return entry.isVisible;
    }
    return true;
}

void FigureLayerPresentation::setParentVisibility(bool isVisible, const AnalysisCardRef &card)
{
    for (FigureParentPresentation &entry : parents) {
        if (entry.card == card) {
            entry.isVisible = isVisible;
            return;
        }
    }
    parents.push_back({card, isVisible});
}

void FigureLayerPresentation::setVisibility(bool isVisible, const AnalysisCardRef &card, const FigureOutputKey &output)
{
    for (FigureOutputPresentation &entry : outputs) {
        if (entry.card == card && entry.output == output) {
            entry.isVisible = isVisible;
            return;
        }
    }
    outputs.push_back({card, output, isVisible});
}

void FigureLayerPresentation::remove(const AnalysisCardRef &card)
{
    outputs.removeIf([&](const FigureOutputPresentation &entry) { return entry.card == card; });
    parents.removeIf([&](const FigureParentPresentation &entry) { return entry.card == card; });
    if (parentOrder)
        parentOrder->removeAll(card);
}

void encode(Json &out, const FigureParentPresentation &value)
{
    out = encodeMembers(value, visitParent);
}

void decode(const Json &in, FigureParentPresentation &value)
{
    value = decodeMembers<FigureParentPresentation>(in, "FigureParentPresentation", visitParent);
}

void encode(Json &out, const FigureOutputPresentation &value)
{
    out = encodeMembers(value, visitOutput);
}

void decode(const Json &in, FigureOutputPresentation &value)
{
    value = decodeMembers<FigureOutputPresentation>(in, "FigureOutputPresentation", visitOutput);
}

void encode(Json &out, const FigureLayerPresentation &value)
{
    KeyedEncoder encoder;
    encoder.put("version", value.version);
    encoder.putIfPresent("parentOrder", value.parentOrder);
    // Sorted copies, so the written lists do not depend on the order the entries were made in.
    encoder.put(
        "parents", sortedBy(value.parents, [](const FigureParentPresentation &entry) { return entry.card.id(); }));
    encoder.put("outputs", sortedBy(value.outputs, [](const FigureOutputPresentation &entry) {
        return std::pair(entry.card.id(), entry.output.stableKey());
    }));
    out = encoder.take();
}

void decode(const Json &in, FigureLayerPresentation &value)
{
    const KeyedDecoder decoder(in, "FigureLayerPresentation");
    FigureLayerPresentation result;
    decoder.read("version", result.version);
    decoder.read("parents", result.parents);
    result.parentOrder = decoder.optional<QList<AnalysisCardRef>>("parentOrder");
    decoder.read("outputs", result.outputs);
    value = std::move(result);
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/FigureLayerVisibilityLookup.h"

#include "state/layers/LayerTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using state::FigureLayerVisibilityChangeSet;
using state::FigureLayerVisibilityLookup;

using VisibilityLookupTest = LayerTest;

TEST_F(VisibilityLookupTest, TheFiguresEntriesDecideInTurn)
{
    struct Case
    {
        const char *name;
        std::function<void(model::FigureLayerPresentation &)> store;
        AnalysisCardRef card;
        std::optional<FigureOutputKey> output;
        bool visible;
        bool preferred;
    };
    const AnalysisCardRef absent {AnalysisCardKind::cdf, QUuid::createUuid()};
    const auto parent = [](const AnalysisCardRef &card, bool shown) {
        return model::FigureParentPresentation {card, shown};
    };
    const auto noOutputs = [&](model::FigureLayerPresentation &stored) {
        stored.outputs.clear();
        stored.parents.append(parent(cdfRef, true));
    };
    const Case cases[] = {
        {"a card outside the figure, whatever it stores",
            [&](auto &stored) {
                stored.parents.append(parent(absent, true));
                stored.outputs.append({absent, OutputKind::fit, true});
            },
            absent, OutputKind::fit, false, false},
        {"a shown parent entry over the hidden card entry",
            [&](auto &stored) { stored.parents.append(parent(cdfRef, true)); }, cdfRef, std::nullopt, true, true},
        {"a hidden parent over a shown output",
            [&](auto &stored) {
                stored.parents.append(parent(cdfRef, false));
                stored.setVisibility(true, cdfRef, OutputKind::data);
            },
            cdfRef, OutputKind::data, false, true},
        {"an output without an entry takes the card's own setting", noOutputs, cdfRef, OutputKind::fit, false, false},
        {"another output without an entry", noOutputs, cdfRef, OutputKind::data, true, true},
        {"an output the card does not list", noOutputs, cdfRef, OutputKind::primary, false, true},
        {"a stored entry of an output the card does not list",
            [&](auto &stored) { stored.setVisibility(false, cdfRef, OutputKind::primary); }, cdfRef,
            OutputKind::primary, false, false},
        {"the first of two parent entries",
            [&](auto &stored) {
                stored.parents += {parent(cdfRef, false), parent(cdfRef, true)};
            },
            cdfRef, std::nullopt, false, false},
    };
    // The CDF card's entry is hidden and its fit is off: what the figure stores decides.
    appState.cdfCards.edit([](auto &cards) { cards[0].showFit = false; });
    edit([](model::Figure &changed) { changed.cardEntries[1].isVisible = false; });
    const model::Figure kept = figure();

    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        edit([&](model::Figure &changed) {
            changed = kept;
            row.store(changed.layerPresentation);
        });
        const std::optional<FigureLayerVisibilityLookup> lookup = FigureLayerVisibilityLookup::of(figureId, appState);
        ASSERT_TRUE(lookup);
        EXPECT_EQ(lookup->isVisible(row.card, row.output), row.visible);
        EXPECT_EQ(lookup->preferredVisibility(row.card, row.output), row.preferred);
    }
    EXPECT_FALSE(FigureLayerVisibilityLookup::of(QUuid::createUuid(), appState));
}

TEST(FigureLayerVisibilityChangeSet, ChangedKeysCountAMissingValueAsAValueOfItsOwn)
{
    using Map = QHash<QString, bool>;
    const QString a = QStringLiteral("a");
    const QString b = QStringLiteral("b");
    const std::tuple<Map, Map, QSet<QString>> cases[] = {
        {{{a, true}}, {{a, true}, {b, false}}, {b}},
        {{{a, true}}, {}, {a}},
        {{{a, false}}, {{a, true}}, {a}},
        {{{a, true}, {b, false}}, {{a, true}, {b, false}}, {}},
    };
    for (const auto &[before, after, changed] : cases)
        EXPECT_EQ(FigureLayerVisibilityChangeSet::changedKeys(before, after), changed);
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposeBoard.h"
#include "model/compose/ComposeAutoArrangeLayout.h"

#include "ComposeTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;
using K = ComposeSourceRef::Kind;

namespace {

ComposePanel panel(int n, double x, double y, double width = 100.0, double height = 100.0)
{
    ComposePanel p({K::figure, testId(n)}, QStringLiteral("Figure %1").arg(n));
    p.id = testId(100 + n);
    p.canvasX = x;
    p.canvasY = y;
    p.canvasWidth = width;
    p.canvasHeight = height;
    p.zIndex = 9.0;
    return p;
}

// Four 100 × 100 panels on a 2 × 2 grid, listed out of reading order.
QList<ComposePanel> fourSquares()
{
    return {panel(4, 200.0, 200.0), panel(2, 200.0, 0.0), panel(1, 0.0, 0.0), panel(3, 0.0, 200.0)};
}

} // namespace

TEST(ComposeBoard, NewBoard)
{
    const ComposeBoard board;
    EXPECT_FALSE(board.id.isNull());
    EXPECT_EQ(board.name, QStringLiteral("Compose Board"));
    EXPECT_TRUE(board.panels.isEmpty());
    EXPECT_EQ(board.paperSize, ComposePaperSize::a4);
    EXPECT_EQ(board.customPaperWidth, 720.0);
    EXPECT_EQ(board.customPaperHeight, 540.0);
    EXPECT_EQ(board.labelStyle, ComposeLabelStyle::lowercaseLetters);
    EXPECT_EQ(board.labelPosition, ComposeLabelCorner::topLeft);
    EXPECT_EQ(board.labelFontSize, 16.0);
    EXPECT_EQ(board.labelTextColorData, (CodableColor {0.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(board.backgroundColorData, (CodableColor {1.0, 1.0, 1.0, 1.0}));
    EXPECT_TRUE(board.gridSnap);
}

TEST(ComposeBoard, PaperSizes)
{
    ComposeBoard board;
    EXPECT_EQ(board.paperSizePoints(), QSizeF(595.28, 841.89));
    board.paperSize = ComposePaperSize::letter;
    EXPECT_EQ(board.paperSizePoints(), QSizeF(612.0, 792.0));
    board.paperSize = ComposePaperSize::custom;
    EXPECT_EQ(board.paperSizePoints(), QSizeF(720.0, 540.0));
    board.customPaperWidth = 0.0;
    board.customPaperHeight = -5.0;
    EXPECT_EQ(board.paperSizePoints(), QSizeF(1.0, 1.0));
    EXPECT_TRUE(storedCasesAre<ComposePaperSize>(
        {{ComposePaperSize::a4, "a4"}, {ComposePaperSize::letter, "letter"}, {ComposePaperSize::custom, "custom"}}));
}

TEST(ComposeBoard, StoredFormNeedsEveryKey)
{
    ComposeBoard empty;
    const Json stored = toJson(empty);
    EXPECT_EQ(keysOf(stored),
        words("id name panels paperSize customPaperWidth customPaperHeight labelStyle "
              "labelPosition labelFontSize labelTextColorData backgroundColorData gridSnap"));
    EXPECT_EQ(throughText(empty), empty);
    const char *none[] = {"(none)"};
    EXPECT_TRUE(requiresEveryKeyBut<ComposeBoard>(stored, none));
    EXPECT_EQ(
        readFailure<ComposeBoard>(without(stored, {"gridSnap"})), QStringLiteral("the key \"gridSnap\" is missing"));
    EXPECT_TRUE(failsWithEach<ComposeBoard>(stored,
        {{"paperSize", R"("A4")"}, {"panels", R"([{"canvasX": 1}])"}, {"gridSnap", R"("true")"},
            {"labelStyle", R"("Roman")"}}));

    ComposeBoard full;
    full.panels = fourSquares();
    full.panels[1].snapshot = sampleSnapshot();
    full.panels[2].usesLegendOverride = true;
    full.panels[2].legendConfig.heatMapColorbarPlacements = {{QStringLiteral("base:X"), {0.5, 1.25}}};
    EXPECT_EQ(throughText(full), full);
    ComposeBoard changed = full;
    changed.panels[3].canvasX = 1.0;
    EXPECT_NE(changed, full);
}

TEST(ComposeAutoArrangeLayout, GridOptions)
{
    using Options = QList<std::pair<int, int>>;
    EXPECT_EQ(ComposeAutoArrangeLayout::gridOptions(12), (Options {{1, 12}, {2, 6}, {3, 4}, {4, 3}, {6, 2}, {12, 1}}));
    EXPECT_EQ(ComposeAutoArrangeLayout::gridOptions(7), (Options {{1, 7}, {7, 1}}));
    EXPECT_EQ(ComposeAutoArrangeLayout::gridOptions(1), (Options {{1, 1}}));
    EXPECT_TRUE(ComposeAutoArrangeLayout::gridOptions(0).isEmpty());
    EXPECT_TRUE(ComposeAutoArrangeLayout::gridOptions(-4).isEmpty());
}

TEST(ComposeAutoArrangeLayout, ScoresOfFourSquares)
{
    struct Case
    {
        int columns;
        double width;
        double height;
        double score;
    };
    const Case cases[] = {
        {1, 148.0, 502.0, 81832.0},
        {2, 266.0, 266.0, 72615.0},
        {3, 384.0, 266.0, 103481.0},
        {4, 502.0, 148.0, 81832.0},
    };
    QList<ComposePanel> ordered = fourSquares();
    std::swap(ordered[0], ordered[2]); // 1 2 4 3
    std::swap(ordered[2], ordered[3]); // 1 2 3 4
    for (const Case &c : cases) {
        const ComposeAutoArrangeLayout::Candidate candidate
            = ComposeAutoArrangeLayout::candidate(ordered, c.columns, 24.0, 18.0);
        EXPECT_EQ(candidate.paperSize, QSizeF(c.width, c.height)) << c.columns;
        EXPECT_NEAR(candidate.score, c.score, 1.0) << c.columns;
        EXPECT_EQ(candidate.rows, (4 + c.columns - 1) / c.columns);
    }
}

TEST(ComposeAutoArrangeLayout, ArrangingABoard)
{
    ComposeBoard board;
    board.panels = fourSquares();
    ASSERT_TRUE(board.arrangePanelsAndFitPaperPreservingSizes(24.0, 18.0, std::nullopt));
    EXPECT_EQ(board.paperSize, ComposePaperSize::custom);
    EXPECT_EQ(board.customPaperWidth, 266.0);
    EXPECT_EQ(board.customPaperHeight, 266.0);
    // Listed as 4, 2, 1, 3; reading order 1, 2, 3, 4.
    struct Expected
    {
        double x;
        double y;
        double z;
    };
    const Expected expected[] = {{142.0, 142.0, 4.0}, {142.0, 24.0, 2.0}, {24.0, 24.0, 1.0}, {24.0, 142.0, 3.0}};
    for (qsizetype i = 0; i < board.panels.size(); ++i) {
        EXPECT_EQ(board.panels[i].canvasX, expected[i].x) << i;
        EXPECT_EQ(board.panels[i].canvasY, expected[i].y) << i;
        EXPECT_EQ(board.panels[i].zIndex, expected[i].z) << i;
        EXPECT_EQ(board.panels[i].canvasWidth, 100.0) << i;
    }

    ComposeBoard empty;
    const ComposeBoard before = empty;
    EXPECT_FALSE(empty.arrangePanelsAndFitPaperPreservingSizes(24.0, 18.0, 2));
    EXPECT_EQ(empty, before);
}

TEST(ComposeAutoArrangeLayout, ColumnCountsMarginsAndSizes)
{
    struct Case
    {
        const char *what;
        std::optional<int> columns;
        double margin;
        int expectedColumns;
        int expectedRows;
        QSizeF paper;
    };
    const Case cases[] = {
        {"column count 0 is 1", 0, 24.0, 1, 4, {148.0, 502.0}},
        {"column count -3 is 1", -3, 24.0, 1, 4, {148.0, 502.0}},
        {"column count 9 is 4", 9, 24.0, 4, 1, {502.0, 148.0}},
        {"a negative margin is 0", std::nullopt, -10.0, 2, 2, {218.0, 218.0}},
        {"a NaN margin is 0", std::nullopt, values::notANumber, 2, 2, {218.0, 218.0}},
    };
    for (const Case &c : cases) {
        const auto result
            = ComposeAutoArrangeLayout::fitPaperPreservingPanelSizes(fourSquares(), c.margin, 18.0, c.columns);
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->columns, c.expectedColumns) << c.what;
        EXPECT_EQ(result->rows, c.expectedRows) << c.what;
        EXPECT_EQ(result->paperSize, c.paper) << c.what;
        EXPECT_EQ(result->panelOrder, (QList<QUuid> {testId(101), testId(102), testId(103), testId(104)})) << c.what;
    }
    EXPECT_FALSE(ComposeAutoArrangeLayout::fitPaperPreservingPanelSizes({}, 24.0, 18.0, std::nullopt));

    // A column is as wide as its widest panel; a narrower one sits at the left of its cell, and
    // a panel under 1 point counts as 1 point wide but keeps its width.
    const QList<ComposePanel> mixed {panel(1, 0.0, 0.0, 300.0, 50.0), panel(2, 10.0, 0.0, 0.5, 80.0),
        panel(3, 0.0, 10.0, 100.0, 60.0), panel(4, 10.0, 10.0, 0.25, 20.0)};
    const auto twoColumns = ComposeAutoArrangeLayout::fitPaperPreservingPanelSizes(mixed, 10.0, 5.0, 2);
    ASSERT_TRUE(twoColumns);
    EXPECT_EQ(twoColumns->paperSize, QSizeF(10.0 + 300.0 + 5.0 + 1.0 + 10.0, 10.0 + 80.0 + 5.0 + 60.0 + 10.0));
    EXPECT_EQ(twoColumns->panelOrigins.value(testId(101)), QPointF(10.0, 10.0));
    EXPECT_EQ(twoColumns->panelOrigins.value(testId(102)), QPointF(315.0, 10.0));
    EXPECT_EQ(twoColumns->panelOrigins.value(testId(103)), QPointF(10.0, 95.0));
    EXPECT_EQ(twoColumns->panelOrigins.value(testId(104)), QPointF(315.0, 95.0));

    // Equal scores: the smaller column count wins (one panel row or column of equal squares
    // mirror each other's paper).
    const QList<ComposePanel> pair {panel(1, 0.0, 0.0), panel(2, 0.0, 0.0)};
    const auto two = ComposeAutoArrangeLayout::fitPaperPreservingPanelSizes(pair, 0.0, 0.0, std::nullopt);
    const double oneColumn = ComposeAutoArrangeLayout::candidate(pair, 1, 0.0, 0.0).score;
    const double twoColumnsScore = ComposeAutoArrangeLayout::candidate(pair, 2, 0.0, 0.0).score;
    ASSERT_EQ(oneColumn, twoColumnsScore);
    EXPECT_EQ(two->columns, 1);
}

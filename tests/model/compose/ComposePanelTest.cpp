// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposePanel.h"
#include "model/compose/ComposePanelAutoLabel.h"

#include "ComposeTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;
using K = ComposeSourceRef::Kind;

namespace {

ComposePanel panelAt(double x, double y, double height = 100.0)
{
    ComposePanel panel({K::figure, QUuid::createUuid()}, QStringLiteral("Figure"));
    panel.canvasX = x;
    panel.canvasY = y;
    panel.canvasHeight = height;
    return panel;
}

QStringList labelsOf(const QList<ComposePanel> &panels)
{
    QStringList labels;
    for (const ComposePanel &panel : panels)
        labels.append(ComposePanelAutoLabel::autoLabel(panel, panels));
    return labels;
}

} // namespace

TEST(ComposePanel, MissingKeysTakeTheirDefaults)
{
    const Json stored = json(R"({"sourceRef": {"cdfCard": {"_0": "00000000-0000-4000-8000-000000000009"}}})");
    const ComposePanel panel = fromJson<ComposePanel>(stored);
    EXPECT_FALSE(panel.id.isNull());
    EXPECT_NE(fromJson<ComposePanel>(stored).id, panel.id); // a new id on every read until saved
    EXPECT_EQ(panel.sourceRef, (ComposeSourceRef {K::cdfCard, testId(9)}));
    EXPECT_EQ(panel.sourceDisplayName, QStringLiteral("Unknown Source"));
    EXPECT_EQ(panel.sourceKindTitle, QStringLiteral("CDF"));
    EXPECT_EQ(panel.canvasX, 40.0);
    EXPECT_EQ(panel.canvasY, 40.0);
    EXPECT_EQ(panel.canvasWidth, 360.0);
    EXPECT_EQ(panel.canvasHeight, 280.0);
    EXPECT_EQ(panel.zIndex, 1.0);
    EXPECT_FALSE(panel.labelOverride);
    EXPECT_TRUE(panel.showLabel);
    EXPECT_EQ(panel.labelStyle, ComposeLabelStyle::lowercaseLetters);
    EXPECT_EQ(panel.labelPosition, ComposeLabelCorner::topLeft);
    EXPECT_EQ(panel.labelTextStyle, ComposePanelLabelTextStyle::bold);
    EXPECT_EQ(panel.labelFontSize, 16.0);
    EXPECT_EQ(panel.labelTextColorData, (CodableColor {0.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(panel.labelXOffset, 0.0);
    EXPECT_EQ(panel.labelYOffset, 0.0);
    EXPECT_FALSE(panel.isLocked);
    EXPECT_FALSE(panel.lockAspectRatio);
    EXPECT_FALSE(panel.usesLegendOverride);
    EXPECT_EQ(panel.legendConfig, ComposeLegendConfig());
    EXPECT_FALSE(panel.contentCrop);
    EXPECT_FALSE(panel.snapshot);

    // A panel made for a source starts the same way.
    ComposePanel made({K::cdfCard, testId(9)}, QStringLiteral("Unknown Source"));
    made.id = panel.id;
    EXPECT_EQ(made, panel);
}

TEST(ComposePanel, StoredForm)
{
    ComposePanel panel({K::pieDonutChart, testId(2)}, QStringLiteral("Sales"));
    panel.labelStyle = ComposeLabelStyle::roman;
    panel.labelPosition = ComposeLabelCorner::bottomRight;
    panel.labelTextStyle = ComposePanelLabelTextStyle::semibold;
    panel.legendConfig.fontSize = 9.0;
    const Json stored = toJson(panel);
    EXPECT_EQ(keysOf(stored),
        words("id sourceRef sourceDisplayName sourceKindTitle canvasX canvasY canvasWidth "
              "canvasHeight zIndex showLabel labelStyle labelPosition labelTextStyle "
              "labelFontSize labelTextColorData labelXOffset labelYOffset isLocked "
              "lockAspectRatio usesLegendOverride legendConfig"));
    EXPECT_EQ(stored["labelStyle"], "roman");
    EXPECT_EQ(stored["labelPosition"], "bottomRight");
    EXPECT_EQ(stored["labelTextStyle"], "semibold");
    EXPECT_EQ(throughText(panel), panel);

    panel.labelOverride = QString();
    panel.contentCrop = ComposePanelContentCrop {800.0, 600.0, 10.0, 20.0, 300.0, 200.0, 4.0};
    panel.snapshot = sampleSnapshot();
    const Json full = toJson(panel);
    EXPECT_EQ(keysOf(full).size(), 24u);
    EXPECT_EQ(throughText(panel), panel);

    // A stored kind title wins over the source's.
    Json renamed = stored;
    renamed["sourceKindTitle"] = "Chart";
    EXPECT_EQ(fromJson<ComposePanel>(renamed).sourceKindTitle, QStringLiteral("Chart"));
    Json nulled = stored;
    nulled["sourceKindTitle"] = nullptr;
    EXPECT_EQ(fromJson<ComposePanel>(nulled).sourceKindTitle, QStringLiteral("Pie / Donut"));
}

TEST(ComposePanel, MalformedValuesFailThePanel)
{
    const Json stored = toJson(ComposePanel({K::figure, testId(1)}, QStringLiteral("F")));
    EXPECT_TRUE(failsToRead<ComposePanel>(without(stored, {"sourceRef"})));
    EXPECT_TRUE(failsWithEach<ComposePanel>(stored,
        {{"labelStyle", R"("Roman")"}, {"labelPosition", R"("top")"}, {"labelTextStyle", R"("Bold")"},
            {"canvasX", R"("40")"}, {"showLabel", "1"}, {"sourceRef", "{}"}, {"legendConfig", R"({"placement": 1})"},
            {"contentCrop", R"({"sourceWidth": 1})"}, {"id", R"("x")"}}));
    Json roman = stored;
    roman["labelStyle"] = "roman";
    EXPECT_EQ(fromJson<ComposePanel>(roman).labelStyle, ComposeLabelStyle::roman);

    EXPECT_TRUE(storedCasesAre<ComposeLabelStyle>({{ComposeLabelStyle::lowercaseLetters, "lowercaseLetters"},
        {ComposeLabelStyle::uppercaseLetters, "uppercaseLetters"}, {ComposeLabelStyle::numbers, "numbers"},
        {ComposeLabelStyle::roman, "roman"}}));
    EXPECT_TRUE(storedCasesAre<ComposeLabelCorner>(
        {{ComposeLabelCorner::topLeft, "topLeft"}, {ComposeLabelCorner::topRight, "topRight"},
            {ComposeLabelCorner::bottomLeft, "bottomLeft"}, {ComposeLabelCorner::bottomRight, "bottomRight"}}));
    EXPECT_TRUE(storedCasesAre<ComposePanelLabelTextStyle>(
        {{ComposePanelLabelTextStyle::regular, "regular"}, {ComposePanelLabelTextStyle::semibold, "semibold"},
            {ComposePanelLabelTextStyle::bold, "bold"}, {ComposePanelLabelTextStyle::heavy, "heavy"}}));
}

TEST(ComposePanelAutoLabel, TextOfEachPosition)
{
    struct Case
    {
        ComposeLabelStyle style;
        qsizetype position;
        const char *text;
    };
    using S = ComposeLabelStyle;
    const Case cases[] = {
        {S::uppercaseLetters, 0, "A"},
        {S::uppercaseLetters, 25, "Z"},
        {S::uppercaseLetters, 26, "AA"},
        {S::uppercaseLetters, 27, "AB"},
        {S::uppercaseLetters, 51, "AZ"},
        {S::uppercaseLetters, 52, "BA"},
        {S::uppercaseLetters, 701, "ZZ"},
        {S::uppercaseLetters, 702, "AAA"},
        {S::lowercaseLetters, 0, "a"},
        {S::lowercaseLetters, 25, "z"},
        {S::lowercaseLetters, 26, "aa"},
        {S::lowercaseLetters, 27, "ab"},
        {S::lowercaseLetters, 701, "zz"},
        {S::lowercaseLetters, 702, "aaa"},
        {S::numbers, 0, "1"},
        {S::numbers, 99, "100"},
        {S::roman, 0, "i"},
        {S::roman, 1, "ii"},
        {S::roman, 2, "iii"},
        {S::roman, 3, "iv"},
        {S::roman, 4, "v"},
        {S::roman, 5, "vi"},
        {S::roman, 6, "vii"},
        {S::roman, 7, "viii"},
        {S::roman, 8, "ix"},
        {S::roman, 9, "x"},
        {S::roman, 13, "xiv"},
        {S::roman, 38, "xxxix"},
        {S::roman, 39, "xxxx"},
        {S::roman, 48, "xxxxix"},
        {S::roman, 49, "xxxxx"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ComposePanelAutoLabel::labelText(c.style, c.position), QString::fromUtf8(c.text))
            << storedText(c.style).toStdString() << " " << c.position;
}

TEST(ComposePanelAutoLabel, ReadingOrderOnTheBoard)
{
    // Heights 100, 300, 300: the threshold is 0.3 × 300 = 90; y = 0 and 40 share row 0, y = 135
    // is row 2 (1.5 rounds up).
    const QList<ComposePanel> panels {
        panelAt(300.0, 40.0, 300.0), panelAt(0.0, 135.0, 100.0), panelAt(100.0, 0.0, 300.0)};
    EXPECT_EQ(ComposePanelAutoLabel::rowThreshold(panels), 90.0);
    EXPECT_EQ(labelsOf(panels), QStringList({"b", "c", "a"}));

    // Each panel uses its own style; an override (even empty) replaces the label.
    QList<ComposePanel> styled = panels;
    styled[0].labelStyle = ComposeLabelStyle::roman;
    styled[1].labelStyle = ComposeLabelStyle::numbers;
    styled[2].labelOverride = QString();
    EXPECT_EQ(labelsOf(styled), QStringList({"ii", "3", ""}));

    // Equal x within a row keep their list order; a panel not on the board is first.
    const QList<ComposePanel> tied {panelAt(50.0, 10.0), panelAt(50.0, 0.0), panelAt(0.0, 200.0)};
    EXPECT_EQ(labelsOf(tied), QStringList({"a", "b", "c"}));
    EXPECT_EQ(ComposePanelAutoLabel::autoLabel(panelAt(900.0, 900.0), tied), QStringLiteral("a"));

    struct Case
    {
        QList<double> heights;
        double threshold;
    };
    const Case thresholds[]
        = {{{}, 30.0}, {{50.0}, 24.0}, {{1000.0}, 90.0}, {{100.0, 200.0}, 60.0}, {{100.0, 200.0, 400.0, 1.0}, 60.0}};
    for (const Case &c : thresholds) {
        QList<ComposePanel> board;
        for (const double height : c.heights)
            board.append(panelAt(0.0, 0.0, height));
        EXPECT_EQ(ComposePanelAutoLabel::rowThreshold(board), c.threshold) << c.heights.size();
    }
}

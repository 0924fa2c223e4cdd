// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartsCategoricalDataResolver.h"
#include "model/charts/ChartsPieText.h"

#include "ChartsTestSupport.h"

#include <cmath>

using namespace korvane::model;
using namespace korvane::test;
namespace Resolver = korvane::model::ChartsCategoricalDataResolver;

namespace {

constexpr double categoricalNaN = std::numeric_limits<double>::quiet_NaN();

using PieSlices = QList<std::pair<QString, double>>;

QStringList categoricalTexts(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *each : list)
        result.append(QString::fromUtf8(each));
    return result;
}

/// A state of numeric and categorical variables to point cards at.
class ChartsCategoricalDataResolverTest : public ::testing::Test
{
protected:
    PieCategorySource addLabels(std::initializer_list<const char *> values)
    {
        CategoricalVariable variable;
        variable.values = categoricalTexts(values);
        sources.categoricalVariables.append(variable);
        return {PieCategorySource::Kind::categoricalVariable, variable.id};
    }
    QUuid addNumbers(QList<double> data, const char *name = "values")
    {
        Variable variable;
        variable.id = QUuid::createUuid();
        variable.name = QString::fromUtf8(name);
        variable.setData(std::move(data));
        sources.variables.append(variable);
        return variable.id;
    }
    PieCategorySource numericSource(QList<double> data)
    {
        return {PieCategorySource::Kind::numericVariable, addNumbers(std::move(data))};
    }

    PieDonutChartCard pieCard(
        const PieCategorySource &labels, const QUuid &values, PieSortMode sort = PieSortMode::none)
    {
        PieDonutChartCard card;
        card.chartType = PieDonutChartType::pie;
        card.categorySource = labels;
        card.valueVariableId = values;
        card.sortMode = sort;
        return card;
    }
    /// A long stacked bar of dates, categories and counts.
    PieDonutChartCard longBar(
        std::initializer_list<const char *> dates, std::initializer_list<const char *> categories, QList<double> counts)
    {
        PieDonutChartCard card;
        card.chartType = PieDonutChartType::stackedBar;
        card.stackedBarMode = StackedBarDataMode::long_;
        card.stackedBarDateSource = addLabels(dates);
        card.stackedBarCategorySource = addLabels(categories);
        card.valueVariableId = addNumbers(std::move(counts));
        return card;
    }
    PieDonutChartCard wideBar(const PieCategorySource &dates, const QList<QUuid> &columns)
    {
        PieDonutChartCard card;
        card.chartType = PieDonutChartType::stackedBar;
        card.stackedBarMode = StackedBarDataMode::wide;
        card.stackedBarDateSource = dates;
        card.stackedBarValueVariableIds = columns;
        return card;
    }

    ChartsPreparedPieData pie(const PieDonutChartCard &card) const { return Resolver::preparePie(card, sources); }
    ChartsPreparedStackedBarData bars(const PieDonutChartCard &card) const
    {
        return Resolver::prepareStackedBar(card, sources);
    }
    static PieSlices slicesOf(const ChartsPreparedPieData &data)
    {
        PieSlices result;
        for (const ChartsPreparedPieSlice &slice : data.slices)
            result.append({slice.label, slice.value});
        return result;
    }
    static QStringList bucketKeys(const ChartsPreparedStackedBarData &data)
    {
        QStringList keys;
        for (const ChartsPreparedStackedBarBucket &bucket : data.buckets)
            keys.append(bucket.key);
        return keys;
    }

    ChartsCategoricalSources sources;
};

TEST_F(ChartsCategoricalDataResolverTest, PieSlicesAndWarningsFollowTheRows)
{
    struct Case
    {
        const char *name;
        std::initializer_list<const char *> labels;
        QList<double> values;
        PieSlices slices;
        QStringList warnings;
    };
    const Case cases[] = {
        {"trimmed labels meet, blank ones are skipped", {" A", "A ", "A", "   ", "B\n"}, {1, 2, 3, 4, 5},
            {{"A", 6}, {"B", 5}}, {}},
        {"more labels than values", {"a", "b", "c", "d", "e", "f", "g"}, {1, 1, 1, 1, 1},
            {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"e", 1}},
            {"Category and value variables have different lengths. Only the first 5 aligned points are used."}},
        {"a zero sum is dropped silently", {"x", "y"}, {3, 0}, {{"x", 3}}, {}},
        {"values that are no number are skipped", {"x", "y", "x"}, {categoricalNaN, 2, INFINITY}, {{"y", 2}}, {}},
        {"all zero", {"x", "y"}, {0, 0}, {}, {"All selected values are zero after filtering."}},
        {"one negative empties the chart", {"x", "y", "z"}, {4, -1, 5}, {},
            {"Negative values are not supported in pie/donut charts."}},
        {"a negative on a blank label is harmless", {"x", " ", "z"}, {4, -1, 5}, {{"x", 4}, {"z", 5}}, {}},
        {"the length warning stays before the negative one", {"x", "y", "z"}, {-1, 2}, {},
            {"Category and value variables have different lengths. Only the first 2 aligned points are used.",
                "Negative values are not supported in pie/donut charts."}},
        {"no overlap", {}, {1, 2}, {}, {"The selected variables contain no overlapping points."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ChartsPreparedPieData data = pie(pieCard(addLabels(c.labels), addNumbers(c.values)));
        EXPECT_EQ(slicesOf(data), c.slices);
        EXPECT_EQ(data.warnings, c.warnings);
        double total = 0.0;
        for (const auto &slice : c.slices)
            total += slice.second;
        EXPECT_EQ(data.total, total);
        for (const ChartsPreparedPieSlice &slice : data.slices)
            EXPECT_DOUBLE_EQ(slice.share, slice.value / total);
    }
}

TEST_F(ChartsCategoricalDataResolverTest, PieWithoutItsSourcesAsksForThem)
{
    const QString ask = QStringLiteral("Choose both a category variable and a value variable.");
    const PieCategorySource labels = addLabels({"a"});
    const QUuid values = addNumbers({1});
    PieDonutChartCard noValue = pieCard(labels, values);
    noValue.valueVariableId.reset();
    PieDonutChartCard missingLabels = pieCard(labels, values);
    missingLabels.categorySource->variableId = QUuid::createUuid();
    // A categorical id is not looked up among the numeric variables.
    PieDonutChartCard wrongKind = pieCard({PieCategorySource::Kind::categoricalVariable, values}, values);
    for (const PieDonutChartCard &card : {noValue, missingLabels, wrongKind, pieCard(labels, QUuid::createUuid())})
        EXPECT_EQ(pie(card), (ChartsPreparedPieData {{}, 0.0, {ask}}));
}

TEST_F(ChartsCategoricalDataResolverTest, PieSortsAreStableAndCrowdingIsWarnedFromThirteenSlices)
{
    const PieCategorySource labels = addLabels({"A", "B", "C"});
    const QUuid values = addNumbers({2, 5, 2});
    EXPECT_EQ(slicesOf(pie(pieCard(labels, values, PieSortMode::none))), (PieSlices {{"A", 2}, {"B", 5}, {"C", 2}}));
    EXPECT_EQ(
        slicesOf(pie(pieCard(labels, values, PieSortMode::descending))), (PieSlices {{"B", 5}, {"A", 2}, {"C", 2}}));
    EXPECT_EQ(
        slicesOf(pie(pieCard(labels, values, PieSortMode::ascending))), (PieSlices {{"A", 2}, {"C", 2}, {"B", 5}}));

    const QString crowded = QStringLiteral("This chart has many slices. Labels may become crowded.");
    for (const int count : {12, 13}) {
        QList<double> numbers;
        for (int i = 1; i <= count; ++i)
            numbers.append(i);
        const ChartsPreparedPieData data = pie(pieCard(numericSource(numbers), addNumbers(numbers)));
        EXPECT_EQ(data.slices.size(), count);
        EXPECT_EQ(data.warnings.contains(crowded), count == 13) << count;
    }
}

TEST_F(ChartsCategoricalDataResolverTest, NumericLabelsAreWholeNumbersOrFourSignificantDigits)
{
    const QList<double> values
        = {3, -12, -0.0, -1e-10, 2.5, 1.0 / 3.0, 12345.5, 1e20, categoricalNaN, -INFINITY, 2022.0, 2023.75, 1e-5};
    const std::optional<QStringList> labels = Resolver::sourceLabels(numericSource(values), sources);
    ASSERT_TRUE(labels);
    EXPECT_EQ(*labels,
        categoricalTexts(
            {"3", "-12", "0", "0", "2.5", "0.3333", "1.235e+04", "1e+20", "", "", "2022", "2024", "1e-05"}));
    // Categorical values come as stored, untrimmed.
    EXPECT_EQ(Resolver::sourceLabels(addLabels({" a ", ""}), sources), categoricalTexts({" a ", ""}));
    EXPECT_FALSE(Resolver::sourceLabels(std::nullopt, sources));
    EXPECT_FALSE(Resolver::sourceLabels(
        PieCategorySource {PieCategorySource::Kind::numericVariable, QUuid::createUuid()}, sources));
}

TEST(ChartsCategoricalDates, EightFormsParseAndNothingElse)
{
    struct Case
    {
        const char *text;
        QDate date;
    };
    const Case cases[] = {
        {"2024-03-05", {2024, 3, 5}},
        {"2024/03/05", {2024, 3, 5}},
        {"03/05/2024", {2024, 3, 5}},
        {"25/03/2024", {2024, 3, 25}},
        {"05 Mar 2024", {2024, 3, 5}},
        {"Mar 05 2024", {2024, 3, 5}},
        {" 05 Mar\n", {2000, 3, 5}},
        {"Mar 05", {2000, 3, 5}},
        {"29 Feb", {2000, 2, 29}},
        {"2021", {}},
        {"Q1", {}},
        {"n/a", {}},
        {"", {}},
        {"2024-13-05", {}},
        {"45000", {}},
    };
    for (const Case &c : cases) {
        const std::optional<QDate> parsed = Resolver::parseDate(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.value_or(QDate()), c.date) << c.text;
        EXPECT_EQ(parsed.has_value(), c.date.isValid()) << c.text;
    }
    EXPECT_EQ(Resolver::displayDateLabel(QStringLiteral("2024-03-05")), QStringLiteral("05 Mar"));
    EXPECT_EQ(Resolver::displayDateLabel(QStringLiteral("Q1")), QStringLiteral("Q1"));
}

TEST_F(ChartsCategoricalDataResolverTest, LongBarsGroupRowsIntoDatedBuckets)
{
    const ChartsPreparedStackedBarData data
        = bars(longBar({"2024-03-10", "2024-03-02", "03/05/2024", "2024-03-02", "2023-03-05", " "},
            {"A", "B", "A", "A", "B", "A"}, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(bucketKeys(data), categoricalTexts({"2023-03-05", "2024-03-02", "03/05/2024", "2024-03-10"}));
    QStringList labels;
    for (const ChartsPreparedStackedBarBucket &bucket : data.buckets)
        labels.append(bucket.label);
    // Dates of different years share a label and stay apart.
    EXPECT_EQ(labels, categoricalTexts({"05 Mar", "02 Mar", "05 Mar", "10 Mar"}));
    EXPECT_EQ(data.categories, categoricalTexts({"A", "B"}));
    QStringList points;
    for (const ChartsPreparedStackedBarPoint &point : data.points)
        points.append(point.id() + QLatin1Char('=') + QString::number(point.value));
    EXPECT_EQ(points,
        categoricalTexts({"2023-03-05|B=5", "2024-03-02|A=4", "2024-03-02|B=2", "03/05/2024|A=3", "2024-03-10|A=1"}));
    EXPECT_EQ(data.buckets[1], (ChartsPreparedStackedBarBucket {"2024-03-02", "02 Mar", 6}));
    // The latest bucket in date order, not the last row.
    EXPECT_EQ(data.latestTotal, (ChartsPreparedStackedBarLatest {"10 Mar", 1}));
    EXPECT_TRUE(data.warnings.isEmpty());

    // One key that is no date keeps every bucket in first-appearance order.
    EXPECT_EQ(bucketKeys(bars(longBar({"2024-03-10", "2024-03-02", "n/a"}, {"A", "A", "A"}, {1, 1, 1}))),
        categoricalTexts({"2024-03-10", "2024-03-02", "n/a"}));
}

TEST_F(ChartsCategoricalDataResolverTest, LongBarsSkipBadRowsAndWarn)
{
    const QString negative
        = QStringLiteral("Negative values were skipped because stacked bars require non-negative counts.");
    const QString nothing = QStringLiteral("No positive counts were found after filtering.");
    struct Case
    {
        const char *name;
        std::initializer_list<const char *> dates;
        std::initializer_list<const char *> categories;
        QList<double> counts;
        QStringList keys;
        QStringList warnings;
    };
    const Case cases[] = {
        {"a negative row is skipped", {"Q1", "Q1", "Q2"}, {"A", "B", "A"}, {2, -1, -3}, {"Q1"}, {negative}},
        {"lengths differ", {"Q1", "Q2", "Q3"}, {"A", "B"}, {1, 1, 1}, {"Q1", "Q2"},
            {"Selected variables have different lengths. Only the first 2 aligned points are used."}},
        {"zero rows make no bucket", {"Q1", "Q2"}, {"A", "A"}, {0, 1}, {"Q2"}, {}},
        {"nothing positive", {"Q1", "Q2"}, {"A", ""}, {0, 5}, {}, {nothing}},
        {"no overlap", {}, {"A"}, {1}, {}, {"The selected variables contain no overlapping points."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ChartsPreparedStackedBarData data = bars(longBar(c.dates, c.categories, c.counts));
        EXPECT_EQ(bucketKeys(data), c.keys);
        EXPECT_EQ(data.warnings, c.warnings);
        EXPECT_EQ(data.latestTotal.has_value(), !c.keys.isEmpty());
    }
}

TEST_F(ChartsCategoricalDataResolverTest, WideBarsTakeOneCategoryPerColumn)
{
    const PieCategorySource dates = addLabels({"2021", "2022", "2023"});
    const QUuid cats = addNumbers({1, -2, 0}, "cats");
    const QUuid dogs = addNumbers({-1, 3, categoricalNaN}, "dogs");
    const ChartsPreparedStackedBarData data = bars(wideBar(dates, {cats, QUuid::createUuid(), dogs}));
    EXPECT_EQ(bucketKeys(data), categoricalTexts({"2021", "2022"}));
    EXPECT_EQ(data.categories, categoricalTexts({"cats", "dogs"}));
    ASSERT_EQ(data.points.size(), 2);
    EXPECT_EQ(data.points[0], (ChartsPreparedStackedBarPoint {"2021", "2021", "cats", 1}));
    EXPECT_EQ(data.points[1], (ChartsPreparedStackedBarPoint {"2022", "2022", "dogs", 3}));
    EXPECT_EQ(data.warnings,
        categoricalTexts({"Negative values were skipped because stacked bars require non-negative counts."}));

    // A column listed twice adds its values twice, under one category.
    const ChartsPreparedStackedBarData twice = bars(wideBar(dates, {cats, cats}));
    EXPECT_EQ(twice.categories, categoricalTexts({"cats"}));
    EXPECT_EQ(twice.buckets.first().total, 2);
    EXPECT_EQ(twice.points.size(), 1);

    // Every date empty after filtering: the length warning comes first.
    const QUuid zeros = addNumbers({0, 0}, "zeros");
    EXPECT_EQ(bars(wideBar(dates, {zeros})).warnings,
        categoricalTexts({"Date and value columns have different lengths. Only the first 2 aligned rows are used.",
            "No positive counts were found after filtering."}));
}

TEST_F(ChartsCategoricalDataResolverTest, StackedBarsWithoutTheirSourcesAskForThem)
{
    PieDonutChartCard donut = longBar({"Q1"}, {"A"}, {1});
    donut.chartType = PieDonutChartType::donut;
    PieDonutChartCard noDates = longBar({"Q1"}, {"A"}, {1});
    noDates.stackedBarDateSource.reset();
    PieDonutChartCard noCategories = longBar({"Q1"}, {"A"}, {1});
    noCategories.stackedBarCategorySource.reset();
    PieDonutChartCard noCounts = longBar({"Q1"}, {"A"}, {1});
    noCounts.valueVariableId = QUuid::createUuid();
    const PieDonutChartCard noColumns = wideBar(addLabels({"Q1"}), {QUuid::createUuid()});
    struct Case
    {
        const char *name;
        PieDonutChartCard card;
        QStringList warnings;
    };
    const Case cases[] = {
        {"not a stacked bar", donut, {}},
        {"no dates", noDates, {"Choose a date / X variable."}},
        {"no categories", noCategories, {"Choose date, stack category, and count variables."}},
        {"no count variable", noCounts, {"Choose date, stack category, and count variables."}},
        {"no column resolves", noColumns, {"Choose at least one numeric stack column."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ChartsPreparedStackedBarData empty;
        empty.warnings = c.warnings;
        EXPECT_EQ(bars(c.card), empty);
    }
}

TEST_F(ChartsCategoricalDataResolverTest, ElevenStackCategoriesAreCrowded)
{
    const QString crowded = QStringLiteral("This chart has many stack categories. The legend may become crowded.");
    for (const int count : {10, 11}) {
        QList<QUuid> columns;
        for (int i = 0; i < count; ++i)
            columns.append(addNumbers({1}, QByteArray::number(i).constData()));
        const ChartsPreparedStackedBarData data = bars(wideBar(addLabels({"Q1"}), columns));
        EXPECT_EQ(data.categories.size(), count);
        EXPECT_EQ(data.warnings.contains(crowded), count == 11) << count;
    }
}

TEST_F(ChartsCategoricalDataResolverTest, ContentFollowsTheChartType)
{
    PieDonutChartCard card = longBar({"Q1"}, {"A"}, {1});
    EXPECT_EQ(Resolver::content(card, sources), ChartsCategoricalContent(bars(card)));
    card.chartType = PieDonutChartType::donut;
    card.categorySource = card.stackedBarCategorySource;
    EXPECT_EQ(Resolver::content(card, sources), ChartsCategoricalContent(pie(card)));
    EXPECT_EQ(pie(card).slices.size(), 1);
}

TEST(ChartsCategoricalPalette, PalettesRepeatFromTheirStart)
{
    const auto rgb = [](double r, double g, double b, double a = 1.0) { return CodableColor {r, g, b, a}; };
    EXPECT_EQ(Resolver::paletteColors(ChartPalette::modern, 3),
        (QList<CodableColor> {rgb(0.259, 0.412, 0.816), rgb(0.937, 0.694, 0.094), rgb(1.0, 0.447, 0.361)}));
    EXPECT_TRUE(Resolver::paletteColors(ChartPalette::modern, 0).isEmpty());

    // Each palette's last base colour, then its first again.
    struct Case
    {
        ChartPalette palette;
        int baseCount;
        CodableColor first;
        CodableColor last;
    };
    const Case cases[] = {
        {ChartPalette::modern, 10, rgb(0.259, 0.412, 0.816), rgb(0.58, 0.596, 0.627)},
        {ChartPalette::scientificMuted, 6, rgb(0.22, 0.44, 0.67), rgb(0.35, 0.6, 0.69)},
        {ChartPalette::pastel, 6, rgb(1.0, 45 / 255.0, 85 / 255.0, 0.85),
            rgb(89 / 255.0, 173 / 255.0, 196 / 255.0, 0.75)},
        {ChartPalette::vivid, 7, rgb(1.0, 59 / 255.0, 48 / 255.0), rgb(1.0, 45 / 255.0, 85 / 255.0)},
        {ChartPalette::grayscale, 6, rgb(0, 0, 0), rgb(142 / 255.0, 142 / 255.0, 147 / 255.0, 0.25)},
        {ChartPalette::colorblindSafe, 6, rgb(0.0, 0.45, 0.7), rgb(0.34, 0.71, 0.91)},
        {ChartPalette::okabeIto, 8, rgb(0.0, 0.45, 0.7), rgb(0, 0, 0)},
        {ChartPalette::paulTolBright, 7, rgb(0.27, 0.51, 0.71), rgb(0.7, 0.7, 0.7)},
        {ChartPalette::paulTolMuted, 6, rgb(0.2, 0.4, 0.55), rgb(0.43, 0.6, 0.78)},
        {ChartPalette::paulTolVibrant, 7, rgb(0.0, 0.47, 0.7), rgb(0.27, 0.71, 0.91)},
        {ChartPalette::tableauColorBlind10, 10, rgb(0.0, 0.42, 0.64), rgb(0.09, 0.75, 0.81)},
    };
    for (const Case &c : cases) {
        const QList<CodableColor> colors = Resolver::paletteColors(c.palette, c.baseCount + 2);
        ASSERT_EQ(colors.size(), c.baseCount + 2);
        EXPECT_EQ(colors[0], c.first) << storedText(c.palette).toStdString();
        EXPECT_EQ(colors[c.baseCount - 1], c.last) << storedText(c.palette).toStdString();
        EXPECT_EQ(colors[c.baseCount], colors[0]);
        EXPECT_EQ(colors[c.baseCount + 1], colors[1]);
    }
    EXPECT_EQ(Resolver::paletteColors(ChartPalette::okabeIto, 10)[1], rgb(0.9, 0.62, 0.0));
    EXPECT_EQ(Resolver::paletteColors(ChartPalette::tableauColorBlind10, 8)[7], rgb(0.5, 0.5, 0.5));
    EXPECT_EQ(Resolver::paletteColors(ChartPalette::colorblindSafe, 2)[1], rgb(0.87, 0.56, 0.02));
}

TEST(ChartsPieLabelInk, LightInkOnlyOverDarkFills)
{
    const CodableColor white {1, 1, 1, 1};
    const CodableColor clear {0, 0, 0, 0};
    struct Case
    {
        const char *name;
        CodableColor fill;
        CodableColor panel;
        ColorScheme scheme;
        bool light;
    };
    const Case cases[] = {
        {"yellow on white", {0.95, 0.9, 0.25, 1}, white, ColorScheme::light, false},
        {"dark blue on white", {0.0, 0.0, 0.5, 1}, white, ColorScheme::light, true},
        {"clear over a white panel", clear, white, ColorScheme::light, false},
        {"clear over a clear panel in the dark", clear, clear, ColorScheme::dark, true},
        {"clear over a black panel", clear, {0, 0, 0, 1}, ColorScheme::light, true},
        {"faint black over white", {0, 0, 0, 0.2}, white, ColorScheme::light, false},
        // The two greys lie either side of luminance 0.4.
        {"mid grey", {0.6, 0.6, 0.6, 1}, white, ColorScheme::light, true},
        {"lighter grey", {0.7, 0.7, 0.7, 1}, white, ColorScheme::light, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChartsPieText::prefersLightLabel(c.fill, c.panel, c.scheme), c.light) << c.name;
    EXPECT_EQ(ChartsPieText::darkLabelInk(), (CodableColor {0.08, 0.08, 0.09, 0.86}));
}

} // namespace

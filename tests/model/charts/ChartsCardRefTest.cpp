// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartsCardRef.h"
#include "model/charts/DistributionChartCard.h"
#include "model/charts/PieDonutChartCard.h"

#include "ChartsTestSupport.h"

#include <QtCore/QSet>

using namespace korvane::model;
using namespace korvane::test;

namespace {

using K = ChartsCardRef::Kind;

const QUuid id = QUuid::fromString(QStringLiteral("11111111-2222-3333-4444-555555555555"));

} // namespace

TEST(ChartsCardRef, StoredFormNamesOneCase)
{
    EXPECT_EQ(compact(toJson(ChartsCardRef {K::distribution, id})),
        R"({"distribution":{"_0":"11111111-2222-3333-4444-555555555555"}})");
    EXPECT_EQ(compact(toJson(ChartsCardRef {K::categorical, id})),
        R"({"categorical":{"_0":"11111111-2222-3333-4444-555555555555"}})");
    EXPECT_EQ(fromJson<ChartsCardRef>(json(R"({"categorical": {"_0": "11111111-2222-3333-4444-555555555555"}})")),
        (ChartsCardRef {K::categorical, id}));
    EXPECT_EQ(throughText(ChartsCardRef {K::distribution, id}), (ChartsCardRef {K::distribution, id}));

    for (const char *text : {R"({"categorical": {"_0": "11111111-2222-3333-4444-555555555555"},
                                 "distribution": {"_0": "11111111-2222-3333-4444-555555555555"}})",
             "{}", R"({"distribution": {"id": "11111111-2222-3333-4444-555555555555"}})",
             R"({"distribution": {"_0": 7}})", R"({"pieDonutChart": {"_0": "11111111-2222-3333-4444-555555555555"}})",
             "[]"})
        EXPECT_TRUE(failsToRead<ChartsCardRef>(json(text))) << text;
    try {
        (void)fromJson<ChartsCardRef>(json("{}"));
        ADD_FAILURE() << "an empty object reads";
    } catch (const CodingError &error) {
        EXPECT_EQ(error.reason(), QStringLiteral("Invalid number of keys found, expected one."));
    }

    EXPECT_NE((ChartsCardRef {K::categorical, id}), (ChartsCardRef {K::distribution, id}));
    const QSet<ChartsCardRef> refs {{K::categorical, id}, {K::distribution, id}, {K::categorical, id}};
    EXPECT_EQ(refs.size(), 2);
}

TEST(ChartsCardRef, RepairedSelection)
{
    PieDonutChartCard pie, donut;
    DistributionChartCard violins, ridges;
    const QList<PieDonutChartCard> categorical {pie, donut};
    const QList<DistributionChartCard> distribution {violins, ridges};
    const ChartsCardRef firstCategorical {K::categorical, pie.id};
    const ChartsCardRef firstDistribution {K::distribution, violins.id};

    struct Case
    {
        const char *what;
        std::optional<ChartsCardRef> preferred;
        QList<PieDonutChartCard> categorical;
        QList<DistributionChartCard> distribution;
        std::optional<ChartsCardRef> expected;
    };
    const Case cases[] = {
        {"an existing distribution card stays", ChartsCardRef {K::distribution, ridges.id}, categorical, distribution,
            ChartsCardRef {K::distribution, ridges.id}},
        {"an existing categorical card stays", ChartsCardRef {K::categorical, donut.id}, categorical, distribution,
            ChartsCardRef {K::categorical, donut.id}},
        {"a deleted card gives the first categorical", ChartsCardRef {K::distribution, QUuid::createUuid()},
            categorical, distribution, firstCategorical},
        {"the id under the other kind does not count", ChartsCardRef {K::categorical, ridges.id}, categorical,
            distribution, firstCategorical},
        {"no preference", std::nullopt, categorical, distribution, firstCategorical},
        {"no categorical cards", ChartsCardRef {K::categorical, pie.id}, {}, distribution, firstDistribution},
        {"no cards", ChartsCardRef {K::distribution, violins.id}, {}, {}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(repairedChartsSelection(c.preferred, c.categorical, c.distribution), c.expected) << c.what;
}

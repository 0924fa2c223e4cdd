// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/WikiArticleTooltip.h"

#include "common/TestSupport.h"

using korvane::ui::WikiArticleTooltipModifier;
using namespace Qt::StringLiterals;

TEST(WikiArticleTooltip, TheNativeTextIsTheBaseHelpAndTheFirstSentenceOfTheSummary)
{
    struct Case
    {
        const char *name;
        std::optional<QString> pageID;
        std::optional<QString> storedSummary;
        QString fallback;
        std::optional<QString> baseHelp;
        QString expected;
    };
    const std::optional<QString> none;
    const QList<Case> cases {
        {"article of two sentences", u"10-compose-and-export"_s, u"  Arrange boards. Export them.  "_s, u"Fallback."_s,
            u"Compose & Export (Ctrl+3)"_s, u"Compose & Export (Ctrl+3)\nArrange boards."_s},
        {"missing article", u"10-compose-and-export"_s, none, u"Arrange finished figures. More."_s,
            u"Compose & Export (Ctrl+3)"_s, u"Compose & Export (Ctrl+3)\nArrange finished figures."_s},
        {"empty article summary", u"page"_s, u"   "_s, u"Fallback summary."_s, none, u"Fallback summary."_s},
        {"summary without a full stop gets one", u"page"_s, u"No stop here"_s, u"x"_s, none, u"No stop here."_s},
        {"abbreviation at the start", u"page"_s, u"A. Smith wrote it."_s, u"x"_s, none, u"A."_s},
        {"leading full stop dropped", none, none, u".Rest of it. Second"_s, none, u"Rest of it. Second."_s},
        {"only full stops", none, none, u"..."_s, u"Help"_s, u"Help\n..."_s},
        {"blank page id uses the fallback", u"  "_s, u"Stored."_s, u"Fallback."_s, none, u"Fallback."_s},
        {"base help trimmed, empty fallback", none, none, QString(), u"  Open Wiki \n"_s, u"Open Wiki"_s},
        {"nothing at all", none, none, QString(), none, QString()},
    };
    for (const Case &c : cases) {
        const auto lookup = [&c](const QString &page) -> std::optional<QString> {
            return page == c.pageID.value_or(QString()).trimmed() ? c.storedSummary : std::nullopt;
        };
        EXPECT_EQ(WikiArticleTooltipModifier({c.pageID, c.fallback, c.baseHelp}).nativeHelpText(lookup), c.expected)
            << c.name;
    }
}

TEST(WikiArticleTooltip, WithoutAnArticleStoreTheFallbackSummaryShows)
{
    EXPECT_EQ(WikiArticleTooltipModifier({u"index"_s, u"Open the searchable Korvane user wiki."_s, u"Open Wiki"_s})
                  .nativeHelpText({}),
        u"Open Wiki\nOpen the searchable Korvane user wiki."_s);
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedLineCard.h"

#include "model/animation/AnimationTestSupport.h"
#include "model/style/NamedColor.h"

#include <QtCore/QLocale>

using namespace korvane::model;
using namespace korvane::test;

namespace {

const CodableColor red {1.0, 0.0, 0.0, 1.0};
const CodableColor green {0.0, 1.0, 0.0, 1.0};
const CodableColor black {0.0, 0.0, 0.0, 1.0};

} // namespace

TEST(AnimatedLineTimeAnnotation, LabelsUseTheCFormatAndTheLocalesDecimalSeparator)
{
    const QLocale posix = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case
    {
        QString prefix;
        qint64 precision;
        double time;
        const QLocale &locale;
        const char *label;
    };
    const QString t = QStringLiteral("t =");
    const Case cases[] = {
        {t, 4, 1.5, posix, "t = 1.5"},
        {t, 4, 12.3456, posix, "t = 12.35"},
        {t, 4, 123456.0, posix, "t = 1.235e+05"},
        {t, 4, 0.0, posix, "t = 0"},
        {t, 4, 0.0000123, posix, "t = 1.23e-05"},
        {t, 0, 12.3456, posix, "t = 1e+01"},
        {t, -3, 12.3456, posix, "t = 1e+01"},
        {t, 15, 1.0 / 3.0, posix, "t = 0.3333333333"},
        {QString(), 4, 2.25, posix, "2.25"},
        {QStringLiteral(" "), 4, 2.25, posix, "  2.25"},
        {t, 4, 1.5, german, "t = 1,5"},
        {t, 4, 123456.0, german, "t = 1,235e+05"},
        {t, 4, -0.5, german, "t = -0,5"},
    };
    for (const Case &c : cases) {
        AnimatedLineTimeAnnotation annotation;
        annotation.prefix = c.prefix;
        annotation.precision = c.precision;
        EXPECT_EQ(annotation.label(c.time, c.locale), QString::fromUtf8(c.label)) << c.label;
    }
}

TEST(AnimatedLineCard, ANewCardHasItsDefaultsAndSavesTheKeysInOrder)
{
    const AnimatedLineSource source
        = AnimatedLineSource::Variables {testId(1), {{testId(2), 0.0, testId(3), std::nullopt}}};
    const AnimatedLineCard card(QStringLiteral("Wave"), source);
    EXPECT_EQ(card.title, QStringLiteral("Wave"));
    EXPECT_EQ(card.source, source);
    EXPECT_EQ(AnimatedLineCard().title, QStringLiteral("Animated Line"));
    EXPECT_FALSE(AnimatedLineCard().source.has_value());
    EXPECT_NE(AnimatedLineCard().id, AnimatedLineCard().id);
    EXPECT_EQ(card.colorData, namedColor(NamedColor::blue));
    EXPECT_EQ(card.symbolColorData, namedColor(NamedColor::blue));
    EXPECT_EQ(card.timeAnnotation, AnimatedLineTimeAnnotation());

    const Json stored = toJson(card);
    EXPECT_EQ(keysOf(stored),
        words("id title source isVisible defaultFPS loopsPlayback ghostTrailLength colorData symbolColorData showLine "
              "showSymbol symbolType symbolSize lineWidth lineStyle showInLegend dataLabel timeAnnotation"));
    EXPECT_EQ(compact(without(stored, {"id", "title", "source", "colorData", "symbolColorData"})),
        QByteArray(
            R"({"isVisible":true,"defaultFPS":20.0,"loopsPlayback":true,"ghostTrailLength":0,"showLine":true,)"
            R"("showSymbol":false,"symbolType":"Circle","symbolSize":16.875,"lineWidth":1.5,"lineStyle":"Solid",)"
            R"("showInLegend":true,"dataLabel":"",)"
            R"("timeAnnotation":{"isVisible":true,"prefix":"t =","precision":4}})"));
    EXPECT_EQ(throughText(card), card);
}

TEST(AnimatedLineCard, OnlyTheSourceAndTheTimeAnnotationMayBeMissing)
{
    AnimatedLineCard card;
    card.timeAnnotation.reset();
    card.symbolColorData = red;
    const Json stored = toJson(card);
    EXPECT_FALSE(stored.contains("timeAnnotation"));
    const auto read = fromJson<AnimatedLineCard>(stored);
    EXPECT_FALSE(read.timeAnnotation.has_value());
    EXPECT_EQ(read.symbolColorData, red) << "reading keeps both colours as stored";
    EXPECT_EQ(read, card);

    for (const auto &member : stored.items())
        EXPECT_TRUE(failsToRead<AnimatedLineCard>(without(stored, {member.key().c_str()}))) << member.key();

    AnimatedLineTimeAnnotation annotation;
    annotation.fontSize = 14.0;
    annotation.colorData = green;
    const Json storedAnnotation = toJson(annotation);
    EXPECT_EQ(keysOf(storedAnnotation), words("isVisible prefix precision fontSize colorData"));
    EXPECT_EQ(throughText(annotation), annotation);
    EXPECT_EQ(fromJson<AnimatedLineTimeAnnotation>(without(storedAnnotation, {"fontSize", "colorData"})),
        AnimatedLineTimeAnnotation());
    for (const char *key : {"isVisible", "prefix", "precision"})
        EXPECT_TRUE(failsToRead<AnimatedLineTimeAnnotation>(without(storedAnnotation, {key}))) << key;
}

TEST(AnimatedLineCard, TheSymbolsFollowTheLineUntilTheyHaveAColourOfTheirOwn)
{
    AnimatedLineCard card;
    card.setColorData(red);
    EXPECT_EQ(card.symbolColorData, red);
    card.symbolColorData = green;
    card.setColorData(black);
    EXPECT_EQ(card.symbolColorData, green);
    EXPECT_EQ(card.colorData, black);

    // Colours that differ only in opacity count as the same colour.
    AnimatedLineCard faded;
    faded.symbolColorData = {faded.colorData.r, faded.colorData.g, faded.colorData.b, 0.3};
    const CodableColor halfRed {1.0, 0.0, 0.0, 0.5};
    faded.setColorData(halfRed);
    EXPECT_EQ(faded.symbolColorData, halfRed);
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/tex/TeXViewPart.h"

#include "common/TestSupport.h"

using namespace korvane::render::TeXRenderer;
using namespace Qt::StringLiterals;

namespace {

ViewPart plain(const QString &text)
{
    return ViewPart::textRun(text);
}

ViewPart superscript(const QString &text)
{
    return ViewPart::textRun(text, true, true);
}

ViewPart subscript(const QString &text)
{
    return ViewPart::textRun(text, true, false);
}

std::string describe(const QList<ViewPart> &parts)
{
    QStringList out;
    for (const ViewPart &part : parts) {
        QStringList fields {part.text};
        if (part.isScript)
            fields.append(part.isSuperscript ? u"^"_s : u"_"_s);
        if (part.isFraction)
            fields << u"frac"_s << part.fracNumerator << part.fracDenominator;
        if (part.isStackedScript)
            fields << u"stack"_s << part.stackedSuperText << part.stackedSubText;
        if (part.isOperatorWithLimits)
            fields << u"op"_s << part.operatorSymbol << part.operatorSuperText << part.operatorSubText;
        out.append(u"["_s + fields.join(u' ') + u"]"_s);
    }
    return out.join(QString()).toStdString();
}

} // namespace

TEST(TeXViewPart, ParsesLabelsIntoParts)
{
    struct Case
    {
        QString label;
        QList<ViewPart> parts;
    };
    const Case cases[] = {
        {u""_s, {plain({})}},
        {u"Energy (J)"_s, {plain(u"Energy (J)"_s)}},
        {u"E_k"_s, {plain(u"E"_s), subscript(u"k"_s)}},
        {u"E_{kin}"_s, {plain(u"E"_s), subscript(u"kin"_s)}},
        {u"x^2_i"_s, {plain(u"x"_s), ViewPart::stackedScript(u"2"_s, u"i"_s)}},
        {u"x_i^2"_s, {plain(u"x"_s), ViewPart::stackedScript(u"2"_s, u"i"_s)}},
        {u"x^a^b"_s, {plain(u"x"_s), superscript(u"a"_s), superscript(u"b"_s)}},
        {u"x_a^b_c"_s, {plain(u"x"_s), ViewPart::stackedScript(u"b"_s, u"a"_s), subscript(u"c"_s)}},
        {u"\\sum_{i=1}^{N} x_i"_s,
            {ViewPart::operatorWithLimits(u"\u2211"_s, u"N"_s, u"i=1"_s), plain(u" x"_s), subscript(u"i"_s)}},
        {u"lim_{x\\to\\infty}"_s, {ViewPart::operatorWithLimits(u"lim"_s, {}, u"x\u2192\u221E"_s)}},
        {u" \\int^{b}"_s, {ViewPart::operatorWithLimits(u"\u222B"_s, u"b"_s, {})}},
        {u"\\lim_{t}"_s, {plain(u"\\lim"_s), subscript(u"t"_s)}},
        {u"a+\\sum_{i}"_s, {plain(u"a+\u2211"_s), subscript(u"i"_s)}},
        {u"\\frac{a}{b}"_s, {ViewPart::fraction(u"a"_s, u"b"_s)}},
        {u"\\frac{a}"_s, {plain(u"\\fraca"_s)}},
        {u"\\frac{\\alpha^2}{2}"_s, {ViewPart::fraction(u"\\alpha^2"_s, u"2"_s)}},
        {u"\\frac{x^{2}}{y}"_s, {ViewPart::fraction(u"x^{2}"_s, u"y"_s)}},
        {u"\\fraction{a}{b}"_s, {plain(u"\\fractionab"_s)}},
        {u"\\sqrt{x+1}"_s, {ViewPart::squareRoot(u"x+1"_s)}},
        {u"\\sqrt[3]{x}"_s, {plain(u"\\sqrt[3]x"_s)}},
        {u"\\binom{n}{k}"_s, {ViewPart::binomial(u"n"_s, u"k"_s)}},
        {u"x^\\alpha"_s, {plain(u"x"_s), superscript(u"\\"_s), plain(u"alpha"_s)}},
        {u"x^{\\alpha}"_s, {plain(u"x"_s), superscript(u"\u03B1"_s)}},
        {u"x^{}"_s, {plain(u"x"_s), superscript({})}},
        {u"$\\mathrm{d}N/\\frac{1}{2}$"_s, {plain(u"dN/"_s), ViewPart::fraction(u"1"_s, u"2"_s)}},
        // A single-character script takes the whole user-perceived character.
        {u"x^e\u0301"_s, {plain(u"x"_s), superscript(u"e\u0301"_s)}},
    };
    for (const Case &c : cases) {
        const QList<ViewPart> parts = parseToViewParts(c.label);
        EXPECT_EQ(parts, c.parts) << c.label.toStdString() << " gave " << describe(parts);
        EXPECT_EQ(parseToViewParts(c.label), parts) << c.label.toStdString();
    }
}

TEST(TeXViewPart, StructuredLayoutOnlyWhenAPartIsNotPlainText)
{
    EXPECT_FALSE(usesStructuredLayout(QString()));
    EXPECT_FALSE(usesStructuredLayout(u"Energy (J) \\alpha"_s));
    for (const QString &label : {u"E_k"_s, u"\\frac{a}{b}"_s, u"\\sqrt{2}"_s, u"\\binom{n}{k}"_s, u"x^2_i"_s})
        EXPECT_TRUE(usesStructuredLayout(label)) << label.toStdString();
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/tex/TeXRenderer.h"

#include "common/TestSupport.h"

using namespace korvane::render;
using namespace Qt::StringLiterals;

namespace {

struct TextCase
{
    const char16_t *input;
    const char16_t *output;
};

QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

} // namespace

TEST(TeXRenderer, EveryCommandOfTheSymbolTables)
{
    const TextCase cases[] = {
        {u"\\alpha", u"\u03B1"},
        {u"\\beta", u"\u03B2"},
        {u"\\gamma", u"\u03B3"},
        {u"\\delta", u"\u03B4"},
        {u"\\epsilon", u"\u03B5"},
        {u"\\varepsilon", u"\u03B5"},
        {u"\\zeta", u"\u03B6"},
        {u"\\eta", u"\u03B7"},
        {u"\\theta", u"\u03B8"},
        {u"\\iota", u"\u03B9"},
        {u"\\kappa", u"\u03BA"},
        {u"\\lambda", u"\u03BB"},
        {u"\\mu", u"\u03BC"},
        {u"\\nu", u"\u03BD"},
        {u"\\xi", u"\u03BE"},
        {u"\\pi", u"\u03C0"},
        {u"\\rho", u"\u03C1"},
        {u"\\sigma", u"\u03C3"},
        {u"\\tau", u"\u03C4"},
        {u"\\upsilon", u"\u03C5"},
        {u"\\phi", u"\u03C6"},
        {u"\\chi", u"\u03C7"},
        {u"\\psi", u"\u03C8"},
        {u"\\omega", u"\u03C9"},
        {u"\\varsigma", u"\u03C2"},
        {u"\\vartheta", u"\u03D1"},
        {u"\\varphi", u"\u03C6"},
        {u"\\varpi", u"\u03D6"},
        {u"\\varrho", u"\u03F1"},
        {u"\\Alpha", u"\u0391"},
        {u"\\Beta", u"\u0392"},
        {u"\\Gamma", u"\u0393"},
        {u"\\Delta", u"\u0394"},
        {u"\\Epsilon", u"\u0395"},
        {u"\\Zeta", u"\u0396"},
        {u"\\Eta", u"\u0397"},
        {u"\\Theta", u"\u0398"},
        {u"\\Iota", u"\u0399"},
        {u"\\Kappa", u"\u039A"},
        {u"\\Lambda", u"\u039B"},
        {u"\\Mu", u"\u039C"},
        {u"\\Nu", u"\u039D"},
        {u"\\Xi", u"\u039E"},
        {u"\\Pi", u"\u03A0"},
        {u"\\Rho", u"\u03A1"},
        {u"\\Sigma", u"\u03A3"},
        {u"\\Tau", u"\u03A4"},
        {u"\\Upsilon", u"\u03A5"},
        {u"\\Phi", u"\u03A6"},
        {u"\\Chi", u"\u03A7"},
        {u"\\Psi", u"\u03A8"},
        {u"\\Omega", u"\u03A9"},
        {u"\\log", u"log"},
        {u"\\ln", u"ln"},
        {u"\\exp", u"exp"},
        {u"\\sin", u"sin"},
        {u"\\cos", u"cos"},
        {u"\\tan", u"tan"},
        {u"\\cot", u"cot"},
        {u"\\sec", u"sec"},
        {u"\\csc", u"csc"},
        {u"\\arcsin", u"arcsin"},
        {u"\\arccos", u"arccos"},
        {u"\\arctan", u"arctan"},
        {u"\\sinh", u"sinh"},
        {u"\\cosh", u"cosh"},
        {u"\\tanh", u"tanh"},
        {u"\\sum", u"\u2211"},
        {u"\\prod", u"\u220F"},
        {u"\\coprod", u"\u2210"},
        {u"\\int", u"\u222B"},
        {u"\\iint", u"\u222C"},
        {u"\\iiint", u"\u222D"},
        {u"\\oint", u"\u222E"},
        {u"\\infty", u"\u221E"},
        {u"\\partial", u"\u2202"},
        {u"\\nabla", u"\u2207"},
        {u"\\pm", u"\u00B1"},
        {u"\\mp", u"\u2213"},
        {u"\\times", u"\u00D7"},
        {u"\\cdot", u"\u00B7"},
        {u"\\div", u"\u00F7"},
        {u"\\neq", u"\u2260"},
        {u"\\leq", u"\u2264"},
        {u"\\geq", u"\u2265"},
        {u"\\ll", u"\u226A"},
        {u"\\gg", u"\u226B"},
        {u"\\sim", u"\u223C"},
        {u"\\cong", u"\u2245"},
        {u"\\simeq", u"\u2243"},
        {u"\\approx", u"\u2248"},
        {u"\\equiv", u"\u2261"},
        {u"\\propto", u"\u221D"},
        {u"\\leftarrow", u"\u2190"},
        {u"\\rightarrow", u"\u2192"},
        {u"\\to", u"\u2192"},
        {u"\\Leftarrow", u"\u21D0"},
        {u"\\Rightarrow", u"\u21D2"},
        {u"\\leftrightarrow", u"\u2194"},
        {u"\\Leftrightarrow", u"\u21D4"},
        {u"\\uparrow", u"\u2191"},
        {u"\\downarrow", u"\u2193"},
        {u"\\updownarrow", u"\u2195"},
        {u"\\nearrow", u"\u2197"},
        {u"\\searrow", u"\u2198"},
        {u"\\swarrow", u"\u2199"},
        {u"\\nwarrow", u"\u2196"},
        {u"\\langle", u"\u27E8"},
        {u"\\rangle", u"\u27E9"},
        {u"\\lfloor", u"\u230A"},
        {u"\\rfloor", u"\u230B"},
        {u"\\lceil", u"\u2308"},
        {u"\\rceil", u"\u2309"},
        {u"\\lvert", u"|"},
        {u"\\rvert", u"|"},
        {u"\\lVert", u"\u2016"},
        {u"\\rVert", u"\u2016"},
        {u"\\deg", u"\u00B0"},
        {u"\\perp", u"\u22A5"},
        {u"\\parallel", u"\u2225"},
        {u"\\angle", u"\u2220"},
        {u"\\forall", u"\u2200"},
        {u"\\exists", u"\u2203"},
        {u"\\nexists", u"\u2204"},
        {u"\\in", u"\u2208"},
        {u"\\notin", u"\u2209"},
        {u"\\ni", u"\u220B"},
        {u"\\cup", u"\u222A"},
        {u"\\cap", u"\u2229"},
        {u"\\emptyset", u"\u2205"},
        {u"\\varnothing", u"\u2205"},
        {u"\\subset", u"\u2282"},
        {u"\\supset", u"\u2283"},
        {u"\\subseteq", u"\u2286"},
        {u"\\supseteq", u"\u2287"},
        {u"\\cdots", u"\u22EF"},
        {u"\\ldots", u"\u2026"},
        {u"\\vdots", u"\u22EE"},
        {u"\\ddots", u"\u22F1"},
        {u"\\otimes", u"\u2297"},
        {u"\\oplus", u"\u2295"},
        {u"\\ominus", u"\u2296"},
        {u"\\oslash", u"\u2298"},
        {u"\\circ", u"\u2218"},
        {u"\\bullet", u"\u2022"},
        {u"\\star", u"\u22C6"},
        {u"\\ast", u"\u2217"},
        {u"\\hbar", u"\u210F"},
        {u"\\ell", u"\u2113"},
        {u"\\Re", u"\u211C"},
        {u"\\Im", u"\u2111"},
        {u"\\aleph", u"\u2135"},
        {u"\\wp", u"\u2118"},
        {u"\\infty", u"\u221E"},
        {u"\\gets", u"\u2190"},
        {u"\\mapsto", u"\u21A6"},
        {u"\\not=", u"\u2260"},
        {u"\\neq", u"\u2260"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(TeXRenderer::renderSymbolsOnly(text(c.input)), text(c.output)) << text(c.input).toStdString();
}

TEST(TeXRenderer, EveryScriptCharacter)
{
    const TextCase superscripts[] = {{u"0", u"\u2070"}, {u"1", u"\u00B9"}, {u"2", u"\u00B2"}, {u"3", u"\u00B3"},
        {u"4", u"\u2074"}, {u"5", u"\u2075"}, {u"6", u"\u2076"}, {u"7", u"\u2077"}, {u"8", u"\u2078"},
        {u"9", u"\u2079"}, {u"+", u"\u207A"}, {u"-", u"\u207B"}, {u"=", u"\u207C"}, {u"(", u"\u207D"},
        {u")", u"\u207E"}, {u"a", u"\u1D43"}, {u"b", u"\u1D47"}, {u"c", u"\u1D9C"}, {u"d", u"\u1D48"},
        {u"e", u"\u1D49"}, {u"f", u"\u1DA0"}, {u"g", u"\u1D4D"}, {u"h", u"\u02B0"}, {u"i", u"\u2071"},
        {u"j", u"\u02B2"}, {u"k", u"\u1D4F"}, {u"l", u"\u02E1"}, {u"m", u"\u1D50"}, {u"n", u"\u207F"},
        {u"o", u"\u1D52"}, {u"p", u"\u1D56"}, {u"r", u"\u02B3"}, {u"s", u"\u02E2"}, {u"t", u"\u1D57"},
        {u"u", u"\u1D58"}, {u"v", u"\u1D5B"}, {u"w", u"\u02B7"}, {u"x", u"\u02E3"}, {u"y", u"\u02B8"},
        {u"z", u"\u1DBB"}, {u"A", u"\u1D2C"}, {u"B", u"\u1D2E"}, {u"D", u"\u1D30"}, {u"E", u"\u1D31"},
        {u"G", u"\u1D33"}, {u"H", u"\u1D34"}, {u"I", u"\u1D35"}, {u"J", u"\u1D36"}, {u"K", u"\u1D37"},
        {u"L", u"\u1D38"}, {u"M", u"\u1D39"}, {u"N", u"\u1D3A"}, {u"O", u"\u1D3C"}, {u"P", u"\u1D3E"},
        {u"R", u"\u1D3F"}, {u"T", u"\u1D40"}, {u"U", u"\u1D41"}, {u"V", u"\u2C7D"}, {u"W", u"\u1D42"}};
    const TextCase subscripts[] = {{u"0", u"\u2080"}, {u"1", u"\u2081"}, {u"2", u"\u2082"}, {u"3", u"\u2083"},
        {u"4", u"\u2084"}, {u"5", u"\u2085"}, {u"6", u"\u2086"}, {u"7", u"\u2087"}, {u"8", u"\u2088"},
        {u"9", u"\u2089"}, {u"+", u"\u208A"}, {u"-", u"\u208B"}, {u"=", u"\u208C"}, {u"(", u"\u208D"},
        {u")", u"\u208E"}, {u"a", u"\u2090"}, {u"e", u"\u2091"}, {u"h", u"\u2095"}, {u"i", u"\u1D62"},
        {u"j", u"\u2C7C"}, {u"k", u"\u2096"}, {u"l", u"\u2097"}, {u"m", u"\u2098"}, {u"n", u"\u2099"},
        {u"o", u"\u2092"}, {u"p", u"\u209A"}, {u"r", u"\u1D63"}, {u"s", u"\u209B"}, {u"t", u"\u209C"},
        {u"u", u"\u1D64"}, {u"v", u"\u1D65"}, {u"x", u"\u2093"}};
    for (const TextCase &c : superscripts) {
        EXPECT_EQ(TeXRenderer::render(u"x^{"_s + text(c.input) + u"}"_s), u"x"_s + text(c.output))
            << text(c.input).toStdString();
        EXPECT_EQ(TeXRenderer::render(u"x^"_s + text(c.input)), u"x"_s + text(c.output)) << text(c.input).toStdString();
    }
    for (const TextCase &c : subscripts)
        EXPECT_EQ(TeXRenderer::render(u"x_{"_s + text(c.input) + u"}"_s), u"x"_s + text(c.output))
            << text(c.input).toStdString();
    // No script form: the character stays, after a bare marker with the marker.
    for (const char16_t *plain : {u"x^q", u"x^C", u"x_A", u"x_b"})
        EXPECT_EQ(TeXRenderer::render(text(plain)), text(plain));
}

TEST(TeXRenderer, PlainText)
{
    const TextCase cases[] = {
        {u"", u""},
        {u"   \n ", u""},
        {u"  Energy (J) ", u"Energy (J)"},
        {u"$\\alpha^2$", u"\u03B1\u00B2"},
        {u"x_{10}", u"x\u2081\u2080"},
        {u"x_10", u"x\u20810"},
        {u"x^{\u03B2}", u"x\u03B2"},
        {u"x^\u03B2", u"x^\u03B2"},
        {u"x^q", u"x^q"},
        {u"x^{a^{b}c}", u"x\u1D43\u1D47\u1D9C"},
        {u"\\frac{a+1}{b}", u"(a+1)/(b)"},
        {u"\\frac{\\frac{a}{b}}{c}", u"(\\fraca)/(b)c"},
        {u"\\sqrt{2}", u"\u221A(2)"},
        {u"\\binom{n}{k}", u"C(n,k)"},
        {u"\\hat{x}", u"x\u0302"},
        {u"\\vec{ab}", u"ab\u20D7"},
        {u"\\widehat{x}\\ddot{y}", u"x\u0302y\u0308"},
        {u"\\mathrm{d}x", u"dx"},
        {u"\\text{max}", u"max"},
        {u"\\mathbf{\\mathrm{x}}", u"x"},
        {u"\\left( x \\right)", u"( x )"},
        {u"\\leftarrow \\rightarrow", u"\u2190 \u2192"},
        {u"\\inf", u"\u2208f"},
        {u"\\pitchfork", u"\u03C0tchfork"},
        {u"\\lim \\max \\min", u"\\lim \\max \\min"},
        {u"\\{a\\}", u"a"},
        {u"{}{ }", u""},
        {u"\\infty \\int \\in \\notin", u"\u221E \u222B \u2208 \u2209"},
        {u"\\ell \\ll", u"\u2113 \u226A"},
        {u"run_2", u"run\u2082"},
        {u"file_name", u"file\u2099ame"},
        {u"$E_{kin} = \\frac{1}{2} m v^2$", u"E\u2096\u1D62\u2099 = (1)/(2) m v\u00B2"},
    };
    for (const TextCase &c : cases) {
        EXPECT_EQ(TeXRenderer::render(text(c.input)), text(c.output)) << text(c.input).toStdString();
        // The same text again comes from the memo and must not differ.
        EXPECT_EQ(TeXRenderer::render(text(c.input)), text(c.output)) << text(c.input).toStdString();
    }
    EXPECT_EQ(TeXRenderer::renderSymbolsOnly(u"$\\alpha{x}^2_i$"_s), u"\u03B1x^2_i"_s);
    EXPECT_EQ(TeXRenderer::renderSymbolsOnly(QString()), QString());
}

TEST(TeXRenderer, LegendSourceOnlyForLabelsMeantAsTeX)
{
    struct Case
    {
        const char16_t *label;
        std::optional<QString> source;
    };
    const Case cases[] = {
        {u"  TeX: E_k  ", u"E_k"_s},
        {u"tex:", std::nullopt},
        {u"tex:   ", std::nullopt},
        {u"", std::nullopt},
        {u"  ", std::nullopt},
        {u" a $x$ ", u"a $x$"_s},
        {u"\\alpha", u"\\alpha"_s},
        {u"x \\(y\\)", u"x \\(y\\)"_s},
        {u"Energy (J)", std::nullopt},
        {u"run_2", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TeXRenderer::explicitLegendTeXSource(text(c.label)), c.source) << text(c.label).toStdString();
}

TEST(TeXRenderer, RegexRewriteVisitsEveryMatchWithItsGroups)
{
    QString target = u"a1 b2 c3"_s;
    TeXRenderer::applyRegexReplace(
        u"([a-c])(\\d)"_s, target, [](const QStringList &groups) { return groups[0] + groups[2] + groups[1]; });
    EXPECT_EQ(target, u"1a 2b 3c"_s);
    TeXRenderer::applyRegexReplace(u"(unclosed"_s, target, [](const QStringList &) { return u"x"_s; });
    EXPECT_EQ(target, u"1a 2b 3c"_s);
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/tex/TeXRenderer.h"

#include "model/text/TextMeasurer.h"

#include "render/tex/TeXCache_p.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

namespace korvane::render::TeXRenderer {

namespace {

struct RawPair
{
    const char16_t *command;
    const char16_t *replacement;
};

struct RawScript
{
    char16_t character;
    char16_t script;
};

constexpr RawPair greekPairs[] = {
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
};

constexpr RawPair mathSymbolPairs[] = {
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

constexpr RawScript superscripts[] = {{u'0', u'\u2070'}, {u'1', u'\u00B9'}, {u'2', u'\u00B2'}, {u'3', u'\u00B3'},
    {u'4', u'\u2074'}, {u'5', u'\u2075'}, {u'6', u'\u2076'}, {u'7', u'\u2077'}, {u'8', u'\u2078'}, {u'9', u'\u2079'},
    {u'+', u'\u207A'}, {u'-', u'\u207B'}, {u'=', u'\u207C'}, {u'(', u'\u207D'}, {u')', u'\u207E'}, {u'a', u'\u1D43'},
    {u'b', u'\u1D47'}, {u'c', u'\u1D9C'}, {u'd', u'\u1D48'}, {u'e', u'\u1D49'}, {u'f', u'\u1DA0'}, {u'g', u'\u1D4D'},
    {u'h', u'\u02B0'}, {u'i', u'\u2071'}, {u'j', u'\u02B2'}, {u'k', u'\u1D4F'}, {u'l', u'\u02E1'}, {u'm', u'\u1D50'},
    {u'n', u'\u207F'}, {u'o', u'\u1D52'}, {u'p', u'\u1D56'}, {u'r', u'\u02B3'}, {u's', u'\u02E2'}, {u't', u'\u1D57'},
    {u'u', u'\u1D58'}, {u'v', u'\u1D5B'}, {u'w', u'\u02B7'}, {u'x', u'\u02E3'}, {u'y', u'\u02B8'}, {u'z', u'\u1DBB'},
    {u'A', u'\u1D2C'}, {u'B', u'\u1D2E'}, {u'D', u'\u1D30'}, {u'E', u'\u1D31'}, {u'G', u'\u1D33'}, {u'H', u'\u1D34'},
    {u'I', u'\u1D35'}, {u'J', u'\u1D36'}, {u'K', u'\u1D37'}, {u'L', u'\u1D38'}, {u'M', u'\u1D39'}, {u'N', u'\u1D3A'},
    {u'O', u'\u1D3C'}, {u'P', u'\u1D3E'}, {u'R', u'\u1D3F'}, {u'T', u'\u1D40'}, {u'U', u'\u1D41'}, {u'V', u'\u2C7D'},
    {u'W', u'\u1D42'}};

constexpr RawScript subscripts[] = {{u'0', u'\u2080'}, {u'1', u'\u2081'}, {u'2', u'\u2082'}, {u'3', u'\u2083'},
    {u'4', u'\u2084'}, {u'5', u'\u2085'}, {u'6', u'\u2086'}, {u'7', u'\u2087'}, {u'8', u'\u2088'}, {u'9', u'\u2089'},
    {u'+', u'\u208A'}, {u'-', u'\u208B'}, {u'=', u'\u208C'}, {u'(', u'\u208D'}, {u')', u'\u208E'}, {u'a', u'\u2090'},
    {u'e', u'\u2091'}, {u'h', u'\u2095'}, {u'i', u'\u1D62'}, {u'j', u'\u2C7C'}, {u'k', u'\u2096'}, {u'l', u'\u2097'},
    {u'm', u'\u2098'}, {u'n', u'\u2099'}, {u'o', u'\u2092'}, {u'p', u'\u209A'}, {u'r', u'\u1D63'}, {u's', u'\u209B'},
    {u't', u'\u209C'}, {u'u', u'\u1D64'}, {u'v', u'\u1D65'}, {u'x', u'\u2093'}};

// Style commands whose argument stays and whose style goes, in this order of application.
constexpr const char *styleCommands[]
    = {"boldsymbol", "mathbf", "mathrm", "mathit", "mathcal", "mathbb", "mathsf", "mathtt", "operatorname", "text"};

// Accents and the combining mark put after their argument, in this order of application.
struct Accent
{
    const char *name;
    char16_t mark;
};

constexpr Accent accents[] = {
    {"hat", u'\u0302'},
    {"bar", u'\u0304'},
    {"tilde", u'\u0303'},
    {"vec", u'\u20D7'},
    {"dot", u'\u0307'},
    {"ddot", u'\u0308'},
    {"acute", u'\u0301'},
    {"grave", u'\u0300'},
    {"breve", u'\u0306'},
    {"check", u'\u030C'},
    {"widehat", u'\u0302'},
    {"widetilde", u'\u0303'},
    {"overline", u'\u0305'},
    {"underline", u'\u0332'},
};

QHash<QChar, QChar> scriptTable(const RawScript *begin, const RawScript *end)
{
    QHash<QChar, QChar> table;
    for (const RawScript *row = begin; row != end; ++row)
        table.insert(QChar(row->character), QChar(row->script));
    return table;
}

// A pattern's matches, found once in the whole text, each replaced by what @p replacement makes
// of its capture groups (the empty text first). The matches do not overlap, so building the
// result from the left gives what replacing them from the last to the first would, in one pass.
void rewrite(const QRegularExpression &pattern, QString &text,
    const std::function<QString(const QStringList &groups)> &replacement)
{
    if (!pattern.isValid())
        return;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    if (!it.hasNext())
        return;
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QStringList groups {QString()};
        for (int group = 1; group <= pattern.captureCount(); ++group)
            groups.append(match.captured(group));
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        result += replacement(groups);
        copied = match.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    text = std::move(result);
}

struct Patterns
{
    QRegularExpression leftRight {QStringLiteral(R"(\\(left|right)(?![a-zA-Z]))")};
    QList<QRegularExpression> styles;
    QList<QPair<QRegularExpression, QChar>> accents;
    QRegularExpression binom {QStringLiteral(R"(\\binom\{([^}]*)\}\{([^}]*)\})")};
    QRegularExpression frac {QStringLiteral(R"(\\frac\{([^}]*)\}\{([^}]*)\})")};
    QRegularExpression sqrt {QStringLiteral(R"(\\sqrt\{([^}]*)\})")};
    QRegularExpression superscript {QStringLiteral(R"(\^\{([^}]+)\})")};
    QRegularExpression subscript {QStringLiteral(R"(_\{([^}]+)\})")};

    Patterns()
    {
        const QString argument = QStringLiteral(R"(\{([^}]*)\})");
        for (const char *command : styleCommands) {
            QRegularExpression pattern(QStringLiteral("\\\\") + QLatin1String(command) + argument);
            if (pattern.isValid())
                styles.append(pattern);
        }
        for (const Accent &accent : TeXRenderer::accents) {
            QRegularExpression pattern(QStringLiteral("\\\\") + QLatin1String(accent.name) + argument);
            if (pattern.isValid())
                this->accents.append({pattern, QChar(accent.mark)});
        }
    }
};

const Patterns &patterns()
{
    static const Patterns made;
    return made;
}

QString replacingSymbols(QString text)
{
    // Every command starts with a backslash; most labels have none.
    if (!text.contains(QLatin1Char('\\')))
        return text;
    for (const SymbolPair &pair : sortedSymbolPairs())
        text.replace(pair.command, pair.replacement);
    return text;
}

TeXCache<QString> &renderCache()
{
    static TeXCache<QString> cache;
    return cache;
}

TeXCache<QString> &symbolCache()
{
    static TeXCache<QString> cache;
    return cache;
}

} // namespace

const QList<SymbolPair> &sortedSymbolPairs()
{
    static const QList<SymbolPair> pairs = [] {
        QList<SymbolPair> list;
        for (const RawPair &pair : greekPairs)
            list.append({QString::fromUtf16(pair.command), QString::fromUtf16(pair.replacement)});
        for (const RawPair &pair : mathSymbolPairs)
            list.append({QString::fromUtf16(pair.command), QString::fromUtf16(pair.replacement)});
        // Commands here are ASCII, so their length in characters is their length in code units.
        std::stable_sort(list.begin(), list.end(),
            [](const SymbolPair &a, const SymbolPair &b) { return a.command.size() > b.command.size(); });
        return list;
    }();
    return pairs;
}

void applyRegexReplace(
    const QString &pattern, QString &text, const std::function<QString(const QStringList &groups)> &replacement)
{
    rewrite(QRegularExpression(pattern), text, replacement);
}

QString preprocess(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char('$'));
    const Patterns &compiled = patterns();
    rewrite(compiled.leftRight, result, [](const QStringList &) { return QString(); });
    for (const QRegularExpression &style : compiled.styles)
        rewrite(style, result, [](const QStringList &groups) { return groups.value(1); });
    for (const auto &[accent, mark] : compiled.accents)
        rewrite(accent, result, [mark = mark](const QStringList &groups) { return groups.value(1) + mark; });
    return result;
}

QString processScript(const QString &text, QChar marker, const QHash<QChar, QChar> &mapping)
{
    const auto mapped = [&](QStringView content) {
        QString out;
        out.reserve(content.size());
        for (const QChar c : content)
            out += mapping.value(c, c);
        return out;
    };

    // Braced groups, each search from the start of what is left. No match can begin before the
    // group just replaced, so the text before it is final; the replaced content is searched
    // again only when it holds a marker (a new group can begin there). One global match serves
    // the common case: a match from an offset would check the whole text again each time.
    const QRegularExpression &group = marker == QLatin1Char('^') ? patterns().superscript
        : marker == QLatin1Char('_')                             ? patterns().subscript
                                                                 : QRegularExpression();
    QString done;
    QString work = text;
    qsizetype position = 0;
    bool searchAgain = !group.pattern().isEmpty();
    while (searchAgain) {
        searchAgain = false;
        QRegularExpressionMatchIterator it = group.globalMatch(work);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            done += QStringView(work).mid(position, match.capturedStart() - position);
            const QString content = mapped(match.capturedView(1));
            if (content.contains(marker)) {
                work = content + work.mid(match.capturedEnd());
                position = 0;
                searchAgain = true;
                break;
            }
            done += content;
            position = match.capturedEnd();
        }
    }
    done += QStringView(work).mid(position);

    // Then a bare marker before a character the table has; the marker is no key, so one pass
    // from the left replaces exactly the occurrences a search per table entry would.
    QString result;
    result.reserve(done.size());
    for (qsizetype i = 0; i < done.size(); ++i) {
        if (done[i] == marker && i + 1 < done.size() && mapping.contains(done[i + 1])) {
            result += mapping.value(done[i + 1]);
            ++i;
        } else {
            result += done[i];
        }
    }
    return result;
}

QString handleSuperscripts(const QString &text)
{
    static const QHash<QChar, QChar> table = scriptTable(std::begin(superscripts), std::end(superscripts));
    return processScript(text, QLatin1Char('^'), table);
}

QString handleSubscripts(const QString &text)
{
    static const QHash<QChar, QChar> table = scriptTable(std::begin(subscripts), std::end(subscripts));
    return processScript(text, QLatin1Char('_'), table);
}

QString render(const QString &label)
{
    if (label.isEmpty())
        return {};
    if (const std::optional<QString> cached = renderCache().find(label))
        return *cached;

    QString text = preprocess(label);
    const Patterns &compiled = patterns();
    // One level each: an argument cannot hold "}".
    rewrite(compiled.binom, text, [](const QStringList &groups) {
        return QStringLiteral("C(") + groups[1] + QLatin1Char(',') + groups[2] + QLatin1Char(')');
    });
    rewrite(compiled.frac, text, [](const QStringList &groups) {
        return QLatin1Char('(') + groups[1] + QStringLiteral(")/(") + groups[2] + QLatin1Char(')');
    });
    rewrite(compiled.sqrt, text,
        [](const QStringList &groups) { return QStringLiteral("\u221A(") + groups[1] + QLatin1Char(')'); });
    text = handleSubscripts(handleSuperscripts(replacingSymbols(std::move(text))));
    text.replace(QLatin1String("\\{"), QLatin1String("{"));
    text.replace(QLatin1String("\\}"), QLatin1String("}"));
    text.remove(QLatin1Char('{'));
    text.remove(QLatin1Char('}'));
    text = text.trimmed();

    renderCache().insert(label, text, text.size());
    return text;
}

QString renderSymbolsOnly(const QString &text)
{
    if (const std::optional<QString> cached = symbolCache().find(text))
        return *cached;
    QString result = replacingSymbols(text);
    result.remove(QLatin1Char('$'));
    result.remove(QLatin1Char('{'));
    result.remove(QLatin1Char('}'));
    symbolCache().insert(text, result, result.size());
    return result;
}

std::optional<QString> explicitLegendTeXSource(const QString &label)
{
    return model::explicitLegendTeXSource(label);
}

} // namespace korvane::render::TeXRenderer

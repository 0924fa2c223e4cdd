// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/tex/TeXViewPart.h"

#include "render/tex/TeXCache_p.h"
#include "render/tex/TeXRenderer.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTextBoundaryFinder>

#include <vector>

namespace korvane::render::TeXRenderer {

namespace {

const QSet<QString> &limitOperators()
{
    static const QSet<QString> operators {QStringLiteral("\u2211"), QStringLiteral("\u220F"), QStringLiteral("\u2210"),
        QStringLiteral("\u222B"), QStringLiteral("\u222C"), QStringLiteral("\u222D"), QStringLiteral("\u222E"),
        QStringLiteral("lim"), QStringLiteral("max"), QStringLiteral("min"), QStringLiteral("sup"),
        QStringLiteral("inf"), QStringLiteral("det"), QStringLiteral("Pr"), QStringLiteral("arg")};
    return operators;
}

// For every "{" the position of the "}" that closes it (nested pairs counted), or -1 when none
// does; one pass, so a label of many unclosed groups costs no more than its length.
std::vector<qsizetype> closingBraces(const QString &text)
{
    std::vector<qsizetype> closing(static_cast<std::size_t>(text.size()), -1);
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{')) {
            open.push_back(i);
        } else if (text[i] == QLatin1Char('}') && !open.empty()) {
            closing[static_cast<std::size_t>(open.back())] = i;
            open.pop_back();
        }
    }
    return closing;
}

struct Braced
{
    QString content;
    qsizetype next;
};

// The text inside the braces opening at @p position, inner braces kept, and the position after
// the closing brace; none when no "{" stands there or it never closes.
std::optional<Braced> extractBraced(const QString &text, const std::vector<qsizetype> &closing, qsizetype position)
{
    if (position >= text.size() || text[position] != QLatin1Char('{'))
        return std::nullopt;
    const qsizetype end = closing[static_cast<std::size_t>(position)];
    if (end < 0)
        return std::nullopt;
    return Braced {text.mid(position + 1, end - position - 1), end + 1};
}

qsizetype partCharacters(const ViewPart &part)
{
    return part.text.size() + part.fracNumerator.size() + part.fracDenominator.size() + part.stackedSuperText.size()
        + part.stackedSubText.size() + part.binomTop.size() + part.binomBottom.size() + part.operatorSymbol.size()
        + part.operatorSuperText.size() + part.operatorSubText.size() + 8;
}

TeXCache<QList<ViewPart>> &viewPartsCache()
{
    static TeXCache<QList<ViewPart>> cache;
    return cache;
}

} // namespace

ViewPart ViewPart::textRun(QString text, bool isScript, bool isSuperscript)
{
    ViewPart part;
    part.text = std::move(text);
    part.isScript = isScript;
    part.isSuperscript = isSuperscript;
    return part;
}

ViewPart ViewPart::fraction(QString numerator, QString denominator)
{
    ViewPart part;
    part.isFraction = true;
    part.fracNumerator = std::move(numerator);
    part.fracDenominator = std::move(denominator);
    return part;
}

ViewPart ViewPart::squareRoot(QString content)
{
    ViewPart part;
    part.isSqrt = true;
    part.text = std::move(content);
    return part;
}

ViewPart ViewPart::binomial(QString top, QString bottom)
{
    ViewPart part;
    part.isBinom = true;
    part.binomTop = std::move(top);
    part.binomBottom = std::move(bottom);
    return part;
}

ViewPart ViewPart::operatorWithLimits(QString symbol, QString superText, QString subText)
{
    ViewPart part;
    part.isOperatorWithLimits = true;
    part.operatorSymbol = std::move(symbol);
    part.operatorSuperText = std::move(superText);
    part.operatorSubText = std::move(subText);
    return part;
}

ViewPart ViewPart::stackedScript(QString superText, QString subText)
{
    ViewPart part;
    part.isStackedScript = true;
    part.stackedSuperText = std::move(superText);
    part.stackedSubText = std::move(subText);
    return part;
}

bool ViewPart::isPlain() const
{
    return !isScript && !isFraction && !isSqrt && !isStackedScript && !isBinom && !isOperatorWithLimits;
}

QList<ViewPart> parseScriptParts(const QString &run)
{
    static const QRegularExpression scripts(QStringLiteral(R"((\^\{[^}]+\}|_\{[^}]+\}|\^[^\s]|_[^\s]))"));
    QList<ViewPart> parts;
    const auto appendText = [&](QStringView text) {
        const QString converted = renderSymbolsOnly(text.toString());
        if (!converted.isEmpty())
            parts.append(ViewPart::textRun(converted));
    };
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
    qsizetype position = 0;
    QRegularExpressionMatchIterator it = scripts.globalMatch(run);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() < position)
            continue; // inside a character a single-character script took whole
        appendText(QStringView(run).mid(position, match.capturedStart() - position));
        const QStringView script = match.capturedView();
        qsizetype end = match.capturedEnd();
        const bool braced = script.size() > 2 && script.contains(QLatin1Char('{'));
        QStringView content;
        if (braced) {
            content = script.mid(2, script.size() - 3);
        } else {
            // A single-character script takes the whole user-perceived character.
            characters.setPosition(end);
            if (!characters.isAtBoundary() && characters.toNextBoundary() != -1)
                end = characters.position();
            content = QStringView(run).mid(match.capturedStart() + 1, end - match.capturedStart() - 1);
        }
        parts.append(
            ViewPart::textRun(renderSymbolsOnly(content.toString()), true, script.front() == QLatin1Char('^')));
        position = end;
    }
    appendText(QStringView(run).mid(position));
    if (parts.isEmpty())
        parts.append(ViewPart::textRun(renderSymbolsOnly(run)));
    return parts;
}

QList<ViewPart> mergeStackedScripts(const QList<ViewPart> &parts)
{
    QList<ViewPart> merged;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const ViewPart &part = parts[i];
        if (part.isScript && i + 1 < parts.size() && parts[i + 1].isScript
            && parts[i + 1].isSuperscript != part.isSuperscript) {
            const ViewPart &upper = part.isSuperscript ? part : parts[i + 1];
            const ViewPart &lower = part.isSuperscript ? parts[i + 1] : part;
            merged.append(ViewPart::stackedScript(upper.text, lower.text));
            ++i;
        } else {
            merged.append(part);
        }
    }
    return merged;
}

QList<ViewPart> mergeOperatorLimits(const QList<ViewPart> &parts)
{
    const auto trimmedOfBlanks = [](const QString &text) {
        qsizetype begin = 0;
        qsizetype end = text.size();
        const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
        while (begin < end && blank(text[begin]))
            ++begin;
        while (end > begin && blank(text[end - 1]))
            --end;
        return text.mid(begin, end - begin);
    };
    QList<ViewPart> merged;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const ViewPart &part = parts[i];
        const QString symbol = part.isPlain() ? trimmedOfBlanks(part.text) : QString();
        if (!part.isPlain() || !limitOperators().contains(symbol) || i + 1 >= parts.size()) {
            merged.append(part);
            continue;
        }
        const ViewPart &next = parts[i + 1];
        if (next.isScript) {
            QString upper;
            QString lower;
            (next.isSuperscript ? upper : lower) = next.text;
            qsizetype consumed = 2;
            if (i + 2 < parts.size() && parts[i + 2].isScript) {
                (parts[i + 2].isSuperscript ? upper : lower) = parts[i + 2].text;
                consumed = 3;
            }
            merged.append(ViewPart::operatorWithLimits(symbol, upper, lower));
            i += consumed - 1;
        } else if (next.isStackedScript) {
            merged.append(ViewPart::operatorWithLimits(symbol, next.stackedSuperText, next.stackedSubText));
            ++i;
        } else {
            merged.append(part);
        }
    }
    return merged;
}

QList<ViewPart> computeViewParts(const QString &label)
{
    const QString s = preprocess(label);
    const std::vector<qsizetype> closing = closingBraces(s);
    QList<ViewPart> parts;
    QString buffer;
    const auto flush = [&] {
        if (!buffer.isEmpty()) {
            parts.append(parseScriptParts(buffer));
            buffer.clear();
        }
    };
    const auto startsWith
        = [&](qsizetype at, QLatin1String command) { return QStringView(s).mid(at).startsWith(command); };

    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i] == QLatin1Char('\\')) {
            if (startsWith(i, QLatin1String("\\frac"))) {
                if (const auto numerator = extractBraced(s, closing, i + 5)) {
                    if (const auto denominator = extractBraced(s, closing, numerator->next)) {
                        flush();
                        parts.append(ViewPart::fraction(numerator->content, denominator->content));
                        i = denominator->next;
                        continue;
                    }
                }
            } else if (startsWith(i, QLatin1String("\\sqrt"))) {
                if (const auto radicand = extractBraced(s, closing, i + 5)) {
                    flush();
                    parts.append(ViewPart::squareRoot(radicand->content));
                    i = radicand->next;
                    continue;
                }
            } else if (startsWith(i, QLatin1String("\\binom"))) {
                if (const auto top = extractBraced(s, closing, i + 6)) {
                    if (const auto bottom = extractBraced(s, closing, top->next)) {
                        flush();
                        parts.append(ViewPart::binomial(top->content, bottom->content));
                        i = bottom->next;
                        continue;
                    }
                }
            }
        }
        buffer += s[i];
        ++i;
    }
    flush();
    if (parts.isEmpty())
        parts.append(ViewPart::textRun(renderSymbolsOnly(s)));
    return mergeOperatorLimits(mergeStackedScripts(parts));
}

QList<ViewPart> parseToViewParts(const QString &label)
{
    if (const std::optional<QList<ViewPart>> cached = viewPartsCache().find(label))
        return *cached;
    const QList<ViewPart> parts = computeViewParts(label);
    qsizetype characters = 0;
    for (const ViewPart &part : parts)
        characters += partCharacters(part);
    viewPartsCache().insert(label, parts, characters);
    return parts;
}

bool usesStructuredLayout(const QString &label)
{
    const QList<ViewPart> parts = parseToViewParts(label);
    return std::any_of(parts.cbegin(), parts.cend(), [](const ViewPart &part) { return !part.isPlain(); });
}

} // namespace korvane::render::TeXRenderer

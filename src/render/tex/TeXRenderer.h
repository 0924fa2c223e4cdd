// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

/// Labels in a small TeX subset ($\alpha_{0}$, \frac{dN}{dS}, x^{2}) turned into text a figure
/// can draw without a TeX engine. Nothing fails: whatever the rules do not recognise passes
/// through unchanged. Results are memoised per exact text in bounded caches; every function may
/// run on any thread.
namespace korvane::render::TeXRenderer {

/// One command and the characters that replace it.
struct SymbolPair
{
    QString command;
    QString replacement;
};

/// The Greek letters followed by the symbols and function names, longest command first (equal
/// lengths keep that order), so "\infty" is replaced before "\in" can cut it up.
const QList<SymbolPair> &sortedSymbolPairs();

/// The plain display text of a label: dollars, \left and \right, styles and accents dealt with
/// (see preprocess), one level of \binom, \frac and \sqrt written out, commands replaced by
/// their characters, scripts set in script characters where they exist, braces removed, and
/// the result trimmed.
QString render(const QString &label);
/// @p text with the commands of the symbol tables replaced and "$", "{" and "}" removed;
/// nothing else changes.
QString renderSymbolsOnly(const QString &text);
/// The TeX source of a label meant as TeX: the rest of a "tex:" label, or the whole trimmed
/// label when it holds "$", "\(", "\[" or any backslash; none for a plain label.
std::optional<QString> explicitLegendTeXSource(const QString &label);

/// The first normalisation: every "$" removed, "\left" and "\right" removed (not "\leftarrow"),
/// style commands reduced to their argument and accents to their argument followed by the
/// combining mark.
QString preprocess(const QString &text);
/// Rewrites every match of @p pattern in @p text, the last first; @p replacement receives the
/// empty text followed by the capture groups. A pattern that does not compile changes nothing.
void applyRegexReplace(
    const QString &pattern, QString &text, const std::function<QString(const QStringList &groups)> &replacement);
/// Converts the scripts of one kind: braced groups after @p marker ("^" or "_") character by
/// character where @p mapping has an entry, then bare markers before a mapped character.
QString processScript(const QString &text, QChar marker, const QHash<QChar, QChar> &mapping);
QString handleSuperscripts(const QString &text);
QString handleSubscripts(const QString &text);

} // namespace korvane::render::TeXRenderer

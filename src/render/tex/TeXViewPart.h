// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace korvane::render::TeXRenderer {

/// One piece of a structured label: a text run, a raised or lowered script, a stacked pair of
/// scripts, a fraction, a root, a binomial or an operator with limits. At most one kind flag is
/// set; none means a plain text run. Texts are display texts (symbols already replaced) except
/// the fraction's and binomial's entries and the radicand, which stay TeX source.
struct ViewPart
{
    QString text;
    bool isScript = false;
    bool isSuperscript = false;
    bool isFraction = false;
    QString fracNumerator;
    QString fracDenominator;
    bool isSqrt = false;
    bool isStackedScript = false;
    QString stackedSuperText;
    QString stackedSubText;
    bool isBinom = false;
    QString binomTop;
    QString binomBottom;
    bool isOperatorWithLimits = false;
    QString operatorSymbol;
    QString operatorSuperText;
    QString operatorSubText;

    static ViewPart textRun(QString text, bool isScript = false, bool isSuperscript = false);
    static ViewPart fraction(QString numerator, QString denominator);
    static ViewPart squareRoot(QString content);
    static ViewPart binomial(QString top, QString bottom);
    static ViewPart operatorWithLimits(QString symbol, QString superText, QString subText);
    static ViewPart stackedScript(QString superText, QString subText);

    /// A text run: none of the six kind flags is set.
    bool isPlain() const;

    friend bool operator==(const ViewPart &, const ViewPart &) = default;
};

/// The parts of @p label (never empty), memoised per exact text.
QList<ViewPart> parseToViewParts(const QString &label);
/// Whether any part of @p label is a script, stacked script, fraction, root, binomial or
/// operator with limits.
bool usesStructuredLayout(const QString &label);

/// The parse behind parseToViewParts(), without the memo.
QList<ViewPart> computeViewParts(const QString &label);
/// The text runs and scripts of a run without fractions, roots or binomials (never empty).
QList<ViewPart> parseScriptParts(const QString &run);
/// A superscript next to a subscript (either order) becomes one stacked part.
QList<ViewPart> mergeStackedScripts(const QList<ViewPart> &parts);
/// A lone limit operator (∑, ∫, lim, max ...) followed by scripts takes them as its limits.
QList<ViewPart> mergeOperatorLimits(const QList<ViewPart> &parts);

} // namespace korvane::render::TeXRenderer

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/DerivedOutputLookup_p.h"
#include "state/derived/DerivedOutputNaming_p.h"

#include <QtCore/QTextBoundaryFinder>

#include <unicode/uchar.h>

namespace korvane::state {

using model::VariableProvenance;

QString AppState::sanitizedDerivedOutputBase(const QString &text, const QString &fallback)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return fallback;
    // Character by character as the user sees them: a character is kept whole when its first
    // code point is Alphabetic (letters, and also "Ⓐ" or "ⅷ", which Qt's letter test misses) or
    // has a numeric type ("²" and "½" included), else it becomes "_".
    QString mapped;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        const QStringView character = QStringView(trimmed).mid(start, end - start);
        const char32_t first = character.toUcs4().value(0);
        const auto scalar = UChar32(first);
        const bool kept = first != U'_'
            && (u_hasBinaryProperty(scalar, UCHAR_ALPHABETIC)
                || u_getIntPropertyValue(scalar, UCHAR_NUMERIC_TYPE) != U_NT_NONE);
        if (kept)
            mapped += character;
        else
            mapped += QLatin1Char('_');
        start = end;
    }
    const QString joined = mapped.split(QLatin1Char('_'), Qt::SkipEmptyParts).join(QLatin1Char('_'));
    return joined.isEmpty() ? fallback : joined;
}

VariableProvenance AppState::pdfFitFunctionProvenance(const model::FitCard &card, const QString &variableName)
{
    return {VariableProvenance::SourceKind::analysisCard, card.id,
        labelOr(card.fitLabel, QStringLiteral("PDF fit: ") + variableName), VariableProvenance::OutputKind::fitResult,
        QStringLiteral("PDF/bin & fit function"), presentIds({card.variableId, card.yVariableId}), true};
}

VariableProvenance AppState::histogramFitFunctionProvenance(
    const model::HistogramCard &card, const QString &variableName)
{
    return {VariableProvenance::SourceKind::analysisCard, card.id,
        labelOr(card.dataLabel, QStringLiteral("Histogram fit: ") + variableName),
        VariableProvenance::OutputKind::fitResult, QStringLiteral("Histogram fit function"),
        presentIds({card.variableId, card.yVariableId}), false};
}

QString AppState::gaussianFormula(qint64 componentCount)
{
    if (componentCount <= 1)
        return QStringLiteral("A * exp(-0.5 * ((x - mu) / sigma)**2)");
    QStringList terms;
    for (qint64 i = 1; i <= componentCount; ++i) {
        const QString n = QString::number(i);
        terms.append(QStringLiteral("A") + n + QStringLiteral(" * exp(-0.5 * ((x - mu") + n
            + QStringLiteral(") / sigma") + n + QStringLiteral(")**2)"));
    }
    return terms.join(QStringLiteral(" + "));
}

VariableProvenance AppState::pdfCardProvenance(
    const model::FitCard &card, const QString &variableName, VariableProvenance::OutputKind outputKind)
{
    return {VariableProvenance::SourceKind::analysisCard, card.id,
        labelOr(card.dataLabel, QStringLiteral("PDF card: ") + variableName), outputKind,
        QStringLiteral("PDF/bin & fit"), presentIds({card.variableId, card.yVariableId}), true};
}

VariableProvenance AppState::xminDiagnosticProvenance(const model::XminDiagnosticCard &card,
    const model::XminTestResult &result, VariableProvenance::OutputKind outputKind)
{
    return {VariableProvenance::SourceKind::xminDiagnosticCard, card.id,
        labelOr(card.dataLabel, QStringLiteral("Xmin diagnostic: ") + result.variableName), outputKind,
        QStringLiteral("Xmin diagnostic"), presentIds({card.variableId}), true};
}

} // namespace korvane::state

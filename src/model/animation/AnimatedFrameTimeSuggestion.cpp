// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFrameTimeSuggestion.h"

#include "model/text/NumberText.h"

#include <QtCore/QRegularExpression>

namespace korvane::model {

namespace {

// A decimal number with optional sign, fraction and exponent.
const QString numberPattern = QStringLiteral(R"([+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?)");

struct SuggestionExpressions
{
    // "t" or "time" at the start or after "_", "-" or white space, any run of "_", "=", "-"
    // or white space, then a number; letter case ignored.
    QRegularExpression timeTag {
        QStringLiteral(R"((?:^|[_\-\s])t(?:ime)?[_=\-\s]*()") + numberPattern + QStringLiteral(")"),
        QRegularExpression::CaseInsensitiveOption};
    QRegularExpression number {numberPattern};
    // The first position from which a number runs to the end of the name.
    QRegularExpression trailingNumber {QStringLiteral("(") + numberPattern + QStringLiteral(")$")};

    SuggestionExpressions()
    {
        // Compiled now, once, so threads that match at the same time only read them.
        timeTag.optimize();
        number.optimize();
        trailingNumber.optimize();
    }
};

const SuggestionExpressions &expressions()
{
    static const SuggestionExpressions shared;
    return shared;
}

} // namespace

double AnimatedFrameTimeSuggestion::suggest(const QString &name, qint64 fallbackOrdinal)
{
    const SuggestionExpressions &e = expressions();
    if (const QRegularExpressionMatch tag = e.timeTag.match(name); tag.hasMatch()) {
        // Searched from the start of the whole match, so a "-" right before the digits is a sign.
        const QRegularExpressionMatch number = e.number.match(tag.captured(0));
        if (number.hasMatch()) {
            if (const std::optional<double> value = parseNumber(number.captured(0)))
                return *value;
        }
    }
    if (const QRegularExpressionMatch trailing = e.trailingNumber.match(name); trailing.hasMatch()) {
        if (const std::optional<double> value = parseNumber(trailing.captured(1)))
            return *value;
    }
    return static_cast<double>(fallbackOrdinal);
}

} // namespace korvane::model

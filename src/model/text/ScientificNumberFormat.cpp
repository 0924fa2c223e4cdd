// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/ScientificNumberFormat.h"

#include "model/text/NumberText.h"

namespace korvane::model {

QString ScientificNumberFormat::format(double value) const
{
    if (fractionLength)
        return formatNumber(value, 'f', *fractionLength);
    // The shortest round-trip digits, without the ".0" that marks a whole double.
    QString text = formatShortest(value);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

} // namespace korvane::model

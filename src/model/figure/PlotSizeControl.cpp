// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/PlotSizeControl.h"

#include <QtCore/QLocale>

namespace korvane::model {

QString PlotSizeControl::text(double value, const QLocale &locale) const
{
    // The readout is for people, so it follows the locale given (not the fixed C formats).
    QLocale readoutLocale = locale;
    if (readout == Readout::width) {
        readoutLocale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
        return readoutLocale.toString(value, 'f', 2);
    }
    readoutLocale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QString text = readoutLocale.toString(value, 'f', 4);
    const QString decimalPoint = readoutLocale.decimalPoint();
    if (text.contains(decimalPoint)) {
        const QString zero = readoutLocale.zeroDigit();
        while (text.endsWith(zero))
            text.chop(zero.size());
        if (text.endsWith(decimalPoint))
            text.chop(decimalPoint.size());
    }
    return text;
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/text/TextMeasurer.h"

#include <QtCore/QSizeF>
#include <QtCore/QString>

namespace korvane::model::ChartsTextMeasure {

/// The size of a label in the system font with tabular digits: the widest line's advance
/// rounded up, and the rounded-up line height times the number of lines (an empty text is one
/// line).
QSizeF size(const QString &text, double fontSize, TextWeight weight,
    const TextMeasurer &measurer = TextMeasurer::shared());

} // namespace korvane::model::ChartsTextMeasure

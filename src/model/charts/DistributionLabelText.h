// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/DistributionChartSettings.h"
#include "model/text/TextMeasurer.h"

#include <QtCore/QSizeF>
#include <QtCore/QString>

namespace korvane::model {

/// Measuring and shortening the texts of a distribution chart, any of which may be TeX.
namespace DistributionLabelText {

/// regular → regular, medium → semibold, bold → bold.
TextWeight fontWeight(DistributionTextWeight weight);
/// The system font (or its monospaced design) of @p size in the mapped weight.
TextFont font(double size, DistributionTextWeight weight, bool monospaced);
/// The rounded-up line height of @p font.
double lineHeight(const TextFont &font, const TextMeasurer &measurer = TextMeasurer::shared());
/// What @p text needs: the structured TeX size where its TeX source needs one, else its plain
/// display text on one line with the font's line height.
QSizeF labelSize(const QString &text, double size, DistributionTextWeight weight, bool monospaced,
    const TextMeasurer &measurer = TextMeasurer::shared());
/// @p text unchanged when it fits @p availableWidth; else the longest start of its display text
/// followed by "..." that fits; empty when "..." alone does not.
QString fittedLabelText(const QString &text, double availableWidth, double fontSize, DistributionTextWeight weight,
    bool monospaced, const TextMeasurer &measurer = TextMeasurer::shared());

} // namespace DistributionLabelText

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtGui/QFont>

namespace korvane::ui {

/// The interface's fixed-size fonts, used instead of the platform's text styles. Sizes are in
/// pixels (one per point). Each is made once on first use; `titleBarIcon` is the very same
/// font as `titleBarControl`.
namespace KorvaneFont {

const QFont &title();
const QFont &greeting();
const QFont &panelHeader();
const QFont &section();
const QFont &control();
const QFont &annotationTool();
const QFont &label();
const QFont &caption();
const QFont &micro();
const QFont &eyebrow();
const QFont &badge();
const QFont &titleBarControl();
const QFont &titleBarIcon();
const QFont &monoCaption();
const QFont &trackerValue();
const QFont &monoValue();

/// The system font at @p pixelSize and @p weight; the word-measuring font of inspector rows
/// and the name tooltips' font are made with it.
QFont systemFont(int pixelSize, QFont::Weight weight = QFont::Normal);
/// The system's fixed-pitch font at @p pixelSize and @p weight, every digit the same width.
QFont monospacedSystemFont(int pixelSize, QFont::Weight weight = QFont::Normal);

} // namespace KorvaneFont

} // namespace korvane::ui

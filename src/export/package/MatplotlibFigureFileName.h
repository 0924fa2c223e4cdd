// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

namespace korvane::exporting {

/// The file-stem rule of matplotlib packages.
struct MatplotlibFigureFileName
{
    /// Letters, marks and digits of any script, "-" and "_" stay; every other character becomes
    /// one "_"; "_" is trimmed from both ends; nothing left gives "korvane-figure".
    static QString sanitizedStem(const QString &text);
    /// True when @p text holds a letter, mark or digit of any script: one that the stem rule
    /// keeps and that makes a stem of its own.
    static bool hasAlphanumeric(const QString &text);
};

} // namespace korvane::exporting

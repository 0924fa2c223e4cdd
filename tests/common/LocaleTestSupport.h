// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QLocale>

namespace korvane::test {

/// Makes German (decimal comma) the default locale while it lives, so that a test shows a
/// text read or written the same under every user locale.
struct GermanDefaultLocale
{
    GermanDefaultLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanDefaultLocale() { QLocale::setDefault(QLocale::c()); }
    GermanDefaultLocale(const GermanDefaultLocale &) = delete;
    GermanDefaultLocale &operator=(const GermanDefaultLocale &) = delete;
};

} // namespace korvane::test

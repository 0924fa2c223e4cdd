// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

namespace korvane::model {

/// The key a tolerant name lookup compares: @p name lower-cased, keeping only Unicode letters
/// and numbers, so "Cool-Warm", "cool warm" and "COOL_WARM" all give "coolwarm".
QString nameKey(QStringView name);

} // namespace korvane::model

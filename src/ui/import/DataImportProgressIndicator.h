// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

class QString;
class QWidget;

namespace korvane::ui {

/// A small indeterminate progress indicator with @p label, the two centred one over the other,
/// or side by side with @p sideBySide.
QWidget *dataImportProgressIndicator(const QString &label, bool sideBySide = false);

} // namespace korvane::ui

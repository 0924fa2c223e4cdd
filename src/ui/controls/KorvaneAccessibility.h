// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

class QWidget;

namespace korvane::ui {

/// The accessibility texts Qt's widgets have no setter for: the value a screen reader
/// announces and the selected state of one choice among several. Setting either gives the
/// widget an accessible interface that reports them.
void setKorvaneAccessibilityValue(QWidget *widget, const QString &value);
void setKorvaneAccessibilitySelected(QWidget *widget, bool selected);

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <utility>

class QWidget;

namespace korvane::ui {

/// The accessibility texts Qt's widgets have no setter for: the value a screen reader
/// announces and the selected state of one choice among several. Setting either gives the
/// widget an accessible interface that reports them.
void setKorvaneAccessibilityValue(QWidget *widget, const QString &value);
void setKorvaneAccessibilitySelected(QWidget *widget, bool selected);

/// A named action a screen reader offers on a widget, beside its default one.
using KorvaneAccessibleAction = std::pair<QString, std::function<void()>>;

/// Makes @p widget read as one button whose children are not announced: @p press is its
/// default action, @p named the further actions offered under their names.
void setKorvaneAccessibilityActions(
    QWidget *widget, std::function<void()> press, QList<KorvaneAccessibleAction> named = {});

} // namespace korvane::ui

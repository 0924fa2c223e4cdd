// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace korvane::python {

/// A user formula z = f(x, y) fitted to samples. The arrays are as the module gave them (their
/// lengths are not compared).
struct CustomSurface2DFitResult
{
    /// The formula as the caller passed it.
    QString formula;
    QStringList paramNames;
    QList<double> paramValues;
    QList<double> paramErrors;
    double r2 = 0.0;
};

} // namespace korvane::python

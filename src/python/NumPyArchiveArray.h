// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

namespace korvane::python {

/// One array of a NumPy archive: the elements in row-major order and the extent of each
/// dimension. The product of the shape must equal the number of values.
struct NumPyArchiveArray
{
    QList<double> values;
    QList<qint64> shape;

    friend bool operator==(const NumPyArchiveArray &, const NumPyArchiveArray &) = default;
};

} // namespace korvane::python
